#include "app/qtmessages.h"

#include "widgets/keyboardreturn.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>

namespace {

// Gives the keyboard back as it answers, while its window still shows: once it is off the
// screen the manager hands the keyboard on at once, and past a tool window such as the
// printer-parameters dialog, to the window used before it, another application perhaps.
class Box : public QMessageBox {
public:
    explicit Box(QWidget* owner) : QMessageBox(owner), owner_(owner)
    {
        // A button answers before the box goes; the frame's close box by way of done().
        connect(this, &QMessageBox::buttonClicked, this, [this] { giveBack(); });
    }
    void done(int result) override
    {
        giveBack();
        QMessageBox::done(result);
    }

private:
    void giveBack()
    {
        if (!givenBack_ && owner_ && owner_->isVisible())
            giveBackKeyboard(owner_, winId());
        givenBack_ = true;
    }
    QPointer<QWidget> owner_;
    bool givenBack_ = false;
};

}  // namespace

const QString QtMessages::kProgramTitle = QStringLiteral("Etiquetas");

int QtMessages::show(const QString& text, int style, const QString& title)
{
    if (beforeShow_)
        beforeShow_();
    // Right after another box has closed no window is active yet: the box belongs to the one
    // that box gave the keyboard back to.
    QPointer<QWidget> owner = keyboardWindow();
    if (!owner)
        owner = parent_;
    Box box(owner);
    box.setWindowTitle(title.isEmpty() ? kProgramTitle : title);
    box.setText(text);
    switch (mb::iconOf(style)) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Choice> choices;
    switch (mb::buttonsOf(style)) {
    case mb::OKCancel: choices = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}}; break;
    case mb::YesNoCancel:
        choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::YesNo: choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}}; break;
    default: choices = {{QMessageBox::Ok, mb::OK}}; break;
    }
    for (const Choice& c : choices)
        box.addButton(c.button);
    box.setDefaultButton(choices.front().button);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Choice& c : choices)
        if (c.button == chosen)
            return c.answer;
    // Closed by its frame: the cancel answer where there is one, else the only one.
    return mb::buttonsOf(style) == mb::YesNo ? mb::No : choices.back().answer;
}
