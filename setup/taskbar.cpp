/*
 * Hides the window from the taskbar when X11 is available.
 */
#include "setup/taskbar.h"

#include "platform/x11.h"

#include <QWidget>

void keepOffTaskBar(QWidget* window)
{
    if (x11::available())
        x11::skipTaskBar(static_cast<x11::Window>(window->winId()), window->isVisible());
}
