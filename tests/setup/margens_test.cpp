// The three margin dialogs of the running labels: what they show and save, and the calibration
// command and the print command opening and closing them in their windows; the parameters dialog
// in its window.
#include "labels/product/cmd_printacessorio.h"
#include "platform/qtprinter.h"
#include "setup/frmmargenscxzpl45.h"
#include "setup/frmmargensocultazpl2.h"
#include "setup/frmmargenspackzpl.h"
#include "tests/doubles/scriptedfolderpicker.h"
#include "tests/setup/margens_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>
#include <functional>
#include <memory>

namespace {

// One entry per running margin dialog. The tests below loop over all three and treat them alike
// through the MarginDialog interface. The same standards list is what the loading test expects in
// an empty box and what the saving test expects written for a blank one.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<MarginDialog>(Program&)> make;
    const char* caption;
    // Each key is read from and written to the MargemOcultaZebra section; the first test writes
    // that header above them.
    QStringList keys;       // in box order
    QStringList standards;  // what an empty box shows and saves
};

// The pack dialog has two boxes and the other two dialogs have three, so loops run to keys.size()
// rather than a fixed count.
const Kind kKinds[] = {
    {"FrmMargensCxZPL45", [](Program& p) { return std::unique_ptr<MarginDialog>(new FrmMargensCxZPL45(p)); },
     "Calibrar Margens - Etiqueta Frente de Caixa - ZPL", {"Mx4045_1", "Mx4045_2", "Mx4045"}, {"0", "40", "3"}},
    {"FrmMargensOcultaZPL2", [](Program& p) { return std::unique_ptr<MarginDialog>(new FrmMargensOcultaZPL2(p)); },
     "Calibrar Margens - Etiqueta Oculta - ZPL - 2 Colunas", {"Margem_oculta1", "Margem_oculta11", "Margem_oculta2"},
     {"3", "45", "3"}},
    {"FrmMargensPackZPL", [](Program& p) { return std::unique_ptr<MarginDialog>(new FrmMargensPackZPL(p)); },
     "Calibrar Margens - Etiqueta Corrugada - ZPL", {"PackX", "PackY"}, {"3", "3"}},
};

// Crosses every dialog with every case, so fifteen runs in all, each traced by dialog and case
// name.
TEST(MargensTest, EachDialogShowsItsKeysOrItsStandards)
{
    struct Case {
        const char* name;
        // Returns the settings line written for one key. Each case writes one line per key in box
        // order, so "keys missing" writes Outra=1 once for each key.
        std::function<QString(const QString& key)> line;  // the key's line; null: no settings file
        // Gives the text expected in box i after Form_Load.
        std::function<QString(const Kind&, int box)> shown;
    };
    // Stored values show as written. Quotes are stripped but the blanks inside them stay. An empty
    // value, an absent key and an absent file all show the dialog's standard.
    const Case cases[] = {
        {"stored values as stored", [](const QString& k) { return k + QStringLiteral("=2,2\r\n"); },
         [](const Kind&, int) { return QStringLiteral("2,2"); }},
        {"quoted values keep their blanks", [](const QString& k) { return k + QStringLiteral("=\" 1,5 \"\r\n"); },
         [](const Kind&, int) { return QStringLiteral(" 1,5 "); }},
        {"keys present but empty", [](const QString& k) { return k + QStringLiteral("=\r\n"); },
         [](const Kind& k, int i) { return k.standards[i]; }},
        {"keys missing", [](const QString&) { return QStringLiteral("Outra=1\r\n"); },
         [](const Kind& k, int i) { return k.standards[i]; }},
        {"no settings file", nullptr, [](const Kind& k, int i) { return k.standards[i]; }},
    };
    for (const Kind& kind : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            TestWorkstation tw;
            // A null line function means no settings file is written, which is what the "no
            // settings file" case needs.
            if (c.line) {
                // CRLF line ends, as in the other settings files these tests write.
                QString text = QStringLiteral("[MargemOcultaZebra]\r\n");
                for (const QString& key : kind.keys)
                    text += c.line(key);
                tw.write(QStringLiteral("Pendrova.ini"), text);
            }
            auto d = kind.make(tw.program);
            // The caption is checked before Form_Load, so it comes from the layout fixed at
            // construction and not from loading.
            EXPECT_EQ(d->layout().caption, QString::fromUtf8(kind.caption));
            d->Form_Load();
            QStringList want;
            for (int i = 0; i < kind.keys.size(); ++i)
                want << c.shown(kind, i);
            EXPECT_EQ(boxTexts(*d), want);
        }
}

// The first box keeps its surrounding blanks when saved, while a box of blanks alone counts as
// blank and is saved as its standard.
TEST(MargensTest, SavingWritesEveryKeyAndABlankBoxAsItsStandard)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TestWorkstation tw;
        auto d = kind.make(tw.program);
        d->Form_Load();
        // boxes() is assigned through, so the model's box texts are what cmd_gravar_Click reads;
        // no widget is involved.
        d->boxes().front().box.text = QStringLiteral(" 2,5 ");
        for (size_t i = 1; i < d->boxes().size(); ++i)
            d->boxes()[i].box.text = QStringLiteral("  ");
        // Saving also closes the dialog, which the isOpen check that follows confirms.
        d->cmd_gravar_Click();
        EXPECT_FALSE(d->isOpen());
        // The box is saved as typed, blanks around it included.
        EXPECT_EQ(margin(tw, kind.keys[0]), QStringLiteral(" 2,5 "));
        // Starts at 1 because box 0 held the typed value checked above.
        for (int i = 1; i < kind.keys.size(); ++i)
            EXPECT_EQ(margin(tw, kind.keys[i]), kind.standards[i]) << kind.keys[i].toStdString();
    }
}

// Which dialog opens depends on cmbtipo and on whether a reference is chosen. Corrugado reads
// cmb_referencia1 while the other types read cmb_referencia.
TEST_F(Janelas, TheCalibrationCommandOpensTheDialogOfTheLabelType)
{
    struct Case {
        QString tipo;
        QString referencia, referencia1;
        // An empty string here means no margin dialog may be open after the command.
        QString opens;  // empty: none
        QStringList messages;
    };
    const QString ref = QStringLiteral("4501237 | TENIS | PRETO");
    const QString semPedido = QStringLiteral("Selecione um Pedido para realizar a Calibragem...");
    // A reference of blanks alone counts as none and brings the message. Acessorio opens the same
    // dialog as Oculta. A tipo outside the known ones opens nothing and shows no message.
    const Case cases[] = {
        {kFrente, QStringLiteral("  "), QString(), QString(), {semPedido}},
        {kCorrugado, QString(), QString(), QString(), {semPedido}},
        {kFrente, ref, QString(), SetupDialogs::kCaixa, {}},
        {kOculta, ref, QString(), SetupDialogs::kOculta, {}},
        {kAcessorio, ref, QString(), SetupDialogs::kOculta, {}},
        {kCorrugado, QString(), ref, SetupDialogs::kPack, {}},
        {QStringLiteral("Frente de Caixa100x40"), ref, QString(), QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo.toStdString() + " / " + c.referencia.toStdString() + " / " + c.referencia1.toStdString());
        // The fixture's workstation and dialogs outlive each case, so messages are cleared and
        // every dialog is closed at the end of a case.
        tw.messages.clear();
        f.cmbtipo.text = c.tipo;
        f.cmb_referencia.text = c.referencia;
        f.cmb_referencia1.text = c.referencia1;
        cmd_calibra_Click(p, dialogs);
        // Checks each of the three names, so a wrong extra window fails as well as a missing one.
        // Any open view must be shown and not modal.
        for (const QString& name : {SetupDialogs::kCaixa, SetupDialogs::kOculta, SetupDialogs::kPack}) {
            MarginDialogView* view = dialogs.margin(name);
            EXPECT_EQ(view != nullptr, name == c.opens) << name.toStdString();
            if (view) {
                EXPECT_TRUE(view->isVisible());
                EXPECT_FALSE(view->isModal());
            }
        }
        EXPECT_EQ(tw.messages.texts(), c.messages);
        for (const QString& name : {SetupDialogs::kCaixa, SetupDialogs::kOculta, SetupDialogs::kPack}) {
            // The QPointer is taken before closing, so the check follows the view object itself.
            // It is null from the start for a dialog that was never opened.
            const QPointer<MarginDialogView> view = dialogs.margin(name);
            dialogs.closeMargin(name);
            EXPECT_TRUE(deleted(view)) << name.toStdString();
        }
    }
}

// One window serves both the accessory and the hidden label types. A second calibration command
// reuses it without calling Form_Load again, so typed text survives until saved.
TEST_F(Janelas, HiddenAndAccessoryShareOneDialogThatIsNotReloadedWhileOpen)
{
    accessoryOrder();
    cmd_calibra_Click(p, dialogs);
    QPointer<MarginDialogView> first = dialogs.margin(SetupDialogs::kOculta);
    ASSERT_TRUE(first);
    EXPECT_EQ(edit(first, "txtmargem1")->text(), QStringLiteral("0"));  // the first-start file's value
    QLineEdit* box = edit(first, "txtmargem1");
    box->clear();
    // keyClicks types key by key through the box's filter. The point becomes a comma and the
    // letter is dropped, giving "1,5".
    QTest::keyClicks(box, QStringLiteral("1.5x"));
    EXPECT_EQ(box->text(), QStringLiteral("1,5"));

    f.cmbtipo.text = kOculta;
    cmd_calibra_Click(p, dialogs);
    // The same object comes back, not a new window for the hidden type.
    EXPECT_EQ(dialogs.margin(SetupDialogs::kOculta), first.data());
    EXPECT_EQ(edit(first, "txtmargem1")->text(), QStringLiteral("1,5"));

    // Saving through the button deletes the window. The next command then builds a new one that
    // loads "1,5" back from the file.
    first->findChild<QPushButton*>(QStringLiteral("cmd_gravar"))->click();
    EXPECT_TRUE(deleted(first));
    EXPECT_EQ(margin(tw, QStringLiteral("Margem_oculta1")), QStringLiteral("1,5"));
    cmd_calibra_Click(p, dialogs);
    EXPECT_EQ(edit(dialogs.margin(SetupDialogs::kOculta), "txtmargem1")->text(), QStringLiteral("1,5"));
}

// Every caption a dialog shows can be read whole in its place: laid out as the label lays it out,
// no line is wider than the label and the letters of every line lie inside it.
TEST_F(Janelas, TheDialogsShowEveryCaptionWhole)
{
    installFontSubstitutes();  // as the program does at start
    boxFrontOrder(kFrente, {{"1", "38", "789123456780", "4501237038"}});
    // Corrugado reads cmb_referencia1, so copying the reference lets all three dialogs open here.
    f.cmb_referencia1.text = f.cmb_referencia.text;
    // The three dialogs are separate windows, so opening one leaves the others open for the check
    // below.
    for (const QString& tipo : {kFrente, kOculta, kCorrugado}) {
        f.cmbtipo.text = tipo;
        cmd_calibra_Click(p, dialogs);
    }
    cmd_parametro_Click(dialogs);
    ASSERT_TRUE(settled());  // laid out
    const QWidget* views[] = {dialogs.margin(SetupDialogs::kCaixa), dialogs.margin(SetupDialogs::kOculta),
                              dialogs.margin(SetupDialogs::kPack), dialogs.parametros()};
    for (const QWidget* view : views) {
        ASSERT_TRUE(view);
        // Only labels visible within their dialog and holding text are measured.
        for (const QLabel* label : view->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(view) || label->text().isEmpty())
                continue;
            SCOPED_TRACE(view->objectName().toStdString() + " " + label->objectName().toStdString());
            const QFontMetrics metrics = label->fontMetrics();
            const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            // The 10000 height leaves the text room, so the rectangle shows the width and height
            // the text needs at the label's width. Without word wrap the text stays on one line
            // and may come out wider than the label.
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000), flags, label->text());
            // Counts the laid-out lines, never fewer than one. For example, a needed height of 32
            // with a line spacing of 16 gives 2 lines.
            const int lines = std::max(1, qRound(double(needed.height()) / metrics.lineSpacing()));
            EXPECT_LE(needed.width(), label->width());
            // The last line's ascent must end inside the label: with spacing 16, ascent 12 and 2
            // lines, the label needs a height of at least 28.
            EXPECT_LE((lines - 1) * metrics.lineSpacing() + metrics.ascent(), label->height());
        }
    }
}

// A print run closes the open margin dialog without saving it. The file keeps its bytes, and a
// reopened dialog shows the stored 40 rather than the typed 44.
TEST_F(Janelas, APrintRunClosesAnOpenMarginDialogAndWhatWasTypedIsLost)
{
    boxFrontOrder(kFrente, {{"1", "38", "789123456780", "4501237038"}});
    cmd_calibra_Click(p, dialogs);
    QPointer<MarginDialogView> view = dialogs.margin(SetupDialogs::kCaixa);
    ASSERT_TRUE(view);
    edit(view, "txtmargem2")->setText(QStringLiteral("44"));
    const QByteArray before = settingsFile();

    // The print command gets the closer so it can shut margin dialogs itself.
    cmd_printacessorio_Click(p, dialogs.closer());
    EXPECT_EQ(dialogs.margin(SetupDialogs::kCaixa), nullptr);
    EXPECT_TRUE(deleted(view));
    EXPECT_EQ(settingsFile(), before);
    // The closed dialog does not stop the printing.
    EXPECT_FALSE(printed().empty());  // the run itself went on

    cmd_calibra_Click(p, dialogs);
    EXPECT_EQ(edit(dialogs.margin(SetupDialogs::kCaixa), "txtmargem2")->text(), QStringLiteral("40"));
}

// closer() yields a function that closes one window by name. The margin names close their dialogs,
// an unknown name does nothing and the parameters window stays open.
TEST_F(Janelas, TheUnloadHookClosesEveryMarginDialogButNotTheParameters)
{
    boxFrontOrder(kFrente, {{"1", "38", "789123456780", "4501237038"}});
    f.cmb_referencia1.text = f.cmb_referencia.text;
    for (const QString& tipo : {kFrente, kOculta, kCorrugado}) {
        f.cmbtipo.text = tipo;
        cmd_calibra_Click(p, dialogs);
    }
    cmd_parametro_Click(dialogs);
    const auto close = dialogs.closer();
    // Closes in an order different from the opening order, each name twice.
    for (const QString& name : {SetupDialogs::kOculta, SetupDialogs::kCaixa, SetupDialogs::kPack}) {
        ASSERT_NE(dialogs.margin(name), nullptr) << name.toStdString();
        close(p, name);
        close(p, name);  // a dialog no longer open is left alone
        EXPECT_EQ(dialogs.margin(name), nullptr) << name.toStdString();
    }
    close(p, QStringLiteral("FrmOutro"));
    EXPECT_NE(dialogs.parametros(), nullptr);
}

// A blank box stops the test print with a message and takes the focus. Once filled, the same
// button prints and stores the margin, and the window stays open.
TEST_F(Janelas, TheTestButtonPrintsAndABlankBoxGetsTheFocus)
{
    boxFrontOrder(kFrente, {{"1", "38", "789123456780", "4501237038"}});
    cmd_calibra_Click(p, dialogs);
    MarginDialogView* view = dialogs.margin(SetupDialogs::kCaixa);
    ASSERT_TRUE(view);
    // The box here is scripted: who owns it and who has the keyboard after it is told with the
    // real boxes (tests/app/window_messages_test.cpp, tests/x11).
    edit(view, "txtmargem2")->clear();
    auto* teste = view->findChild<QPushButton*>(QStringLiteral("cmd_teste"));
    teste->click();
    EXPECT_EQ(tw.messages.texts(), QStringList{QStringLiteral("Informe a Margem...")});
    EXPECT_EQ(view->focusWidget(), edit(view, "txtmargem2"));
    EXPECT_TRUE(nothingPrinted());

    // The comma decimal is read as 38.5, the value stored in margem_caixa_col2.
    edit(view, "txtmargem2")->setText(QStringLiteral("38,5"));
    teste->click();
    EXPECT_EQ(barcodes().size(), 2u);
    EXPECT_FLOAT_EQ(g.margem_caixa_col2, 38.5f);
    EXPECT_TRUE(view->isVisible());
}

// The parameters window exists only once. While it is open a second command returns it without
// reading the file. After cmd_sair deletes it, the next command reads the file again.
TEST_F(Janelas, TheParametersDialogIsOneWindowReadOnceAndReadAgainWhenReopened)
{
    // Porta=Serial decides which panel shows in Frame3: FrameSerial is shown and FrameParalela is
    // hidden.
    tw.write(QStringLiteral("Pendrova.ini"), QStringLiteral("[Impressora]\r\nPath=%1\r\nPorta=Serial\r\n").arg(tw.folder()));
    cmd_parametro_Click(dialogs);
    QPointer<FrmParametroImpressoraView> view = dialogs.parametros();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isModal());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Parâmetro de Impressão"));
    // An unowned tool window, not a child of the main window.
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(view->windowType(), Qt::Tool);
    auto* path = view->findChild<QLineEdit*>(QStringLiteral("TXTPATH"));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->text(), tw.folder());
    EXPECT_TRUE(path->isReadOnly());
    // Every control has its widget, the hidden panels' too.
    view->model().forEachControl([&](auto& c) {
        QWidget* w = view->findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr) << c.name.toStdString();
        EXPECT_EQ(w->isVisibleTo(w->parentWidget()), c.visible) << c.name.toStdString();
    });
    QWidget* port = view->findChild<QWidget*>(QStringLiteral("Frame3"));
    EXPECT_FALSE(port->isVisible());
    EXPECT_GE(port->x(), view->width());  // beyond the window's edge
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("FrameSerial"))->isVisibleTo(port));
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("FrameParalela"))->isVisibleTo(port));

    // The rewritten file differs in path and drops Porta. The open window must not pick up either
    // change.
    tw.write(QStringLiteral("Pendrova.ini"), QStringLiteral("[Impressora]\r\nPath=%1\r\n").arg(tw.path("tmp")));
    cmd_parametro_Click(dialogs);
    EXPECT_EQ(dialogs.parametros(), view.data());
    EXPECT_EQ(path->text(), tw.folder());

    view->findChild<QPushButton*>(QStringLiteral("cmd_sair"))->click();
    EXPECT_TRUE(deleted(view));
    cmd_parametro_Click(dialogs);
    ASSERT_TRUE(dialogs.parametros());
    EXPECT_EQ(dialogs.parametros()->findChild<QLineEdit*>(QStringLiteral("TXTPATH"))->text(), tw.path("tmp"));
}

// The parameters window counts as a window of its own for the event loop. Closing the main window
// therefore leaves the loop running until the dialog is closed last.
TEST_F(Janelas, WhileTheParametersDialogIsOpenClosingTheMainWindowDoesNotEndTheProgram)
{
    QWidget main;  // stands for the main window
    main.show();
    cmd_parametro_Click(dialogs);
    QPointer<FrmParametroImpressoraView> view = dialogs.parametros();
    ASSERT_TRUE(view);
    bool runningAfterMain = false;
    // Queued timers run only once exec starts. They close the main window, and then, 100 ms later,
    // note that the loop is still running and close the dialog.
    QTimer::singleShot(0, &main, [&] {
        main.close();
        // The view is the context object, so the lambda does not run if the view is gone by then,
        // and runningAfterMain stays false.
        QTimer::singleShot(100, view, [&] {
            runningAfterMain = true;
            view->close();
        });
    });
    // Only a program that never ends is ended by the guard.
    bool guardEnded = false;
    // Quits the loop after 30 s if closing the last window never ends it. guardEnded then tells
    // the two endings apart.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [&] {
        guardEnded = true;
        QCoreApplication::quit();
    });
    guard.start(30000);
    qApp->exec();  // ends when the last window is closed
    EXPECT_TRUE(runningAfterMain);
    EXPECT_FALSE(guardEnded) << "closing the dialog last ends the program";
}

// Cancelling the folder picker keeps the path read from the file. Saving deletes the window and
// copies path and Java into the main window's labels. An empty Java entry shows the workstation
// folder.
TEST_F(Janelas, SavingTheParametersClosesTheWindowAndSetsTheMainWindow)
{
    // The folder is created so the path in the file names a folder that exists.
    QDir().mkpath(tw.path(QStringLiteral("pedidos")));
    tw.write(QStringLiteral("Pendrova.ini"),
             QStringLiteral("[Impressora]\r\nPath=%1\r\nJava=\r\n").arg(tw.path(QStringLiteral("pedidos"))));
    ScriptedFolderPicker picker;
    tw.ws.folderPicker = &picker;
    cmd_parametro_Click(dialogs);
    QPointer<FrmParametroImpressoraView> view = dialogs.parametros();
    ASSERT_TRUE(view);
    // The next pick answers as cancelled, so TXTPATH must still hold the file's path.
    picker.cancelNext();
    view->findChild<QPushButton*>(QStringLiteral("CMD_GETPATH"))->click();
    EXPECT_EQ(view->findChild<QLineEdit*>(QStringLiteral("TXTPATH"))->text(), tw.path(QStringLiteral("pedidos")));
    view->findChild<QPushButton*>(QStringLiteral("cmd_grava"))->click();
    EXPECT_TRUE(deleted(view));
    EXPECT_EQ(f.lblpath.caption, tw.path(QStringLiteral("pedidos")));
    EXPECT_EQ(f.lbljava.caption, tw.folder());
    // The picker was shown once and was given a nonzero owner.
    EXPECT_EQ(picker.owners().size(), 1u);
    EXPECT_NE(picker.owners().front(), 0u);
}

}  // namespace
