/*
 * Runs carton labels end to end with the built QR generator jar and java, printing through the PDF
 * file printer, and checks the written files. It checks the page count and page size, the QR
 * decoded from each page rasterised at 300 dpi, the extracted text, and each word's box against
 * the label frame. PackLabelPdf wires a TestWorkstation, real processes and the Qt printer system
 * into a Program. Tests either call Novo_EtiPack directly on a printer they configure and then end
 * the document, or write an order file and go through carrega_pedido, carrega_corrugado and
 * cmd_printacessorio_Click as the window does.
 */
#include "labels/pack/novo_etipack.h"
#include "labels/product/cmd_printacessorio.h"
#include "orders/carrega_corrugado.h"
#include "orders/carrega_pedido.h"
#include "platform/processes.h"
#include "platform/qtprinter.h"
#include "tests/common/cells.h"
#include "tests/common/pdftools.h"
#include "tests/common/testworkstation.h"
#include "tests/labels/pack_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A program folder with the real generator and java, printing through the PDF file printer.
struct PackLabelPdf : ::testing::Test {
    // The checks come first, so a missing jar or java stops the test before the program folder is
    // touched.
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(builtQrlumoJar())) << "build the qrlumo target first";
        ASSERT_FALSE(javaFolder().isEmpty()) << "no java on this machine";
        installFontSubstitutes();
        QDir().mkpath(ws.path(QStringLiteral("tmp")));
        // QFile::copy returns false when the target exists, so the assertion also catches a jar
        // already in the folder.
        ASSERT_TRUE(QFile::copy(builtQrlumoJar(), ws.path(QStringLiteral("qrlumo.jar"))));
        // station, not the TestWorkstation's own, is the workstation the Program uses, so the real
        // processes are set on it.
        station.processes = &processes;
    }

    // The window set for carton orders: this program folder, java, and the PDF file printer chosen.
    MainForm& cartonWindow()
    {
        MainForm& f = ws.form;
        f.lblpath.caption = ws.folder();
        f.lbljava.caption = javaFolder();
        // lblprinterdefault records the current device's name, while CMBPRINTER names the file
        // printer by its fixed name.
        f.lblprinterdefault.caption = printers.current().deviceName();
        f.CMBPRINTER.text = QtPrinterSystem::kFilePrinterName;
        f.cmbtipo.text = QStringLiteral("Corrugado");
        return f;
    }

    // Members initialise in declaration order: printers uses ws.files, station refers to parts of
    // ws and to printers, and program refers to station and ws. Moving any of them up would hand
    // over a member not yet constructed.
    TestWorkstation ws;
    QtProcesses processes;
    QtPrinterSystem printers{ws.files};
    Workstation station{ws.files, ws.profile, printers, ws.messages, ws.screen};
    Program program{station, ws.form, ws.g};
};

TEST_F(PackLabelPdf, EveryVolumesQrDecodesToItsPackCode)
{
    // The file printer is the last device, which the assertion confirms by name before it becomes
    // current.
    const int filePrinter = printers.count() - 1;
    ASSERT_EQ(printers.deviceName(filePrinter), QtPrinterSystem::kFilePrinterName);
    printers.makeCurrent(filePrinter);

    MainForm& f = ws.form;
    const QString master = QStringLiteral("4402318");
    const QStringList codes{QStringLiteral("7891234500017"), QStringLiteral("7891234500024"),
                            QStringLiteral("7891234500031")};
    QStringList pack;
    for (int i = 0; i < codes.size(); ++i)
        pack << master + u'|' + codes[i] + QStringLiteral("|%1/3").arg(i + 1);
    fillCarton(f, master, pack, 1, 3);
    f.lbljava.caption = javaFolder();
    f.tem_departamento = true;
    f.txtdestino1.text = QStringLiteral("CD CAJAMAR");
    f.txtarquivo.text = QStringLiteral("780123");
    f.txtsemana1.text = QStringLiteral("32/2026");
    f.txtdepartamento.text = QStringLiteral("MASCULINO");
    f.txtcampanha.text = QStringLiteral("VERAO EM MOVIMENTO");
    f.txtfornecedor1.text = QStringLiteral("CALCADOS PASSO FIRME LTDA");
    f.txtcor1.text = QStringLiteral("PRETO");
    f.txtdescricao1.text = QStringLiteral("TENIS CASUAL MASCULINO");
    f.txtgrade1.text = QStringLiteral("37 38 39 40 41 42");
    f.txtgrade2.text = QStringLiteral("2 4 6 6 4 2");
    f.txttotgrade.text = QStringLiteral("24");
    ws.g.margem_pack_x = 2.2f;
    ws.g.margem_pack_y = 2.1f;

    // The same setup as the layout fixture's print(): millimetre scale and a 9000-twip square of
    // user paper.
    Printer& pr = printers.current();
    pr.setScaleMode(ScaleMode::Millimetres);
    pr.setWidth(Twips{9000});
    pr.setHeight(Twips{9000});
    pr.setPaperSize(Printer::kUserPaper);
    // Locals, as in the layout fixture: the run writes the printed code back into codigo.
    QString cd = f.txtdestino1.text, codigo = f.txtean.text;
    Novo_EtiPack(program, corrugadoDaJanela(f), ws.g.codigo_marca, cd, f.txtarquivo.text, master, f.txtfornecedor1.text, f.txtdescricao1.text,
                 f.txtcor1.text, codigo, f.txtgrade1.text, f.txtgrade2.text, f.txttotgrade.text, 1, 3,
                 f.txtsemana1.text);
    pr.endDoc();

    EXPECT_TRUE(ws.messages.shown().empty());
    // One endDoc gives one written file, holding the three volumes as pages.
    ASSERT_EQ(printers.writtenFiles().size(), 1);
    const QString file = printers.writtenFiles().first();
    ASSERT_EQ(pdf::pageCount(file), 3);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QSizeF size = pdf::pageSizeMm(file, page);
        // 9000 twips is 9000 / 1440 = 6.25 inches, that is 158.75 mm each way, checked within 0.5
        // mm.
        EXPECT_NEAR(size.width(), 158.75, 0.5);
        EXPECT_NEAR(size.height(), 158.75, 0.5);
        // Page n must decode to the n-th pack code, so volumes and their images stay paired in
        // order.
        EXPECT_EQ(decodeQr(pdf::rasterise(file, page, 300)), codes[page - 1]);
        const QString text = pdf::text(file, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Volume: %1/3").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(codes[page - 1]));
    }
}

// An order with the department column and three cartons, loaded and printed as the operator does:
// the second carton, then the third. Each page's QR is its own volume's, though the cartons'
// entries lie after the first carton's in the pack list.
TEST_F(PackLabelPdf, EveryCartonOfADepartmentOrderPrintsItsOwnVolumesQr)
{
    struct Carton {
        QString master, description;
        QStringList codes;
    };
    const Carton cartons[] = {
        {QStringLiteral("4402318"), QStringLiteral("TENIS CASUAL"), {"7891234500014", "7891234500021"}},
        {QStringLiteral("4402325"), QStringLiteral("TENIS CORRIDA"),
         {"7891234500106", "7891234500113", "7891234500120"}},
        {QStringLiteral("4402332"), QStringLiteral("SAPATILHA"), {"7891234500205", "7891234500212"}},
    };
    // The first line names the order; the second holds the columns, DEPARTAMENTO among them, which
    // tem_departamento reflects after loading.
    QStringList lines{QStringLiteral("MERVALK;PEDIDO 780010;DISTRIBUIDORA"),
                      QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                                     "DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO")};
    // One line per volume with VOLUME as v/n. Cartons are written in turn, so later cartons' lines
    // follow the first carton's.
    for (const Carton& c : cartons)
        for (int v = 1; v <= c.codes.size(); ++v)
            lines << QStringLiteral("24;01;%1;PASSO FIRME LTDA;PRETO;%2;%3;37 38 39;2 4 6;24;32;CD CAJAMAR;%4/%5;2026;"
                                    "VERAO;MASCULINO;01/12/2026")
                         .arg(c.master, c.description, c.codes[v - 1])
                         .arg(v)
                         .arg(c.codes.size());
    // The file name carries the order number that txtarquivo is set to before loading; lines end
    // in CRLF.
    ws.write(QStringLiteral("PEDIDO 780010 CORRUGADO.txt"), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    MainForm& f = cartonWindow();
    f.txtarquivo.text = QStringLiteral("780010");
    carrega_pedido(program);
    ASSERT_TRUE(ws.messages.shown().empty()) << ws.messages.texts().join(u'\n').toStdString();
    ASSERT_TRUE(f.tem_departamento);
    ASSERT_EQ(f.cmb_referencia1.listCount(), 3);

    // Only the cartons at indices 1 and 2 are printed; carton 0 is loaded with them, and its lines
    // come first.
    for (const int carton : {1, 2}) {
        const Carton& c = cartons[carton];
        SCOPED_TRACE(c.master.toStdString());
        f.cmb_referencia1.setListIndex(carton);
        carrega_corrugado(program);
        ASSERT_EQ(f.txtcodigo1.text, c.master);
        ASSERT_EQ(f.cmb_vol2.listCount(), c.codes.size());
        // The range runs from the first to the last entry of the volume lists.
        f.cmb_vol1.setListIndex(0);
        f.cmb_vol2.setListIndex(f.cmb_vol2.listCount() - 1);
        const qsizetype before = printers.writtenFiles().size();
        cmd_printacessorio_Click(program);

        EXPECT_TRUE(ws.messages.shown().empty()) << ws.messages.texts().join(u'\n').toStdString();
        // Each click writes exactly one new file; before counts the files of cartons printed
        // earlier.
        ASSERT_EQ(printers.writtenFiles().size(), before + 1);
        const QString file = printers.writtenFiles().last();
        ASSERT_EQ(pdf::pageCount(file), c.codes.size());
        for (int page = 1; page <= c.codes.size(); ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(decodeQr(pdf::rasterise(file, page, 300)), c.codes[page - 1]);
            const QString text = pdf::text(file, page);
            EXPECT_TRUE(text.contains(QStringLiteral("Volume: %1/%2").arg(page).arg(c.codes.size())))
                << text.toStdString();
            EXPECT_TRUE(text.contains(c.codes[page - 1]));
        }
    }
}

// Through the real generator: a pack code holding "|" prints its page with a QR of the whole code,
// as does a code of the longest length that can name its image; one character more is named after
// the run, and the other volumes still print.
TEST_F(PackLabelPdf, RareCodesPrintWithTheirOwnQrOrAreNamed)
{
    const QString longest(246, u'7');
    // tooLong has 247 characters, one more than longest.
    const QString tooLong = longest + u'7';
    // The codes take volumes 1 to 4 in this order: one holding "|", the separator the pack entries
    // use; one holding characters special in XML and in file names; then the two long ones.
    const QStringList codes{QStringLiteral("A|B3"), QStringLiteral("P&<>\"'*?:# 1"), longest, tooLong};
    QStringList lines{QStringLiteral("MERVALK;PEDIDO 780011;DISTRIBUIDORA"),
                      QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                                     "DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO")};
    for (int v = 1; v <= codes.size(); ++v)
        lines << QStringLiteral("24;01;4402318;PASSO FIRME LTDA;PRETO;TENIS;%1;37 38 39;2 4 6;24;32;CD CAJAMAR;%2/4;2026;"
                                "VERAO;MASCULINO;01/12/2026")
                     .arg(codes[v - 1])
                     .arg(v);
    ws.write(QStringLiteral("PEDIDO 780011 CORRUGADO.txt"), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    MainForm& f = cartonWindow();
    f.txtarquivo.text = QStringLiteral("780011");
    carrega_pedido(program);
    ASSERT_EQ(f.cmb_vol2.listCount(), 4);
    cmd_printacessorio_Click(program);

    // The longest code prints whole in its QR; its text under the QR is cut short, and told.
    EXPECT_EQ(ws.messages.texts(),
              (QStringList{QStringLiteral("Etiquetas não impressas:\nvolume 4/4, código \"") + tooLong +
                               QStringLiteral("\": o código de pack é longo demais para dar nome ao arquivo do QRcode"),
                           QStringLiteral("Textos que não couberam na etiqueta e saíram encurtados:\nvolume 3/4: "
                                          "código de pack")}));
    ASSERT_EQ(printers.writtenFiles().size(), 1);
    const QString file = printers.writtenFiles().last();
    // Volume 4 is skipped, so three pages remain, each with its own QR and volume text.
    ASSERT_EQ(pdf::pageCount(file), 3);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(decodeQr(pdf::rasterise(file, page, 300)), codes[page - 1]);
        EXPECT_TRUE(pdf::text(file, page).contains(QStringLiteral("Volume: %1/4").arg(page)));
    }
}

// One model in two colours: two cartons of one order with the same master code, in orders with
// and without the department column. Each colour chosen in "Produto" and printed through the
// print command gives pages whose QR decodes to that colour's own volume codes.
TEST_F(PackLabelPdf, CartonsSharingAMasterCodeEachPrintTheirOwnQr)
{
    struct Carton {
        QString colour;
        QStringList codes;
    };
    const Carton cartons[] = {
        {QStringLiteral("PRETO"), {"7891234500014", "7891234500021"}},
        {QStringLiteral("BRANCO"), {"7891234500106", "7891234500113"}},
    };
    MainForm& f = cartonWindow();

    // The same two cartons are written once under the department header and once under the shorter
    // header that holds PRE PACK, with different order numbers.
    for (const bool departamento : {true, false}) {
        SCOPED_TRACE(departamento ? "department column" : "no department column");
        const QString numero = departamento ? QStringLiteral("780020") : QStringLiteral("780021");
        QStringList lines{QStringLiteral("MERVALK;PEDIDO %1;DISTRIBUIDORA").arg(numero)};
        lines << (departamento ? QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;"
                                                "SEMANA;DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO")
                               : QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;PRE PACK;GRADE;QTDE GRADE;"
                                                "TOTAL;SEMANA;DESTINO;VOLUME"));
        for (const Carton& c : cartons)
            for (int v = 1; v <= c.codes.size(); ++v)
                lines << (departamento ? QStringLiteral("24;01;4402318;PASSO FIRME LTDA;%1;TENIS CASUAL;%2;37 38 39;"
                                                        "2 4 6;24;32;CD CAJAMAR;%3/2;2026;VERAO;MASCULINO;01/12/2026")
                                       : QStringLiteral("24;01;4402318;PASSO FIRME LTDA;%1;TENIS CASUAL;%2;4402318P24;"
                                                        "37 38 39;2 4 6;24;32;CD EXTREMA;%3/2"))
                             .arg(c.colour, c.codes[v - 1])
                             .arg(v);
        ws.write(QStringLiteral("PEDIDO %1 CORRUGADO.txt").arg(numero), lines.join(QStringLiteral("\r\n")) + "\r\n");
        f.txtarquivo.text = numero;
        carrega_pedido(program);
        ASSERT_TRUE(ws.messages.shown().empty()) << ws.messages.texts().join(u'\n').toStdString();
        // tem_departamento follows the header of the file just loaded.
        ASSERT_EQ(f.tem_departamento, departamento);
        ASSERT_EQ(f.cmb_referencia1.listCount(), 2);

        // BRANCO first: before, its pages carried PRETO's QR and code.
        for (const int carton : {1, 0}) {
            const Carton& c = cartons[carton];
            SCOPED_TRACE(c.colour.toStdString());
            // Both cartons share master 4402318, so only the list index and the colour tell them
            // apart; txtcor1 confirms the chosen carton loaded.
            f.cmb_referencia1.setListIndex(carton);
            carrega_corrugado(program);
            ASSERT_EQ(f.txtcor1.text, c.colour);
            const qsizetype before = printers.writtenFiles().size();
            cmd_printacessorio_Click(program);

            EXPECT_TRUE(ws.messages.shown().empty()) << ws.messages.texts().join(u'\n').toStdString();
            ASSERT_EQ(printers.writtenFiles().size(), before + 1);
            const QString file = printers.writtenFiles().last();
            ASSERT_EQ(pdf::pageCount(file), 2);
            for (int page = 1; page <= 2; ++page) {
                SCOPED_TRACE(page);
                // Each page must decode to this colour's own code and print its colour, code and
                // volume.
                EXPECT_EQ(decodeQr(pdf::rasterise(file, page, 300)), c.codes[page - 1]);
                const QString text = pdf::text(file, page);
                EXPECT_TRUE(text.contains(c.colour)) << text.toStdString();
                EXPECT_TRUE(text.contains(c.codes[page - 1])) << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("Volume: %1/2").arg(page))) << text.toStdString();
            }
        }
    }
}

// The frame's rules from the pack margins (X, Y), as the label draws them: x1, x2, y1, y2.
struct Rule {
    // x1, y1 is a rule's top-left and x2, y2 its bottom-right, as offsets in mm added to the
    // margins.
    double x1, x2, y1, y2;
};
// The 17 rules span −0.7 to 96.3 across and 1 to 137 down, a 97 by 136 frame. Entry 11, at 92,
// matches the layout test's boxes[11] at 3 + 92 = 95.
constexpr Rule kFrame[] = {
    {-0.7, -0.3, 1, 137},     {95.9, 96.3, 1, 137},     {-0.7, 96.3, 1, 1.4},     {-0.7, 96.3, 16, 16.4},
    {43.3, 43.6, 16, 46},     {-0.7, 43.6, 31, 31.4},   {-0.7, 96.3, 45.4, 46},   {-0.7, 43.6, 37, 37.4},
    {-0.7, 96.3, 61, 61.4},   {43.3, 43.6, 61, 76.9},   {-0.7, 96.3, 76.9, 77.3}, {-0.7, 96.3, 92, 92.4},
    {-0.7, 43.6, 102, 102.3}, {-0.7, 43.6, 127, 127.3}, {-0.7, 43.6, 110, 110.3}, {43.3, 43.6, 92, 137},
    {-0.7, 96.3, 136.6, 137},
};

// The frame's rules placed at the pack margins (X, Y), in mm from the page's corner.
QVector<QRectF> frameAt(double X, double Y)
{
    QVector<QRectF> rules;
    for (const Rule& r : kFrame)
        rules << QRectF(QPointF(X + r.x1, Y + r.y1), QPointF(X + r.x2, Y + r.y2));
    return rules;
}

// Every text of a carton label, printed in the real font at lengths an order line can carry, in
// wide letters ("W") and in many words, lies inside the cell its rules draw and prints at 6
// points or more: the campaign of twelve "W" once ran over the column divider and past the right
// edge, and a long grid line shrank to a fraction of a point. The texts cut short are told, and
// every page's QR still decodes.
TEST_F(PackLabelPdf, EveryTextLiesInItsCellAndIsLegibleAtAnyLength)
{
    const int filePrinter = printers.count() - 1;
    printers.makeCurrent(filePrinter);
    MainForm& f = ws.form;
    const QString master = QStringLiteral("4402318");
    // A single volume is enough, since each case checks one page.
    fillCarton(f, master, {master + QStringLiteral("|7891234500017|1/1")}, 1, 1);
    f.lbljava.caption = javaFolder();
    f.tem_departamento = true;
    ws.g.margem_pack_x = 2.2f;
    ws.g.margem_pack_y = 2.1f;
    // The same margins as doubles, for placing the frame the words are checked against.
    const double X = 2.2, Y = 2.1;
    QStringList sizes, quantities;
    // Sizes 20 to 59 and quantities cycling 1 to 12 give grid lines of up to forty entries.
    for (int i = 0; i < 40; ++i) {
        sizes << QString::number(20 + i);
        quantities << QString::number(i % 12 + 1);
    }
    struct Texts {
        const char* name;
        QString destination, week, department, campaign, start, supplier, colour, description, grade1, grade2, total;
    };
    const QString w = QStringLiteral("W");
    const QString words = QStringLiteral("LIQUIDAÇÃO DE VERÃO COM DESCONTOS ESPECIAIS EM TODA A LOJA E MAIS OFERTAS");
    // twelve W fills each field with W at set lengths; wide W repeats W much longer; many words
    // repeats a long phrase in most fields, with a total that is not a number.
    const Texts cases[] = {
        {"twelve W", w.repeated(20), w.repeated(8), w.repeated(12), w.repeated(12), w.repeated(12), w.repeated(26),
         w.repeated(14), w.repeated(26), sizes.mid(0, 14).join(u' '), quantities.mid(0, 14).join(u' '), QStringLiteral("24")},
        {"wide W", w.repeated(60), w.repeated(30), w.repeated(40), w.repeated(40), w.repeated(40), w.repeated(26),
         w.repeated(40), w.repeated(26), sizes.join(u' '), quantities.join(u' '), QStringLiteral("1200")},
        {"many words", words.repeated(3), QStringLiteral("33/2026 ") + words, words, words + u' ' + words, words,
         words, words, words, sizes.join(u' '), quantities.join(u' '), QStringLiteral("WWWWWW")},
    };
    for (const Texts& c : cases) {
        SCOPED_TRACE(c.name);
        f.txtdestino1.text = c.destination;
        f.txtarquivo.text = QStringLiteral("780123");
        f.txtsemana1.text = c.week;
        f.txtdepartamento.text = c.department;
        f.txtcampanha.text = c.campaign;
        f.txtiniciopromocao.text = c.start;
        f.txtfornecedor1.text = c.supplier;
        f.txtcor1.text = c.colour;
        f.txtdescricao1.text = c.description;
        f.txtgrade1.text = c.grade1;
        f.txtgrade2.text = c.grade2;
        f.txttotgrade.text = c.total;

        Printer& pr = printers.current();
        pr.setScaleMode(ScaleMode::Millimetres);
        pr.setWidth(Twips{9000});
        pr.setHeight(Twips{9000});
        pr.setPaperSize(Printer::kUserPaper);
        QString cd = f.txtdestino1.text, codigo = f.txtean.text;
        const qsizetype before = printers.writtenFiles().size();
        const ImpressaoDoCorrugado impressao =
            Novo_EtiPack(program, corrugadoDaJanela(f), ws.g.codigo_marca, cd, f.txtarquivo.text, master,
                         f.txtfornecedor1.text, f.txtdescricao1.text, f.txtcor1.text, codigo, f.txtgrade1.text,
                         f.txtgrade2.text, f.txttotgrade.text, 1, 1, f.txtsemana1.text);
        pr.endDoc();
        ASSERT_EQ(printers.writtenFiles().size(), before + 1);
        const QString file = printers.writtenFiles().last();
        ASSERT_EQ(pdf::pageCount(file), 1);
        EXPECT_EQ(decodeQr(pdf::rasterise(file, 1, 300)), QStringLiteral("7891234500017"));

        const std::vector<pdf::Word> found = pdf::words(file, 1);
        // "Total:" is printed at 12 points: a word's height to its size.
        double twelve = 0;
        // The height of "Total:" at its 12 points is the scale: a word of height h counts as 12 ×
        // h / twelve points.
        for (const pdf::Word& word : found)
            if (word.text == QStringLiteral("Total:"))
                twelve = word.mm.height();
        ASSERT_GT(twelve, 0);
        bool anyCut = false;
        for (const pdf::Word& word : found) {
            SCOPED_TRACE(word.text.left(40).toStdString());
            // An empty result means the word's box lies inside a cell of the frame placed at X, Y,
            // with no tolerance.
            EXPECT_EQ(outOfCell(word.mm, frameAt(X, Y), 0).toStdString(), "");
            // A word half the height of "Total:" counts as 6 points; 0.1 point of slack is
            // allowed.
            EXPECT_GE(12 * word.mm.height() / twelve, 6 - 0.1) << "under the legible size, 6 points";
            // A word ending in an ellipsis, U+2026, was cut short.
            anyCut = anyCut || word.text.endsWith(QChar(0x2026));
        }
        // The run's encurtados must be non-empty exactly when some printed word was cut.
        EXPECT_EQ(anyCut, !impressao.encurtados.isEmpty()) << impressao.encurtados.join(u'\n').toStdString();
    }
}

}  // namespace
