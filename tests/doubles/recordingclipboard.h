#pragma once

#include "platform/clipboard.h"

#include <QImage>

// A clipboard for tests: keeps what was put on it, as the workstation's would hold it, and counts
// the clears.
class RecordingClipboard : public Clipboard {
public:
    void clear() override;
    void setImage(const QImage& image) override;

    const QImage& image() const { return image_; }
    int clears() const { return clears_; }
    int images() const { return images_; }

private:
    QImage image_;
    int clears_ = 0;
    int images_ = 0;
};
