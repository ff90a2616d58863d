#pragma once

#include <QImage>

// The workstation's clipboard, as far as the program uses it: emptied, then given a picture.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    // The picture goes on as a bitmap: opaque pixels, no alpha channel.
    virtual void setImage(const QImage& image) = 0;
    // The picture as the clipboard holds it.
    static QImage asBitmap(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
};

// The application's clipboard.
class QtClipboard : public Clipboard {
public:
    void clear() override;
    void setImage(const QImage& image) override;
};
