#pragma once

// Runs an order file through the window as the operator would (load it, choose every item of
// "Produto" in turn, print it, for cartons over the whole volume range) and holds what was
// printed and told up against what the oracle says its lines ask for.

#include "tests/common/recordingprinter.h"
#include "tests/common/cells.h"
#include "tests/generative/oracle.h"
#include "tests/generative/orderfiles.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <map>

namespace generated {

struct Finding {
    QString kind;    // short, the same for every finding of its sort, so runs can be counted by it
    QString detail;  // the line, entry and codes concerned
};

// A symbol as the recording printer saw it painted: where (mm on the page) and what it encodes
// (an EAN-13's 13 digits, a QR image's code).
struct Symbol {
    QRectF mm;
    QString code;
    bool qr = false;
};

struct Outcome {
    int lines = 0;           // data lines with a layout the family reads
    int cannot = 0;          // of them, lines that cannot print (no EAN, bad quantity...)
    qint64 asked = 0;        // labels the other lines ask for
    qint64 printed = 0;      // labels (carton pages) printed
    qint64 named = 0;        // labels of printable lines named instead of printed
    int cannotNamed = 0;     // lines that cannot print and were named
    QVector<Finding> failures;
    QVector<Finding> notes;  // sound but worth counting: digits under a symbol without its check digit
    QStringList log;         // per item: the entry, what was told, what printed
    QVector<QVector<Symbol>> pages;  // per printed page (blank pages left out), its symbols
};

// One label as printed: a column of a product page, or a carton page.
struct Printed {
    int entry = 0;
    QString barcode;             // product: what the symbol encodes
    QVector<RecordingPrinter::Op> texts;  // in drawing order (copies: the pages go)
    double origin = 0;           // product: the label's left edge by its symbol
    QString qr;                  // carton: the code the painted QR image was made for
    QStringList codeLines;       // carton: the pack code printed under it, on one line or two
    QString code;                // carton: those lines joined, for the report
    QStringList volumeLines;     // carton: "Volume: " and its volume text, on one line or two
    QString volume;              // carton: the volume text it prints after "Volume: "
    // carton: the texts of each row, as drawn: per place of the row on the label (the campaign
    // has two), its lines
    std::map<QString, QList<QStringList>> rows;
    struct Placed {
        QString row;  // as in rows, or "caption", "volume", "code"
        QString text;
        QRectF mm;
    };
    QVector<Placed> placed;      // carton: every text that is not blank, where it lies (mm on the page)
    QVector<QRectF> rules;       // carton: the filled boxes of the label's frame
    int run = 0;                 // the print run of its entry it came from
    QString where;               // run, page and column, for the report
};

// One print command as the printer saw it: every page whole, in order, and whether it left its
// document open (the open document's pages are among them); and what "Departamento" showed after it.
struct PrintRun {
    std::vector<RecordingPrinter::Page> pages;
    bool leftOpen = false;
    QString departmentBox;
};

// One entry of "Produto" (or, for cartons, of the carton list) and what choosing and printing it did.
struct Entry {
    int index = 0;               // its place in "Produto"
    QString text;                // as "Produto" shows it
    QStringList itemMessages, runMessages;
    QStringList volumes;         // carton: what the volume lists offer
    QStringList refusedRange;    // carton: what a refused run over the whole range told
    QVector<PrintRun> runs;      // each print command it took, the whole range first
};

// What a run of an order did, as the window and the printers showed it, whole: what the load
// told, each entry, what was thrown, and how many documents went to the default printer. It is
// recorded as it came, nothing trimmed or left out, and nothing in it is judged: the judging
// part alone reads the pages and holds them up against the model, so a recorded outcome can be
// altered into a bad one and judged.
struct Recorded {
    QStringList loadMessages;
    QVector<Entry> entries;
    QStringList exceptions;
    int defaultPrinterDocuments = 0;
};

Recorded record(const OrderFile& order);
Outcome judge(const OrderFile& order, const Recorded& recorded);
// Records and judges the order; an order the generator reorders (reordered) is recorded and judged
// again with its lines in the other order, and what both printed and told is compared
// (compareOrders, in reorder.h).
Outcome run(const OrderFile& order);

// A carton page as the judge reads it: its volume text, pack code, QR and rows.
Printed cartonPage(const RecordingPrinter::Page& page);

// The same order printed on the PDF file printer, the cartons' QR images made by the real
// generator, each page rasterised at dpi, in order. Empty with a problem when the machine cannot
// do it (no java, no built generator).
QVector<QImage> pdfPages(const OrderFile& order, int dpi, QString* problem);

// The same order printed on the PDF file printer, as pdfPages prints it: each page's words, in
// the real font, where they lie (mm on the page). Empty with a problem when the machine cannot.
struct PdfWord {
    QString text;
    QRectF mm;
};
QVector<QVector<PdfWord>> pdfWords(const OrderFile& order, QString* problem);


// What an independent decoder reads of a symbol painted at mm on a rasterised page: an EAN-13
// read from its bars alone (whatever a layout printed into its quiet zone), or a QR code.
QString readSymbol(const QImage& page, int dpi, const Symbol& where);
// Whether any EAN-13 can be read in a band of the page, from x0 to x1 millimetres across.
QString readBand(const QImage& page, int dpi, double x0, double x1);

// The seed, the label type, the folder and file name, the file's text and what happened: what a
// failing seed's report shows.
QString report(const OrderFile& order, const Outcome& outcome);

// Figures over many orders: totals, how many orders reached each shape, and per kind of failure
// (and of note) how many orders showed it, with the first seed that did and its detail.
class Tally {
public:
    void add(const OrderFile& order, const Outcome& outcome);
    int failedOrders() const { return failedOrders_; }
    QString figures() const;

private:
    struct Kind {
        int orders = 0;
        uint64_t seed = 0;
        QString detail;
    };
    static void count(std::map<QString, Kind>& kinds, const QVector<Finding>& findings, uint64_t seed);

    int orders_ = 0, failedOrders_ = 0, lines_ = 0, cannot_ = 0, cannotNamed_ = 0;
    qint64 asked_ = 0, printed_ = 0, named_ = 0;
    std::map<QString, int> perTipo_, failedPerTipo_, shapes_;
    std::map<QString, Kind> failures_, notes_;
};

}  // namespace generated
