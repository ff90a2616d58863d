#pragma once

// What an order file asks to be printed, worked out from the order-file formats alone: which
// labels each data line asks for, under which item, with which codes and texts. It shares no
// code with the program's loaders or layouts, so a fault there cannot hide in both.

#include <QString>
#include <QStringList>
#include <QList>
#include <QMap>
#include <QVector>

namespace oracle {

enum class Tipo { Frente, Oculta, Acessorio, Corrugado };

// The label type as the type list shows it, and the word its order files carry in their names.
QString tipoText(Tipo tipo);
QString familyWord(Tipo tipo);

// Whether a line's labels can print: Sure (good codes, a quantity in range: they must print),
// Open (either printing under its own codes or being named is sound), Cannot (they must be named).
enum class Can { Sure, Open, Cannot };

struct Demand {
    int line = 0;        // line number in the file, from 1
    QString key;         // the reference key its own fields make, as the list shows it
    QStringList item;    // code, description and colour as the operator reads them (blanks around dropped)
    QString ean;         // the 13 digits its symbols encode; empty when it has none that can be drawn
    QString eanText;     // the EAN field, blanks around dropped
    QString master;      // box-front and hidden: master code; accessory: model code; carton: master code
    QString size;        // the size caption, as the line holds it after blank collapsing
    int volume = 0;      // carton: the volume this line is, and the carton's count of volumes
    int volumes = 0;
    QString volumeText;  // carton: the volume field, blanks around dropped
    QString pack;        // carton: its pack code (the QR's content), blanks around dropped
    QString description; // blanks around dropped
    QString colour;
    int lo = 0, hi = 0;  // the labels it asks for (the same two numbers: kept apart for the figures)
    Can can = Can::Sure;
    QString why;         // why it is Open or Cannot
    // Its item's print is refused as a whole ("Código Inválido", "Nenhuma etiqueta foi
    // impressa"), and that refusal is what tells the operator about this line.
    bool refused = false;
    // Carton: the texts its own page prints from the line, blanks around dropped (empty: the
    // row prints nothing). The campaign prints in one or two rows.
    struct Page {
        QString destination, week, department, supplier, grade1, grade2, total, start;
        QStringList campaign;
        // The texts the page prints exactly, blanks and all, by row ("destination", "week",
        // "department", "master", "colour", "grade 1", "grade 2", "total"): a line's value that is
        // the item's first line's but for blanks at its ends prints as the window shows the first
        // line's, one that differs prints without them.
        QMap<QString, QString> exact;
    } page;
    QMap<QString, QString> own;  // carton: those rows' values as the line holds them
};

// A carton item (its lines alike in code, description and colour) printed over its whole range.
struct Carton {
    QStringList item;
    bool hasRange = false;
    int first = 0, last = 0;    // the range the volume lists offer
    QList<int> missing;         // volumes of the range no line of the item holds
    bool refused = false;       // no volume of the range can print
};

struct Model {
    Tipo tipo = Tipo::Frente;
    bool departamento = false;
    int dataLines = 0;
    QVector<Demand> demands;
    QVector<Carton> cartons;
};

// The model of an order file given as its lines (the text the file holds, line 1 the brand).
Model model(Tipo tipo, const QStringList& fileLines);

// Helpers of the formats, exposed for their own tests.
QString trimBlanks(const QString& s);          // blanks only, not tabs
QString collapseBlanks(const QString& line);   // the five replacements a data line goes through
bool isNumber(const QString& s);               // a number in the workstation's format: digits, one decimal comma, a sign
double numberValue(const QString& s);
// A number to the nearest whole one, a half going to the even neighbour, as the workstation does.
double roundHalfEven(double v);
QString checkDigit(const QString& twelve);     // GS1 check digit of 12 digits
bool allDigits(const QString& s);
// The EAN-13 a code field gives its symbol, or empty when none; can and why tell how sure that is.
QString encodeEan(const QString& field, Can& can, QString& why);
// A carton's volume text "v/n": whole numbers from 0 to 32767 around one "/", blanks allowed;
// false otherwise.
bool volumeOf(const QString& text, int& volume, int& volumes);
// Whether a pack code can name a QR image file: not empty, no "/", "\\", ".." or control
// character, and short enough for a file name. Any other printable character travels to the QR
// generator and prints whole.
bool usablePackCode(const QString& code);
// Why a pack code cannot name its image, the first of these that applies.
enum class PackCodeFault { None, Empty, Forbidden, TooLong };
PackCodeFault packCodeFault(const QString& code);
// A campaign as the carton label splits it into its two rows: the words that fit in half of it
// and the rest; only the rows that hold something.
QStringList campaignRows(const QString& campaign);

}  // namespace oracle
