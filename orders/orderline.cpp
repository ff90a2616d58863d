/*
 * Reads the ';'-separated fields of an order line the same way for every family. It finds a family
 * by label type, checks field counts and collapses blanks. For each line it builds a key joined by
 * " | " for the reference lists, and an item joined by ';' from trimmed fields. chosenItem reads
 * the lines again with the family's reader to map a chosen list entry back to its item, and
 * splitKey splits a key into its parts.
 */
#include "orders/orderline.h"

#include "form/controls.h"
#include "orders/cartonlayout.h"
#include "platform/errors.h"
#include "platform/vb.h"
#include "settings/settings.h"


const Family* familyOf(const QString& tipo)
{
    for (const Family& f : kFamilies)
        if (qs(f.tipo) == tipo)
            return &f;
    return nullptr;
}

bool readableLength(const Family& family, qsizetype fields)
{
    // A carton line is readable when either layout, with or without department, fits its field
    // count.
    if (family.carton)
        return cartonLayoutOf(static_cast<int>(fields), false) || cartonLayoutOf(static_cast<int>(fields), true);
    if (family.letter == "C")
        return fields == 8 || (fields >= 11 && fields <= 13);
    return fields >= 10 && fields <= 13;
}

QString collapseBlanks(const QString& line)
{
    static const QString runs[] = {QStringLiteral("     "), QStringLiteral("    "), QStringLiteral("   "),
                                   QStringLiteral("  "), QStringLiteral("  ")};
    QString s = line;
    for (const QString& run : runs)
        s = vb::Replace(s, run, QStringLiteral(" "));
    return s;
}

std::optional<int> wholeQuantity(const QString& text)
{
    const auto v = vb::parseNumber(text);
    if (!v)
        return std::nullopt;
    try {
        // CInt throws ProgramError when the rounded number leaves its range, and that becomes
        // nothing rather than an error.
        return vb::CInt(*v);
    } catch (const ProgramError&) {
        return std::nullopt;
    }
}

static QString joinKey(const QString& a, const QString& b, const QString& c)
{
    // Made in one piece: a chain of + copies a long description once for every part.
    QString key;
    // The six is the length of the two " | " separators.
    key.reserve(a.size() + b.size() + c.size() + 6);
    key += a;
    key += QStringLiteral(" | ");
    key += b;
    key += QStringLiteral(" | ");
    key += c;
    return key;
}

// A field of "  ABC12345X" gives "ABC1234".
QString modelCode(const QString& field) { return vb::Left(vb::Trim(field), 7); }

QString frenteKey(const QStringList& f) { return joinKey(modelCode(f.at(6)), f.at(4), f.at(1)); }

QString acessorioKey(const QStringList& f) { return joinKey(modelCode(f.at(7)), f.at(3), f.at(1)); }

QString corrugadoKey(const QStringList& f, bool temDepartamento)
{
    return joinKey(f.at(cartonCodeField(static_cast<int>(f.size()), temDepartamento)), f.at(5), f.at(4));
}

QString packEntry(const QStringList& f, bool temDepartamento)
{
    const int volume = cartonVolumeField(static_cast<int>(f.size()), temDepartamento);
    return f.at(2) + u'|' + f.at(6) + u'|' + f.at(volume);
}

static QString itemOf(const QString& code, const QString& description, const QString& colour)
{
    // No field holds ";": the lines are split at it.
    return vb::Trim(code) + u';' + vb::Trim(description) + u';' + vb::Trim(colour);
}

QString frenteItem(const QStringList& f) { return itemOf(modelCode(f.at(6)), f.at(4), f.at(1)); }

QString acessorioItem(const QStringList& f) { return itemOf(modelCode(f.at(7)), f.at(3), f.at(1)); }

QString corrugadoItem(const QStringList& f, bool temDepartamento)
{
    return itemOf(f.at(cartonCodeField(static_cast<int>(f.size()), temDepartamento)), f.at(5), f.at(4));
}

// How a key reads: its parts between the "|", each trimmed.
static QString reading(const QString& key)
{
    const QStringList parts = vb::Split(key, QStringLiteral("|"));
    QStringList trimmed;
    for (const QString& part : parts)
        trimmed << vb::Trim(part);
    return trimmed.join(u'|');
}

QString chosenItem(const ComboBox& list, const QStringList& lines, const ReadItem& read)
{
    const QString text = reading(list.text);
    // Entries before the chosen one that read alike are the items of the lines met first.
    int before = 0;
    // The index counts only when the list's text is the entry at that index; otherwise before
    // stays 0 and the first matching item is taken.
    if (list.listIndex >= 0 && list.listIndex < list.listCount() && list.items.at(list.listIndex) == list.text)
        for (int i = 0; i < list.listIndex; ++i)
            before += reading(list.items.at(i)) == text ? 1 : 0;
    QStringList met;
    for (const QString& line : lines) {
        const std::optional<LineItem> l = read(vb::Split(line, QStringLiteral(";")));
        // A line whose item was already met adds nothing, so each item counts once however many
        // lines it has.
        if (!l || met.contains(l->item) || reading(l->key) != text)
            continue;
        // When the chosen entry is the second of two that read "X|Y|Z", before is 1, so the first
        // new item is passed over and the second is returned.
        if (met.size() == before)
            return l->item;
        met << l->item;
    }
    return {};
}

std::optional<KeyParts> splitKey(const QString& key)
{
    const QStringList parts = vb::Split(key, QStringLiteral("|"));
    // A key with more than three parts keeps only the first three.
    if (parts.size() < 3)
        return std::nullopt;
    return KeyParts{vb::Trim(parts.at(0)), vb::Trim(parts.at(1)), vb::Trim(parts.at(2))};
}
