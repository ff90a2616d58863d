#include "widgets/keyboardreturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// One hand-back under way. The window manager may answer late on a busy display, hand the
// keyboard to another window of the program first, or to none: until the hand-back ends, the
// owner asks again whenever the keyboard is elsewhere. It ends when the owner is hidden or gone,
// when the operator clicks or types in one of the program's windows or the program shows another
// window (those choose where the keyboard goes), or after a while.
class HandBack : public QObject {
public:
    explicit HandBack(QWidget* owner) : QObject(owner), owner_(owner)
    {
        QTimer::singleShot(2000, this, [this] { end(); });
        connect(&again_, &QTimer::timeout, this, [this] { ask(); });
        again_.start(50);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { ask(); });
        qApp->installEventFilter(this);
        owner->activateWindow();
    }

    // The window being given the keyboard, while that is under way.
    QWidget* owner() const { return owner_ && owner_->isVisible() ? owner_.data() : nullptr; }

    void end()
    {
        owner_ = nullptr;
        again_.stop();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!owner_ || !watched->isWidgetType())
            return false;
        const auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress: end(); break;
        case QEvent::KeyPress:
            if (w->window() == owner_)
                end();
            break;
        case QEvent::Show:
            if (w->isWindow() && w != owner_ && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
                end();
            break;
        default: break;
        }
        return false;
    }

private:
    void ask()
    {
        if (!owner_)
            return;
        if (!owner_->isVisible()) {
            end();
            return;
        }
        // A message box or a browser up has the keyboard until it closes.
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != owner_)
            return;
        if (QGuiApplication::focusWindow() != owner_->windowHandle())
            owner_->activateWindow();
    }

    QPointer<QWidget> owner_;
    QTimer again_;
};

QPointer<HandBack>& current()
{
    static QPointer<HandBack> handBack;
    return handBack;
}

}  // namespace

void giveBackKeyboard(QWidget* owner)
{
    if (HandBack* before = current())
        before->end();
    if (!owner || !owner->isVisible())
        return;
    current() = new HandBack(owner);
}

QWidget* keyboardWindow()
{
    if (HandBack* handBack = current())
        if (QWidget* owner = handBack->owner())
            return owner;
    return QApplication::activeWindow();
}

void giveBackKeyboardOnClose(QWidget* closing, QWidget* openedFrom)
{
    // Asked while the closing window still shows, so the manager has the answer as it takes the
    // window off the screen; asked later, keys typed meanwhile would go nowhere.
    if (openedFrom && openedFrom != closing && keyboardWindow() == closing)
        giveBackKeyboard(openedFrom);
}
