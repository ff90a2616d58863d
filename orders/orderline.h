#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>

struct ComboBox;

// The rules every order file follows, whatever its family: the family of a label type, the blank
// collapsing of a line, the reference key of an item and the pack list entry of a carton line.

struct Family {
    std::string_view tipo;           // label type as the type list shows it
    std::string_view letter;         // kept in tipo_arquivo
    std::string_view word;           // looked for in the upper-cased file name
    bool carton;                     // Frame3 and cmb_referencia1 instead of Frame1 and cmb_referencia
    std::string_view frame1Caption;  // empty: Frame1 keeps its caption
    int minFields;                   // a data line with fewer fields cannot give its key
    std::string_view lengthsText;    // the field counts the family's item loader reads, in words
};

inline constexpr Family kFamilies[] = {
    {"Frente de Caixa", "A", "FRENTE", false, "Caixa / Oculta", 7, "de 10 a 13"},
    {"Oculta", "A", "FRENTE", false, "Caixa / Oculta", 7, "de 10 a 13"},
    {"Corrugado", "B", "CORRUGADO", true, "", 13, "de 13 a 17 ou 162"},
    {"Acessório", "C", "ACESSORIO", false, "Acessório", 8, "8, 11, 12 ou 13"},
};

// Whether the family's item loader reads a line of this many fields.
bool readableLength(const Family& family, qsizetype fields);

// The family of a label type, exact text; nothing for a type the list never offers.
const Family* familyOf(const QString& tipo);

// Runs of blanks shrink to one blank: five, four, three, two and two blanks again, each replaced
// left to right without rescanning. A run of up to 158 blanks ends as one.
QString collapseBlanks(const QString& line);

// A quantity as the workstation makes it whole: a number rounded half to even, which must then
// lie in the 16-bit range; nothing for a text that is no number or a number outside that range.
std::optional<int> wholeQuantity(const QString& text);

// The model code of a product code field: its first 7 characters after the blanks around it, so
// a code exported with a leading blank is still its item's.
QString modelCode(const QString& field);

// Key parts joined by " | ", taken from the collapsed line's fields untrimmed (the code part as
// modelCode gives it).
QString frenteKey(const QStringList& f);
QString acessorioKey(const QStringList& f);
QString corrugadoKey(const QStringList& f, bool temDepartamento);

// Master code, pack code and volume joined by "|"; the volume comes from the field the carton
// loader reads it from for this line's layout.
QString packEntry(const QStringList& f, bool temDepartamento);

// What tells an item apart: its code (as the key takes it), description and colour, each
// trimmed, so lines that differ only by blanks around a field are one item. Told by the fields,
// not by the key, whose " | " a "|" inside a field makes ambiguous.
QString frenteItem(const QStringList& f);
QString acessorioItem(const QStringList& f);
QString corrugadoItem(const QStringList& f, bool temDepartamento);

// A line's key and item, as a family's loader reads them.
struct LineItem {
    QString key, item;
};
using ReadItem = std::function<std::optional<LineItem>(const QStringList& fields)>;

// The item chosen in a reference list that the order loader filled from lines: each item's key
// once, in the order of the item's first line (read gives a line's, nothing for a line the loader
// does not read). Entries whose keys read alike (the same parts, blanks around them aside) stand
// for as many items, in that order. A text that is not the entry at the list's index (set
// without choosing) names the first item whose key reads as it. Empty when none does.
QString chosenItem(const ComboBox& list, const QStringList& lines, const ReadItem& read);

// The three parts of a reference key; nothing when the text splits into fewer than three.
struct KeyParts {
    QString code, description, colour;  // trimmed
};
std::optional<KeyParts> splitKey(const QString& key);
