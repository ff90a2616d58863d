#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>

// Another application beside the program: a plain X window of a process of its own that logs
// every key it receives. Started by the test at a place on the screen, stopped by its process id.
class OtherApplication {
public:
    OtherApplication() = default;
    ~OtherApplication();
    OtherApplication(const OtherApplication&) = delete;
    OtherApplication& operator=(const OtherApplication&) = delete;

    // Shows the window with its top left at the point; false when it does not come up. An
    // unmanaged one is a window the manager does not look after, as a launcher shows.
    bool start(QPoint at, bool unmanaged = false);
    quint64 window() const { return window_; }
    // How the operator turns to it: a real click in the middle of its window, its entry in a task
    // bar (which asks the manager to make it active, as a pager does), or Alt+Tab. Or it takes
    // the keyboard itself, as a launcher called up by its own key does.
    enum class Turn { Click, TaskBar, AltTab, ItTakesIt };
    void turnTo(Turn how) const;
    // Whether the server sends keys to it now.
    bool hasKeyboard() const;
    // The keys it received so far, in order, as their characters.
    QString keys();

private:
    QProcess process_;
    QByteArray output_;
    QString keys_;
    quint64 window_ = 0;
    QPoint centre_;
};
