#pragma once

// Order files made from a seed, in the shapes real exports come in: blanks around fields, letter
// case, lines in any order, lines repeated with other codes, sizes and volumes twice, cartons
// spread over departments, odd size captions, EANs of every length, quantities at and past the
// limits, empty fields and Windows-1252 letters in codes, names and folders; cartons with the rare
// lines: pack codes holding any printable character, volume 0 and below, volumes whose first line
// has no code, items where nothing can print or no line gives a volume, long departments, values
// with blanks after them, and master codes differing within a carton keyed by its pre-pack code;
// texts longer than their room on the label, pack codes differing only in letter case, and a
// line that gives no volume before a carton's first line.

#include "tests/generative/oracle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace generated {

// A small generator of our own, so a seed gives the same order on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next();
    int below(int n);                       // 0 .. n-1
    int between(int a, int b);              // a .. b
    bool chance(int perMille);
    template <class T>
    const T& pick(const QList<T>& list) { return list[below(int(list.size()))]; }
    QString digits(int n);

private:
    uint64_t s_;
};

struct Settings {
    // Per mille of orders with one line's quantity at the limit, 32767 (16383 for hidden labels,
    // which print two a pair): thousands of pages. The same in the suite, the script and the
    // report of one seed, so a seed gives the same order everywhere.
    int bigQuantities = 5;
};

struct OrderFile {
    uint64_t seed = 0;
    oracle::Tipo tipo = oracle::Tipo::Frente;
    QString numero;       // the order number the operator types
    QString folder;       // the orders folder, under the program folder ("" for the program folder itself)
    QString fileName;     // the file's name, as text
    bool rawName = false; // the name is stored as Windows-1252 bytes, as copied from a Windows share
    QStringList lines;    // the file's lines, line 1 the brand

    QString text() const { return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }
};

// Text as Windows-1252 bytes, as the workstations write order files and name them: encoded here,
// not by the program's own encoder, so a fault there cannot hide in both. A character the code
// page lacks becomes "?".
QByteArray windows1252(const QString& text);

// The order of a seed; its label type also comes from the seed.
OrderFile generate(uint64_t seed, const Settings& settings = {});

// The same order with its data lines in another order (reversed, or shuffled), for a carton order
// the check prints twice and compares: a third of them, from a stream of their own, and every one
// whose lines disagree on a carton's count. Nothing for the others.
std::optional<OrderFile> reordered(const OrderFile& order);

// A carton order of the 16-field export, numbered `numero`, holding the data lines given: what
// the judge's and the comparison's own tests build their cases from.
OrderFile cartonOrder(const QString& numero, const QStringList& data);

// The shapes an order reaches among those the check is meant to try ("carton of 13 fields",
// "pack code with \"|\"", ...), each once: what the generator's own test and the figures count.
QStringList shapesOf(const OrderFile& order);

}  // namespace generated
