// The printer-parameters dialog: what it shows from the settings file, what its save writes and
// sets in the main window, and the folder buttons.
#include "settings/settings.h"
#include "setup/frmparametroimpressora.h"
#include "tests/common/smalldisk.h"
#include "tests/common/testworkstation.h"
#include "tests/doubles/scriptedfolderpicker.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

#ifdef Q_OS_WIN
// Name of the runtime file the save looks for inside the Java folder. The fixture writes it into
// jre and leaves vazia without it, which is what separates an accepted Java folder from a refused
// one.
const QString kJavaFile = QStringLiteral("java.exe");
#else
const QString kJavaFile = QStringLiteral("java");
#endif

// Message texts compared verbatim with what the dialog shows. The first appears when the Java box
// is blank on save, the second when the orders box is blank on save, and the third when the orders
// browser returns a place that does not exist.
const QString kJavaBlank = QStringLiteral("O Local do Arquivo Java.exe não foi informado...");
const QString kPathInvalid = QStringLiteral("O Local Padrão de busca do Arquivo é Inválido...");
const QString kChoiceInvalid = QStringLiteral("O Local Selecionado é Inválido...");

// Keys a valid save must write under Impressora. The check only looks for each name followed by
// '=' in the raw file bytes, so it proves presence, not values.
const char* const kElevenKeys[] = {"Linguagem",           "Porta", "PortaSerial", "ConfiguracaoPortaSerial",
                                   "PortaParalela",       "PortaParalelaUSB",     "NomeCompartilhamento",
                                   "Path",                "Java",  "TipoOculta",  "TipoFrenteCaixa"};

// A program folder with an orders folder "pedidos", a Java folder "jre" holding the runtime and a
// folder "vazia" without it, and the dialog over it.
struct ParametroTest : ::testing::Test {
    // Holds the program folder, its settings file, the main window's labels in tw.form and the
    // recorded messages. It is declared before dlg because members are built in declaration order
    // and dlg needs tw.program.
    TestWorkstation tw;
    // Scripted folder browser: answerNext or cancelNext sets the reply to the next browse, and
    // titles() and starts() record what each browse asked for.
    ScriptedFolderPicker picker;
    FrmParametroImpressora dlg{tw.program};

    ParametroTest()
    {
        // The folder buttons ask the workstation for its browser, so the scripted one has to be
        // installed before any click.
        tw.ws.folderPicker = &picker;
        // pedidos is the valid orders folder; vazia is a Java folder that exists but lacks the
        // runtime.
        QDir().mkpath(tw.path(QStringLiteral("pedidos")));
        QDir().mkpath(tw.path(QStringLiteral("vazia")));
        // Writing the file creates jre as well; only the file's presence matters, not its
        // contents.
        tw.write(QStringLiteral("jre/") + kJavaFile, QStringLiteral("#!/bin/sh\n"));
    }
    QString pedidos() const { return tw.path(QStringLiteral("pedidos")); }
    QString jre() const { return tw.path(QStringLiteral("jre")); }

    // Replaces the whole settings file with one Impressora section holding the given
    // CRLF-terminated lines, so any key left out is absent and the dialog falls back to its own
    // choice for it.
    void settings(const QString& impressora) const
    {
        tw.write(QStringLiteral("Pendrova.ini"), QStringLiteral("[Impressora]\r\n") + impressora);
    }
    // Loads the dialog and activates it once. Settings are read only on the first activation, so
    // later Activate calls do not refresh the boxes.
    void open()
    {
        dlg.Form_Load();
        dlg.Form_Activate();
    }
    // Reads one key back from the Impressora section of the file on disk, so it sees only what a
    // save actually wrote.
    QString saved(const char* key) const { return readSetting(tw.ws, "Impressora", key); }
    // Looks a main-window control up by name and treats it as a Label. Every name passed here must
    // name a Label, since the cast is not checked.
    QString holder(const char* name) { return static_cast<Label*>(tw.form.find(QString::fromLatin1(name)))->caption; }
};

// Every row opens the dialog on its settings, saves unchanged and looks at what was written.
TEST_F(ParametroTest, SavingUnchangedWritesWhatTheLoadRulesChose)
{
    // One row holds the settings lines to start from, the keys expected in the file after saving,
    // the main-window labels expected afterwards and the exact messages in order. A key or label
    // not listed is not checked.
    struct Case {
        const char* name;
        QString lines;  // "Impressora" lines; empty: the file a first start writes
        std::map<std::string, QString> written;
        std::map<std::string, QString> holders;
        QStringList messages;
    };
    // Both folders exist and jre holds the runtime, so rows built on this line raise no folder
    // message and only their extra key changes the outcome.
    const QString valid = QStringLiteral("Path=%1\r\nJava=%2\r\n").arg(pedidos(), jre());
    // The program folder replaces an orders folder that is missing, and it is what the Java label
    // shows when the Java box is blank.
    const QString folder = tw.folder();
    // Worked rows: Porta=paralela differs from Paralela only in letter case and ends as USB, like
    // a missing Porta. TipoOculta=5 matches no option, so the design-time one stays and 2 is
    // written, while 8 is kept. Linguagem=ppla stays ZPL because only exact PPLA selects it.
    // PortaSerial=COM4 is not found in the list, which keeps Com1.
    const Case cases[] = {
        {"first-start file: lists stay on their first item, Java blank",
         QString(),
         {{"Linguagem", "ZPL"},
          {"Porta", "Paralela"},
          {"PortaSerial", "Com1"},
          {"ConfiguracaoPortaSerial", "9800,N,8,1"},
          {"PortaParalela", "Lpt1"},
          {"PortaParalelaUSB", "Lpt1"},
          {"NomeCompartilhamento", "Zebra"},
          {"Path", folder},
          {"Java", ""},
          {"TipoOculta", "3"},
          {"TipoFrenteCaixa", "40_45_2"}},
         {{"lbljava", folder}, {"lblpath", folder}, {"LBLPORTAPARELELA", "Lpt1"}, {"lblporta", "PARALELA"}},
         {kJavaBlank}},
        {"port kind in other letter case is USB", valid + "Porta=paralela\r\n",
         {{"Porta", "USB"}}, {{"lblporta", "USB"}}, {}},
        {"no port kind is USB", valid, {{"Porta", "USB"}}, {{"lblporta", "USB"}}, {}},
        {"serial port", valid + "Porta=Serial\r\n", {{"Porta", "Serial"}}, {{"lblporta", "SERIAL"}}, {}},
        {"unknown hidden stock keeps the design one", valid + "TipoOculta=5\r\n",
         {{"TipoOculta", "2"}}, {{"lbloculta", "2"}}, {}},
        {"hidden stock 8", valid + "TipoOculta=8\r\n", {{"TipoOculta", "8"}}, {{"lbloculta", "8"}}, {}},
        {"language in lower case is ZPL", valid + "Linguagem=ppla\r\n",
         {{"Linguagem", "ZPL"}}, {{"lbllinguagem", "ZPL"}}, {}},
        {"language PPLA", valid + "Linguagem=PPLA\r\n", {{"Linguagem", "PPLA"}}, {{"lbllinguagem", "PPLA"}}, {}},
        {"box-front stock 45_40_2", valid + "TipoFrenteCaixa=45_40_2\r\n",
         {{"TipoFrenteCaixa", "45_40_2"}}, {{"frentecaixa", "45_40_2"}}, {}},
        {"list items found exactly",
         valid + "PortaSerial=Com4\r\nPortaParalela=Lpt3\r\nPortaParalelaUSB=Lpt5\r\n",
         {{"PortaSerial", "Com4"}, {"PortaParalela", "Lpt3"}, {"PortaParalelaUSB", "Lpt5"}},
         {{"LBLPORTAPARELELA", "Lpt3"}}, {}},
        {"list items in other letter case are not found", valid + "PortaSerial=COM4\r\nPortaParalela=lpt3\r\n",
         {{"PortaSerial", "Com1"}, {"PortaParalela", "Lpt1"}}, {}, {}},
        {"share name and serial settings as stored",
         valid + "NomeCompartilhamento=ZebraLoja\r\nConfiguracaoPortaSerial=19200,E,7,2\r\n",
         {{"NomeCompartilhamento", "ZebraLoja"}, {"ConfiguracaoPortaSerial", "19200,E,7,2"}},
         {{"lblcompartilhamento", "ZebraLoja"}}, {}},
        {"blank Java folder: told, saved empty, program folder in the window",
         QStringLiteral("Path=%1\r\nJava=\r\n").arg(pedidos()), {{"Java", ""}, {"Path", pedidos()}},
         {{"lbljava", folder}, {"lblpath", pedidos()}}, {kJavaBlank}},
        {"orders folder gone: the program folder, without a message",
         QStringLiteral("Path=%1\r\nJava=%2\r\n").arg(tw.path(QStringLiteral("sumiu")), jre()),
         {{"Path", folder}, {"Java", jre()}}, {{"lblpath", folder}, {"lbljava", jre()}}, {}},
        {"blank orders folder: told, saved empty, program folder in the window",
         QStringLiteral("Path=\r\nJava=%1\r\n").arg(jre()), {{"Path", ""}}, {{"lblpath", folder}}, {kPathInvalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row in this fixture's folder, so the folders above exist.
        QFile::remove(tw.path(QStringLiteral("Pendrova.ini")));
        // An empty lines value means the file a first start writes, produced by gera_ini_base,
        // rather than an empty Impressora section.
        if (c.lines.isEmpty())
            gera_ini_base(tw.ws);
        else
            settings(c.lines);
        // Messages from the previous row would otherwise be counted against this one.
        tw.messages.clear();
        // A new dialog for each row, since settings are read only at a dialog's first activation
        // and the fixture's dlg would keep the first row's values.
        FrmParametroImpressora d(tw.program);
        d.Form_Load();
        d.Form_Activate();
        // Saves without touching any control, so what is written is exactly what loading chose.
        d.cmd_grava_Click();
        // Blank-folder messages do not stop the save: rows that expect a message still expect the
        // dialog closed and the keys written.
        EXPECT_FALSE(d.isOpen());
        for (const auto& [key, value] : c.written)
            EXPECT_EQ(saved(key.c_str()), value) << key;
        // The labels may differ from the file: lblporta shows PARALELA or SERIAL in upper case,
        // while the file keeps Paralela or Serial.
        for (const auto& [name, value] : c.holders)
            EXPECT_EQ(holder(name.c_str()), value) << name;
        EXPECT_EQ(tw.messages.texts(), c.messages);
    }
}

TEST_F(ParametroTest, LoadShowsTheStoredValuesAndOnePortPanel)
{
    // Porta=Serial must leave exactly one port option set and only its panel visible, and Com7
    // must be found in the serial list.
    settings(QStringLiteral("Path=%1\r\nJava=%2\r\nPorta=Serial\r\nPortaSerial=Com7\r\nTipoOculta=7\r\n")
                 .arg(pedidos(), jre()));
    open();
    EXPECT_EQ(dlg.TXTPATH.text, pedidos());
    EXPECT_EQ(dlg.TXTPATH.toolTipText, pedidos());
    EXPECT_EQ(dlg.txtjava.text, jre());
    EXPECT_TRUE(dlg.optSerial.value);
    EXPECT_FALSE(dlg.optParalela.value || dlg.optUsb.value);
    EXPECT_TRUE(dlg.FrameSerial.visible);
    EXPECT_FALSE(dlg.FrameParalela.visible || dlg.FrameUSB.visible);
    EXPECT_EQ(dlg.cmbserial.text, QStringLiteral("Com7"));
    EXPECT_TRUE(dlg.optoculta2.value);
    EXPECT_FALSE(dlg.optoculta4.value);
    // Hidden panels stay hidden whatever they hold.
    EXPECT_FALSE(dlg.Frame2.visible || dlg.Frame3.visible || dlg.Frame4.visible || dlg.Frame5.visible);
}

TEST_F(ParametroTest, SettingsAreReadOnlyAtTheFirstActivation)
{
    settings(QStringLiteral("Path=%1\r\n").arg(pedidos()));
    open();
    // The file now names another folder. The second Activate must not read it, so the box keeps
    // pedidos.
    settings(QStringLiteral("Path=%1\r\n").arg(jre()));
    dlg.Form_Activate();
    EXPECT_EQ(dlg.TXTPATH.text, pedidos());
}

TEST_F(ParametroTest, WithoutASettingsFileTheDesignStateIsSaved)
{
    // With no settings file at all, the controls keep their design values, including the serial
    // configuration 9800,N,8,1 and both folder boxes blank.
    open();
    EXPECT_TRUE(dlg.optzpl.value && dlg.optParalela.value && dlg.optoculta4.value && dlg.optfrentecaixa1.value);
    EXPECT_EQ(dlg.txtserialconfiguracao.text, QStringLiteral("9800,N,8,1"));
    EXPECT_TRUE(dlg.TXTPATH.text.isEmpty() && dlg.txtjava.text.isEmpty());
    // Both boxes blank gives two messages, the orders one before the Java one, and the save still
    // writes the design values.
    dlg.cmd_grava_Click();
    EXPECT_EQ(tw.messages.texts(), (QStringList{kPathInvalid, kJavaBlank}));
    EXPECT_EQ(saved("TipoOculta"), QStringLiteral("2"));
    EXPECT_EQ(saved("PortaParalela"), QStringLiteral("Lpt1"));
    EXPECT_EQ(saved("ConfiguracaoPortaSerial"), QStringLiteral("9800,N,8,1"));
}

TEST_F(ParametroTest, AJavaFolderWithoutTheRuntimeSavesNothing)
{
    // The orders folder sumiu does not exist and the Java folder vazia lacks the runtime, so both
    // checks have something to act on.
    const QString before = QStringLiteral("Path=%1\r\nJava=%2\r\nTipoOculta=3\r\n").arg(tw.path(QStringLiteral("sumiu")),
                                                                                          tw.path(QStringLiteral("vazia")));
    settings(before);
    // A successful save removes this batch file; it must survive the refused one.
    tw.write(QStringLiteral("IMPRIMIR.BAT"), QStringLiteral("type epltemp.prn > LPT1\r\n"));
    // Preset labels reveal any change the refused save makes to the main window.
    tw.form.lbljava.caption = QStringLiteral("anterior");
    tw.form.lblpath.caption = QStringLiteral("anterior");
    // Snapshot of the file bytes, compared after the save to prove nothing was rewritten.
    const QByteArray file = tw.readBytes(QStringLiteral("Pendrova.ini"));
    open();
    dlg.cmd_grava_Click();

    // Only the Java message is shown: the missing orders folder is replaced by the program folder
    // without one.
    ASSERT_EQ(tw.messages.shown().size(), 1u);
    EXPECT_EQ(tw.messages.shown()[0].text,
              QStringLiteral("A pasta ") + tw.path(QStringLiteral("vazia")) + QStringLiteral(", não foi localizado o arquivo Java.exe"));
    EXPECT_EQ(tw.messages.shown()[0].style, mb::OKOnly | mb::Critical);
    EXPECT_TRUE(dlg.isOpen());
    // The refused Java folder is cleared from the box while the dialog stays open for another
    // choice.
    EXPECT_TRUE(dlg.txtjava.text.isEmpty());
    EXPECT_EQ(dlg.TXTPATH.text, tw.folder());  // the first check ran before the Java one
    EXPECT_EQ(tw.readBytes(QStringLiteral("Pendrova.ini")), file);
    EXPECT_EQ(tw.form.lbljava.caption, QStringLiteral("anterior"));
    EXPECT_EQ(tw.form.lblpath.caption, QStringLiteral("anterior"));
    EXPECT_TRUE(tw.exists(QStringLiteral("IMPRIMIR.BAT")));
}

TEST_F(ParametroTest, AValidSaveWritesElevenKeysSetsTheHoldersAndDropsTheBatchFile)
{
    // Porta is absent, so the save writes USB, as the lblporta expectation below shows.
    settings(QStringLiteral("Path=%1\r\nJava=%2\r\nNomeCompartilhamento=Zebra\r\n").arg(pedidos(), jre()));
    // Lower-case name: the removal is checked on this spelling, while the refused-save test keeps
    // an upper-case one.
    tw.write(QStringLiteral("imprimir.bat"), QStringLiteral("type epltemp.prn > LPT1\r\n"));
    open();
    dlg.cmd_grava_Click();
    EXPECT_TRUE(tw.messages.shown().empty());
    for (const char* key : kElevenKeys)
        EXPECT_TRUE(tw.readBytes(QStringLiteral("Pendrova.ini")).contains(QByteArray(key) + '=')) << key;
    EXPECT_FALSE(tw.exists(QStringLiteral("imprimir.bat")));
    const std::pair<const char*, QString> holders[] = {
        {"lbllinguagem", "ZPL"}, {"lblporta", "USB"},       {"LBLPORTAPARELELA", "Lpt1"}, {"lblpath", pedidos()},
        {"lbljava", jre()},      {"lbloculta", "2"},        {"frentecaixa", "40_45_2"},   {"lblcompartilhamento", "Zebra"}};
    for (const auto& [name, value] : holders)
        EXPECT_EQ(holder(name), value) << name;
}

TEST_F(ParametroTest, LeavingWritesNothingEvenAfterAFolderWasChosen)
{
    settings(QStringLiteral("Path=%1\r\n").arg(pedidos()));
    const QByteArray file = tw.readBytes(QStringLiteral("Pendrova.ini"));
    // A preset label shows whether leaving touched the main window.
    tw.form.lblpath.caption = QStringLiteral("anterior");
    open();
    // The orders button takes any existing folder, here jre, and puts it in the box, yet that
    // choice must not reach the file.
    picker.answerNext(jre());
    dlg.CMD_GETPATH_Click();
    EXPECT_EQ(dlg.TXTPATH.text, jre());
    // Leaving discards the browsed folder: the file stays byte for byte and the label keeps its
    // preset.
    dlg.cmd_sair_Click();
    EXPECT_FALSE(dlg.isOpen());
    EXPECT_EQ(tw.readBytes(QStringLiteral("Pendrova.ini")), file);
    EXPECT_EQ(tw.form.lblpath.caption, QStringLiteral("anterior"));
}

TEST_F(ParametroTest, FolderButtons)
{
    struct Case {
        const char* name;
        bool java;        // the Java button, else the orders one
        QString answer;   // what the browser answers; empty: cancelled
        QString box;      // the box afterwards
        QStringList messages;
    };
    // Rows: an orders folder, or even a file path, is accepted as long as it exists. A missing one
    // keeps the old box and shows kChoiceInvalid. An empty answer is a cancel and changes nothing.
    const Case cases[] = {
        {"orders folder chosen", false, pedidos(), pedidos(), {}},
        {"a file counts as a place too", false, tw.path(QStringLiteral("jre/")) + kJavaFile,
         tw.path(QStringLiteral("jre/")) + kJavaFile, {}},
        {"orders folder that does not exist", false, tw.path(QStringLiteral("sumiu")), QStringLiteral("anterior"),
         {kChoiceInvalid}},
        {"orders browser cancelled", false, QString(), QStringLiteral("anterior"), {}},
        // The Java button takes any folder; the runtime is looked for on save.
        {"Java folder without the runtime", true, tw.path(QStringLiteral("vazia")), tw.path(QStringLiteral("vazia")), {}},
        {"Java browser cancelled", true, QString(), QStringLiteral("anterior"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only Form_Load, with no activation, so the box holds just the preset written below.
        FrmParametroImpressora d(tw.program);
        d.Form_Load();
        TipTextBox& box = c.java ? d.txtjava : d.TXTPATH;
        // Presetting both text and tooltip shows whether the box changed and that the browser
        // starts at the box's text.
        box.text = box.toolTipText = QStringLiteral("anterior");
        tw.messages.clear();
        picker.answerNext(c.answer);
        c.java ? d.cmdjava_Click() : d.CMD_GETPATH_Click();
        EXPECT_EQ(box.text, c.box);
        EXPECT_EQ(box.toolTipText, c.box);
        EXPECT_EQ(tw.messages.texts(), c.messages);
        // last() reads the browse made by this row, since the picker keeps every title and start
        // across rows.
        EXPECT_EQ(picker.titles().last(), c.java ? QStringLiteral("Selecione o Local do Arquivo Java.exe")
                                                 : QStringLiteral("Selecione o Local Padrão para Busca dos Arquivos"));
        EXPECT_EQ(picker.starts().last(), QStringLiteral("anterior")) << "the browser opens where the box points";
    }
}

TEST_F(ParametroTest, ACancelledBrowserKeepsTheSavedFolders)
{
    settings(QStringLiteral("Path=%1\r\nJava=%2\r\n").arg(pedidos(), jre()));
    open();
    // cancelNext answers only the next browse, so one is set before each button.
    picker.cancelNext();
    dlg.CMD_GETPATH_Click();
    picker.cancelNext();
    dlg.cmdjava_Click();
    // With both browses cancelled, the saved folders are the ones loaded and no message appears.
    dlg.cmd_grava_Click();
    EXPECT_TRUE(tw.messages.shown().empty());
    EXPECT_EQ(saved("Path"), pedidos());
    EXPECT_EQ(saved("Java"), jre());
}

TEST_F(ParametroTest, NoBrowserOnTheWorkstationIsACancel)
{
    // No browser on the workstation: the orders button must behave as a cancel, leaving the box as
    // it is and showing nothing.
    tw.ws.folderPicker = nullptr;
    open();
    dlg.TXTPATH.text = pedidos();
    dlg.CMD_GETPATH_Click();
    EXPECT_EQ(dlg.TXTPATH.text, pedidos());
    EXPECT_TRUE(tw.messages.shown().empty());
}

TEST_F(ParametroTest, ThePortPanelFollowsTheSelectedOptionWhicheverRaisedTheEvent)
{
    open();
    struct Case {
        OptionButton* selected;
        // The event to raise, held as a pointer to member so each row can pair a selection with an
        // unrelated event.
        void (FrmParametroImpressora::*event)();
        bool paralela, usb, serial;
    };
    const Case cases[] = {
        {&dlg.optUsb, &FrmParametroImpressora::optUsb_Click, false, true, false},
        {&dlg.optSerial, &FrmParametroImpressora::optParalela_LostFocus, false, false, true},
        {&dlg.optParalela, &FrmParametroImpressora::optSerial_GotFocus, true, false, false},
    };
    for (const Case& c : cases) {
        // The panel must follow the selected option even when another option's event runs. For
        // example, Serial selected with optParalela_LostFocus raised shows only the serial panel.
        dlg.select(*c.selected);
        (dlg.*c.event)();
        EXPECT_EQ(dlg.FrameParalela.visible, c.paralela) << c.selected->name.toStdString();
        EXPECT_EQ(dlg.FrameUSB.visible, c.usb) << c.selected->name.toStdString();
        EXPECT_EQ(dlg.FrameSerial.visible, c.serial) << c.selected->name.toStdString();
    }
}

}  // namespace

// A folder whose name holds a line break would put lines of its own into the settings file (a
// second "[Impressora]" with its own "Java="): the save is refused, told, and writes nothing.
TEST_F(ParametroTest, AFolderNameWithALineBreakIsRefusedAndNothingIsWritten)
{
    // The path holds line breaks and a slash, so it names a folder called jre\n[Impressora]\nJava=
    // with tmp inside it.
    const QString odd = tw.path(QStringLiteral("jre\n[Impressora]\nJava=/tmp"));
    // Placing the runtime inside makes the Java check pass, so only the line break can refuse the
    // save.
    tw.write(QStringLiteral("jre\n[Impressora]\nJava=/tmp/") + kJavaFile, QStringLiteral("#!/bin/sh\n"));
    settings(QStringLiteral("Path=%1\r\nJava=%2\r\n").arg(pedidos(), jre()));
    const QByteArray file = tw.readBytes(QStringLiteral("Pendrova.ini"));
    tw.form.lbljava.caption = QStringLiteral("anterior");
    open();
    picker.answerNext(odd);
    dlg.cmdjava_Click();
    // The Java button took the name unchanged, so the refusal comes only at save time.
    ASSERT_EQ(dlg.txtjava.text, odd);
    dlg.cmd_grava_Click();
    EXPECT_EQ(tw.messages.texts(), QStringList{QStringLiteral("Não foi possível gravar o arquivo ") +
                                               tw.path(QStringLiteral("Pendrova.ini")) +
                                               QStringLiteral(": o valor de Java contém uma quebra de linha.")});
    EXPECT_EQ(tw.readBytes(QStringLiteral("Pendrova.ini")), file);
    EXPECT_TRUE(dlg.isOpen());
    EXPECT_EQ(tw.form.lbljava.caption, QStringLiteral("anterior"));
}

// The disk fills up under the settings file: the save leaves the file byte for byte, the
// window's holders and the batch file as they were, tells why once, and keeps the dialog open.
TEST(ParametroSaveTest, AFullDiskKeepsTheFileTheWindowAndTheDialog)
{
    // A fixture of its own, since the program folder must sit on a SmallDisk that can be filled.
    TestWorkstation tw;
    // The small disk is built over the program folder and the workstation's file access, and it
    // fills only when fill() is called.
    SmallDisk disk(tw.folder(), tw.files, 64);
    ScriptedFolderPicker picker;
    tw.ws.folderPicker = &picker;
    QDir().mkpath(tw.path(QStringLiteral("pedidos")));
    tw.write(QStringLiteral("jre/") + kJavaFile, QStringLiteral("#!/bin/sh\n"));
    // The file holds other sections before and after Impressora; the byte comparison shows they
    // are not touched either.
    tw.write(QStringLiteral("Pendrova.ini"),
             QStringLiteral("[Config]\r\narquivo=1400050831\r\n[Impressora]\r\nLinguagem=ZPL\r\nPath=%1\r\nJava=%2\r\n"
                            "[MargemOcultaZebra]\r\nPackX=2,2\r\n")
                 .arg(tw.path(QStringLiteral("pedidos")), tw.path(QStringLiteral("jre"))));
    tw.write(QStringLiteral("IMPRIMIR.BAT"), QStringLiteral("type epltemp.prn > LPT1\r\n"));
    const QByteArray file = tw.readBytes(QStringLiteral("Pendrova.ini"));
    for (Label* holder : {&tw.form.lbllinguagem, &tw.form.lblpath, &tw.form.lbljava})
        holder->caption = QStringLiteral("anterior");

    FrmParametroImpressora dlg(tw.program);
    dlg.Form_Load();
    dlg.Form_Activate();
    // PPLA differs from the stored ZPL, so a save that went through would have changed the
    // lbllinguagem label.
    dlg.select(dlg.optppla);
    // Filling after the load lets the settings be read; only the write finds no space.
    disk.fill();
    dlg.cmd_grava_Click();

    EXPECT_EQ(tw.readBytes(QStringLiteral("Pendrova.ini")), file);
    ASSERT_EQ(tw.messages.shown().size(), 1u);
    EXPECT_EQ(tw.messages.shown()[0].text, QStringLiteral("Não foi possível gravar o arquivo ") +
                                               tw.path(QStringLiteral("Pendrova.ini")) +
                                               QStringLiteral(": não há espaço livre no disco."));
    EXPECT_EQ(tw.messages.shown()[0].style, mb::OKOnly | mb::Critical);
    EXPECT_TRUE(dlg.isOpen());
    for (Label* holder : {&tw.form.lbllinguagem, &tw.form.lblpath, &tw.form.lbljava})
        EXPECT_EQ(holder->caption, QStringLiteral("anterior")) << holder->name.toStdString();
    // The batch file stays as well, so no part of a successful save took place.
    EXPECT_TRUE(tw.exists(QStringLiteral("IMPRIMIR.BAT")));
}
