/*
 * Stores each image as Clipboard::asBitmap converts it, and counts clears and sets.
 */
#include "tests/doubles/recordingclipboard.h"

void RecordingClipboard::clear()
{
    image_ = QImage();
    ++clears_;
}

void RecordingClipboard::setImage(const QImage& image)
{
    image_ = Clipboard::asBitmap(image);
    ++images_;
}
