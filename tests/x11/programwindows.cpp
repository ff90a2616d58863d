/*
 * Sets up the real program over a temporary folder for the X tests and answers its message boxes
 * with real key presses. Answerer polls every 10 ms and presses Return once for each message box,
 * recording its text and owner. SetUp gives every printer the label fonts, writes two small images
 * and wires the real keystrokes and folder picker in. It then builds the main window and its
 * dialogs, routes endProgram to the ended flag, and waits until the window is active for both Qt
 * and the manager. TearDown destroys the dialogs before the window.
 */
#include "tests/x11/programwindows.h"

#include "app/wiring.h"
#include "settings/printers.h"
#include "tests/x11/xinput.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>

Answerer::Answerer()
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box counts only once it is active for both Qt and the manager, so the Return reaches
        // the box itself; answered_ keeps a box that is still up from getting a second Return.
        if (!box || box == answered_ || QApplication::activeWindow() != box || activeX() != xid(box))
            return;
        answered_ = box;
        seen.push_back({box->text(), box->parentWidget()});
        key(QStringLiteral("Return"));
    });
    timer_.start();
}

void ProgramWindows::SetUp()
{
    for (int i = 0; i < t.printers.count(); ++i)
        t.printers.printer(i).setFonts({kLabelFonts.begin(), kLabelFonts.end()});
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(t.path(QStringLiteral("mervalk.jpg")), "JPG");
    logo.save(t.path(QStringLiteral("orvenna.jpg")), "JPG");
    ws.keystrokes = &keys;
    ws.folderPicker = &picker;
    window = std::make_unique<FrmPadrao>(program, MainWindowEvents{});
    dialogs = std::make_unique<SetupDialogs>(program, window.get());
    window->events() = programEvents(*dialogs);
    // Set after the events are replaced wholesale on the line above, which would otherwise drop
    // it.
    window->events().endProgram = [this] { ended = true; };
    attachMessages(messages, keys, *window);
    window->load();
    window->show();
    ASSERT_TRUE(activate(window.get()));
}

void ProgramWindows::TearDown()
{
    // The dialogs were built with the window as parent, so they go while it still exists.
    dialogs.reset();
    window.reset();
}

QString ProgramWindows::focusName()
{
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

void ProgramWindows::focusOn(QWidget* w)
{
    ASSERT_EQ(QApplication::activeWindow(), w->window());
    w->setFocus(Qt::MouseFocusReason);
    // setFocus can take effect later than the call, so this waits for Qt to report the widget as
    // focused.
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == w; }));
}
