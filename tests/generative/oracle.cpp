#include "tests/generative/oracle.h"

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
    const QStringList parts = text.split(u'/');
    if (parts.size() != 2)
        return false;
    const QString a = trimBlanks(parts[0]), b = trimBlanks(parts[1]);
    if (!allDigits(a) || !allDigits(b) || a.size() > 5 || b.size() > 5)
        return false;
    volume = a.toInt();
    volumes = b.toInt();
    return volumes <= 32767;
}

bool usablePackCode(const QString& code)
{
    if (code.isEmpty() || code.contains(u'/') || code.contains(u'\\') || code.contains(QStringLiteral("..")))
        return false;
    for (QChar c : code)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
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

// How many labels a quantity asks for, per label of the line (hidden labels: two per pair).
void quantity(Demand& d, const QString& field, int perPair)
{
    const double q = numberValue(field);
    const double n = q * perPair;
    if (q == std::floor(q)) {
        if (q < 0) {
            lower(d, Can::Cannot, QStringLiteral("negative quantity"));
            d.lo = d.hi = 1;  // asks something that cannot be printed: it must be named
            return;
        }
        if (n > 32767) {
            lower(d, Can::Cannot, QStringLiteral("quantity past 32767 labels"));
            d.lo = d.hi = 32767;
            return;
        }
        d.lo = d.hi = int(n);
        return;
    }
    // A fraction prints rounded, either before or after the doubling.
    const double a = std::floor(q) * perPair, b = std::ceil(q) * perPair;
    d.lo = int(std::min(a, std::floor(n)));
    d.hi = int(std::max(b, std::ceil(n)));
    if (q < 0) {
        // Past -1 no rounding makes it a count; above it, it may round to no label.
        d.lo = d.hi = 0;
        if (q <= -1) {
            lower(d, Can::Cannot, QStringLiteral("negative quantity"));
            d.lo = d.hi = 1;
        }
        return;
    }
    if (d.lo > 32767) {
        lower(d, Can::Cannot, QStringLiteral("quantity past 32767 labels"));
        d.lo = d.hi = 32767;
    } else if (d.hi > 32767) {
        d.hi = 32767;
        lower(d, Can::Open, QStringLiteral("fraction at the limit"));
    }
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
    if (d.master.isEmpty())
        lower(d, Can::Cannot, QStringLiteral("no master code"));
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
    d.description = trimBlanks(f[3]);
    d.colour = trimBlanks(f[1]);
    d.eanText = trimBlanks(f[6]);
    d.ean = encodeEan(f[6], d.can, d.why);
    quantity(d, f[0], 1);
    if (d.master.isEmpty())
        lower(d, Can::Cannot, QStringLiteral("no model code"));
    if (f[7].startsWith(u' '))
        lower(d, Can::Open, QStringLiteral("code field begins with a blank"));
    if (f[6] != d.eanText)
        lower(d, Can::Open, QStringLiteral("EAN field with blanks around"));
    return d;
}

// The field of a carton line that holds its volume text, by its number of fields.
int volumeField(int fields, bool departamento)
{
    switch (fields) {
    case 13:
    case 15:
    case 16: return 12;
    case 17: return departamento ? 12 : 13;
    default: return 13;  // 14 and 162
    }
}

Demand corrugado(const QStringList& f, bool departamento)
{
    Demand d;
    const int code = f.size() == 13 && !departamento ? 6 : 2;
    d.key = f[code] + QStringLiteral(" | ") + f[5] + QStringLiteral(" | ") + f[4];
    d.item = {trimBlanks(f[code]), trimBlanks(f[5]), trimBlanks(f[4])};
    d.master = trimBlanks(f[2]);
    d.description = trimBlanks(f[5]);
    d.colour = trimBlanks(f[4]);
    d.pack = trimBlanks(f[6]);
    d.lo = d.hi = 1;
    d.volumeText = trimBlanks(f[volumeField(int(f.size()), departamento)]);
    if (!volumeOf(d.volumeText, d.volume, d.volumes))
        lower(d, Can::Cannot, QStringLiteral("volume text gives no volume"));
    else if (d.volume < 1 || d.volume > d.volumes)
        lower(d, Can::Cannot, QStringLiteral("volume outside its count"));
    if (!usablePackCode(d.pack))
        lower(d, Can::Cannot, QStringLiteral("pack code cannot name a QR image"));
    if (d.master.isEmpty())
        lower(d, Can::Cannot, QStringLiteral("no master code"));
    if (d.description.isEmpty())
        lower(d, Can::Open, QStringLiteral("no description"));
    return d;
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
    return m;
}

}  // namespace oracle
