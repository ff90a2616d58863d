// Reads barcodes out of images with zxing-cpp, returning the text of the first symbol found or an
// empty string. Each image is converted to 8-bit grey and handed to the decoder with only the one
// format enabled and the slower, more thorough search switched on. The band and area readers turn
// millimetres into pixels at the page's dpi and crop before reading. documentEans rasterises a PDF
// page by page and reads every band of each page in turn.
#define ZX_USE_UTF8 1
#include "tests/common/symbols.h"

#include "tests/common/pdftools.h"

#include <ZXing/ReadBarcode.h>

namespace symbols {

namespace {
// Millimetres to pixels, rounded: 25.4 mm to the inch, so 40 mm at 200 dpi is 40 / 25.4 * 200 ≈
// 314.96, which rounds to 315.
int px(double mm, int dpi) { return qRound(mm / 25.4 * dpi); }
}  // namespace

QString read(const QImage& image, ZXing::BarcodeFormat format, bool code39CheckChar)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view points into gray's bits, so gray must outlive the read; bytesPerLine is passed
    // because QImage pads each scanline to a 4-byte boundary.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    hints.setValidateCode39CheckSum(code39CheckChar);
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    // An invalid result becomes an empty string, which is how callers tell that no symbol was
    // found.
    return r.isValid() ? QString::fromStdString(r.text()) : QString();
}

QString readBand(const QImage& page, int dpi, double x0, double x1, ZXing::BarcodeFormat format)
{
    // Only the right edge is clamped to the page, so a band running past the page is cut at its
    // edge.
    const int left = px(x0, dpi), right = qMin(page.width(), px(x1, dpi));
    return read(page.copy(left, 0, right - left, page.height()), format);
}

QString readArea(const QImage& page, int dpi, const QRectF& mm, ZXing::BarcodeFormat format)
{
    return read(page.copy(px(mm.x(), dpi), px(mm.y(), dpi), px(mm.width(), dpi), px(mm.height(), dpi)), format);
}

QStringList documentEans(const QString& file, int dpi, const std::vector<std::pair<double, double>>& bands)
{
    QStringList out;
    for (int page = 1; page <= pdf::pageCount(file); ++page) {
        const QImage image = pdf::rasterise(file, page, dpi);
        for (const auto& [x0, x1] : bands) {
            const QString code = readBand(image, dpi, x0, x1, ZXing::BarcodeFormat::EAN13);
            // Codes come out in page order, and within a page in the order of the bands.
            if (!code.isEmpty())
                out << code;
        }
    }
    return out;
}

}  // namespace symbols
