// Start-up over the model, without widgets.
#include "app/startup.h"
#include "platform/errors.h"
#include "settings/keys.h"
#include "settings/printers.h"
#include "settings/settings.h"
#include "orders/carrega_gradeFc.h"
#include "tests/common/otheruser.h"
#include "tests/common/testworkstation.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "tests/app/qtprint.h"

#include <gtest/gtest.h>

namespace {

// Every font in kLabelFonts, so a printer given this list leaves the start-up font check with
// nothing to name.
const QStringList kAllFonts{kLabelFonts.begin(), kLabelFonts.end()};

// A JPEG of its own, in the program folder.
void writeJpeg(const TestWorkstation& t, const QString& name)
{
    // The 40 by 30 size is what TheWindowComesUpAsDesigned later finds on the loaded logo. A
    // failed ASSERT in this void helper only returns from the helper, so the calling test goes on.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(t.path(name), "JPG"));
}

// Gives each printer of the workstation every label font. With no printers the loop does nothing.
void giveFonts(TestWorkstation& t)
{
    for (int i = 0; i < t.printers.count(); ++i)
        t.printers.printer(i).setFonts(kAllFonts);
}

// Start-up found the second logo and took the first as missing.
void expectOnlyTheFirstLogoMissing(const TestWorkstation& t)
{
    // Only MervalK.jpg is named in the single message. The first logo's flag is false and its
    // picture empty, while the second logo still counts as found.
    EXPECT_EQ(t.messages.texts(),
              QStringList{QStringLiteral("O(s) arquivo(s): \n MervalK.jpg\nNão foi(ram) localizado(s)!")});
    EXPECT_FALSE(t.g.tem_logo1);
    EXPECT_TRUE(t.form.pctlogo1.picture.isNull());
    EXPECT_TRUE(t.g.tem_logo2);
}

// Read as Latin-1 so the settings file can be compared with a whole expected text, CRLF line ends
// included.
QString iniText(const TestWorkstation& t) { return QString::fromLatin1(t.readBytes(QStringLiteral("Pendrova.ini"))); }

}  // namespace

// With no settings file, start-up writes one holding only the [Impressora] and [MargemOcultaZebra]
// sections. It then fills the fields from what it just wrote, so the [Config] fields come out
// empty.
TEST(StartupTest, FirstStartInAnEmptyFolderWritesTheDefaultsAndReadsThemBack)
{
    TestWorkstation t;
    giveFonts(t);
    t.write(QStringLiteral("IMPRIMIR.BAT"), QStringLiteral("echo"));
    Form_Load(t.program);

    EXPECT_TRUE(t.exists(QStringLiteral("Pendrova.ini")));
    // Start-up deletes an IMPRIMIR.BAT it finds in the folder.
    EXPECT_FALSE(t.exists(QStringLiteral("IMPRIMIR.BAT")));
    // The key order and the CRLF ends must match exactly. Path is the program folder itself.
    const QString expected = QStringLiteral(
                                 "[Impressora]\r\nLinguagem=ZPL\r\nPorta=Paralela\r\nPortaSerial=Com1\r\n"
                                 "ConfiguracaoPortaSerial=9800,N,8,1\r\nPortaParalela=LPT1\r\nPortaParalelaUSB=LPT1\r\n"
                                 "NomeCompartilhamento=Zebra\r\nPath=%1\r\nTipoOculta=3\r\n"
                                 "[MargemOcultaZebra]\r\nMargem_oculta1=0\r\nMargem_oculta11=40\r\nMargem_oculta2=2,2\r\n"
                                 "Mx4045_1=0\r\nMx4045_2=40\r\nMx4045=2,2\r\nPackX=2,2\r\nPackY=2,1\r\n")
                                 .arg(t.folder());
    EXPECT_EQ(iniText(t), expected);

    const MainForm& f = t.form;
    EXPECT_EQ(f.txtcliente.text, QString());
    EXPECT_EQ(f.txtlote.text, QString());
    EXPECT_EQ(f.txtarquivo.text, QString());  // the design text "1400050831" is replaced
    EXPECT_EQ(f.lbloculta.caption, QStringLiteral("3"));
    EXPECT_EQ(f.lblcompartilhamento.caption, QStringLiteral("Zebra"));
    EXPECT_EQ(f.lblpath.caption, t.folder());
    EXPECT_EQ(f.lbljava.caption, QString());
    // No Correcao key was written, so the factor falls back to 1.1.
    EXPECT_FLOAT_EQ(t.g.fator_correcao, 1.1f);
    EXPECT_EQ(f.arquivo_ini, t.folder() + QStringLiteral("/Pendrova.ini"));
    EXPECT_TRUE(QDir(t.path(QStringLiteral("imagens"))).exists());
    EXPECT_TRUE(QDir(t.path(QStringLiteral("tmp"))).exists());
    // The holders start-up does not touch keep their design contents.
    EXPECT_EQ(f.lbllinguagem.caption, QStringLiteral("Label17"));
    EXPECT_EQ(f.LBLPORTAPARELELA.caption, QStringLiteral("LPT1"));
    EXPECT_EQ(f.frentecaixa.caption, QStringLiteral("40_45_2"));
    EXPECT_EQ(f.lblpacknovo.caption, QStringLiteral("F"));
}

// tem_imagem and fator_correcao are set beforehand so the test can show that start-up resets them,
// to false and 1.1.
TEST(StartupTest, TheWindowComesUpAsDesigned)
{
    TestWorkstation t;
    giveFonts(t);
    writeJpeg(t, QStringLiteral("mervalk.jpg"));
    writeJpeg(t, QStringLiteral("orvenna.jpg"));
    t.form.tem_imagem = true;
    t.g.fator_correcao = 3;
    Form_Load(t.program);

    const MainForm& f = t.form;
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_FALSE(f.Label9.visible);
    EXPECT_FALSE(f.txtpromocao.visible);
    EXPECT_FALSE(f.tem_imagem);
    EXPECT_EQ(f.cmbtipo.items, (QStringList{QStringLiteral("Frente de Caixa"), QStringLiteral("Corrugado"),
                                            QStringLiteral("Acessório"), QStringLiteral("Oculta")}));
    EXPECT_EQ(f.cmbtipo.listIndex, 0);
    EXPECT_EQ(f.cmbtipo.text, QStringLiteral("Frente de Caixa"));
    EXPECT_EQ(f.Frame3.left, f.Frame1.left);
    EXPECT_EQ(f.Frame3.top, f.Frame1.top);
    EXPECT_EQ(f.width, 11250);
    EXPECT_EQ(f.height, 10065);
    // Every size cell starts hidden with an empty caption.
    for (int k = 0; k < MainForm::kSizeCells; ++k) {
        EXPECT_FALSE(f.Label7[k].visible);
        EXPECT_TRUE(f.Label7[k].caption.isEmpty());
        EXPECT_FALSE(f.txtnumero[k].visible);
    }
    EXPECT_EQ(f.cmb_referencia.listCount(), 0);
    EXPECT_EQ(f.caption, QStringLiteral("Etiquetas Orvenna [Versão: " ETIQUETAS_VERSION "]"));
    EXPECT_EQ(t.g.fonte_etiqueta, QStringLiteral("Estrangelo Edessa"));
    EXPECT_FLOAT_EQ(t.g.fator_correcao, 1.1f);
    EXPECT_TRUE(t.g.tem_logo1);
    EXPECT_TRUE(t.g.tem_logo2);
    EXPECT_EQ(f.pctlogo1.picture.image.size(), QSize(40, 30));
    EXPECT_FALSE(f.pctlogo2.picture.isNull());
}

TEST(StartupTest, LogoMessages)
{
    // Each row runs in a fresh workstation. present lists the files to write, separated by spaces.
    struct {
        const char* present;  // logo files written before start-up
        const char* message;  // nullptr: no message
        bool logo1, logo2;
    } rows[] = {
        {"", "O(s) arquivo(s): \n MervalK.jpg\n Orvenna.jpg\nNão foi(ram) localizado(s)!", false, false},
        {"mervalk.jpg", "O(s) arquivo(s): \n Orvenna.jpg\nNão foi(ram) localizado(s)!", true, false},
        {"orvenna.jpg", "O(s) arquivo(s): \n MervalK.jpg\nNão foi(ram) localizado(s)!", false, true},
        {"mervalk.jpg orvenna.jpg", nullptr, true, true},
        {"MERVALK.JPG Orvenna.Jpg", nullptr, true, true},  // names are found whatever their letter case
    };
    for (const auto& r : rows) {
        TestWorkstation t;
        giveFonts(t);
        // SkipEmptyParts makes the "" row write no file at all.
        for (const QString& name : QString::fromLatin1(r.present).split(u' ', Qt::SkipEmptyParts))
            writeJpeg(t, name);
        Form_Load(t.program);
        // When both logos are missing, one message names both, each on its own line after a space.
        if (r.message) {
            ASSERT_EQ(t.messages.shown().size(), 1u) << r.present;
            EXPECT_EQ(t.messages.shown()[0].text, QString::fromUtf8(r.message)) << r.present;
            EXPECT_EQ(t.messages.shown()[0].style, mb::Critical);
            EXPECT_TRUE(t.messages.shown()[0].title.isEmpty());  // the program's own title
        } else {
            EXPECT_TRUE(t.messages.shown().empty()) << r.present;
        }
        EXPECT_EQ(t.g.tem_logo1, r.logo1) << r.present;
        EXPECT_EQ(t.g.tem_logo2, r.logo2) << r.present;
    }
}

// A file under the logo's name that does not load as a picture is reported the same way as an
// absent one.
TEST(StartupTest, ALogoThatDoesNotLoadCountsAsMissing)
{
    TestWorkstation t;
    giveFonts(t);
    t.write(QStringLiteral("mervalk.jpg"), QStringLiteral("not a picture"));
    writeJpeg(t, QStringLiteral("orvenna.jpg"));
    Form_Load(t.program);
    expectOnlyTheFirstLogoMissing(t);
}

// Another operator links the logo and a product picture to the runner's private picture: neither
// is loaded, so neither reaches a label (and a PDF that operator could read).
TEST(StartupTest, ALogoOrPictureLinkedByAnotherUserIsNotLoaded)
{
    TestWorkstation t;
    giveFonts(t);
    QTemporaryDir home;
    const QString privatePicture = home.path() + QStringLiteral("/private.jpg");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    ASSERT_TRUE(image.save(privatePicture, "JPG"));
    ASSERT_TRUE(QDir().mkpath(t.path(QStringLiteral("imagens"))));
    // plantForeignLink returns an empty string on success and a reason otherwise. The test is
    // skipped when the link cannot be made here.
    if (const QString why = plantForeignLink(privatePicture, t.path(QStringLiteral("mervalk.jpg"))); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The first link succeeded, so failing to plant the second is a real failure, not a reason to
    // skip.
    ASSERT_TRUE(plantForeignLink(privatePicture, t.path(QStringLiteral("imagens/7001234001.jpg"))).isEmpty());
    writeJpeg(t, QStringLiteral("orvenna.jpg"));

    Form_Load(t.program);
    expectOnlyTheFirstLogoMissing(t);

    // The code matches the linked file's name under imagens, so pega_imagem looks up exactly that
    // link.
    t.form.txtcodigo.text = QStringLiteral("7001234001");
    pega_imagem(t.program);
    EXPECT_FALSE(t.form.tem_imagem);
    EXPECT_TRUE(t.form.pctimage.picture.isNull());
}

TEST(StartupTest, ThreePrintersTheSecondTheDefault)
{
    // The second argument is the index of the default printer, here the second name.
    TestWorkstation t({QStringLiteral("Zebra ZT230"), QStringLiteral("Argox OS-214"), QStringLiteral("PDF")}, 1);
    giveFonts(t);
    Form_Load(t.program);
    EXPECT_EQ(t.form.CMBPRINTER.items,
              (QStringList{QStringLiteral("Zebra ZT230"), QStringLiteral("Argox OS-214"), QStringLiteral("PDF")}));
    EXPECT_EQ(t.form.CMBPRINTER.listIndex, 1);
    EXPECT_EQ(t.form.CMBPRINTER.text, QStringLiteral("Argox OS-214"));
    EXPECT_EQ(t.form.lblprinterdefault.caption, QStringLiteral("Argox OS-214"));
}

TEST(StartupTest, NoPrinterLeavesTheListEmptyAndReportsNoFonts)
{
    // No printers at all: the font check says nothing, and the list has no selection, so its index
    // is -1.
    TestWorkstation t(QStringList{}, 0);
    writeJpeg(t, QStringLiteral("mervalk.jpg"));
    writeJpeg(t, QStringLiteral("orvenna.jpg"));
    Form_Load(t.program);
    EXPECT_EQ(t.form.CMBPRINTER.listCount(), 0);
    EXPECT_EQ(t.form.CMBPRINTER.listIndex, -1);
    EXPECT_EQ(t.form.lblprinterdefault.caption, QString());
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(t.g.fonte_etiqueta, QStringLiteral("Estrangelo Edessa"));  // the steps after it still ran
}

namespace {

// A printing system whose current printer cannot tell its name.
class NamelessCurrent : public RecordingPrinterSystem {
public:
    using RecordingPrinterSystem::RecordingPrinterSystem;
    // current() never returns normally. It raises PrinterError, as a printer that cannot tell its
    // name would.
    Printer& current() override { vberr::raise(vberr::PrinterError, QStringLiteral("Printer")); }
};

}  // namespace

TEST(StartupTest, ACurrentPrinterWithoutANameSelectsTheLastOfTheList)
{
    TestWorkstation t;
    NamelessCurrent printers({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 0);
    // The Workstation and Program are built by hand so that NamelessCurrent takes the place of
    // t.printers, while t's files, profile, messages and screen are reused.
    Workstation ws{t.files, t.profile, printers, t.messages, t.screen};
    Program p{ws, t.form, t.g};
    Form_Load(p);
    EXPECT_EQ(t.form.CMBPRINTER.listCount(), 3);
    // When asking for the current printer raises, the last name in the list, C, ends up selected
    // and shown as the default.
    EXPECT_EQ(t.form.CMBPRINTER.text, QStringLiteral("C"));
    EXPECT_EQ(t.form.lblprinterdefault.caption, QStringLiteral("C"));
}

TEST(StartupTest, TheFontCheckNamesWhatThePrinterLacks)
{
    TestWorkstation t;
    writeJpeg(t, QStringLiteral("mervalk.jpg"));
    writeJpeg(t, QStringLiteral("orvenna.jpg"));
    // The printer has two of the label fonts. The message lists the remaining ones in list order,
    // each followed by a comma, the last one included.
    t.printers.printer(0).setFonts({QStringLiteral("Estrangelo Edessa"), QStringLiteral("Franklin Gothic Medium")});
    Form_Load(t.program);
    EXPECT_EQ(t.messages.texts(),
              QStringList{QStringLiteral("Atenção: Instale as seguintes fontes: Calibri,Malgun Gothic Semilight,")});
    // The pointer is back to the default once the check is done.
    EXPECT_EQ(t.screen.pointer(), Screen::Pointer::Default);
}

TEST(StartupTest, SavedSettingsReachTheFieldsAndHolders)
{
    // Each row gives the saved TipoOculta and Correcao values, the caption and factor expected,
    // and its own workstation. A blank or empty TipoOculta gives "3". A Correcao that is not a
    // number gives 1.1. A comma decimal such as "1,25" is read as 1.25.
    struct {
        const char* tipoOculta;
        const char* correcao;
        const char* lbloculta;
        float factor;
    } rows[] = {
        {"7", "1,25", "7", 1.25f},
        {"", "", "3", 1.1f},
        {"   ", "abc", "3", 1.1f},
        {"8", "2", "8", 2.0f},
    };
    for (const auto& r : rows) {
        TestWorkstation t;
        giveFonts(t);
        const QString text = QStringLiteral(
                                 "[Config]\r\nReferencia=LOJA CENTRO\r\narquivo=1400050831\r\nLote=2\r\nTipo=Oculta\r\n"
                                 "[Impressora]\r\nNomeCompartilhamento=ZebraLoja\r\nPath=/pedidos\r\nJava=/usr/bin\r\n"
                                 "TipoOculta=%1\r\nCorrecao=%2\r\n")
                                 .arg(QString::fromLatin1(r.tipoOculta), QString::fromLatin1(r.correcao));
        t.write(QStringLiteral("Pendrova.ini"), text);
        Form_Load(t.program);
        // With a saved file present, start-up reads it and leaves its text untouched.
        EXPECT_EQ(iniText(t), text) << "no defaults over a saved file";
        EXPECT_EQ(t.form.txtcliente.text, QStringLiteral("LOJA CENTRO"));
        EXPECT_EQ(t.form.txtarquivo.text, QStringLiteral("1400050831"));
        EXPECT_EQ(t.form.txtlote.text, QStringLiteral("2"));
        EXPECT_EQ(t.form.lblcompartilhamento.caption, QStringLiteral("ZebraLoja"));
        EXPECT_EQ(t.form.lblpath.caption, QStringLiteral("/pedidos"));
        EXPECT_EQ(t.form.lbljava.caption, QStringLiteral("/usr/bin"));
        EXPECT_EQ(t.form.lbloculta.caption, QString::fromLatin1(r.lbloculta)) << r.tipoOculta;
        EXPECT_FLOAT_EQ(t.g.fator_correcao, r.factor) << r.correcao;
        EXPECT_EQ(t.form.cmbtipo.text, QStringLiteral("Frente de Caixa"));  // whatever "Tipo" was saved
    }
}

TEST(StartupTest, ASettingsFileInOtherLetterCaseIsFoundAndKept)
{
    TestWorkstation t;
    giveFonts(t);
    const QString text = QStringLiteral("[Config]\r\nReferencia=X\r\n");
    t.write(QStringLiteral("PENDROVA.INI"), text);
    Form_Load(t.program);
    // The upper-case name is found and used in place. No second file with the usual letter case is
    // created.
    EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("Pendrova.ini"))));
    EXPECT_EQ(QString::fromLatin1(t.readBytes(QStringLiteral("PENDROVA.INI"))), text);
    EXPECT_EQ(t.form.txtcliente.text, QStringLiteral("X"));
    // Keys the file lacks read as empty; "TipoOculta" then gives "3".
    EXPECT_EQ(t.form.lbloculta.caption, QStringLiteral("3"));
    EXPECT_EQ(t.form.lblpath.caption, QString());
    EXPECT_EQ(t.form.lblcompartilhamento.caption, QString());
}

// A settings file larger than any real one is said once, by name and size, with what to do; its
// keys read as missing, and a save refuses to replace it.
TEST(StartupTest, ASettingsFileTooLargeIsSaidOnceAndKeptAsItIs)
{
    TestWorkstation t;
    giveFonts(t);
    writeJpeg(t, QStringLiteral("mervalk.jpg"));
    writeJpeg(t, QStringLiteral("orvenna.jpg"));
    const QString ini = t.path(QStringLiteral("Pendrova.ini"));
    const QByteArray keys("[Impressora]\r\nNomeCompartilhamento=Grande\r\nTipoOculta=7\r\n");
    // 300 << 20 bytes, which the message reports as 300 MB.
    const qint64 large = qint64(300) << 20;
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The real keys are written first and resize() pads the file out to the large size.
        // Reading NomeCompartilhamento=Grande or TipoOculta=7 would therefore show up in the
        // fields if the file were read.
        ASSERT_EQ(f.write(keys), keys.size());
        ASSERT_TRUE(f.resize(large));
    }
    Form_Load(t.program);

    const QString said = QStringLiteral(
                             "O arquivo de configurações %1 tem 300 MB, mais que os 1 MB que o programa aceita: ele "
                             "não é lido, valem os valores padrão e nada é gravado nele.\nApague-o ou troque-o por "
                             "uma cópia boa (sem ele, o programa cria um novo com os valores padrão) e abra o "
                             "programa de novo.")
                             .arg(ini);
    ASSERT_EQ(t.messages.texts(), QStringList{said});
    EXPECT_EQ(t.messages.shown()[0].style, mb::OKOnly | mb::Exclamation);
    // Neither Grande nor 7 arrives: the captions show the values given for missing keys.
    EXPECT_EQ(t.form.lblcompartilhamento.caption, QString());
    EXPECT_EQ(t.form.lbloculta.caption, QStringLiteral("3"));

    // A save into the oversized file returns false and adds a second message that names the
    // current size.
    EXPECT_FALSE(writeSetting(t.ws, ini::kImpressora, ini::kNomeCompartilhamento, QStringLiteral("Zebra")));
    ASSERT_EQ(t.messages.texts().size(), 2);
    EXPECT_TRUE(t.messages.texts()[1].contains(QStringLiteral("o arquivo atual tem 300 MB"))) << t.messages.texts()[1].toStdString();
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Both the size and the leading bytes are unchanged, so the refused save wrote nothing.
    EXPECT_EQ(f.size(), large);
    EXPECT_EQ(f.read(keys.size()), keys);
}
