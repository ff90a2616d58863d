#include "widgets/keyboardreturn.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// One hand-back under way; it ends when the owner has the keyboard, is hidden or gone, or after
// a moment, so that a window the operator chooses later is left alone.
class HandBack : public QObject {
public:
    explicit HandBack(QWidget* owner) : QObject(owner), owner_(owner)
    {
        QTimer::singleShot(500, this, [this] { end(); });
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
            if (!now || QApplication::activeModalWidget() || !owner_)
                return;
            if (now == owner_->windowHandle() || !owner_->isVisible())
                end();
            else
                owner_->activateWindow();
        });
        owner->activateWindow();
    }

    // The window being given the keyboard, while that is under way.
    QWidget* owner() const { return owner_ && owner_->isVisible() ? owner_.data() : nullptr; }

    void end()
    {
        owner_ = nullptr;
        deleteLater();
    }

private:
    QPointer<QWidget> owner_;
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
    if (openedFrom && openedFrom != closing && keyboardWindow() == closing)
        giveBackKeyboard(openedFrom);
}
