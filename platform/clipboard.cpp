/*
 * Hands clipboard calls to the application's clipboard, converting pictures to bitmaps first.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::setImage(const QImage& image) { QGuiApplication::clipboard()->setImage(asBitmap(image)); }
