#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Real input and the window manager's view of the display, through the X tools.

// The X window id of a top-level widget as the tools print it.
quint64 xid(const QWidget* w);
// The window ids a line of xprop names.
QList<quint64> windowIds(const QString& xpropLine);
// The window the manager made active.
quint64 activeX();
// The window the server sends keys to, as xdotool names it.
quint64 keyboardX();

// Runs xdotool and fails the test when it fails.
void xdotool(const QStringList& arguments);
// A real click of the first mouse button at a point of a widget, or at its centre.
void clickAt(const QWidget* w, QPoint local);
void click(const QWidget* w);
// A real click on the close button the window manager puts at the right of the window's title.
void clickCloseBox(const QWidget* w);
// Real key events, to the window that has the keyboard ("Return", "alt+i").
void key(const QString& name);
void typeText(const QString& text);

// Lets the keys and the manager's answers arrive.
bool waitFor(const std::function<bool()>& done, int ms = 5000);

// Whether the window is the active one, for Qt and for the manager alike.
bool isActive(const QWidget* w);
// Asks for the window to be made active until it is, as a busy display may let a request go by;
// false when it is not within 15 s.
bool activate(QWidget* w);

// Holds this thread, without handling any event, until the window manager has read and handled
// every request this process sent before the call: a request the manager answers (the frame
// extents of a window of the test's own, on a connection of its own) is sent after them, and its
// answer waited for. False when the manager does not answer within 30 s.
bool managerHasRead();
