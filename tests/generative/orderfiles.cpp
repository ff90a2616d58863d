#include "tests/generative/orderfiles.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <utility>

namespace generated {

using oracle::Tipo;

uint64_t Rng::next()
{
    // splitmix64
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::below(int n) { return n <= 1 ? 0 : int(next() % uint64_t(n)); }
int Rng::between(int a, int b) { return a + below(b - a + 1); }
bool Rng::chance(int perMille) { return below(1000) < perMille; }

QString Rng::digits(int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += QChar(u'0' + below(10));
    return out;
}

QByteArray windows1252(const QString& text)
{
    // 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
    static const char16_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            byte = char(u);
        else
            for (int i = 0; i < 32; ++i)
                if (high[i] != 0 && high[i] == u)
                    byte = char(0x80 + i);
        out += byte;
    }
    return out;
}

namespace {

const QList<QString> kDescriptionWords{
    "TENIS", "SAPATO", "SANDÁLIA", "BOTA", "CALÇADO", "SAPATÊNIS", "CASUAL", "COURO", "MASCULINO", "FEMININO",
    "INFANTIL", "ESPORTIVO", "SOCIAL", "RASTEIRA", "TAMANCO", "MOCASSIM", "CAMURÇA", "VERÃO", "ANATÔMICO"};
const QList<QString> kAccessoryWords{"BOLSA", "CINTO", "CARTEIRA", "MOCHILA", "TIRACOLO", "NÉCESSAIRE",
                                     "MEIA", "PALMILHA", "CADARÇO", "COURO", "LONA", "PEQUENA", "GRANDE"};
const QList<QString> kColours{"PRETO", "BRANCO", "AZUL MARINHO", "CAFÉ", "MARROM", "VERMELHO", "CINZA", "BEGE",
                              "CARAMELO", "LILÁS", "PÊSSEGO", "AÇAÍ", "OFF WHITE", "VERDE MUSGO"};
const QList<QString> kSuppliers{"PASSO FIRME LTDA", "CALÇADOS SÃO JOSÉ LTDA", "INDÚSTRIA DE BOLSAS ÁGUIA",
                                "SOLADOS DO VALE S/A", "COUROS FRANÇA & CIA"};
const QList<QString> kDestinations{"CD CAJAMAR", "CD SÃO JOSÉ DOS PINHAIS", "CD EXTREMA", "LOJA 042 GOIÂNIA"};
// The last two are too long for the department's box at its usual size.
const QList<QString> kDepartments{"MASCULINO", "FEMININO",         "INFANTIL",
                                  "ACESSÓRIOS", "ESPORTE",         "CASA E DECORAÇÃO",
                                  "CAMA MESA E BANHO INFANTIL"};
const QList<QString> kCampaigns{"", "", "VERAO 2026", "DIA DAS MÃES", "BLACK FRIDAY ESPECIAL", "LIQUIDAÇÃO"};
const QList<QString> kNumericSizes{"33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44",
                                   "18", "20", "22", "24", "26", "28", "30", "2", "4", "6", "8", "105", "110"};
const QList<QString> kOddSizes{"37,5", "33/34", "35/36", "0", "00", "0,0", ",5", "38,", "/", ",", "1/2", "3",
                               "7", "0038", "12345", ""};
const QList<QString> kAccessorySizes{"U", "P", "M", "G", "GG", "36", "38", "40", "UNICO", "2/4", "85"};

QString words(Rng& r, const QList<QString>& from, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << r.pick(from);
    return out.join(u' ');
}

// Blanks an export may leave around a field, or inside it.
QString pad(Rng& r, const QString& s, int perMille)
{
    if (!r.chance(perMille))
        return s;
    switch (r.below(4)) {
    case 0: return u' ' + s;
    case 1: return s + u' ';
    case 2: return QStringLiteral("  ") + s + QStringLiteral("   ");
    default: return s + QString(r.between(2, 6), u' ');
    }
}

QString doubleBlanks(Rng& r, QString s)
{
    if (r.chance(80))
        s.replace(QStringLiteral(" "), QString(r.between(2, 4), u' '));
    return s;
}

// An EAN field: mostly good 12 or 13 digits, sometimes any other shape an export gives.
class Eans {
public:
    explicit Eans(Rng& r) : r_(r) {}

    QString twelve()
    {
        for (;;) {
            const QString base = QStringLiteral("789") + r_.digits(9);
            if (!used_.contains(base)) {
                used_.insert(base);
                return base;
            }
        }
    }
    QString good13() { const QString t = twelve(); return t + oracle::checkDigit(t); }
    QString field()
    {
        const int k = r_.below(1000);
        const QString t = twelve();
        const QString right = t + oracle::checkDigit(t);
        if (k < 400)
            return t;
        if (k < 750)
            return right;
        if (k < 790)
            return t + QString::number((oracle::checkDigit(t).toInt() + r_.between(1, 9)) % 10);
        if (k < 820) {  // EAN-8, right or wrong check digit
            const QString seven = r_.digits(7);
            const QString d = oracle::checkDigit(QStringLiteral("00000") + seven);
            return seven + (r_.chance(600) ? d : QString::number((d.toInt() + 3) % 10));
        }
        if (k < 850)
            return r_.chance(500) ? u'0' + right : r_.digits(1) + right;
        if (k < 875) {  // a letter
            QString s = r_.chance(500) ? t : right;
            s[r_.between(3, int(s.size()) - 1)] = QChar(r_.chance(800) ? u'A' + r_.below(26) : u'Ç');
            return s;
        }
        if (k < 890) {  // a blank inside
            QString s = right;
            s.insert(r_.between(3, 10), u' ');
            return s;
        }
        if (k < 920)
            return r_.chance(700) ? QString() : QStringLiteral("   ");
        if (k < 940)
            return r_.digits(r_.chance(500) ? 11 : 10);
        return QStringLiteral(" ") + (r_.chance(500) ? t : right) + (r_.chance(500) ? QStringLiteral(" ") : QString());
    }

private:
    Rng& r_;
    QSet<QString> used_;
};

QString quantity(Rng& r, Tipo tipo)
{
    const int k = r.below(1000);
    if (k < 80) return QStringLiteral("0");
    if (k < 430) return QStringLiteral("1");
    if (k < 680) return QStringLiteral("2");
    if (k < 850) return QStringLiteral("3");
    if (k < 870) return r.pick(QList<QString>{"1,5", "0,5", "2,5", "0,4", "1,6"});
    if (k < 890) return r.pick(QList<QString>{"-1", "-2", "-0,5"});
    if (k < 905) return QStringLiteral("32768");
    if (k < 915) return tipo == Tipo::Oculta ? QStringLiteral("16384") : QStringLiteral("40000");
    if (k < 960) return u' ' + QString::number(r.between(1, 3)) + u' ';
    if (k < 975) return QStringLiteral("01");
    return QString::number(r.between(4, 12));
}

// A model code of 7 characters: digits, now and then a letter, a Windows-1252 letter or a lower-case one.
QString modelCode(Rng& r)
{
    QString c = r.digits(7);
    if (r.chance(80))
        c[r.between(1, 6)] = QChar(u'A' + r.below(26));
    if (r.chance(40))
        c[r.between(1, 6)] = r.pick(QList<QString>{"Ç", "Ã", "É", "ç"})[0];
    return c;
}

QString caseVariant(Rng& r, const QString& s)
{
    switch (r.below(3)) {
    case 0: return s.toLower();
    case 1: return s.left(1) + s.mid(1).toLower();
    default: return s;
    }
}

// The brand line and the column header.
QStringList heads(Rng& r, const QString& numero, const QString& header)
{
    QString brand = r.pick(QList<QString>{"MERVALK", "ORVENNA", "MERVAL", "mervalk", "DISTRIBUIDORA PÉ LEVE"});
    return {brand + QStringLiteral(";PEDIDO ") + numero + QStringLiteral(";LOJA EXEMPLO"), header};
}

struct Item {
    QString code7, description, colour, week, band, promo, suffix, price;
};

Item item(Rng& r, const QList<QString>& vocabulary)
{
    Item it;
    it.code7 = modelCode(r);
    it.description = words(r, vocabulary, r.between(1, 4));
    it.colour = r.chance(30) ? QString() : r.pick(kColours);
    it.week = r.chance(50) ? QString() : QString::number(r.between(1, 52));
    it.band = r.pick(QList<QString>{"A", "B", "F1", "", "Z"});
    it.promo = r.pick(QList<QString>{"", "", "2X1", "30%", "5"});
    it.suffix = r.pick(QList<QString>{"", "2", "26", " "});
    it.price = r.pick(QList<QString>{"", "0,00", "129,90", "59,9", " 89,90 ", "199"});
    if (r.chance(20))
        it.description.clear();
    return it;
}

// Shuffles the data lines, keeping the first two lines in their place.
void shuffle(Rng& r, QStringList& lines, int from)
{
    for (int i = int(lines.size()) - 1; i > from; --i)
        lines.swapItemsAt(i, from + r.below(i - from + 1));
}

// A line of a box-front order of the given number of fields.
QString frenteLine(int fields, const QString& qte, const Item& it, const QString& colour, const QString& size,
                   const QString& description, const QString& ean, const QString& master)
{
    QStringList f{qte, colour, size, QStringLiteral("REF 1"), description, ean, master};
    if (fields == 13)
        f << it.price << it.week << it.band << it.suffix << it.promo << QStringLiteral("L1");
    else {
        f << it.week << it.band << it.promo;
        if (fields >= 11)
            f << it.suffix;
        if (fields == 12)
            f << QStringLiteral("L1");
    }
    return f.join(u';');
}

void frente(Rng& r, OrderFile& o)
{
    o.lines = heads(r, o.numero, QStringLiteral("QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO;LOJA"));
    Eans eans(r);
    const int fileFields = r.between(10, 13);
    const int items = r.pick(QList<int>{1, 1, 2, 2, 3, 4});
    for (int i = 0; i < items; ++i) {
        const Item it = item(r, kDescriptionWords);
        const bool many = r.chance(25);
        const int sizes = many ? r.between(15, 16) : r.between(1, 6);
        QList<QString> pool = kNumericSizes;
        for (int k = 0; k < sizes; ++k) {
            const int fields = r.chance(50) ? r.between(10, 13) : fileFields;
            QString size = r.chance(120) ? r.pick(kOddSizes) : pool.takeAt(r.below(int(pool.size())));
            if (pool.isEmpty())
                pool = kNumericSizes;
            QString colour = it.colour;
            if (r.chance(60))
                colour += u' ';
            if (r.chance(15))
                colour = caseVariant(r, colour);
            QString master = it.code7 + (r.chance(900) ? r.digits(3) : QString());
            if (r.chance(15))
                master.clear();
            // One value at a time, so the seed gives the same file whatever order a compiler
            // evaluates arguments in.
            const QString qte = pad(r, quantity(r, o.tipo), 20);
            const QString cor = pad(r, colour, 50);
            const QString tamanho = pad(r, size, 25);
            const QString descricao = pad(r, doubleBlanks(r, it.description), 40);
            const QString ean = pad(r, eans.field(), 30);
            const QString codigo = pad(r, master, 25);
            const QString line = frenteLine(fields, qte, it, cor, tamanho, descricao, ean, codigo);
            o.lines << line;
            // The same size again with other codes, or the line again as it is.
            if (r.chance(70)) {
                const QString qte2 = quantity(r, o.tipo);
                const QString ean2 = eans.field();
                const QString master2 = it.code7 + r.digits(3);
                o.lines << frenteLine(fields, qte2, it, it.colour, size, it.description, ean2, master2);
            }
            if (r.chance(15))
                o.lines << line;
        }
    }
}

QString acessorioLine(int fields, const QString& qte, const Item& it, const QString& colour, const QString& size,
                      const QString& description, const QString& ean, const QString& code)
{
    QStringList f{qte, colour, size, description, it.week, it.band, ean, code};
    if (fields >= 11)
        f << it.price << it.suffix << it.promo;
    if (fields >= 12)
        f << QStringLiteral("L1");
    if (fields == 13)
        f << QStringLiteral("X");
    return f.join(u';');
}

void acessorio(Rng& r, OrderFile& o)
{
    o.lines = heads(r, o.numero, QStringLiteral("QTDE;COR;TAMANHO;DESCRICAO;SEMANA;FAIXA;EAN;CODIGO;PRECO;SUFIXO;PROMOCAO;LOJA"));
    Eans eans(r);
    const int items = r.pick(QList<int>{1, 1, 2, 2, 3, 4});
    for (int i = 0; i < items; ++i) {
        const Item it = item(r, kAccessoryWords);
        const int fields = r.pick(QList<int>{8, 11, 11, 12, 13});
        const QString code = it.code7 + (r.chance(800) ? r.digits(3) : QString());
        const int lines = fields == 11 ? r.pick(QList<int>{1, 1, 2, 3}) : (r.chance(150) ? 2 : 1);
        for (int k = 0; k < lines; ++k) {
            QString colour = it.colour;
            if (r.chance(60))
                colour += u' ';
            const QString qte = pad(r, quantity(r, o.tipo), 20);
            const QString cor = pad(r, colour, 50);
            const QString tamanho = r.pick(kAccessorySizes);
            const QString descricao = pad(r, doubleBlanks(r, it.description), 40);
            const QString ean = pad(r, eans.field(), 30);
            const QString codigo = pad(r, r.chance(20) ? QString() : code, 25);
            const QString line = acessorioLine(fields, qte, it, cor, tamanho, descricao, ean, codigo);
            o.lines << line;
            if (r.chance(15))
                o.lines << line;
        }
    }
}

// What a carton line prints on its page besides its codes and volume.
struct CartonTexts {
    QString supplier, destination, department, campaign, week, grade1, grade2, total, start;
};

// A carton line of the given number of fields, in a file with or without the department column.
QString corrugadoLine(int fields, bool departamento, const QString& qte, const QString& master, const QString& colour,
                      const QString& description, const QString& code, const QString& volume, const CartonTexts& t)
{
    const QString suffix = QStringLiteral("2026");
    QStringList f{qte, QStringLiteral("01"), master, t.supplier, colour, description, code};
    switch (fields) {
    case 13: f << t.grade1 << t.grade2 << t.total << t.week << t.destination << volume; break;
    case 14: f << QStringLiteral("P24") << t.grade1 << t.grade2 << t.total << t.week << t.destination << volume; break;
    case 15: f << t.grade1 << t.grade2 << t.total << t.week << t.destination << volume << suffix << QString(); break;
    case 16:
        f << t.grade1 << t.grade2 << t.total << t.week << t.destination << volume << suffix << t.campaign << t.department;
        break;
    case 17:
        if (departamento)
            f << t.grade1 << t.grade2 << t.total << t.week << t.destination << volume << suffix << t.campaign
              << t.department << t.start;
        else
            f << QString() << t.grade1 << t.grade2 << t.total << t.week << t.destination << volume << suffix << QString()
              << QString();
        break;
    default:  // 162
        f << QString() << t.grade1 << t.grade2 << t.total << t.week << t.destination << volume << suffix;
        while (f.size() < 162)
            f << QString();
        break;
    }
    return f.join(u';');
}

// A carton's texts; varied, each field drawn anew (a carton whose volume lines disagree).
CartonTexts cartonTexts(Rng& r)
{
    CartonTexts t;
    t.supplier = r.pick(kSuppliers);
    t.destination = r.pick(kDestinations);
    t.department = r.pick(kDepartments);
    t.campaign = r.pick(kCampaigns);
    t.week = QString::number(r.between(1, 52));
    const int grid = r.below(3);
    t.grade1 = QList<QString>{"37 38 39 40", "33 34 35", "39 40 41 42 43"}[grid];
    t.grade2 = QList<QString>{"2 4 4 2", "4 4 4", "1 2 3 2 1"}[grid];
    t.total = r.pick(QList<QString>{"12", "12", "9", "24", "1200"});
    t.start = r.pick(QList<QString>{"", "01/12/2026", "15/01/2027"});
    return t;
}

// A pack code holding characters a code rarely holds: one to three printable characters of
// Windows-1252 put into a good code, or now and then every printable character at once. ";"
// separates the fields, so no field holds it.
QString oddPackCode(Rng& r, const QString& code)
{
    static const QString printable = [] {
        QString s;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            if (c != u';')
                s += QChar(c);
        for (char16_t c = 0xA1; c <= 0xFF; ++c)
            s += QChar(c);
        return s + QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    }();
    // The blank inside, not at an end. Every printable ASCII character but the folder separators
    // makes a code that can name its image; with the others the name grows past 255 bytes.
    if (r.chance(30))
        return QStringLiteral("A") + printable.mid(1, 93).remove(u'/').remove(u'\\') + QStringLiteral("Z");
    if (r.chance(30))
        return QStringLiteral("A") + printable.mid(1) + QStringLiteral("Z");
    // About as long as a file name can be, either side of the limit.
    if (r.chance(30))
        return code + QString(r.between(230, 236), u'7');
    QString out = code;
    for (int i = r.between(1, 3); i > 0; --i) {
        // "|" most often: the lists of the program split at it.
        const QChar c = r.chance(250) ? QChar(u'|') : printable[r.below(int(printable.size()))];
        out.insert(r.between(1, int(out.size()) - 1), c);
    }
    return out;
}

// A volume text "v/n" with the blanks and leading zeros exports give it.
QString volumeText(Rng& r, int v, int volumes, int zeros)
{
    const int width = zeros == 3 ? 3 : zeros > 0 ? 2 : 0;
    const QString a = QStringLiteral("%1").arg(v, width, 10, QChar(u'0'));
    const QString b = zeros == 2 ? QString::number(volumes) : QStringLiteral("%1").arg(volumes, width, 10, QChar(u'0'));
    if (r.chance(15))
        return r.pick(QList<QString>{QString::number(v), QString(), QStringLiteral("%1/%2").arg(volumes + 2).arg(volumes),
                                     QStringLiteral("A/B")});
    if (r.chance(20))
        return QStringLiteral(" %1 / %2 ").arg(a, b);
    return a + u'/' + b;
}

// A text of words from a list, at least `length` characters long: a department, a destination
// longer than its box holds at any size the label keeps legible.
QString longText(Rng& r, const QList<QString>& from, int length)
{
    QString out = r.pick(from);
    while (out.size() < length)
        out += u' ' + r.pick(from);
    return out;
}

// Texts wider than their row holds at its size, each carton's from a stream of its own so that an
// order reaching none of them is as it was: a campaign of many words, or of one long word (it
// then prints on one row), and size and quantity lines of a wide grid.
struct WideTexts {
    QString campaign, grade1, grade2, start;
};

WideTexts wideTexts(Rng& wide)
{
    static const QList<QString> words{"LIQUIDAÇÃO", "DE", "VERÃO", "SUPER", "OFERTAS", "BLACK", "FRIDAY", "ESPECIAL",
                                      "DIA", "DAS", "MÃES", "VOLTA", "ÀS", "AULAS", "MEGA", "SALDÃO"};
    WideTexts t;
    if (wide.chance(40))
        t.campaign = wide.chance(300) ? QString(wide.between(14, 60), u'W') : longText(wide, words, wide.between(20, 130));
    if (wide.chance(40)) {
        const int from = wide.between(17, 33), sizes = wide.between(9, 40);
        QStringList grid, quantities;
        for (int i = 0; i < sizes; ++i) {
            grid << QString::number(from + i);
            quantities << QString::number(wide.between(1, 12));
        }
        t.grade1 = grid.join(u' ');
        t.grade2 = quantities.join(u' ');
    }
    if (wide.chance(20))
        t.start = longText(wide, words, wide.between(20, 70));
    return t;
}

// The rarer carton shapes come from a stream of their own, so an order that reaches none of them
// is the same as before they were made.
struct RareCartons {
    bool caseTwins = false;     // the second carton's codes are the first's in upper case
    QMap<int, QString> firstCodes;
    QMap<int, QStringList> strays;  // carton: lines that give no volume, put before its first line
    QMap<int, QStringList> linesOf; // carton: its lines, to find its first after the shuffle
};

void corrugado(Rng& r, OrderFile& o)
{
    Rng rare(o.seed ^ 0x2545F4914F6CDD1Dull);
    Rng wide(o.seed ^ 0x9E3779B97F4A7C15ull);
    RareCartons extra;
    const bool departamento = r.chance(500);
    const QString header = departamento
                               ? QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                                                "DESTINO;VOLUME;SUFIXO;CAMPANHA;%1;INICIO PROMOCAO")
                                     .arg(r.chance(800) ? QStringLiteral("DEPARTAMENTO") : QStringLiteral("departamento"))
                               : QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;PRE PACK;GRADE;QTDE GRADE;"
                                                "TOTAL;SEMANA;DESTINO;VOLUME");
    o.lines = heads(r, o.numero, header);
    Eans eans(r);
    const int fields = r.pick(QList<int>{13, 14, 15, 16, 17, 162});
    const int cartons = r.pick(QList<int>{1, 1, 2, 2, 3});
    // Cartons of one order often share the master code (one model in two colours).
    const QString sharedMaster = r.digits(7);
    QStringList data;
    for (int c = 0; c < cartons; ++c) {
        const QString master = r.chance(400) ? sharedMaster : (r.chance(50) ? modelCode(r) : r.digits(7));
        const QString colour = r.chance(20) ? QString() : r.pick(kColours);
        QString description = words(r, kDescriptionWords, r.between(1, 4));
        if (r.chance(15))
            description.clear();
        CartonTexts carton = cartonTexts(r);
        // Now and then the volume lines of one carton disagree in what their pages print.
        const bool varied = r.chance(250);
        const int volumes = r.pick(QList<int>{1, 2, 3, 3, 4, 5, 12});
        // A 13-field carton without the department column is keyed by its pre-pack code, which its
        // volumes share.
        const bool shared = fields == 13 && r.chance(700);
        const QString sharedCode = eans.good13();
        // Leading zeros: none, both numbers to two digits ("01/12"), the volume alone ("01/3"), three digits.
        const int k = r.below(100);
        const int zeros = k < 70 ? 0 : k < 85 ? 1 : k < 93 ? 2 : 3;
        // A volume the order lacks: now and then any, and in some cartons one inside the range.
        const int hole = volumes > 2 && r.chance(200) ? r.between(2, volumes - 1) : 0;
        // The pack code is the item's key in a 13-field file without the department column.
        const bool codeIsKey = fields == 13 && !departamento;
        // Now and then a carton none of whose volumes can print (no usable pack code anywhere), or
        // none of whose lines gives a volume.
        const bool hopeless = r.chance(40);
        const bool noVolume = r.chance(25);
        const qsizetype start = data.size();
        // Codes with letters, so that the next carton can give the same in the other case: two
        // cartons whose QR images differ only in their names' letter case.
        if (c == 0 && cartons > 1 && rare.chance(120))
            extra.caseTwins = true;
        const QString lettersOf = QStringLiteral("lote%1").arg(rare.below(1000));
        // A destination longer than its row holds, departments longer than their box.
        const bool longDestination = rare.chance(60);
        if (longDestination)
            carton.destination = longText(rare, kDestinations, rare.chance(300) ? rare.between(200, 260) : rare.between(30, 70));
        const bool longDepartments = rare.chance(120);
        // A master code and a colour longer than their boxes.
        const QString longMaster = rare.chance(30) ? master + QStringLiteral("-") + rare.digits(rare.between(12, 40)) : QString();
        const QString longColour = rare.chance(30) ? longText(rare, kColours, rare.between(25, 60)) : QString();
        const QString itemColour = longColour.isEmpty() ? colour : longColour;
        const WideTexts wider = wideTexts(wide);
        for (int v = 1; v <= volumes; ++v) {
            if (v == hole || (volumes > 2 && r.chance(30)))
                continue;
            QString code = shared ? sharedCode : eans.good13();
            const int kind = r.below(1000);
            if (kind < 20 || (hopeless && kind < 600))
                code.clear();
            else if (kind < 30 || hopeless)
                code = code.left(6) + u'/' + code.mid(6);
            else if (kind < 60)
                code = QStringLiteral("4740001-Ç%1").arg(v);
            else if (kind < 90)
                code = u' ' + code + u' ';
            else if (kind < 130)
                code = oddPackCode(r, code);
            if (extra.caseTwins && c == 0 && !code.isEmpty())
                extra.firstCodes[v] = code = lettersOf + QChar(u'a' + (v - 1) % 26) + QString::number(v);
            else if (extra.caseTwins && c == 1 && extra.firstCodes.contains(v))
                code = extra.firstCodes.value(v).toUpper();
            // A pack code longer than the row under the QR holds at its size, still short
            // enough to name its image.
            if (rare.chance(40) && !code.isEmpty())
                code = oracle::trimBlanks(code) + QStringLiteral("-LOTE-%1").arg(rare.digits(rare.between(14, 60)));
            QString volume = volumeText(r, v, volumes, zeros);
            if (noVolume)
                volume = r.pick(QList<QString>{QString::number(v), QStringLiteral("A/%1").arg(volumes), QString(),
                                               QStringLiteral("   ")});
            QString lineColour = itemColour;
            if (r.chance(80))
                lineColour += u' ';
            CartonTexts texts = varied ? cartonTexts(r) : carton;
            texts.department = r.pick(kDepartments);
            if (longDepartments && rare.chance(700))
                texts.department = longText(rare, kDepartments, rare.chance(300) ? rare.between(100, 160) : rare.between(40, 70));
            if (longDestination)
                texts.destination = carton.destination;
            for (auto [field, value] : {std::pair{&texts.campaign, wider.campaign}, std::pair{&texts.grade1, wider.grade1},
                                        std::pair{&texts.grade2, wider.grade2}, std::pair{&texts.start, wider.start}})
                if (!value.isEmpty())
                    *field = value;
            // A value with a blank after it, as exports leave them.
            if (r.chance(60)) {
                QString* const values[] = {&texts.supplier, &texts.destination, &texts.department, &texts.campaign,
                                           &texts.week,     &texts.grade1,      &texts.grade2,     &texts.total,
                                           &texts.start};
                *values[r.below(9)] += r.chance(700) ? QStringLiteral(" ") : QStringLiteral("  ");
            }
            // Where the pack code keys the item, its lines may give each its own master code.
            QString lineMaster = longMaster.isEmpty() ? master : longMaster;
            if (codeIsKey && r.chance(250))
                lineMaster = r.chance(500) ? r.digits(7) : master.left(6) + QString::number((master.right(1).toInt() + 1) % 10);
            const QString qte = pad(r, QStringLiteral("24"), 20);
            const QString codigo = pad(r, lineMaster, 30);
            const QString cor = pad(r, lineColour, 30);
            const QString descricao = pad(r, doubleBlanks(r, description), 30);
            // The volume's first line without a pack code, a second one with a good code.
            const bool blankFirst = r.chance(25);
            const QString line = corrugadoLine(fields, departamento, qte, codigo, cor, descricao,
                                               blankFirst ? QString() : code, volume, texts);
            data << line;
            if (blankFirst)
                data << corrugadoLine(fields, departamento, QStringLiteral("24"), lineMaster, itemColour, description,
                                      shared ? sharedCode : eans.good13(), volume, texts);
            // The volume again with another code; often where nothing can print, so that a refusal
            // leaves second lines to be named.
            if (r.chance(hopeless ? 400 : 40))
                data << corrugadoLine(fields, departamento, QStringLiteral("24"), lineMaster, itemColour, description,
                                      eans.good13(), volume, texts);
            if (r.chance(20))
                data << line;
            // Before the carton's first line, now and then, a line that gives no volume at all:
            // past its own count, or of a count of none.
            if (v == 1 && !codeIsKey && rare.chance(60))
                extra.strays[c] << corrugadoLine(fields, departamento, QStringLiteral("24"), lineMaster, itemColour,
                                                 description, eans.good13(),
                                                 rare.pick(QList<QString>{QStringLiteral("%1/%2").arg(volumes + 1).arg(volumes),
                                                                          QStringLiteral("%1/%2").arg(volumes + 2).arg(volumes + 1),
                                                                          QStringLiteral("0/0"), QStringLiteral("1/0")}),
                                                 texts);

            // A line of volume 0, or of a volume below it, which fits no volume of the carton.
            if (r.chance(25))
                data << corrugadoLine(fields, departamento, QStringLiteral("24"), lineMaster, itemColour, description,
                                      eans.good13(),
                                      r.pick(QList<QString>{QStringLiteral("0/%1").arg(volumes),
                                                            QStringLiteral("00/%1").arg(volumes),
                                                            QStringLiteral("-1/%1").arg(volumes),
                                                            QStringLiteral(" 0 / %1").arg(volumes)}),
                                      texts);
        }
        // Now and then lines of another count that give a volume, anywhere among the carton's
        // own: fewer than its own lines, as many, or more. Where the pack code keys the item they
        // share it, or they would be items of their own.
        if ((!codeIsKey || shared) && rare.chance(120)) {
            const int other = volumes == 1 || rare.chance(500) ? volumes + 1 : volumes - 1;
            for (int i = rare.between(1, volumes + 1); i > 0; --i) {
                const QString code = shared ? sharedCode : QStringLiteral("7897") + rare.digits(9);
                const QString volume = QStringLiteral("%1/%2").arg(rare.between(1, other)).arg(other);
                data.insert(rare.between(int(start), int(data.size())),
                            corrugadoLine(fields, departamento, QStringLiteral("24"),
                                          longMaster.isEmpty() ? master : longMaster, itemColour, description, code,
                                          volume, carton));
            }
        }
        extra.linesOf[c] = data.mid(start);
    }
    // Lines in the order of their departments, or any order, or carton by carton with the volumes
    // shuffled.
    const int order = r.below(3);
    if (order == 0 || (order == 1 && departamento)) {
        for (int i = int(data.size()) - 1; i > 0; --i)
            data.swapItemsAt(i, r.below(i + 1));
        if (order == 1)
            std::stable_sort(data.begin(), data.end(), [](const QString& a, const QString& b) {
                return a.section(u';', 15, 15) < b.section(u';', 15, 15);
            });
    } else if (r.chance(500) && data.size() > 1) {
        data.swapItemsAt(0, 1);
    }
    for (auto it = extra.strays.cbegin(); it != extra.strays.cend(); ++it) {
        qsizetype first = data.size();
        for (const QString& line : extra.linesOf.value(it.key()))
            first = std::min(first, data.indexOf(line));
        for (const QString& stray : it.value())
            data.insert(first, stray);
    }
    o.lines << data;
}

}  // namespace

OrderFile generate(uint64_t seed, const Settings& settings)
{
    Rng r(seed);
    OrderFile o;
    o.seed = seed;
    o.tipo = r.pick(QList<Tipo>{Tipo::Frente, Tipo::Oculta, Tipo::Acessorio, Tipo::Corrugado});
    o.numero = QString::number(r.between(1, 9)) + r.digits(r.between(5, 9));
    switch (o.tipo) {
    case Tipo::Frente:
    case Tipo::Oculta: frente(r, o); break;
    case Tipo::Acessorio: acessorio(r, o); break;
    case Tipo::Corrugado: corrugado(r, o); break;
    }
    if (o.tipo != Tipo::Corrugado) {
        shuffle(r, o.lines, r.chance(500) ? 2 : int(o.lines.size()));
        if (r.chance(30))
            o.lines.removeAt(1);  // no column header: line 2 is a data line
    }
    // Blank lines and lines of blanks here and there.
    for (int i = 0; i < 2; ++i)
        if (r.chance(60))
            o.lines.insert(r.between(2, int(o.lines.size())), r.chance(500) ? QString() : QStringLiteral("   "));

    const QString word = oracle::familyWord(o.tipo);
    const int folder = r.below(10);
    o.folder = folder < 5 ? QString()
               : folder < 7 ? QStringLiteral("Pedidos")
               : folder < 9 ? QStringLiteral("Pedidos São João")
                            : QStringLiteral("Expedição/Março");
    const int name = r.below(10);
    o.fileName = name < 5 ? QStringLiteral("PEDIDO %1 %2.txt").arg(o.numero, word)
                 : name < 7 ? QStringLiteral("%1_%2.txt").arg(o.numero, word.toLower())
                            : QStringLiteral("Pedido %1 %2 Conceição.txt").arg(o.numero, word);
    o.rawName = name == 9;

    // Now and then one line asks for as many labels as a quantity holds, from a stream of its
    // own, so the rest of the order is the same whatever the setting.
    Rng big(seed ^ 0x5DEECE66Dull);
    if (o.tipo != Tipo::Corrugado && big.chance(settings.bigQuantities)) {
        QList<int> data;
        for (int i = 1; i < o.lines.size(); ++i)
            if (oracle::isNumber(o.lines[i].section(u';', 0, 0)))
                data << i;
        if (!data.isEmpty()) {
            const int at = big.pick(data);
            QStringList f = o.lines[at].split(u';');
            f[0] = o.tipo == Tipo::Oculta ? QStringLiteral("16383") : QStringLiteral("32767");
            o.lines[at] = f.join(u';');
        }
    }
    return o;
}

std::optional<OrderFile> reordered(const OrderFile& order)
{
    if (order.tipo != Tipo::Corrugado || order.lines.size() < 4)
        return std::nullopt;
    Rng r(order.seed ^ 0x7A3C5E1F90B2D468ull);
    bool disagree = false;
    const oracle::Model m = oracle::model(order.tipo, order.lines);
    for (const oracle::Demand& a : m.demands)
        for (const oracle::Demand& b : m.demands)
            disagree = disagree || (a.item == b.item && a.volumes != b.volumes && a.volume >= 1 &&
                                    a.volume <= a.volumes && b.volume >= 1 && b.volume <= b.volumes);
    if (!r.chance(disagree ? 1000 : 330))
        return std::nullopt;
    // The brand and the column header stay on top.
    OrderFile twin = order;
    if (r.chance(500))
        std::reverse(twin.lines.begin() + 2, twin.lines.end());
    else
        shuffle(r, twin.lines, 2);
    if (twin.lines == order.lines)
        std::reverse(twin.lines.begin() + 2, twin.lines.end());
    if (twin.lines == order.lines)
        return std::nullopt;
    return twin;
}

QStringList shapesOf(const OrderFile& o)
{
    QSet<QString> seen;
    seen << oracle::tipoText(o.tipo);
    if (!o.folder.isEmpty() && o.folder.contains(QStringLiteral("ã")))
        seen << QStringLiteral("non-ASCII folder");
    if (o.rawName)
        seen << QStringLiteral("Windows-1252 file name");
    if (reordered(o))
        seen << QStringLiteral("order printed again with its lines in another order");
    const oracle::Model m = oracle::model(o.tipo, o.lines);
    if (o.tipo == Tipo::Corrugado) {
        seen << (m.departamento ? QStringLiteral("department header") : QStringLiteral("no department header"));
        for (int i = 2; i < o.lines.size(); ++i) {
            if (!o.lines[i].contains(u';'))  // a blank line
                continue;
            const QStringList f = o.lines[i].split(u';');
            seen << QStringLiteral("carton of %1 fields").arg(f.size());
            // Fields 7 on hold the page's values (the volume text, with its blanks, aside).
            for (int k = 7; k < f.size(); ++k)
                if (f[k].endsWith(u' ') && !oracle::trimBlanks(f[k]).isEmpty() && !f[k].contains(u'/'))
                    seen << QStringLiteral("carton value with a blank after it");
        }
    }
    for (const oracle::Demand& d : m.demands) {
        if (o.tipo == Tipo::Frente || o.tipo == Tipo::Oculta) {
            seen << QStringLiteral("size of %1 characters").arg(oracle::trimBlanks(d.size).size());
            seen << QStringLiteral("EAN of %1 characters").arg(d.eanText.size());
        }
        for (QChar c : d.item.join(QString()))
            if (c.unicode() > 127)
                seen << QStringLiteral("non-ASCII item");
        if (d.why.contains(QStringLiteral("check digit")))
            seen << QStringLiteral("wrong check digit");
        if (o.lines[d.line - 1].section(u';', 0, 0).contains(u','))
            seen << QStringLiteral("fraction");
        if (d.volumeText.startsWith(u'0'))
            seen << QStringLiteral("volume with leading zeros");
        if (o.tipo == Tipo::Corrugado) {
            if (d.pack.contains(u'|'))
                seen << QStringLiteral("pack code with \"|\"");
            if (d.pack.contains(u'&') && d.pack.contains(u'|') && d.pack.contains(u'~') && d.pack.contains(u'"'))
                seen << QStringLiteral("pack code holding every printable character");
            if (d.volume == 0)
                seen << QStringLiteral("carton line of volume 0");
            if (oracle::packCodeFault(d.pack) == oracle::PackCodeFault::TooLong)
                seen << QStringLiteral("pack code too long for its file name");
            else if (d.pack.size() > 240)
                seen << QStringLiteral("pack code as long as a file name allows");
            if (oracle::trimBlanks(d.volumeText.section(u'/', 0, 0)) == QStringLiteral("-1"))
                seen << QStringLiteral("carton line of volume -1");
            if (d.page.department.size() > 15)
                seen << QStringLiteral("department too long for its box");
            if (d.page.department.size() >= 40)
                seen << QStringLiteral("department of 40 characters or more");
            if (d.master.size() >= 20)
                seen << QStringLiteral("master code of 20 characters or more");
            if (d.colour.size() >= 25)
                seen << QStringLiteral("colour of 25 characters or more");
            if (d.page.destination.size() >= 30)
                seen << QStringLiteral("destination of 30 characters or more");
            if (d.page.campaign.join(u' ').size() >= 20)
                seen << QStringLiteral("campaign of 20 characters or more");
            if (d.page.grade1.size() >= 30)
                seen << QStringLiteral("grid line of 30 characters or more");
            if (d.pack.size() >= 25 && oracle::usablePackCode(d.pack) && d.pack.size() < 200)
                seen << QStringLiteral("pack code of 25 characters or more");
            for (const oracle::Demand& other : m.demands)
                if (other.pack != d.pack && other.pack.compare(d.pack, Qt::CaseInsensitive) == 0)
                    seen << QStringLiteral("pack codes differing only in letter case");
            // The item's first line in the file gives no volume, a later one does.
            for (const oracle::Demand& first : m.demands)
                if (first.item == d.item) {
                    if (first.line < d.line && !(first.volume >= 1 && first.volume <= first.volumes) &&
                        d.volume >= 1 && d.volume <= d.volumes)
                        seen << QStringLiteral("stray first line before a carton's volumes");
                    break;
                }
        }
        for (const oracle::Demand& other : m.demands) {
            if (other.item != d.item || other.line == d.line)
                continue;
            const oracle::Demand::Page &a = d.page, &b = other.page;
            const std::pair<const char*, bool> fields[] = {
                {"destination", a.destination != b.destination}, {"week", a.week != b.week},
                {"department", a.department != b.department},    {"supplier", a.supplier != b.supplier},
                {"grade lines", a.grade1 != b.grade1},           {"total", a.total != b.total},
                {"campaign", a.campaign != b.campaign},          {"promotion start", a.start != b.start}};
            for (const auto& [field, differs] : fields)
                if (differs)
                    seen << QStringLiteral("carton lines differing in ") + QString::fromLatin1(field);
            if (o.tipo == Tipo::Corrugado && d.master != other.master)
                seen << QStringLiteral("carton lines differing in master code");
            if (o.tipo == Tipo::Corrugado && d.volume > 0 && other.volume == d.volume && other.volumes == d.volumes &&
                other.line > d.line && d.pack.isEmpty() && oracle::usablePackCode(other.pack))
                seen << QStringLiteral("volume of a blank code, then of a good one");
        }
        if (d.why == QStringLiteral("negative quantity"))
            seen << QStringLiteral("negative");
        if (d.why.contains(QStringLiteral("past 32767")))
            seen << QStringLiteral("past the limit");
        if (d.key != d.item.join(QStringLiteral(" | ")))
            seen << QStringLiteral("blanks around key fields");
    }
    for (const oracle::Carton& c : m.cartons) {
        // Lines of the item that give a volume, by their count.
        QMap<int, int> counts;
        for (const oracle::Demand& d : m.demands)
            if (d.item == c.item && d.volume >= 1 && d.volume <= d.volumes)
                ++counts[d.volumes];
        if (counts.size() > 1) {
            seen << QStringLiteral("carton lines disagreeing on the count");
            QList<int> votes = counts.values();
            std::sort(votes.begin(), votes.end());
            if (votes[votes.size() - 1] == votes[votes.size() - 2])
                seen << QStringLiteral("carton lines tied on the count");
            // The first line that gives a volume is not of the count the most lines give.
            for (const oracle::Demand& d : m.demands)
                if (d.item == c.item && d.volume >= 1 && d.volume <= d.volumes) {
                    if (d.volumes != c.last)
                        seen << QStringLiteral("carton whose first volume line is of another count");
                    break;
                }
        }
        for (int v : c.missing)
            if (v > c.first && v < c.last)
                seen << QStringLiteral("volume missing inside the range");
        if (c.refused)
            seen << QStringLiteral("carton range where nothing can print");
        int unprinted = 0, lines = 0;
        bool second = false;
        for (const oracle::Demand& d : m.demands)
            if (d.item == c.item) {
                ++lines;
                unprinted += d.can == oracle::Can::Cannot ? 1 : 0;
                second = second || d.why == QStringLiteral("another line of the item has this volume");
            }
        if (c.refused && c.hasRange && unprinted > 1)
            seen << QStringLiteral("refused range of several unprinted lines");
        if (c.refused && c.hasRange && second)
            seen << QStringLiteral("refused range with a volume's second line");
        if (!c.hasRange && lines > 1)
            seen << QStringLiteral("carton item whose lines give no volume");
    }
    QStringList out(seen.begin(), seen.end());
    out.sort();
    return out;
}

OrderFile cartonOrder(const QString& numero, const QStringList& data)
{
    OrderFile o;
    o.tipo = oracle::Tipo::Corrugado;
    o.numero = numero;
    o.fileName = QStringLiteral("PEDIDO %1 CORRUGADO.txt").arg(numero);
    o.lines = QStringList{QStringLiteral("MERVALK;PEDIDO %1;LOJA").arg(numero),
                          QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                                         "DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO")} +
              data;
    return o;
}

}  // namespace generated
