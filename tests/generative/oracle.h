#pragma once

// What an order file asks to be printed, worked out from the order-file formats alone: which
// labels each data line asks for, under which item, with which codes and texts. It shares no
// code with the program's loaders or layouts, so a fault there cannot hide in both.

#include <QString>
#include <QStringList>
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
    QString size;        // box-front and hidden: the size caption, as the line holds it after blank collapsing
    int volume = 0;      // carton: the volume this line is, and the carton's count of volumes
    int volumes = 0;
    QString volumeText;  // carton: the volume field, blanks around dropped
    QString pack;        // carton: its pack code (the QR's content), blanks around dropped
    QString description; // blanks around dropped
    QString colour;
    int lo = 0, hi = 0;  // the labels it asks for; a fraction may round either way
    Can can = Can::Sure;
    QString why;         // why it is Open or Cannot
};

struct Model {
    Tipo tipo = Tipo::Frente;
    bool departamento = false;
    int dataLines = 0;
    QVector<Demand> demands;
};

// The model of an order file given as its lines (the text the file holds, line 1 the brand).
Model model(Tipo tipo, const QStringList& fileLines);

// Helpers of the formats, exposed for their own tests.
QString trimBlanks(const QString& s);          // blanks only, not tabs
QString collapseBlanks(const QString& line);   // the five replacements a data line goes through
bool isNumber(const QString& s);               // a number in the workstation's format: digits, one decimal comma, a sign
double numberValue(const QString& s);
QString checkDigit(const QString& twelve);     // GS1 check digit of 12 digits
bool allDigits(const QString& s);
// The EAN-13 a code field gives its symbol, or empty when none; can and why tell how sure that is.
QString encodeEan(const QString& field, Can& can, QString& why);
// A carton's volume text "v/n": whole numbers around one "/", blanks allowed; false otherwise.
bool volumeOf(const QString& text, int& volume, int& volumes);
// Whether a pack code can name a QR image file.
bool usablePackCode(const QString& code);

}  // namespace oracle
