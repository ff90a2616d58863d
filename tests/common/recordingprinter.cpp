/*
 * Records what the Printer base sends instead of printing it. beginDocument starts a fresh
 * document with its first page, beginPage appends pages, and each draw call appends an Op to the
 * last page, with text sized by measure(). finishDocument files the document into documents_
 * unless it has failed; discardDocument drops it and counts it. failOnPage checks the set failure
 * as each page begins and at hand-over (page 0). RecordingPrinterSystem holds the printers by name
 * and raises the platform's errors for bad indexes or unreadable names.
 */
#include "tests/common/recordingprinter.h"

#include "platform/errors.h"

std::vector<const RecordingPrinter::Op*> RecordingPrinter::Page::texts() const
{
    std::vector<const Op*> out;
    for (const Op& op : ops)
        if (op.kind == Kind::Text)
            out.push_back(&op);
    return out;
}

const RecordingPrinter::Op* RecordingPrinter::Page::findText(const QString& text) const
{
    for (const Op& op : ops)
        if (op.kind == Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

RecordingPrinter::RecordingPrinter(QString deviceName, QStringList fonts)
    : Printer(std::move(deviceName)), fonts_(std::move(fonts))
{
}

int RecordingPrinter::fontCount() const
{
    if (fontsUnreadable_)
        vberr::raise(vberr::PrinterError, QStringLiteral("Printer"));
    return static_cast<int>(fonts_.size());
}

QString RecordingPrinter::fontAt(int index) const
{
    if (fontsUnreadable_ || index < 0 || index >= fonts_.size())
        vberr::raise(vberr::PrinterError, QStringLiteral("Printer"));
    return fonts_.at(index);
}

QSizeF RecordingPrinter::measure(const QString& text, const PrinterFont& font) const
{
    const auto it = widths_.constFind(text);
    // A width set by setTextWidth wins. Otherwise the width is characters x size / 7, so 7
    // characters at size 10 measure 10 mm. The height is 0.4 x size plus leading: 4 mm with no
    // leading.
    const double w = it != widths_.constEnd() ? *it : text.size() * font.size / 7.0;
    return {w, font.size * 0.4 + leading_};
}

void RecordingPrinter::failOnPage(int page)
{
    // Fails only when a reason is set and the page matches. With page 3 it fails as the third page
    // begins, with page 1 in beginDocument, and with page 0 in finishDocument.
    if (!failReason_.isEmpty() && failPage_ == page)
        fail(failReason_);
}

void RecordingPrinter::beginDocument(QSizeF pageMm)
{
    current_ = Document();
    current_.pages.push_back(Page{pageMm, {}});
    open_ = true;
    // The first page is counted here as page 1, so beginPage's counts start from 2.
    failOnPage(1);
}

void RecordingPrinter::beginPage(QSizeF pageMm)
{
    current_.pages.push_back(Page{pageMm, {}});
    failOnPage(static_cast<int>(current_.pages.size()));
}

void RecordingPrinter::drawText(QPointF topLeftMm, const QString& text, const PrinterFont& font, QRgb color)
{
    Op op;
    op.kind = Kind::Text;
    op.x = topLeftMm.x();
    op.y = topLeftMm.y();
    const QSizeF cell = measure(text, font);
    op.width = cell.width();
    op.height = cell.height();
    op.text = text;
    op.font = font;
    op.color = color;
    current_.pages.back().ops.push_back(op);
}

void RecordingPrinter::drawBox(QRectF mm)
{
    Op op;
    op.kind = Kind::Box;
    op.x = mm.x();
    op.y = mm.y();
    op.width = mm.width();
    op.height = mm.height();
    current_.pages.back().ops.push_back(op);
}

void RecordingPrinter::drawPicture(const Picture& picture, QRectF targetMm, std::optional<QRectF>,
                                   std::optional<Region> sourceAsGiven)
{
    Op op;
    op.kind = Kind::Picture;
    op.x = targetMm.x();
    op.y = targetMm.y();
    op.width = targetMm.width();
    op.height = targetMm.height();
    op.barcode = picture.barcode;
    op.file = picture.file;
    op.pixels = picture.image.size();
    op.source = sourceAsGiven;
    current_.pages.back().ops.push_back(op);
}

void RecordingPrinter::finishDocument()
{
    failOnPage(0);
    // A failed document stays open in current_, for discardDocument to throw away.
    if (failed())
        return;
    documents_.push_back(std::move(current_));
    current_ = Document();
    open_ = false;
}

void RecordingPrinter::discardDocument()
{
    ++discarded_;
    current_ = Document();
    open_ = false;
}

RecordingPrinterSystem::RecordingPrinterSystem(const QStringList& names, int defaultIndex) : current_(defaultIndex)
{
    for (const QString& n : names)
        printers_.push_back(std::make_unique<RecordingPrinter>(n));
}

QString RecordingPrinterSystem::deviceName(int index) const
{
    if (namesUnreadable_ || index < 0 || index >= count())
        vberr::raise(vberr::SubscriptOutOfRange, QStringLiteral("Printers"));
    return printers_.at(index)->deviceName();
}

Printer& RecordingPrinterSystem::current()
{
    if (printers_.empty())
        vberr::raise(vberr::PrinterError, QStringLiteral("Printer"));
    // An empty list and unreadable names both raise PrinterError.
    if (namesUnreadable_)
        vberr::raise(vberr::PrinterError, QStringLiteral("Printer"));
    return *printers_.at(current_);
}

void RecordingPrinterSystem::makeCurrent(int index)
{
    // An out-of-range index raises SubscriptOutOfRange and leaves the current printer unchanged.
    if (index < 0 || index >= count())
        vberr::raise(vberr::SubscriptOutOfRange, QStringLiteral("Printers"));
    current_ = index;
}
