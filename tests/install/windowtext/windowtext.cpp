// Preloaded into a run of the installed program (LD_PRELOAD): each message box the program shows
// appends its text to the file WINDOW_TEXT_LOG names, followed by a line "--", and is answered
// with its default button as soon as it shows, as an operator pressing Enter. A test that runs
// without a screen reads so what the windows said, the later ones too.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

void QMessageBox::setText(const QString& text)
{
    using SetText = void (*)(QMessageBox*, const QString&);
    static const auto qts = reinterpret_cast<SetText>(::dlsym(RTLD_NEXT, "_ZN11QMessageBox7setTextERK7QString"));
    if (const char* log = std::getenv("WINDOW_TEXT_LOG")) {
        if (FILE* f = std::fopen(log, "a")) {
            std::fprintf(f, "%s\n--\n", text.toUtf8().constData());
            std::fclose(f);
        }
    }
    if (qts)
        qts(this, text);
    // The buttons are added after the text; the box's own event loop runs this.
    QTimer::singleShot(0, this, [this] {
        if (QPushButton* button = defaultButton())
            button->click();
    });
}
