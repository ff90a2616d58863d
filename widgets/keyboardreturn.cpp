#include "widgets/keyboardreturn.h"

#include "platform/x11.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Where the keyboard is for a hand-back: with its owner, with another window of the program,
// with no window (the closed one's, or none yet), or with another application.
enum class Keyboard { Owner, OtherOfOurs, Nowhere, Elsewhere };

// Asking again is only for a manager that hands the keyboard on wrongly after the close; a
// manager that keeps doing so is left to it.
constexpr int kMostAsks = 3;

// One hand-back under way: asked at once, then only on the reports of the server and the
// manager, never on a clock.
class HandBack : public QObject {
public:
    HandBack(QWidget* owner, WId closing) : QObject(owner), owner_(owner)
    {
        x11_ = x11::available();
        startTime_ = x11::lastInputTime();
        if (x11_ && closing) {
            closing_ = static_cast<x11::Window>(closing);
            closingFrame_ = x11::parentOf(closing_);
        }
        qApp->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { decide(); });
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { decide(); });
    }

    // False when another application already has the keyboard: then nothing is asked.
    bool start()
    {
        if (look().keyboard == Keyboard::Elsewhere)
            return false;
        ask();
        return true;
    }

    // The window being given the keyboard, while that is under way.
    QWidget* owner() const { return owner_ && owner_->isVisible() ? owner_.data() : nullptr; }

    void end()
    {
        owner_ = nullptr;
        deleteLater();
    }

    // Called on every report of where the keyboard is.
    void decide()
    {
        if (!owner_)
            return;
        if (!owner_->isVisible()) {
            end();
            return;
        }
        // A box or browser shown over the owner has the keyboard until it closes.
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != owner_)
            return;
        const Look now = look();
        // The manager is owed the request the first ask left for after the closed window's going.
        const bool managerOwed = managerLater_ && !now.closingShown;
        switch (now.keyboard) {
        case Keyboard::Elsewhere: end(); break;
        case Keyboard::Owner:
            if (now.settled) {
                end();
            } else if (managerOwed) {
                // The direct request gave the owner the keyboard; the manager makes it active too,
                // unless a key was pressed since the close: the Alt of an Alt+Tab the manager has
                // yet to act on, which this request, come later, would undo.
                managerLater_ = false;
                if (!keyPressed_)
                    x11::requestActive(ownerId());
            }
            break;
        case Keyboard::Nowhere:
        case Keyboard::OtherOfOurs:
            // The manager has yet to take the closed window off the screen; it says when it has.
            if (now.keyboard == Keyboard::Nowhere && now.closingShown)
                break;
            if (now.keyboard == Keyboard::OtherOfOurs) {
                // Qt reads the server's events in order: once its focus window has moved too,
                // every key pressed before the move has reached the filter. Until then the
                // server is ahead of what the program has read.
                const QWindow* focus = QGuiApplication::focusWindow();
                if (x11_ && (!focus || focus == owner_->windowHandle()))
                    break;
                // A key pressed since the close, the Alt of Alt+Tab among them: the operator
                // turned to that window, the manager did not pick it.
                if (keyPressed_) {
                    end();
                    break;
                }
            }
            // Reports of the move already asked about come until the manager has answered; a
            // manager not asked yet has no answer to come.
            if (x11_ && !managerOwed && now.focus == askedAt_.focus && now.active == askedAt_.active)
                break;
            if (asked_ < kMostAsks)
                ask();
            else
                end();
            break;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!owner_ || !watched->isWidgetType())
            return false;
        const auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        // The operator's click, or a window the program shows, says where the keyboard goes.
        case QEvent::MouseButtonPress: end(); break;
        // Only a key pressed after the close: the one that brought the box up is still on its
        // way up the widgets when the box's loop returns.
        case QEvent::KeyPress:
            if (startTime_ == 0 ||
                x11::isLater(static_cast<quint32>(static_cast<const QKeyEvent*>(event)->timestamp()), startTime_))
                keyPressed_ = true;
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
    struct Look {
        Keyboard keyboard = Keyboard::Nowhere;
        bool closingShown = false;  // the manager still looks after the closed window
        bool settled = false;       // the owner has the keyboard and the manager agrees
        x11::Window focus = 0;      // the window with the keyboard, and the active one
        x11::Window active = 0;
    };

    x11::Window ownerId() const { return static_cast<x11::Window>(owner_->winId()); }

    // What a window that has the keyboard, or that the manager calls active, stands for.
    Keyboard place(x11::Window w, const QList<x11::Window>& managed) const
    {
        if (w == 0 || w == closing_ || w == closingFrame_ || w == x11::managerWindow())
            return Keyboard::Nowhere;
        for (x11::Window x = w; x != 0; x = x11::parentOf(x)) {
            if (x == ownerId())
                return Keyboard::Owner;
            if (x11::ours(x))
                return Keyboard::OtherOfOurs;
            if (managed.contains(x))
                return Keyboard::Elsewhere;
        }
        // A window no one can name: better to lose the hand-back than take the keyboard.
        return Keyboard::Elsewhere;
    }

    Look look() const
    {
        Look l;
        if (!x11_) {
            const QWindow* focus = QGuiApplication::focusWindow();
            l.keyboard = !focus ? Keyboard::Nowhere
                         : focus == owner_->windowHandle() ? Keyboard::Owner
                                                            : Keyboard::OtherOfOurs;
            l.settled = l.keyboard == Keyboard::Owner;
            return l;
        }
        bool managing = false;
        const QList<x11::Window> managed = x11::managedWindows(&managing);
        l.focus = x11::inputFocus();
        l.keyboard = place(l.focus, managed);
        const x11::Window active = x11::activeWindow();
        l.active = active;
        if (managing && active != 0 && place(active, managed) == Keyboard::Elsewhere)
            l.keyboard = Keyboard::Elsewhere;
        l.closingShown = managing && closing_ != 0 && managed.contains(closing_);
        l.settled = l.keyboard == Keyboard::Owner && (!managing || (!l.closingShown && active == ownerId()));
        return l;
    }

    void ask()
    {
        ++asked_;
        managerLater_ = false;
        if (x11_)
            askedAt_ = look();
        // Keys typed before the manager answers go to the owner too, not to no one. Stamped with
        // the operator's last input to the program: the server refuses it if the keyboard went
        // elsewhere since, so also when asking again after the manager's own move; then the
        // manager's answer alone brings the keyboard back.
        if (x11_ && x11::inputFocus() != ownerId()) {
            x11::setInputFocus(ownerId());
            // Refused, yet the keyboard is still on the window that took the operator's input:
            // the manager set it there again since (as it does late on a busy machine). Moving it
            // between two windows of the program takes it from no one.
            if (closing_ != 0 && x11::inputFocus() == closing_)
                x11::setInputFocusNow(ownerId());
        }
        // The manager is asked once the closed window is off its list. Asked while a box still
        // shows over the owner, it hands the keyboard to the box, the owner's modal child, and
        // once the box goes, to the window used before it, another application perhaps: as it
        // does when it reads the request before the box's going, which a busy program sends late.
        if (x11_ && askedAt_.closingShown && x11::lastInputTime() != 0) {
            managerLater_ = true;
            return;
        }
        // The program's own request, with the same stamp; Qt's would ask nothing while it still
        // takes the owner for the active window, as it may until it has read the manager's wrong
        // move. Qt's, with its own time, only when the program has seen no input yet.
        if (!x11_ || !x11::requestActive(ownerId()))
            owner_->activateWindow();
    }

    QPointer<QWidget> owner_;
    bool x11_ = false;
    x11::Window closing_ = 0;
    x11::Window closingFrame_ = 0;
    int asked_ = 0;
    Look askedAt_;  // where the keyboard was when last asked, before the answer
    bool managerLater_ = false;  // the manager is to be asked once the closed window is off its list
    quint32 startTime_ = 0;  // the operator's last input when the hand-back began; 0: none seen
    bool keyPressed_ = false;
};

QPointer<HandBack>& current()
{
    static QPointer<HandBack> handBack;
    return handBack;
}

// The server's reports reach the hand-back under way; listening from the first box on also
// keeps the time of the operator's last input to the program, which a direct hand-back is
// stamped with.
void listenToServer()
{
    static QPointer<QObject> listening;
    if (listening || !qApp)
        return;
    listening = new QObject(qApp);
    auto* watch = new x11::Watch([] {
        if (HandBack* handBack = current())
            handBack->decide();
    });
    QObject::connect(listening, &QObject::destroyed, [watch] { delete watch; });
}

}  // namespace

void giveBackKeyboard(QWidget* owner, WId closing)
{
    listenToServer();
    if (HandBack* before = current())
        before->end();
    if (!owner || !owner->isVisible())
        return;
    auto* handBack = new HandBack(owner, closing);
    if (handBack->start())
        current() = handBack;
    else
        handBack->end();
}

QWidget* keyboardWindow()
{
    listenToServer();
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
        giveBackKeyboard(openedFrom, closing->winId());
}
