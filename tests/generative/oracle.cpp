#include "tests/generative/oracle.h"

#include <QMap>
#include <algorithm>
#include <cmath>

namespace oracle {

QString tipoText(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Frente: return QStringLiteral("Frente de Caixa");
    case Tipo::Oculta: return QStringLiteral("Oculta");
    case Tipo::Acessorio: return QStringLiteral("Acessório");
    case Tipo::Corrugado: return QStringLiteral("Corrugado");
    }
    return {};
}

QString familyWord(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Frente:
    case Tipo::Oculta: return QStringLiteral("FRENTE");
    case Tipo::Acessorio: return QStringLiteral("ACESSORIO");
    case Tipo::Corrugado: return QStringLiteral("CORRUGADO");
    }
    return {};
}

QString trimBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.mid(a, b - a);
}

QString collapseBlanks(const QString& line)
{
    // Each pass replaces the runs of its length left to right, without looking at what it wrote.
    QString out = line;
    for (int n : {5, 4, 3, 2, 2})
        out.replace(QString(n, u' '), QStringLiteral(" "));
    return out;
}

bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool isNumber(const QString& s)
{
    QString t = trimBlanks(s);
    if (t.startsWith(u'-') || t.startsWith(u'+'))
        t = t.mid(1);
    const qsizetype comma = t.indexOf(u',');
    if (comma < 0)
        return allDigits(t);
    const QString whole = t.left(comma), part = t.mid(comma + 1);
    if (whole.isEmpty() && part.isEmpty())
        return false;
    return (whole.isEmpty() || allDigits(whole)) && (part.isEmpty() || allDigits(part));
}

double numberValue(const QString& s)
{
    QString t = trimBlanks(s);
    t.replace(u',', u'.');
    if (t.endsWith(u'.'))
        t.chop(1);
    if (t.startsWith(u'.') || t.startsWith(QStringLiteral("-.")) || t.startsWith(QStringLiteral("+.")))
        t.insert(t.indexOf(u'.'), u'0');
    return t.toDouble();
}

double roundHalfEven(double v)
{
    const double below = std::floor(v);
    const double rest = v - below;
    if (rest != 0.5)
        return rest < 0.5 ? below : below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

QString checkDigit(const QString& twelve)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const int d = i < twelve.size() ? twelve[i].digitValue() : 0;
        sum += (d < 0 ? 0 : d) * (i % 2 == 1 ? 3 : 1);
    }
    return QString::number((10 - sum % 10) % 10);
}

QString encodeEan(const QString& field, Can& can, QString& why)
{
    const QString t = trimBlanks(field);
    if (t.isEmpty()) {
        can = Can::Cannot;
        why = QStringLiteral("no EAN");
        return {};
    }
    if (!allDigits(t)) {
        can = Can::Cannot;
        why = QStringLiteral("EAN holds a letter or a blank");
        return {};
    }
    switch (t.size()) {
    case 12: return t + checkDigit(t);
    case 13:
        if (checkDigit(t) == t.right(1))
            return t;
        can = Can::Cannot;
        why = QStringLiteral("EAN-13 with a wrong check digit");
        return {};
    case 8: {
        const QString padded = QStringLiteral("00000") + t;
        if (checkDigit(padded) == t.right(1)) {
            can = Can::Open;
            why = QStringLiteral("EAN-8");
            return padded;
        }
        can = Can::Cannot;
        why = QStringLiteral("EAN-8 with a wrong check digit");
        return {};
    }
    case 14:
        if (t.startsWith(u'0') && checkDigit(t.mid(1)) == t.right(1)) {
            can = Can::Open;
            why = QStringLiteral("GTIN-14 of a GTIN-13");
            return t.mid(1);
        }
        can = Can::Cannot;
        why = QStringLiteral("EAN of 14 digits");
        return {};
    default:
        can = Can::Cannot;
        why = QStringLiteral("EAN of %1 digits").arg(t.size());
        return {};
    }
}

bool volumeOf(const QString& text, int& volume, int& volumes)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return false;
    const QString a = trimBlanks(text.left(slash)), b = trimBlanks(text.mid(slash + 1));
    if (!allDigits(a) || !allDigits(b))
        return false;
    bool okA = false, okB = false;
    const qlonglong va = a.toLongLong(&okA), vb = b.toLongLong(&okB);
    if (!okA || !okB || va > 32767 || vb > 32767)
        return false;
    volume = int(va);
    volumes = int(vb);
    return true;
}

PackCodeFault packCodeFault(const QString& code)
{
    if (code.isEmpty())
        return PackCodeFault::Empty;
    if (code.contains(u'/') || code.contains(u'\\') || code.contains(QStringLiteral("..")))
        return PackCodeFault::Forbidden;
    for (QChar c : code)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return PackCodeFault::Forbidden;
    // A file name holds at most 255 bytes, and the generator first writes the image as "." + code
    // + ".jpg.tmp".
    if (code.toUtf8().size() + 9 > 255)
        return PackCodeFault::TooLong;
    return PackCodeFault::None;
}

bool usablePackCode(const QString& code) { return packCodeFault(code) == PackCodeFault::None; }

QStringList campaignRows(const QString& campaign)
{
    if (trimBlanks(campaign).isEmpty())
        return {};
    // Word by word, cut at every single blank, into the first row while it stays under half the text.
    const qsizetype limit = campaign.size() / 2 + 1;
    QString first, second;
    for (const QString& word : campaign.split(u' ')) {
        if (first.size() + word.size() < limit)
            first += word + u' ';
        else
            second += word + u' ';
    }
    QStringList rows;
    for (const QString& row : {trimBlanks(first), trimBlanks(second)})
        if (!row.isEmpty())
            rows << row;
    return rows;
}

namespace {

// Weakens a line's verdict: Cannot stays, Open replaces Sure.
void lower(Demand& d, Can can, const QString& why)
{
    if (int(can) <= int(d.can))
        return;
    d.can = can;
    d.why = why;
}

// How many labels a quantity asks for, per label of the line (hidden labels: two per pair): the
// size grid shows the quantity to the nearest whole number, a half to the even one, and a hidden
// run prints twice that. What rounds to 0 asks for nothing, as a 0 does.
void quantity(Demand& d, const QString& field, int perPair)
{
    const double whole = roundHalfEven(numberValue(field));
    const double n = whole * perPair;
    d.lo = d.hi = 1;  // what cannot be printed asks to be named
    if (whole > 32767 || n > 32767 || n < -32768)
        lower(d, Can::Cannot, QStringLiteral("quantity past 32767 labels"));
    else if (n < 0)
        lower(d, Can::Cannot, QStringLiteral("negative quantity"));
    else
        d.lo = d.hi = int(n);
}

QString first7(const QString& s) { return s.left(7); }

Demand frente(const QStringList& f, Tipo tipo)
{
    Demand d;
    d.key = first7(f[6]) + QStringLiteral(" | ") + f[4] + QStringLiteral(" | ") + f[1];
    d.item = {first7(trimBlanks(f[6])), trimBlanks(f[4]), trimBlanks(f[1])};
    d.size = f[2];
    d.master = trimBlanks(f[6]);
    d.description = trimBlanks(f[4]);
    d.colour = trimBlanks(f[1]);
    d.eanText = trimBlanks(f[5]);
    d.ean = encodeEan(f[5], d.can, d.why);
    quantity(d, f[0], tipo == Tipo::Oculta ? 2 : 1);
    const QString size = trimBlanks(f[2]);
    if (!isNumber(size)) {
        lower(d, Can::Cannot, QStringLiteral("size is not a number"));
    } else {
        if (size.startsWith(u',') || size.endsWith(u',') || size.startsWith(u'-') || size.startsWith(u'+'))
            lower(d, Can::Open, QStringLiteral("size is an odd number"));
        if (numberValue(size) == 0)
            lower(d, Can::Open, QStringLiteral("size 0"));
    }
    if (d.master.isEmpty()) {
        lower(d, Can::Cannot, QStringLiteral("no master code"));
        d.refused = d.item[0].isEmpty();
    }
    if (f[6].startsWith(u' '))
        lower(d, Can::Open, QStringLiteral("code field begins with a blank"));
    return d;
}

Demand acessorio(const QStringList& f)
{
    Demand d;
    d.key = first7(f[7]) + QStringLiteral(" | ") + f[3] + QStringLiteral(" | ") + f[1];
    d.item = {first7(trimBlanks(f[7])), trimBlanks(f[3]), trimBlanks(f[1])};
    d.master = d.item[0];
    d.size = f[2];
    d.description = trimBlanks(f[3]);
    d.colour = trimBlanks(f[1]);
    d.eanText = trimBlanks(f[6]);
    d.ean = encodeEan(f[6], d.can, d.why);
    quantity(d, f[0], 1);
    if (d.master.isEmpty()) {
        lower(d, Can::Cannot, QStringLiteral("no model code"));
        d.refused = true;
    }
    if (f[7].startsWith(u' '))
        lower(d, Can::Open, QStringLiteral("code field begins with a blank"));
    if (f[6] != d.eanText)
        lower(d, Can::Open, QStringLiteral("EAN field with blanks around"));
    return d;
}

// Where a carton line holds what its page prints, by its number of fields and the file's header
// (-1: the layout has no such field).
struct CartonFields {
    int volume, destination, week, suffix;
    bool suffixAlways;  // else only a suffix that is not blank
    int grade1, grade2, total, campaign, department, start;
};

CartonFields cartonFields(int fields, bool departamento)
{
    switch (fields) {
    case 13: return {12, 11, 10, -1, false, 7, 8, 9, -1, -1, -1};
    case 14: return {13, 12, 11, -1, false, 8, 9, 10, -1, -1, -1};
    case 15: return {12, 11, 10, 13, false, 7, 8, 9, -1, -1, -1};
    case 16: return {12, 11, 10, 13, false, 7, 8, 9, 14, 15, -1};
    case 17:
        return departamento ? CartonFields{12, 11, 10, 13, true, 7, 8, 9, 14, 15, 16}
                            : CartonFields{13, 12, 11, 14, true, 8, 9, 10, -1, -1, -1};
    default: return {13, 12, 11, 14, false, 8, 9, 10, -1, -1, -1};  // 162
    }
}

Demand corrugado(const QStringList& f, bool departamento)
{
    Demand d;
    const int code = f.size() == 13 && !departamento ? 6 : 2;
    const CartonFields at = cartonFields(int(f.size()), departamento);
    auto field = [&](int i) { return i >= 0 ? f[i] : QString(); };
    d.key = f[code] + QStringLiteral(" | ") + f[5] + QStringLiteral(" | ") + f[4];
    d.item = {trimBlanks(f[code]), trimBlanks(f[5]), trimBlanks(f[4])};
    d.master = trimBlanks(f[2]);
    d.description = trimBlanks(f[5]);
    d.colour = trimBlanks(f[4]);
    d.pack = trimBlanks(f[6]);
    d.lo = d.hi = 1;
    d.volumeText = trimBlanks(f[at.volume]);
    if (!volumeOf(d.volumeText, d.volume, d.volumes))
        d.volume = d.volumes = -1;

    Demand::Page& page = d.page;
    page.destination = trimBlanks(field(at.destination));
    QString week = field(at.week);
    if (at.suffix >= 0 && (at.suffixAlways || !trimBlanks(f[at.suffix]).isEmpty()))
        week += u'/' + f[at.suffix];
    page.week = trimBlanks(QStringLiteral("Semana CD: ") + week);
    // A file without the department column prints its cartons as accessories.
    page.department = departamento ? trimBlanks(field(at.department)) : QStringLiteral("ACESSÓRIOS");
    page.supplier = trimBlanks(trimBlanks(f[3]).left(26));
    page.grade1 = trimBlanks(field(at.grade1));
    page.grade2 = trimBlanks(field(at.grade2));
    page.total = trimBlanks(field(at.total));
    page.campaign = campaignRows(field(at.campaign));
    if (!trimBlanks(field(at.start)).isEmpty())
        page.start = QStringLiteral("Início: ") + trimBlanks(field(at.start));
    d.own = {{QStringLiteral("destination"), field(at.destination)},
             {QStringLiteral("week"), week},
             {QStringLiteral("department"), departamento ? field(at.department) : QStringLiteral("ACESSÓRIOS")},
             {QStringLiteral("master"), f[2]},
             {QStringLiteral("colour"), f[4]},
             {QStringLiteral("grade 1"), field(at.grade1)},
             {QStringLiteral("grade 2"), field(at.grade2)},
             {QStringLiteral("total"), field(at.total)}};
    return d;
}

// The carton items of the model and, line by line, what printing each over its whole range does:
// the range runs from the lowest volume to the count most of the item's lines that give a volume
// give (a volume from 1 to its count: "0/3", "4/3", "1/0" give none), the largest such count on a
// tie, whatever the order of the lines; without such a line there is none; each volume of it prints the page of its first
// line when that line's pack code can name a QR image; every other line, and every volume without
// a line, is named, whether anything printed or not. A refusal of the whole run tells of the first
// line of each volume of the range, or, when no line gives a volume, of the first line, whose
// volume text the window shows; the item's other lines are named one by one.
void cartons(Model& m)
{
    QVector<QStringList> items;
    for (const Demand& d : m.demands)
        if (!items.contains(d.item))
            items << d.item;
    for (const QStringList& item : items) {
        QVector<Demand*> lines;
        for (Demand& d : m.demands)
            if (d.item == item)
                lines << &d;
        Carton c;
        c.item = item;
        // The page's values: the first line's as the window shows them, or the line's own trimmed.
        for (Demand* d : lines)
            for (auto it = d->own.cbegin(); it != d->own.cend(); ++it) {
                const QString first = lines.front()->own.value(it.key());
                const QString value = trimBlanks(it.value()) == trimBlanks(first) ? first : trimBlanks(it.value());
                d->page.exact[it.key()] = it.key() == QStringLiteral("week") ? QStringLiteral("Semana CD: ") + value : value;
            }
        // Votes: a line per count; the most votes win, the larger count on a tie.
        int count = -1, votes = 0;
        for (const Demand* d : lines) {
            if (!(d->volume >= 1 && d->volume <= d->volumes))
                continue;
            int n = 0;
            for (const Demand* other : lines)
                n += other->volumes == d->volumes && other->volume >= 1 && other->volume <= other->volumes ? 1 : 0;
            if (n > votes || (n == votes && d->volumes > count)) {
                count = d->volumes;
                votes = n;
            }
        }
        c.first = count + 1;
        for (const Demand* d : lines)
            if (d->volumes == count && d->volume >= 1 && d->volume <= count)
                c.first = std::min(c.first, d->volume);
        c.last = count;
        c.hasRange = count >= 0 && c.first <= c.last;
        // The window shows the first line; without its master code nothing of the item prints.
        if (!c.hasRange || lines.front()->master.isEmpty()) {
            for (Demand* d : lines)
                lower(*d, Can::Cannot, c.hasRange ? QStringLiteral("no master code") : QStringLiteral("no volume to print"));
            // The refusal tells of the first line's volume text; the other lines are named.
            if (c.hasRange)
                for (Demand* d : lines)
                    d->refused = true;
            else
                lines.front()->refused = true;
            c.refused = true;
            m.cartons << c;
            continue;
        }
        QMap<int, Demand*> firstOf;
        for (Demand* d : lines) {
            if (d->volume < 0) {
                lower(*d, Can::Cannot, QStringLiteral("volume text gives no volume"));
            } else if (d->volume == 0) {
                lower(*d, Can::Cannot, QStringLiteral("volume 0 fits no volume"));
            } else if (d->volumes != count) {
                lower(*d, Can::Cannot, QStringLiteral("a line of a carton of another count"));
            } else if (d->volume > count) {
                lower(*d, Can::Cannot, QStringLiteral("volume past the total"));
            } else if (firstOf.contains(d->volume)) {
                // The volume's page is its first line's, whether that one can print or not.
                lower(*d, Can::Cannot, QStringLiteral("another line of the item has this volume"));
            } else {
                firstOf.insert(d->volume, d);
                if (!usablePackCode(d->pack))
                    lower(*d, Can::Cannot, QStringLiteral("pack code cannot name a QR image"));
            }
        }
        bool any = false;
        for (int v = c.first; v <= c.last; ++v)
            if (!firstOf.contains(v))
                c.missing << v;
        for (const Demand* d : lines)
            any = any || (d->can == Can::Sure && d->volume >= c.first && d->volume <= c.last && d->volumes == count);
        c.refused = !any;
        if (c.refused)
            for (Demand* first : firstOf)
                first->refused = true;
        m.cartons << c;
    }
}

// The box-front and hidden runs go through the item's size grid: its first 14 lines in file order,
// one cell each; the lines after those get no cell and print nothing. A cell whose codes cannot
// be looked up (hidden: no EAN or a size that is no number; both: no master code) stops the run,
// whatever its quantity, and the cells after it print nothing.
void sizeGrid(Model& m)
{
    constexpr int kCells = 14;
    QVector<QStringList> items;
    for (const Demand& d : m.demands)
        if (!items.contains(d.item))
            items << d.item;
    const bool hidden = m.tipo == Tipo::Oculta;
    for (const QStringList& item : items) {
        int cell = 0;
        Can stopped = Can::Sure;  // Sure: not stopped; Open: it may have; Cannot: it has
        for (Demand& d : m.demands) {
            if (d.item != item)
                continue;
            if (cell++ >= kCells) {
                lower(d, Can::Cannot, QStringLiteral("past the grid's 14 cells"));
                continue;
            }
            if (stopped == Can::Cannot)
                lower(d, Can::Cannot, QStringLiteral("the run stopped at an earlier size"));
            else if (stopped == Can::Open)
                lower(d, Can::Open, QStringLiteral("the run may have stopped at an earlier size"));
            const QString size = trimBlanks(d.size);
            const bool noEan = trimBlanks(d.eanText).isEmpty() || !isNumber(size);
            // The box-front run passes over a size without its EAN; it stops only without a master.
            if ((hidden && noEan) || (!noEan && d.master.isEmpty()))
                stopped = Can::Cannot;
            else if (hidden && stopped == Can::Sure &&
                     (size.startsWith(u',') || size.endsWith(u',') || size.startsWith(u'-') || size.startsWith(u'+')))
                stopped = Can::Open;  // a size the lookup may not read as a number
        }
    }
}

// An accessory item prints one label run, with its first line's total and EAN: the item's other
// lines print nothing of their own.
void firstLines(Model& m)
{
    QVector<QStringList> seen;
    for (Demand& d : m.demands) {
        if (seen.contains(d.item))
            lower(d, Can::Cannot, QStringLiteral("only the item's first line prints"));
        else
            seen << d.item;
    }
}

bool fieldsRead(Tipo tipo, qsizetype n)
{
    switch (tipo) {
    case Tipo::Frente:
    case Tipo::Oculta: return n >= 10 && n <= 13;
    case Tipo::Acessorio: return n == 8 || n == 11 || n == 12 || n == 13;
    case Tipo::Corrugado: return (n >= 13 && n <= 17) || n == 162;
    }
    return false;
}

}  // namespace

Model model(Tipo tipo, const QStringList& fileLines)
{
    Model m;
    m.tipo = tipo;
    if (tipo == Tipo::Corrugado && fileLines.size() > 1)
        m.departamento = fileLines[1].toUpper().contains(QStringLiteral("DEPARTAMENTO"));
    for (int i = 1; i < fileLines.size(); ++i) {
        if (trimBlanks(fileLines[i]).isEmpty())
            continue;
        const QStringList f = collapseBlanks(fileLines[i]).split(u';');
        if (!isNumber(f[0]))
            continue;
        ++m.dataLines;
        if (!fieldsRead(tipo, f.size()))
            continue;
        Demand d = tipo == Tipo::Acessorio ? acessorio(f)
                   : tipo == Tipo::Corrugado ? corrugado(f, m.departamento)
                                             : frente(f, tipo);
        d.line = i + 1;
        m.demands << d;
    }
    if (tipo == Tipo::Corrugado)
        cartons(m);
    else if (tipo == Tipo::Acessorio)
        firstLines(m);
    else
        sizeGrid(m);
    return m;
}

}  // namespace oracle
