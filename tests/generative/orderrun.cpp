#include "tests/generative/orderrun.h"

#include "orders/handlers.h"
#include "platform/qtprinter.h"
#include "tests/common/labelpdf.h"
#include "tests/common/pdftools.h"
#include "tests/common/symbols.h"
#include "tests/labels/print_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <map>

namespace generated {

using oracle::Can;
using oracle::Demand;
using oracle::Tipo;
using Op = RecordingPrinter::Op;

namespace {

// The right-hand labels start 100 mm across, so every element of a label lies on its own side of 75 mm.
constexpr double kRightColumn = 100;
constexpr double kSplit = 75;

QString noBlanks(QString s)
{
    s.remove(u' ');
    return s;
}

QString familyName(Tipo t)
{
    switch (t) {
    case Tipo::Frente: return QStringLiteral("box front");
    case Tipo::Oculta: return QStringLiteral("hidden");
    case Tipo::Acessorio: return QStringLiteral("accessory");
    case Tipo::Corrugado: return QStringLiteral("carton");
    }
    return {};
}

// The rows of the carton label: where each text stands (mm from the label's origin, x its centre
// or its left edge) and its size. A text too long for its room prints smaller in the same place,
// or on two lines within the height of the row's one line, so a row's lines lie from its y down
// to that height.
struct CartonRow {
    const char* name;
    double x;
    bool centred;
    double y, size;
};
constexpr CartonRow kCartonRows[] = {
    {"destination", 48, true, 2, 34},     {"order number", 21.2, true, 22.8, 20}, {"week", 21.5, true, 31.7, 12},
    {"department", 21.2, true, 38, 18},   {"campaign", 70, true, 18.5, 24},       {"campaign", 70.5, true, 25, 24},
    {"campaign", 70, true, 28.5, 24},     {"start", 70, true, 39, 16},            {"supplier", 47.7, true, 50.5, 18},
    {"caption", 21.5, true, 62.6, 16},    {"master", 20.5, true, 68.3, 22},       {"caption", 70, true, 62.6, 16},
    {"colour", 70, true, 68.8, 18},       {"caption", 48, true, 78, 16},          {"description", 47.5, true, 84.8, 17},
    {"grade 1", 21.7, true, 95, 17.5},    {"grade 2", 21.7, true, 104, 17.5},     {"caption", 5, false, 120, 12},
    {"total", 17, false, 110.3, 44},      {"total", 17, false, 114.4, 44},        {"volume", 21, true, 130, 16},
    {"code", 70, true, 130, 12},
};
// The "Pedido:" caption, centred, gives the label's origin on the page.
constexpr double kCaptionX = 20.5, kCaptionY = 16.6;
// A row's lines stand within the height of its one line at its size: the recording printer's
// line is 0.4 mm a point.
constexpr double kLineMmPerPoint = 0.4;

// Reads a carton page's texts into its rows, each row's lines in drawing order, blanks and all;
// a text in no row's place goes under "elsewhere".
void readCartonRows(Printed& l)
{
    const Op* caption = nullptr;
    for (const Op& op : l.texts)
        if (op.text == QStringLiteral("Pedido:"))
            caption = &op;
    const double originX = caption ? caption->x + caption->width / 2 - kCaptionX : 0;
    const double originY = caption ? caption->y - kCaptionY : 0;
    std::map<int, int> instance;  // kCartonRows index: its place in rows[name]
    for (const Op& op : l.texts) {
        if (oracle::trimBlanks(op.text).isEmpty())
            continue;
        const QRectF mm(op.x, op.y, op.width, op.height);
        if (&op == caption) {
            l.placed << Printed::Placed{QStringLiteral("caption"), op.text, mm};
            continue;
        }
        int at = -1;
        for (int i = 0; caption && at < 0 && i < int(std::size(kCartonRows)); ++i) {
            const CartonRow& r = kCartonRows[i];
            const double x = (r.centred ? op.x + op.width / 2 : op.x) - originX, y = op.y - originY;
            // Captions always fit: they stand on their row's own y.
            const double below = std::strcmp(r.name, "caption") == 0 ? 0.4 : r.size * kLineMmPerPoint - 0.2;
            if (std::abs(x - r.x) < 0.25 && y > r.y - 0.2 && y < r.y + below)
                at = i;
        }
        const QString row = at < 0 ? QStringLiteral("elsewhere") : QString::fromLatin1(kCartonRows[at].name);
        l.placed << Printed::Placed{row, op.text, mm};
        if (row == QStringLiteral("caption"))
            continue;
        if (row == QStringLiteral("code")) {
            l.codeLines << op.text;
            continue;
        }
        if (row == QStringLiteral("volume")) {
            l.volumeLines << op.text;
            continue;
        }
        QList<QStringList>& texts = l.rows[row];
        if (at < 0 || !instance.count(at)) {
            instance[at] = int(texts.size());
            texts << QStringList();
        }
        texts[instance[at]] << op.text;
    }
    // "Volume: 1/3", on two lines split at a blank; the code as the line holds it.
    const QString volume = l.volumeLines.join(u' ');
    l.volume = volume.startsWith(QStringLiteral("Volume: ")) ? volume.mid(8) : QStringLiteral("");
    l.code = l.codeLines.join(QString());
}

// How a text's lines as drawn read against the value it stands for: whole (on one line, or on two
// split at a blank, which goes, or in the middle of a word), cut short (the lines hold its start,
// split the same ways, the last ending in "…"; a text cut where it ended reads so too, as the
// label still holds it whole), or something else.
enum class Reading { Whole, Cut, Other };

Reading readingOf(const QStringList& lines, const QString& want)
{
    if (lines.isEmpty())
        return want.isEmpty() ? Reading::Whole : Reading::Other;
    if (lines.size() == 1 && lines[0] == want)
        return Reading::Whole;
    if (lines.size() == 2 && (lines[0] + u' ' + lines[1] == want || lines[0] + lines[1] == want))
        return Reading::Whole;
    const QChar ellipsis(0x2026);
    if (lines.size() <= 2 && lines.last().endsWith(ellipsis)) {
        const QString last = lines.last().chopped(1);
        if (lines.size() == 1 ? want.startsWith(last)
                              : want.startsWith(lines[0] + u' ' + last) || want.startsWith(lines[0] + last))
            return Reading::Cut;
    }
    return Reading::Other;
}

// The field names the run tells a text cut short by, as the window captions them.
QString fieldName(const QString& row)
{
    static const std::map<QString, QString> names{
        {"destination", "Destino"},   {"order number", "Pedido"},  {"week", "Semana"},
        {"department", "Departamento"}, {"campaign", "Promoção"},  {"start", "Início da Promoção"},
        {"supplier", "Fornecedor"},   {"master", "Cod.Master"},    {"colour", "Cor"},
        {"description", "Descrição"}, {"grade 1", "Grade"},        {"grade 2", "Grade"},
        {"total", "Total/Grade"},     {"volume", "Volume"},        {"code", "código de pack"}};
    const auto it = names.find(row);
    return it == names.end() ? row : it->second;
}

constexpr QStringView kCutShort = u"Textos que não couberam na etiqueta e saíram encurtados:";

// The smallest size the warehouse reads on a carton label from its thermal printer, in points.
constexpr double kLegiblePoints = 6;


// An entry as the judge reads it: its three parts, blanks around dropped, and its labels, read
// from the pages of its print runs.
struct Read : Entry {
    QStringList parts;
    QVector<Printed> labels;
};

bool compatible(const Read& e, const Demand& d) { return e.text == d.key || e.parts == d.item; }

QString describe(const Demand& d, Tipo t)
{
    QString s = QStringLiteral("line %1 [%2]").arg(d.line).arg(d.item.join(QStringLiteral(" | ")));
    if (t == Tipo::Corrugado)
        s += QStringLiteral(" volume \"%1\" pack \"%2\"").arg(d.volumeText, d.pack);
    else
        s += QStringLiteral(" size \"%1\" EAN \"%2\" master \"%3\"").arg(d.size, d.eanText, d.master);
    s += QStringLiteral(" asks %1").arg(d.lo == d.hi ? QString::number(d.hi) : QStringLiteral("%1-%2").arg(d.lo).arg(d.hi));
    if (d.can != Can::Sure)
        s += QStringLiteral(" (%1: %2)").arg(d.can == Can::Open ? QStringLiteral("open") : QStringLiteral("cannot"), d.why);
    return s;
}

// The labels of the pages of one run.
QVector<Printed> labelsOf(const std::vector<RecordingPrinter::Page>& pages, Tipo tipo, int entry, int run,
                          QVector<Finding>& failures, QVector<QVector<Symbol>>& symbols)
{
    QVector<Printed> out;
    for (size_t p = 0; p < pages.size(); ++p) {
        const auto& ops = pages[p].ops;
        if (ops.empty())
            continue;
        QVector<Symbol> painted;
        for (const Op& op : ops) {
            const QRectF mm(op.x, op.y, op.width, op.height);
            if (op.kind == RecordingPrinter::Kind::Picture && !op.barcode.isEmpty())
                painted << Symbol{mm, op.barcode, false};
            else if (op.kind == RecordingPrinter::Kind::Picture && !op.file.isEmpty() && tipo == Tipo::Corrugado)
                painted << Symbol{mm, FileSystem::nameText(op.file.section(u'/', -1)).chopped(4), true};
        }
        symbols << painted;
        if (tipo == Tipo::Corrugado) {
            Printed l;
            l.entry = entry;
            l.run = run;
            l.where = QStringLiteral("run %1 page %2").arg(run + 1).arg(p + 1);
            for (const Op& op : ops) {
                if (op.kind == RecordingPrinter::Kind::Picture && !op.file.isEmpty()) {
                    QString name = FileSystem::nameText(op.file.section(u'/', -1));
                    if (name.endsWith(QStringLiteral(".jpg")))
                        name.chop(4);
                    l.qr = name;
                }
                if (op.kind == RecordingPrinter::Kind::Text)
                    l.texts << op;
                if (op.kind == RecordingPrinter::Kind::Box)
                    l.rules << QRectF(op.x, op.y, op.width, op.height);
            }
            readCartonRows(l);
            out << l;
            continue;
        }
        for (int column = 0; column < 2; ++column) {
            QVector<Op> texts;
            QVector<const Op*> symbols;
            for (const Op& op : ops) {
                if ((op.x >= kSplit) != (column == 1))
                    continue;
                if (op.kind == RecordingPrinter::Kind::Text)
                    texts << op;
                else if (op.kind == RecordingPrinter::Kind::Picture && !op.barcode.isEmpty())
                    symbols << &op;
            }
            const QString where = QStringLiteral("run %1 page %2 %3").arg(run + 1).arg(p + 1).arg(column ? "right" : "left");
            if (symbols.isEmpty()) {
                bool any = false;
                for (const Op& t : texts)
                    any = any || !oracle::trimBlanks(t.text).isEmpty();
                if (any)
                    failures << Finding{familyName(tipo) + QStringLiteral(": label printed without its symbol"),
                                        where + QStringLiteral(": texts %1").arg([&] {
                                            QStringList s;
                                            for (const Op& t : texts)
                                                s << t.text;
                                            return s.join(QStringLiteral(" / "));
                                        }())};
                continue;
            }
            if (symbols.size() > 1)
                failures << Finding{familyName(tipo) + QStringLiteral(": labels printed over each other"),
                                    where + QStringLiteral(": %1 symbols in one place").arg(symbols.size())};
            Printed l;
            l.entry = entry;
            l.run = run;
            l.where = where;
            l.barcode = symbols.front()->barcode;
            l.texts = texts;
            const double offset = tipo == Tipo::Frente ? 11.4 : tipo == Tipo::Oculta ? 9.3 : 4.6;
            l.origin = symbols.front()->x - offset;
            out << l;
        }
    }
    return out;
}

bool hasText(const Printed& l, const QString& text)
{
    for (const Op& t : l.texts)
        if (oracle::trimBlanks(t.text) == text)
            return true;
    return false;
}

// The size printed large on a product label, if any.
QStringList sizeTexts(const Printed& l)
{
    QStringList out;
    for (const Op& t : l.texts)
        // A size of four or more characters prints smaller, down to 9 points, in the same place.
        if (t.font.name == QStringLiteral("Calibri") && t.font.bold && t.font.size >= 9 && t.x - l.origin < 6)
            out << t.text;
    return out;
}

QString joined(const Printed& l)
{
    QString s;
    for (const Op& t : l.texts)
        s += t.text;
    return noBlanks(s);
}

// What a message tells of the lines: a refusal of the whole run, a list of labels left out (one
// per line of the list, each naming one label), or any other message.
bool isRefusal(const QString& message)
{
    return message.contains(QStringLiteral("Nenhuma etiqueta foi impressa")) ||
           oracle::trimBlanks(message) == QStringLiteral("Código Inválido");
}

constexpr QStringView kLeftOut = u"Etiquetas não impressas:";

// The volume a line of a list of labels left out names ("volume 01/12, código \"X\": ..."), and
// the code when it names one.
bool namedVolume(const QString& line, QString& volume, QString& code)
{
    // A pack code may hold "\"" itself: the code runs to the last "\": " of the line.
    static const QRegularExpression re(QStringLiteral("^volume (.*?)(?:, código \"(.*)\")?: "));
    const auto m = re.match(line);
    if (!m.hasMatch())
        return false;
    volume = m.captured(1);
    code = m.captured(2);
    return true;
}

// What a carton refusal tells of each volume: "O volume 2/3 do Cód. Master X não tem linha no
// pedido.", "Os volumes 1/3 e 3/3 do Cód. Master X não têm código de pack válido ..." or "... tem
// código de pack longo demais ...".
enum class RefusalReason { NoLine, NoCode, TooLong };

QString reasonText(RefusalReason r)
{
    switch (r) {
    case RefusalReason::NoLine: return QStringLiteral("no line");
    case RefusalReason::NoCode: return QStringLiteral("no usable pack code");
    case RefusalReason::TooLong: return QStringLiteral("a pack code too long for a file name");
    }
    return {};
}

std::map<int, RefusalReason> refusalReasons(const QString& message, int count)
{
    std::map<int, RefusalReason> told;
    static const QRegularExpression sentence(
        QStringLiteral("Os? volumes? (.*?) do Cód\\. Master .*? (não t[eê]m linha|não t[eê]m código|t[eê]m código de pack longo)"));
    for (auto it = sentence.globalMatch(message); it.hasNext();) {
        const auto m = it.next();
        const QString said = m.captured(2);
        const RefusalReason reason = said.endsWith(QStringLiteral("linha"))    ? RefusalReason::NoLine
                                     : said.endsWith(QStringLiteral("longo")) ? RefusalReason::TooLong
                                                                              : RefusalReason::NoCode;
        QString list = m.captured(1);
        list.replace(QStringLiteral(" e "), QStringLiteral(", "));
        for (const QString& key : list.split(QStringLiteral(", "))) {
            int v = 0, n = 0;
            if (oracle::volumeOf(key, v, n) && n == count)
                told[v] = reason;
        }
    }
    return told;
}

// Whether a message (or one line of a list of labels left out) names a line: its line number,
// its size, its item, its volume text and code. A refusal of the whole run tells of the lines the
// model says it refuses, and of no other.
bool namesLine(const QString& message, const Demand& d, Tipo tipo, bool runOfItsItem, bool pastTheGrid = true)
{
    const QRegularExpression lineNo(QStringLiteral("\\blinha %1\\b").arg(d.line));
    if (lineNo.match(message).hasMatch())
        return true;
    if (!runOfItsItem)
        return false;
    if (isRefusal(message))
        return d.refused;
    if (message.contains(QStringLiteral("fora da grade"))) {
        // "...: tamanho 38, 39, (em branco) e mais 2.": the lines after the grid's 14 cells.
        if (!pastTheGrid)
            return false;
        QString list = message.section(QStringLiteral(": tamanho "), 1);
        if (list.endsWith(u'.'))
            list.chop(1);
        if (list.contains(QStringLiteral(" e mais ")))
            return true;  // not every size is listed
        const QString size = oracle::trimBlanks(d.size);
        return list.split(QStringLiteral(", ")).contains(size.isEmpty() ? QStringLiteral("(em branco)") : size);
    }
    static const QRegularExpression anyLine(QStringLiteral("\\blinha \\d+\\b"));
    for (const QString& line : message.split(u'\n')) {
        // A line that gives a line number names that line alone.
        if (anyLine.match(line).hasMatch())
            continue;
        bool named = false;
        QString volume, code;
        if (tipo == Tipo::Corrugado) {
            // The volume text whole, as the line holds it.
            if (!namedVolume(line, volume, code))
                continue;
            named = volume == (d.volumeText.isEmpty() ? QStringLiteral("(em branco)") : d.volumeText);
            if (named && !code.isNull() && code != d.pack)
                named = false;
            if (named)
                return true;
            continue;
        }
        const QString size = oracle::trimBlanks(d.size);
        const bool itsSize =
            QRegularExpression(QStringLiteral("tamanho\\s+%1\\s*[,:]").arg(QRegularExpression::escape(size))).match(line).hasMatch() ||
            (size.isEmpty() && line.contains(QStringLiteral("tamanho (em branco)")));
        if (tipo == Tipo::Acessorio)  // by its item, and by its size when the line gives one
            named = line.contains(QStringLiteral("item ") + d.master) && (!line.contains(QStringLiteral("tamanho ")) || itsSize);
        else
            named = itsSize;
        if (!named)
            continue;
        // A line that names a code names the line of that code only.
        static const QRegularExpression codeRe(QStringLiteral("código \"([^\"]*)\""));
        const auto m = codeRe.match(line);
        if (!m.hasMatch())
            return true;
        const QString c = oracle::trimBlanks(m.captured(1));
        // The code as the line holds it, or with the check digit a 12-character code was given.
        if (c == d.eanText || c == d.ean || (d.eanText.size() == 12 && c.size() == 13 && c.startsWith(d.eanText)))
            return true;
    }
    return false;
}

// One thing a message tells: a whole message, or one line of a list of labels left out, which
// names one label and is used up by it.
struct Naming {
    QString text;
    int entry = -1;  // the entry whose choosing or printing told it; -1 the load
    bool single = false;
    bool used = false;
};

QVector<Naming> namingsOf(const QStringList& messages, int entry)
{
    QVector<Naming> out;
    for (const QString& m : messages) {
        if (m.startsWith(kCutShort))  // which texts printed cut short: no line left out
            continue;
        if (!m.startsWith(kLeftOut)) {
            out << Naming{m, entry, false};
            continue;
        }
        const QStringList lines = m.split(u'\n');
        for (int i = 1; i < lines.size(); ++i)
            out << Naming{lines[i], entry, true};
    }
    return out;
}

// Writes the order file into its folder under the program folder and points the window there.
void placeOrder(TestWorkstation& tw, const OrderFile& order)
{
    const QString folder = order.folder.isEmpty() ? tw.folder() : tw.path(order.folder);
    QDir().mkpath(folder);
    if (order.rawName) {
        const QByteArray name = (order.folder.isEmpty() ? QByteArray() : QFile::encodeName(order.folder) + '/') +
                                windows1252(order.fileName);
        tw.writeRawName(name, windows1252(order.text()));
    } else {
        tw.writeBytes((order.folder.isEmpty() ? QString() : order.folder + u'/') + order.fileName,
                      windows1252(order.text()));
    }
    tw.form.lblpath.caption = folder;
}

// Loads the order as the window does, then chooses every entry of "Produto" in turn and leaves
// the list (which loads it), for a carton choosing its whole volume range, and has print run the
// print command; print answers how many labels that printed. A carton whose whole range printed
// nothing and was refused with "Nenhuma etiqueta foi impressa" is printed again one offered
// volume at a time, as the operator would next. What the load told goes to told.
QVector<Entry> printEveryItem(Program& p, ScriptedMessages& messages, const OrderFile& order,
                              const std::function<int(Entry&)>& print, QStringList& told)
{
    MainForm& f = p.form;
    const bool carton = order.tipo == Tipo::Corrugado;
    f.cmbtipo.text = oracle::tipoText(order.tipo);
    f.txtarquivo.text = order.numero;
    f.cmb_referencia.clear();
    carrega_pedido(p);
    told = messages.texts();
    messages.clear();
    QVector<Entry> entries;
    ComboBox& list = carton ? f.cmb_referencia1 : f.cmb_referencia;
    for (int i = 0; i < list.listCount(); ++i) {
        Entry e;
        e.index = i;
        e.text = list.items[i];
        list.setListIndex(i);
        carton ? cmb_referencia1_LostFocus(p) : cmb_referencia_LostFocus(p);
        e.itemMessages = messages.texts();
        messages.clear();
        if (carton) {
            e.volumes = f.cmb_vol1.items;
            int low = -1, high = -1;
            for (int k = 0; k < f.cmb_vol1.listCount(); ++k)
                if (low < 0 || f.cmb_vol1.items[k].toInt() < f.cmb_vol1.items[low].toInt())
                    low = k;
            for (int k = 0; k < f.cmb_vol2.listCount(); ++k)
                if (high < 0 || f.cmb_vol2.items[k].toInt() > f.cmb_vol2.items[high].toInt())
                    high = k;
            if (low >= 0)
                f.cmb_vol1.setListIndex(low);
            if (high >= 0)
                f.cmb_vol2.setListIndex(high);
        }
        const int printed = print(e);
        e.runMessages = messages.texts();
        messages.clear();
        if (carton && printed == 0 && f.cmb_vol1.listCount() > 0 &&
            e.runMessages.join(QString()).contains(QStringLiteral("Nenhuma etiqueta foi impressa"))) {
            e.refusedRange = e.runMessages;
            e.runMessages.clear();
            for (int k = 0; k < f.cmb_vol1.listCount(); ++k) {
                const int other = int(f.cmb_vol2.items.indexOf(f.cmb_vol1.items[k]));
                if (other < 0)
                    continue;
                f.cmb_vol1.setListIndex(k);
                f.cmb_vol2.setListIndex(other);
                print(e);
                e.runMessages += messages.texts();
                messages.clear();
            }
        }
        entries << e;
    }
    return entries;
}

}  // namespace

Recorded record(const OrderFile& order)
{
    Recorded out;

    PrintDesk d;
    // The generator's 200 ms settling pause, times thousands of cartons, is all the run would wait.
    struct NoPause : QtProcesses {
        void sleep(std::chrono::milliseconds) override {}
    } processes;
    d.tw.ws.processes = &processes;
    d.margins(QStringLiteral("Margem_oculta1=0\r\nMargem_oculta11=%1\r\nMargem_oculta2=2,2\r\nMx4045_1=0\r\n"
                             "Mx4045_2=%1\r\nMx4045=2,2\r\nPackX=2,2\r\nPackY=2,1\r\n")
                  .arg(kRightColumn));
    placeOrder(d.tw, order);

    try {
        out.entries = printEveryItem(
            d.p, d.tw.messages, order,
            [&](Entry& e) {
                const size_t before = d.chosen.documents().size();
                d.run();
                PrintRun run;
                for (size_t k = before; k < d.chosen.documents().size(); ++k)
                    run.pages.insert(run.pages.end(), d.chosen.documents()[k].pages.begin(),
                                     d.chosen.documents()[k].pages.end());
                if (d.chosen.openDocument()) {
                    run.leftOpen = true;
                    const auto& open = d.chosen.openDocument()->pages;
                    run.pages.insert(run.pages.end(), open.begin(), open.end());
                }
                run.departmentBox = d.p.form.txtdepartamento.text;
                const int printed = int(std::count_if(run.pages.begin(), run.pages.end(),
                                                      [](const RecordingPrinter::Page& p) { return !p.ops.empty(); }));
                e.runs << std::move(run);
                return printed;
            },
            out.loadMessages);
    } catch (const std::exception& ex) {
        out.exceptions << QString::fromUtf8(ex.what());
    } catch (...) {
        out.exceptions << QStringLiteral("unknown");
    }
    out.defaultPrinterDocuments = int(d.standard.documents().size());
    return out;
}

Outcome judge(const OrderFile& order, const Recorded& recorded)
{
    Outcome out;
    const oracle::Model model = oracle::model(order.tipo, order.lines);
    const Tipo tipo = order.tipo;
    const bool carton = tipo == Tipo::Corrugado;
    const QStringList& loadMessages = recorded.loadMessages;
    for (const QString& ex : recorded.exceptions)
        out.failures << Finding{familyName(tipo) + QStringLiteral(": exception"), ex};
    if (recorded.defaultPrinterDocuments > 0)
        out.failures << Finding{familyName(tipo) + QStringLiteral(": labels printed on the default printer"),
                                QStringLiteral("%1 documents").arg(recorded.defaultPrinterDocuments)};
    // Each entry's labels, read from the pages of its runs as they came.
    QVector<Read> entries;
    for (const Entry& recordedEntry : recorded.entries) {
        Read e;
        e.index = recordedEntry.index;
        e.text = recordedEntry.text;
        e.itemMessages = recordedEntry.itemMessages;
        e.runMessages = recordedEntry.runMessages;
        e.volumes = recordedEntry.volumes;
        e.refusedRange = recordedEntry.refusedRange;
        for (const QString& part : e.text.split(u'|'))
            e.parts << oracle::trimBlanks(part);
        for (int r = 0; r < recordedEntry.runs.size(); ++r) {
            const PrintRun& run = recordedEntry.runs[r];
            if (run.leftOpen)
                out.failures << Finding{familyName(tipo) + QStringLiteral(": print run left its document open"),
                                        QStringLiteral("entry \"%1\" run %2").arg(e.text).arg(r + 1)};
            // Cartons of an order without the department column print as accessories, and the
            // window's "Departamento" is left empty after a run that printed them.
            const bool printed = std::any_of(run.pages.begin(), run.pages.end(),
                                             [](const RecordingPrinter::Page& p) { return !p.ops.empty(); });
            if (carton && !model.departamento && printed && !run.departmentBox.isEmpty())
                out.failures << Finding{familyName(tipo) + QStringLiteral(": department box not emptied by a run without the department column"),
                                        QStringLiteral("entry \"%1\" run %2 left \"%3\"").arg(e.text).arg(r + 1).arg(run.departmentBox)};
            e.labels += labelsOf(run.pages, tipo, e.index, r, out.failures, out.pages);
        }
        entries << e;
    }

    // The item an entry shows: that of the lines whose key it is, read whole, as a code holding
    // "|" would shift its parts.
    auto itemOf = [&](const Read& e) {
        for (const Demand& dm : model.demands)
            if (dm.key == e.text)
                return dm.item;
        return e.parts;
    };

    // Which lines the messages name. A whole message names every line it tells of; each line of a
    // list of labels left out names one label, a line that cannot print before one that could.
    QVector<Naming> namings = namingsOf(loadMessages, -1);
    for (int i = 0; i < entries.size(); ++i)
        namings += namingsOf(entries[i].itemMessages + entries[i].refusedRange + entries[i].runMessages, i);
    // Each carton line a list names, it names in a whole sentence: a reason, not one cut short.
    if (carton)
        for (const Naming& n : namings) {
            static const QRegularExpression name(QStringLiteral("^volume .*?(?:, código \".*\")?: "));
            static const QRegularExpression dangling(QStringLiteral("(\\s|\\b(tem|de|do|da|e|o|a|com|que|um|uma))$"));
            const auto m = name.match(n.text);
            if (!n.single || !m.hasMatch())
                continue;
            const QString reason = n.text.mid(m.capturedLength());
            if (reason.isEmpty() || dangling.match(reason).hasMatch())
                out.failures << Finding{familyName(tipo) + QStringLiteral(": line named in a broken sentence"), n.text};
        }
    auto ofItsItem = [&](const Naming& n, const Demand& dm) {
        return n.entry < 0 ? !entries.isEmpty() && compatible(entries[0], dm) : compatible(entries[n.entry], dm);
    };
    QVector<bool> named(model.demands.size(), false);
    QVector<int> place(model.demands.size(), 0);  // its place among its item's lines
    for (int k = 0; k < model.demands.size(); ++k)
        for (int j = 0; j < k; ++j)
            place[k] += model.demands[j].item == model.demands[k].item ? 1 : 0;
    for (int k = 0; k < model.demands.size(); ++k)
        for (const Naming& n : namings)
            named[k] = named[k] || (!n.single && namesLine(n.text, model.demands[k], tipo, ofItsItem(n, model.demands[k]),
                                                            place[k] >= 14));
    // A line of a list goes to a line that cannot print first; to one that could once the pages
    // are known, one whose labels are missing first.
    auto nameBy = [&](int k) {
        const Demand& dm = model.demands[k];
        for (Naming& n : namings)
            if (n.single && !n.used && namesLine(n.text, dm, tipo, ofItsItem(n, dm))) {
                n.used = named[k] = true;
                return;
            }
    };
    for (int k = 0; k < model.demands.size(); ++k)
        if (!named[k] && model.demands[k].can == Can::Cannot && model.demands[k].lo > 0)
            nameBy(k);
    // A carton volume of the range that no line holds is named on its own; a range with a volume
    // that can print is not refused, even when the volumes then print one at a time.
    for (const oracle::Carton& c : model.cartons) {
        for (const Read& e : entries)
            if (itemOf(e) == c.item && !e.refusedRange.isEmpty() && !c.refused)
                out.failures << Finding{familyName(tipo) + QStringLiteral(": range refused though a volume of it can print"),
                                        QStringLiteral("entry \"%1\" volumes %2 to %3: %4")
                                            .arg(e.text)
                                            .arg(c.first)
                                            .arg(c.last)
                                            .arg(e.refusedRange.join(QStringLiteral(" || ")))};
        if (c.refused)
            continue;
        for (const int v : c.missing) {
            bool told = false;
            for (Naming& n : namings) {
                QString volume, code;
                int a = 0, b = 0;
                if (told || !n.single || n.used || n.entry < 0 || itemOf(entries[n.entry]) != c.item ||
                    !namedVolume(n.text, volume, code) || !oracle::volumeOf(volume, a, b) || a != v || b != c.last)
                    continue;
                n.used = told = true;
            }
            if (!told)
                out.failures << Finding{familyName(tipo) + QStringLiteral(": volume of the range neither printed nor named"),
                                        QStringLiteral("volume %1 of %2 of [%3], which no line holds")
                                            .arg(v)
                                            .arg(c.last)
                                            .arg(c.item.join(QStringLiteral(" | ")))};
        }
    }
    // A refused range tells each of its volumes with that volume's own reason: no line in the
    // order, or a line whose pack code can make no QR image. And a refusal names each volume of a
    // line as that line writes it ("02/03", not "2/3"), so the operator finds it in the order
    // file; a volume without a line, by its numbers.
    for (const oracle::Carton& c : model.cartons) {
        if (!c.refused || !c.hasRange)
            continue;
        // The volume's first line: it gives the volume's code and its text.
        auto firstLine = [&](int v) -> const Demand* {
            for (const Demand& dm : model.demands)
                if (dm.item == c.item && dm.volume == v && dm.volumes == c.last)
                    return &dm;
            return nullptr;
        };
        for (const Read& e : entries) {
            if (itemOf(e) != c.item)
                continue;
            for (const QString& m : e.refusedRange + e.runMessages) {
                static const QRegularExpression sentence(QStringLiteral("Os? volumes? (.*?) do Cód\\. Master "));
                for (auto it = sentence.globalMatch(m); it.hasNext();) {
                    QString list = it.next().captured(1);
                    list.replace(QStringLiteral(" e "), QStringLiteral(", "));
                    for (const QString& key : list.split(QStringLiteral(", "))) {
                        int v = 0, n = 0;
                        if (!oracle::volumeOf(key, v, n) || n != c.last)
                            continue;
                        const Demand* line = firstLine(v);
                        const QString written = line ? line->volumeText : QStringLiteral("%1/%2").arg(v).arg(n);
                        if (key != written)
                            out.failures << Finding{familyName(tipo) + QStringLiteral(": refusal names a volume otherwise than its line writes it"),
                                                    QStringLiteral("entry \"%1\": \"%2\" where the line writes \"%3\": %4")
                                                        .arg(e.text, key, written, m)};
                    }
                }
                if (!m.contains(QStringLiteral("Nenhuma etiqueta foi impressa")))
                    continue;
                const std::map<int, RefusalReason> told = refusalReasons(m, c.last);
                for (const auto& [v, reason] : told) {
                    const Demand* line = firstLine(v);
                    const QString code = line ? line->pack : QString();
                    const RefusalReason want = c.missing.contains(v) ? RefusalReason::NoLine
                                               : oracle::packCodeFault(code) == oracle::PackCodeFault::TooLong
                                                   ? RefusalReason::TooLong
                                                   : RefusalReason::NoCode;
                    if (v < c.first || v > c.last || reason != want)
                        out.failures << Finding{familyName(tipo) + QStringLiteral(": refusal gives a volume another reason than its own"),
                                                QStringLiteral("entry \"%1\": volume %2/%3 told as %4 where %5: %6")
                                                    .arg(e.text)
                                                    .arg(v)
                                                    .arg(c.last)
                                                    .arg(reasonText(reason),
                                                         v < c.first || v > c.last ? QStringLiteral("it is outside the range")
                                                                                   : QStringLiteral("it has ") + reasonText(want),
                                                         m)};
                }
                if (e.refusedRange.contains(m))
                    for (int v = c.first; v <= c.last; ++v)
                        if (!told.count(v))
                            out.failures << Finding{familyName(tipo) + QStringLiteral(": refusal of the range leaves a volume untold"),
                                                    QStringLiteral("entry \"%1\": volume %2/%3: %4").arg(e.text).arg(v).arg(c.last).arg(m)};
            }
        }
    }

    // Pools: the lines whose labels cannot be told apart (one item, the same codes).
    auto signature = [&](const Demand& dm) {
        if (carton)
            return dm.item.join(u'|') + u'#' + dm.volumeText + u'|' + dm.pack;
        if (dm.ean.isEmpty())
            return QStringLiteral("#line %1").arg(dm.line);
        return dm.item.join(u'|') + u'#' + dm.ean + u'|' + dm.master + u'|' +
               (tipo == Tipo::Acessorio ? QString() : oracle::trimBlanks(dm.size));
    };
    std::map<QString, QVector<int>> pools;
    for (int k = 0; k < model.demands.size(); ++k)
        pools[signature(model.demands[k])] << k;
    std::map<QString, qint64> printedIn;

    // Whether a carton page carries the volume text and code of a line of another item.
    auto wholeElsewhere = [&](const Read& e, const Printed& l) {
        for (const Demand& dm : model.demands)
            if (!compatible(e, dm) && dm.volumeText == l.volume && readingOf(l.codeLines, dm.pack) != Reading::Other)
                return true;
        return false;
    };

    // Each printed label: whose is it, and does it carry that line's codes and texts?
    for (const Read& e : entries) {
        int lastRun = -1, lastVolume = 0;
        // "volume 1/2: Destino": 1 told after the run, 2 printed cut short.
        std::map<QString, int> cutTold;
        for (const QString& m : e.runMessages)
            if (m.startsWith(kCutShort))
                for (const QString& told : m.split(u'\n').mid(1))
                    cutTold[told] |= 1;
        for (const Printed& l : e.labels) {
            ++out.printed;
            const QString where = QStringLiteral("entry \"%1\", %2").arg(e.text, l.where);
            int best = -1, bestScore = -1;
            for (int k = 0; k < model.demands.size(); ++k) {
                const Demand& dm = model.demands[k];
                if (!compatible(e, dm))
                    continue;
                int score = 0;
                if (carton) {
                    // Its volume text and code, or, when no line of the item gives both, the line
                    // whose code it prints, or else whose volume: that line's page printed wrong.
                    const bool sameCode = readingOf(l.codeLines, dm.pack) != Reading::Other;
                    const bool sameVolume = dm.volumeText == l.volume;
                    if (!sameCode && !sameVolume)
                        continue;
                    if (!(sameCode && sameVolume) && wholeElsewhere(e, l))
                        continue;
                    score = sameCode && sameVolume ? 32 : sameCode ? 16 : 8;
                } else {
                    if (dm.ean.isEmpty() || dm.ean != l.barcode)
                        continue;
                    score = (hasText(l, dm.master) ? 2 : 0) +
                            (tipo != Tipo::Acessorio && sizeTexts(l).contains(dm.size) ? 1 : 0);
                }
                const QString sig = signature(dm);
                qint64 room = 0;
                for (int j : pools[sig])
                    room += model.demands[j].hi;
                if (printedIn[sig] < room)
                    score += 4;
                if (score > bestScore) {
                    best = k;
                    bestScore = score;
                }
            }
            if (best < 0) {
                // Nobody asked for this label under this item: say whose codes it carries.
                QString kind, detail;
                for (const Demand& dm : model.demands) {
                    const bool same = carton ? (dm.volumeText == l.volume && readingOf(l.codeLines, dm.pack) != Reading::Other)
                                             : (!dm.ean.isEmpty() && dm.ean == l.barcode);
                    if (same && kind.isEmpty()) {
                        kind = QStringLiteral("label printed under another item");
                        detail = QStringLiteral("%1 belongs to %2").arg(where, describe(dm, tipo));
                    }
                }
                if (kind.isEmpty() && !carton) {
                    for (const Demand& dm : model.demands) {
                        if (!compatible(e, dm))
                            continue;
                        if (tipo == Tipo::Acessorio || sizeTexts(l).contains(oracle::trimBlanks(dm.size)) ||
                            sizeTexts(l).contains(dm.size)) {
                            kind = QStringLiteral("label carries another line's EAN");
                            detail = QStringLiteral("%1 printed %2 for %3").arg(where, l.barcode, describe(dm, tipo));
                            break;
                        }
                    }
                }
                if (kind.isEmpty()) {
                    kind = QStringLiteral("label no line asked for");
                    detail = where + (carton ? QStringLiteral(" volume \"%1\" code \"%2\"").arg(l.volume, l.code)
                                             : QStringLiteral(" EAN ") + l.barcode);
                }
                out.failures << Finding{familyName(tipo) + QStringLiteral(": ") + kind, detail};
                continue;
            }
            const Demand& dm = model.demands[best];
            ++printedIn[signature(dm)];
            const QString of = where + QStringLiteral(" for ") + describe(dm, tipo);
            auto fail = [&](const QString& kind, const QString& more) {
                out.failures << Finding{familyName(tipo) + QStringLiteral(": ") + kind, of + QStringLiteral(": ") + more};
            };
            if (carton) {
                // The QR is made from the line's own code, matched exactly: the image of a code
                // that differs from it in letter case alone is another line's.
                if (l.qr != dm.pack) {
                    bool another = false;
                    for (const Demand& other : model.demands)
                        another = another || (!l.qr.isEmpty() && other.pack == l.qr);
                    fail(l.qr.isEmpty() ? QStringLiteral("page without its QR")
                         : another      ? QStringLiteral("page carries another line's QR")
                                        : QStringLiteral("QR differs from the pack code"),
                         QStringLiteral("QR \"%1\", the line's code \"%2\"").arg(l.qr, dm.pack));
                }
                // A text too long for its room may print cut short, and the run then tells its
                // volume and field.
                // volume and field. A text that ends in "…" is not told as whole, whatever it reads.
                auto cut = [&](const QString& row, const QStringList& lines, Reading reading) {
                    const QString told = QStringLiteral("volume %1: %2").arg(dm.volumeText, fieldName(row));
                    // Counted, so the figures show the run reached them.
                    if (reading == Reading::Cut)
                        out.notes << Finding{familyName(tipo) + QStringLiteral(": text cut short and told"), of + u' ' + row};
                    else if (lines.size() == 2 && reading == Reading::Whole)
                        out.notes << Finding{familyName(tipo) + QStringLiteral(": text on two lines"), of + u' ' + row};
                    if (!lines.isEmpty() && lines.last().endsWith(QChar(0x2026)))
                        cutTold[told] |= 2;
                    if (reading == Reading::Cut && !(cutTold[told] & 1))
                        fail(QStringLiteral("text cut short and not told"), QStringLiteral("%1 (no \"%2\")").arg(row, told));
                };
                const Reading code = readingOf(l.codeLines, dm.pack);
                if (code == Reading::Other)
                    fail(QStringLiteral("page prints another pack code than its line's"),
                         QStringLiteral("\"%1\" where the line gives \"%2\"").arg(l.codeLines.join(QStringLiteral("\" / \"")), dm.pack));
                cut(QStringLiteral("code"), l.codeLines, code);
                if (l.volume != dm.volumeText)
                    fail(QStringLiteral("page prints another volume text than its line's"),
                         QStringLiteral("\"Volume: %1\" where the line gives \"%2\"").arg(l.volume, dm.volumeText));
                // One run prints its volumes from the lowest up.
                if (l.run == lastRun && dm.volume < lastVolume)
                    fail(QStringLiteral("pages out of volume order"),
                         QStringLiteral("volume %1 after volume %2").arg(dm.volume).arg(lastVolume));
                lastRun = l.run;
                lastVolume = dm.volume;
                // Every text the page prints from its line, whole, in its own row: exactly, blanks
                // and all, where the model knows them so, else with the blanks around dropped.
                const Demand::Page& page = dm.page;
                auto expect = [&](const char* row, const QStringList& want) {
                    const QString name = QString::fromLatin1(row);
                    QList<QStringList> got = l.rows.count(name) ? l.rows.at(name) : QList<QStringList>();
                    QStringList shown;
                    for (QStringList& lines : got) {
                        if (!page.exact.contains(name))
                            for (QString& t : lines)
                                t = oracle::trimBlanks(t);
                        shown << lines.join(QStringLiteral(" | "));
                    }
                    bool same = got.size() == want.size();
                    for (qsizetype i = 0; i < got.size(); ++i) {
                        const Reading r = i < want.size() ? readingOf(got[i], want[i]) : Reading::Other;
                        same = same && r != Reading::Other;
                        cut(name, got[i], r);
                    }
                    if (!same)
                        fail(QStringLiteral("page prints another %1 than its line's").arg(name),
                             QStringLiteral("\"%1\" where the line gives \"%2\"")
                                 .arg(shown.join(QStringLiteral("\" / \"")), want.join(QStringLiteral("\" / \""))));
                };
                auto one = [](const QString& text) {
                    return oracle::trimBlanks(text).isEmpty() ? QStringList() : QStringList{text};
                };
                for (const char* row : {"destination", "week", "department", "master", "colour", "grade 1", "grade 2", "total"})
                    expect(row, one(page.exact.value(QString::fromLatin1(row))));
                expect("order number", one(oracle::trimBlanks(order.numero)));
                expect("campaign", page.campaign);
                expect("start", one(page.start));
                expect("supplier", one(page.supplier));
                expect("description", one(oracle::trimBlanks(oracle::collapseBlanks(dm.description).left(26))));
                // Every text stays in its own box, whole: inside the label's frame, across no
                // upright rule of it at the text's height (the frame's edges, the column
                // dividers), and over no other text.
                double frameLeft = 1e9, frameRight = -1e9;
                for (const QRectF& r : l.rules) {
                    frameLeft = std::min(frameLeft, r.left());
                    frameRight = std::max(frameRight, r.right());
                }
                for (const Printed::Placed& t : l.placed) {
                    const double middle = t.mm.center().y();
                    QString across;
                    if (!l.rules.isEmpty() && (t.mm.left() < frameLeft || t.mm.right() > frameRight))
                        across = QStringLiteral("past the label's edge (%1 to %2 mm)").arg(frameLeft, 0, 'f', 1).arg(frameRight, 0, 'f', 1);
                    for (const QRectF& r : l.rules)
                        if (across.isEmpty() && r.width() < 1 && r.top() <= middle && r.bottom() >= middle &&
                            t.mm.left() < r.right() && t.mm.right() > r.left())
                            across = QStringLiteral("across a rule at %1 mm").arg(r.left(), 0, 'f', 1);
                    if (across.isEmpty() && !l.rules.isEmpty())
                        across = outOfCell(t.mm, l.rules);
                    if (!across.isEmpty())
                        fail(QStringLiteral("%1 runs out of its box").arg(t.row),
                             QStringLiteral("\"%1\" from %2 to %3 mm, %4")
                                 .arg(t.text)
                                 .arg(t.mm.left(), 0, 'f', 1)
                                 .arg(t.mm.right(), 0, 'f', 1)
                                 .arg(across));
                }
                // Every text the warehouse can read: none under the legible size.
                for (const Op& op : l.texts)
                    if (!oracle::trimBlanks(op.text).isEmpty() && op.font.size < kLegiblePoints - 1e-6)
                        fail(QStringLiteral("text below the legible size"),
                             QStringLiteral("\"%1\" at %2 points").arg(op.text).arg(op.font.size, 0, 'f', 1));
                // Two texts overlap when they share more than half a millimetre across and
                // more than half the shorter one's height.
                for (int i = 0; i < l.placed.size(); ++i)
                    for (int j = i + 1; j < l.placed.size(); ++j) {
                        const QRectF a = l.placed[i].mm, b = l.placed[j].mm;
                        const double across = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
                        const double down = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                        if (across > 0.5 && down > std::min(a.height(), b.height()) / 2)
                            fail(QStringLiteral("texts print over each other"),
                                 QStringLiteral("%1 \"%2\" and %3 \"%4\"")
                                     .arg(l.placed[i].row, l.placed[i].text, l.placed[j].row, l.placed[j].text));
                    }
                if (l.rows.count(QStringLiteral("elsewhere"))) {
                    QStringList texts;
                    for (const QStringList& lines : l.rows.at(QStringLiteral("elsewhere")))
                        texts << lines;
                    fail(QStringLiteral("page prints a text at no row of the label"), texts.join(QStringLiteral(" / ")));
                }
                continue;
            }
            // The digits under the symbol: its 13, or (the layouts print what the line holds) its
            // first 12 when the line gave 12 and the symbol added the check digit.
            bool digits = false, twelve = false;
            for (int i = 0; i + 1 < l.texts.size() && !digits; ++i) {
                digits = l.texts[i].text == l.barcode.left(6) && l.texts[i + 1].text == l.barcode.mid(6);
                twelve = twelve || (l.texts[i].text == l.barcode.left(6) &&
                                    oracle::trimBlanks(l.texts[i + 1].text) == l.barcode.mid(6, 6) && dm.eanText.size() == 12);
            }
            if (!digits && twelve)
                out.notes << Finding{familyName(tipo) + QStringLiteral(": digits under the symbol lack its check digit"), of};
            else if (!digits)
                fail(QStringLiteral("digits beside the symbol are not its own"), joined(l));
            if (!hasText(l, dm.master))
                fail(tipo == Tipo::Acessorio ? QStringLiteral("label does not show its model code")
                                             : QStringLiteral("label does not show its master code"),
                     joined(l));
            if (tipo != Tipo::Acessorio) {
                const QString size = oracle::trimBlanks(dm.size);
                const QStringList shown = sizeTexts(l);
                bool ok = false;
                for (const QString& s : shown)
                    ok = ok || oracle::trimBlanks(s) == size;
                if (!ok && !size.isEmpty()) {
                    if (!shown.isEmpty())
                        fail(QStringLiteral("label shows another size"), QStringLiteral("shows \"%1\"").arg(shown.join(u',')));
                    else
                        fail(QStringLiteral("label without its size"), joined(l));
                }
            }
            const QString text = joined(l);
            if (!text.contains(noBlanks(dm.description)) || !text.contains(noBlanks(dm.colour)))
                fail(QStringLiteral("description or colour missing"), text);
        }
        for (const auto& [told, seen] : cutTold)
            if (seen == 1)
                out.failures << Finding{familyName(tipo) + QStringLiteral(": text told as cut short though it printed whole"),
                                        QStringLiteral("entry \"%1\": %2").arg(e.text, told)};
    }

    for (const bool missingOnly : {true, false})
        for (int k = 0; k < model.demands.size(); ++k) {
            const Demand& dm = model.demands[k];
            if (named[k] || dm.can == Can::Cannot)
                continue;
            if (missingOnly) {
                qint64 want = 0;
                for (int j : pools[signature(dm)])
                    want += !named[j] && model.demands[j].can != Can::Cannot ? model.demands[j].lo : 0;
                if (printedIn[signature(dm)] >= want)
                    continue;
            }
            nameBy(k);
        }

    // Why a pool printed too few or too many, as far as the order's shape and the messages tell.
    auto why = [&](const Demand& first) {
        QStringList hints;
        for (const Read& e : entries) {
            if (!compatible(e, first) || !e.labels.isEmpty() || e.runMessages.isEmpty())
                continue;
            QStringList told;
            for (const QString& m : e.runMessages)
                told << oracle::trimBlanks(m.left(60));
            told.removeDuplicates();
            if (!told.join(QString()).contains(u'\n'))
                hints << QStringLiteral("told only \"%1\"").arg(told.join(QStringLiteral("\", \"")));
        }
        if (!carton && first.key.startsWith(u' '))  // a carton's code is compared whole, blanks dropped
            hints << QStringLiteral("code field begins with a blank");
        if (pools[signature(first)].size() > 1)
            hints << QStringLiteral("line twice");
        for (const Demand& other : model.demands) {
            if (other.line == first.line || other.item != first.item)
                continue;
            if (!carton && tipo != Tipo::Acessorio && oracle::trimBlanks(other.size) == oracle::trimBlanks(first.size) &&
                other.eanText != first.eanText)
                hints << QStringLiteral("size twice");
            if (carton && other.volume == first.volume && other.pack != first.pack)
                hints << QStringLiteral("volume twice");
            if (other.key != first.key)
                hints << QStringLiteral("key differs by blanks");
            if (tipo == Tipo::Acessorio && other.line < first.line)
                hints << QStringLiteral("not the item's first line");
        }
        bool offered = true;
        if (carton)
            for (const Read& e : entries)
                if (compatible(e, first))
                    offered = offered && e.volumes.contains(QString::number(first.volume));
        if (!offered)
            hints << QStringLiteral("volume not offered");
        bool listed = false;
        for (const Read& e : entries)
            listed = listed || compatible(e, first);
        if (!listed)
            hints << QStringLiteral("no entry for its item");
        hints.removeDuplicates();
        return hints;
    };

    // The kind a finding is counted under: its base and the first cause of these that applies;
    // the detail lists them all.
    auto kindOf = [&](const QString& base, const QStringList& hints, const QStringList& priority) {
        for (const QString& p : priority)
            for (const QString& h : hints)
                if (h.startsWith(p))
                    return familyName(tipo) + QStringLiteral(": ") + base + QStringLiteral(" (") + h + u')';
        return familyName(tipo) + QStringLiteral(": ") + base;
    };
    auto listed = [](const QStringList& hints) {
        return hints.isEmpty() ? QString() : QStringLiteral(" [") + hints.join(QStringLiteral(", ")) + QStringLiteral("]");
    };

    // Per pool: what prints is what its lines that are not named ask for, no more, no less.
    for (const auto& [sig, members] : pools) {
        qint64 lo = 0, namedLo = 0;
        bool anyNamed = false;
        for (int k : members) {
            const Demand& dm = model.demands[k];
            if (dm.can == Can::Cannot)
                continue;
            if (named[k]) {
                anyNamed = true;
                namedLo += dm.lo;
            } else {
                lo += dm.lo;
            }
        }
        const qint64 hi = lo;
        const qint64 printed = printedIn[sig];
        const Demand& first = model.demands[members.front()];
        if (printed > hi && anyNamed && printed <= hi + namedLo) {
            QStringList lines;
            for (int k : members)
                if (named[k])
                    lines << describe(model.demands[k], tipo);
            out.failures << Finding{familyName(tipo) + QStringLiteral(": line both printed and named"),
                                    QStringLiteral("%1 printed, %2 asked by the lines not named; named: %3")
                                        .arg(printed)
                                        .arg(hi)
                                        .arg(lines.join(QStringLiteral("; ")))};
        } else if (printed > hi) {
            int under = 0;
            for (const Read& e : entries)
                under += compatible(e, first) ? 1 : 0;
            QStringList hints = why(first);
            if (under > 1)
                hints.prepend(QStringLiteral("entries for one item: %1").arg(under));
            out.failures << Finding{kindOf(QStringLiteral("more labels than asked"), hints,
                                           {QStringLiteral("entries for one item"), QStringLiteral("size twice"),
                                            QStringLiteral("volume twice"), QStringLiteral("line twice")})
                                        .replace(QRegularExpression(QStringLiteral(": \\d+\\)$")), QStringLiteral(")")),
                                    QStringLiteral("%1 printed for %2").arg(printed).arg(describe(first, tipo)) +
                                        (members.size() > 1 ? QStringLiteral(" and %1 like it").arg(members.size() - 1) : QString()) +
                                        listed(hints)};
        } else if (printed < lo) {
            const QStringList hints = why(first);
            out.failures << Finding{kindOf(QStringLiteral("labels neither printed nor named"), hints,
                                           {QStringLiteral("not the item's first line"), QStringLiteral("size twice"),
                                            QStringLiteral("volume not offered"), QStringLiteral("volume twice"),
                                            QStringLiteral("code field begins with a blank"), QStringLiteral("told only"),
                                            QStringLiteral("line twice"),
                                            QStringLiteral("no entry for its item"), QStringLiteral("key differs by blanks")}),
                                    QStringLiteral("%1 printed of %2 for %3").arg(printed).arg(lo).arg(describe(first, tipo)) +
                                        listed(hints)};
        }
        if (anyNamed && printed < lo + namedLo) {
            out.named += lo + namedLo - printed;
            // A line the model says prints (good codes, in the grid before any stop, an accessory
            // item's first line, a carton volume with a usable code) named instead is a fault.
            for (int k : members)
                if (named[k] && model.demands[k].can == Can::Sure)
                    out.failures << Finding{familyName(tipo) + QStringLiteral(": printable line named instead of printed"),
                                            describe(model.demands[k], tipo)};
        }
    }

    for (int k = 0; k < model.demands.size(); ++k) {
        const Demand& dm = model.demands[k];
        ++out.lines;
        if (dm.can != Can::Cannot) {
            out.asked += dm.lo == dm.hi ? dm.hi : dm.lo;
            continue;
        }
        ++out.cannot;
        if (dm.lo == 0)  // a fraction that may round to no label asks for nothing to be named
            continue;
        if (named[k]) {
            ++out.cannotNamed;
        } else {
            const QStringList hints = why(dm);
            QString kind = kindOf(QStringLiteral("line that cannot print is not named"), hints,
                                  {QStringLiteral("size twice"), QStringLiteral("not the item's first line"),
                                   QStringLiteral("code field begins with a blank"), QStringLiteral("volume not offered"),
                                   QStringLiteral("told only")});
            if (!kind.endsWith(u')'))
                kind += QStringLiteral(" (") + dm.why + u')';
            out.failures << Finding{kind, describe(dm, tipo) + listed(hints)};
        }
    }

    for (const Read& e : entries) {
        QString line = QStringLiteral("entry \"%1\"").arg(e.text);
        if (carton)
            line += QStringLiteral(" volumes [%1]").arg(e.volumes.join(u','));
        if (!e.itemMessages.isEmpty())
            line += QStringLiteral("\n    told on choosing it: ") + e.itemMessages.join(QStringLiteral(" || "));
        if (!e.refusedRange.isEmpty())
            line += QStringLiteral("\n    told after printing the whole range: ") + e.refusedRange.join(QStringLiteral(" || ")) +
                    QStringLiteral("\n    printed again one volume at a time");
        if (!e.runMessages.isEmpty())
            line += QStringLiteral("\n    told after printing: ") + e.runMessages.join(QStringLiteral(" || "));
        QMap<QString, int> counts;
        for (const Printed& l : e.labels)
            ++counts[carton ? QStringLiteral("%1:%2").arg(l.volume).arg(l.code) : l.barcode];
        QStringList c;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            c << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        line += QStringLiteral("\n    printed: ") + (c.isEmpty() ? QStringLiteral("nothing") : c.join(QStringLiteral(", ")));
        out.log << line;
    }
    if (!loadMessages.isEmpty())
        out.log.prepend(QStringLiteral("told on loading: ") + loadMessages.join(QStringLiteral(" || ")));
    return out;
}

Printed cartonPage(const RecordingPrinter::Page& page)
{
    Printed l;
    for (const Op& op : page.ops) {
        if (op.kind == RecordingPrinter::Kind::Picture && !op.file.isEmpty()) {
            l.qr = FileSystem::nameText(op.file.section(u'/', -1));
            if (l.qr.endsWith(QStringLiteral(".jpg")))
                l.qr.chop(4);
        }
        if (op.kind == RecordingPrinter::Kind::Text)
            l.texts << op;
    }
    readCartonRows(l);
    return l;
}

namespace {

// Prints the order on the PDF file printer and hands each written file to `each`, before the
// program folder goes.
bool printToPdf(const OrderFile& order, QString* problem, const std::function<void(const QString&)>& each)
{
    if (!QFile::exists(builtQrlumoJar()) || javaFolder().isEmpty()) {
        *problem = QStringLiteral("no java on this machine, or the qrlumo target is not built");
        return false;
    }
    TestWorkstation tw;
    QtPrinterSystem printers{tw.files};
    QtProcesses processes;
    Workstation ws{tw.files, tw.profile, printers, tw.messages, tw.screen};
    ws.processes = &processes;
    Program p{ws, tw.form, tw.g};
    tw.write(QStringLiteral("Pendrova.ini"),
             QStringLiteral("[MargemOcultaZebra]\r\nMargem_oculta1=0\r\nMargem_oculta11=%1\r\nMargem_oculta2=2,2\r\n"
                            "Mx4045_1=0\r\nMx4045_2=%1\r\nMx4045=2,2\r\nPackX=2,2\r\nPackY=2,1\r\n")
                 .arg(kRightColumn));
    QDir().mkpath(tw.path(QStringLiteral("tmp")));
    QFile::copy(builtQrlumoJar(), tw.path(QStringLiteral("qrlumo.jar")));
    tw.form.lbljava.caption = javaFolder();
    placeOrder(tw, order);
    chooseFilePrinterForPrintCommand(tw, printers);
    QStringList told;
    printEveryItem(
        p, tw.messages, order,
        [&](Entry&) {
            const qsizetype before = printers.writtenFiles().size();
            cmd_printacessorio_Click(p);
            return int(printers.writtenFiles().size() - before);
        },
        told);
    for (const QString& file : printers.writtenFiles())
        each(file);
    return true;
}

}  // namespace

QVector<QImage> pdfPages(const OrderFile& order, int dpi, QString* problem)
{
    QVector<QImage> out;
    printToPdf(order, problem, [&](const QString& file) {
        for (int page = 1, pages = pdf::pageCount(file); page <= pages; ++page)
            out << pdf::rasterise(file, page, dpi);
    });
    return out;
}

QVector<QVector<PdfWord>> pdfWords(const OrderFile& order, QString* problem)
{
    QVector<QVector<PdfWord>> out;
    printToPdf(order, problem, [&](const QString& file) {
        for (int page = 1, pages = pdf::pageCount(file); page <= pages; ++page) {
            QVector<PdfWord> words;
            for (const pdf::Word& w : pdf::words(file, page))
                words << PdfWord{w.text, w.mm};
            out << words;
        }
    });
    return out;
}

QString readSymbol(const QImage& page, int dpi, const Symbol& where)
{
    const auto px = [dpi](double mm) { return qRound(mm / 25.4 * dpi); };
    if (where.qr)
        return symbols::read(page.copy(px(where.mm.x() - 2), px(where.mm.y() - 2), px(where.mm.width() + 4),
                                       px(where.mm.height() + 4)),
                             ZXing::BarcodeFormat::QRCode);
    // The symbol's picture holds 140 columns, the bars in columns 11 to 105: those alone, on white.
    const QImage source = page.convertToFormat(QImage::Format_Grayscale8);
    const double left = where.mm.x() + where.mm.width() * 11 / 140, right = where.mm.x() + where.mm.width() * 106 / 140;
    QImage bars(px(right - left) + 2 * px(5), px(where.mm.height()) + 2 * px(2), QImage::Format_Grayscale8);
    bars.fill(255);
    for (int y = 0; y < px(where.mm.height()); ++y)
        for (int x = 0; x < px(right - left); ++x) {
            const int sx = px(left) + x, sy = px(where.mm.y()) + y;
            if (sx >= 0 && sy >= 0 && sx < source.width() && sy < source.height())
                bars.scanLine(y + px(2))[x + px(5)] = source.constScanLine(sy)[sx];
        }
    return symbols::read(bars, ZXing::BarcodeFormat::EAN13);
}

QString readBand(const QImage& page, int dpi, double x0, double x1)
{
    return symbols::readBand(page, dpi, x0, x1, ZXing::BarcodeFormat::EAN13);
}

QString report(const OrderFile& order, const Outcome& outcome)
{
    QString s = QStringLiteral("seed %1, %2, folder \"%3\", file \"%4\"%5, order %6\n")
                    .arg(order.seed)
                    .arg(oracle::tipoText(order.tipo), order.folder, order.fileName,
                         order.rawName ? QStringLiteral(" (Windows-1252 name)") : QString(), order.numero);
    s += QStringLiteral("--- order file ---\n");
    for (int i = 0; i < order.lines.size(); ++i)
        s += QStringLiteral("%1: %2\n").arg(i + 1, 3).arg(order.lines[i]);
    s += QStringLiteral("--- what the oracle asks ---\n");
    for (const Demand& dm : oracle::model(order.tipo, order.lines).demands)
        s += QStringLiteral("  ") + describe(dm, order.tipo) + u'\n';
    s += QStringLiteral("--- what happened ---\n");
    for (const QString& l : outcome.log)
        s += QStringLiteral("  ") + l + u'\n';
    s += QStringLiteral("--- failures ---\n");
    for (const Finding& f : outcome.failures)
        s += QStringLiteral("  ") + f.kind + QStringLiteral(": ") + f.detail + u'\n';
    return s;
}

void Tally::count(std::map<QString, Kind>& kinds, const QVector<Finding>& findings, uint64_t seed)
{
    QSet<QString> seen;
    for (const Finding& f : findings) {
        if (seen.contains(f.kind))
            continue;
        seen.insert(f.kind);
        Kind& k = kinds[f.kind];
        if (k.orders++ == 0) {
            k.seed = seed;
            k.detail = f.detail;
        }
    }
}

void Tally::add(const OrderFile& order, const Outcome& outcome)
{
    ++orders_;
    ++perTipo_[oracle::tipoText(order.tipo)];
    for (const QString& shape : shapesOf(order))
        ++shapes_[shape];
    lines_ += outcome.lines;
    cannot_ += outcome.cannot;
    cannotNamed_ += outcome.cannotNamed;
    asked_ += outcome.asked;
    printed_ += outcome.printed;
    named_ += outcome.named;
    if (!outcome.failures.isEmpty()) {
        ++failedOrders_;
        ++failedPerTipo_[oracle::tipoText(order.tipo)];
    }
    count(failures_, outcome.failures, order.seed);
    count(notes_, outcome.notes, order.seed);
}

QString Tally::figures() const
{
    QString s;
    s += QStringLiteral("orders: %1 (").arg(orders_);
    QStringList per;
    for (const auto& [tipo, n] : perTipo_)
        per << QStringLiteral("%1 %2, %3 failing").arg(tipo).arg(n).arg(failedPerTipo_.count(tipo) ? failedPerTipo_.at(tipo) : 0);
    s += per.join(QStringLiteral("; ")) + QStringLiteral(")\n");
    s += QStringLiteral("data lines: %1, of which %2 cannot print (%3 of those asking for labels named)\n")
             .arg(lines_).arg(cannot_).arg(cannotNamed_);
    s += QStringLiteral("labels asked by the printable lines: %1; printed: %2; named instead of printed: %3\n")
             .arg(asked_).arg(printed_).arg(named_);
    s += QStringLiteral("orders failing: %1\n").arg(failedOrders_);
    auto list = [&](const char* title, const std::map<QString, Kind>& kinds) {
        std::vector<std::pair<QString, Kind>> sorted(kinds.begin(), kinds.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.orders > b.second.orders; });
        s += QString::fromLatin1(title) + u'\n';
        for (const auto& [kind, k] : sorted)
            s += QStringLiteral("  %1 orders  %2\n      seed %3: %4\n").arg(k.orders, 5).arg(kind).arg(k.seed).arg(k.detail);
    };
    s += QStringLiteral("shapes reached (orders showing each):\n");
    for (const auto& [shape, n] : shapes_)
        s += QStringLiteral("  %1 orders  %2\n").arg(n, 5).arg(shape);
    list("failures by kind (orders showing it, first seed):", failures_);
    list("notes (sound, counted):", notes_);
    return s;
}

}  // namespace generated
