// Prints every demo order in every label type it can take, the carton orders of the tests below,
// and the three margin test prints, through the PDF file printer: "printdemos <folder>" leaves
// one numbered PDF per document and the operator's messages in <folder>.
#include "labels/product/cmd_printacessorio.h"
#include "orders/handlers.h"
#include "platform/processes.h"
#include "platform/qtprinter.h"
#include "platform/runtimefolder.h"
#include "settings/settings.h"
#include "setup/frmmargenscxzpl45.h"
#include "setup/frmmargensocultazpl2.h"
#include "setup/frmmargenspackzpl.h"
#include "tests/demo/demofolder.h"

#include <QDir>
#include <QPair>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <functional>

namespace {

// Header of the 17-column orders: DEPARTAMENTO is index 15 and VOLUME index 12, the indexes
// linesThatDiffer and the templates below write into.
const char* const kDeptHeader = "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;DESTINO;"
                                "VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO";
// Header of the 14-column orders, with PRE PACK after EAN and VOLUME as the last column, index 13.
const char* const kHeader14 = "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;PRE PACK;GRADE;QTDE GRADE;TOTAL;SEMANA;"
                              "DESTINO;VOLUME";

// Carton orders of rare shapes, as the tests print them: a pack code with "|", volume 0, lines
// that print nothing, a long department, lines that agree but for blanks and lines that differ.
struct CartonOrder {
    // The order number: it names the file "PEDIDO <numero> CORRUGADO.txt" written in the folder,
    // and it is what print loads.
    const char* numero;
    const char* header;
    // Data lines, placed after the header line with no checks, so malformed volumes such as "A/2",
    // "7" or "" reach the program as they are.
    QStringList lines;
};

// One item per field: its 2/3 line gives that field another value than its 1/3 and 3/3 lines.
QStringList linesThatDiffer()
{
    // One value per kDeptHeader column; EAN (6) and VOLUME (12) are left empty because each line
    // fills them in.
    const QStringList base{"24",  "01", "4402318", "PASSO FIRME LTDA", "PRETO", "TENIS CASUAL", "", "37 38 39", "2 4 6",
                           "24", "32", "CD CAJAMAR", "", "2026", "VERAO", "MASCULINO", "01/12/2026"};
    // Pairs of column index and new value, ten in all, so the order holds 30 lines. For example
    // {15, "FEMININO"} gives item 1's 2/3 line a department other than MASCULINO.
    const QList<QPair<int, QString>> changes{{15, "FEMININO"}, {11, "CD EXTREMA"}, {10, "33"},
                                             {13, "2027"},     {7, "40 41 42"},    {8, "1 3 5"},
                                             {9, "36"},        {3, "COUROS FRANCA"}, {14, "NATAL"},
                                             {16, "15/12/2026"}};
    QStringList lines;
    // Counts across all 30 lines, so each line gets its own 13-digit EAN: the third line is
    // 7891234500003.
    int code = 0;
    for (int item = 0; item < changes.size(); ++item)
        for (int v = 1; v <= 3; ++v) {
            QStringList f = base;
            // Each item gets its own description, "TENIS 1" to "TENIS 10"; only the EAN and volume
            // change between its three lines.
            f[5] = QStringLiteral("TENIS %1").arg(item + 1);
            f[6] = QStringLiteral("78912345%1").arg(++code, 5, 10, QChar(u'0'));
            f[12] = QStringLiteral("%1/3").arg(v);
            // Only the middle volume takes the changed value, so the 1/3 and 3/3 lines still agree
            // with each other.
            if (v == 2)
                f[changes[item].first] = changes[item].second;
            lines << f.join(u';');
        }
    return lines;
}

QStringList longTexts()
{
    QStringList sizes, quantities;
    // 40 sizes, 20 to 59, paired with quantities that cycle 1 to 12: i = 13 gives size 33 and
    // quantity 2.
    for (int i = 0; i < 40; ++i) {
        sizes << QString::number(20 + i);
        quantities << QString::number(i % 12 + 1);
    }
    const QString w(u'W');
    struct Volume {
        QString campaign, grade1, grade2, week;
    };
    // One row per volume: the 14-size grid is sizes 33 to 46 with quantities 1 to 12, then 1 and
    // 2.
    const Volume volumes[] = {
        {w.repeated(12), QStringLiteral("37 38 39 40 41 42"), QStringLiteral("2 4 6 6 4 2"), QStringLiteral("32")},
        {QStringLiteral("LIQUIDAÇÃO DE VERÃO COM DESCONTOS ESPECIAIS EM TODA A LOJA"), sizes.join(u' '),
         quantities.join(u' '), QStringLiteral("32")},
        {QStringLiteral("BLACK FRIDAY"), sizes.mid(13, 14).join(u' '), quantities.mid(0, 14).join(u' '),
         QStringLiteral("32")},
        {w.repeated(40), sizes.join(u' '), quantities.join(u' '), w.repeated(20)},
    };
    QStringList lines;
    for (int v = 1; v <= 4; ++v) {
        const Volume& x = volumes[v - 1];
        // Chained arg fills the lowest placeholder first: v*11 completes the EAN (volume 2 gives
        // 7891234500022), then grade, quantities and week go into %2 to %4, the volume number into
        // %5 and the campaign into %6.
        lines << QStringLiteral("24;01;4402318;PASSO FIRME LTDA;PRETO;TENIS CASUAL;78912345000%1;%2;%3;24;%4;CD CAJAMAR;"
                                "%5/4;2026;%6;MASCULINO;01/12/2026")
                     .arg(v * 11)
                     .arg(x.grade1, x.grade2, x.week)
                     .arg(v)
                     .arg(x.campaign);
    }
    return lines;
}

QList<CartonOrder> cartonOrders()
{
    // A 17-column line whose colour, EAN, volume and department vary. The single multi-argument
    // arg fills all four in one pass, so text in one value is never read as a later placeholder.
    const QString dept = QStringLiteral("12;01;4601105;FORN A;%1;BOTA;%2;35 36;6 6;12;33;CD SUL;%3;1;VERAO 2026;%4;"
                                        "01/12/2026");
    auto d = [&](const QString& cor, const QString& code, const QString& volume, const QString& department) {
        return dept.arg(cor, code, volume, department);
    };
    // A 14-column line with a fixed pre-pack code and no department column.
    const QString p14 = QStringLiteral("12;01;4601105;FORN A;%1;BOTA;%2;4601105P12;35 36;6 6;12;33;CD SUL;%3");
    auto l = [&](const QString& cor, const QString& code, const QString& volume) { return p14.arg(cor, code, volume); };
    // Seven of these orders use the department header and two the 14-column one. Their volumes
    // include 0/3, 00/2, -1/2, A/2, a bare 7 and an empty one.
    return {
        {"7100005", kDeptHeader,
         {d("PRETO", "7891234600011", "1/3", "MASCULINO"), d("PRETO", "A|B3", "2/3", "MASCULINO"),
          d("PRETO", "7891234600035", "3/3", "MASCULINO")}},
        {"7100006", kDeptHeader,
         {d("PRETO", "7891234600011", "1/3", "MASCULINO"), d("PRETO", "7891234600028", "2/3", "MASCULINO"),
          d("PRETO", "7891234600035", "3/3", "MASCULINO"), d("PRETO", "7891234600042", "0/3", "MASCULINO"),
          d("AZUL", "7891234600059", "1/2", "MASCULINO"), d("AZUL", "7891234600066", "00/2", "MASCULINO"),
          d("AZUL", "7891234600073", "-1/2", "MASCULINO"), d("AZUL", "7891234600080", "2/2", "MASCULINO")}},
        {"7100007", kHeader14,
         {l("PRETO", "", "1/1"), l("PRETO", "7891234600011", "1/1"), l("AZUL", "", "1/2"),
          l("AZUL", "7891234600028", "1/2"), l("AZUL", "7891234600035", "2/2")}},
        {"7100008", kHeader14,
         {l("PRETO", "7891234600011", "7"), l("PRETO", "7891234600028", "A/2"), l("PRETO", "7891234600035", "")}},
        {"7100009", kDeptHeader,
         {d("PRETO", "7891234600011", "1/2", "CASA E DECORAÇÃO"), d("PRETO", "7891234600028", "2/2", "ACESSÓRIOS"),
          d("AZUL", "7891234600035", "1/1", "CAMA, MESA E BANHO INFANTIL")}},
        {"7100010", kDeptHeader,
         {d("PRETO", "7891234600011", "1/3", "MASCULINO"), d("PRETO ", "7891234600028", "2/3", "MASCULINO "),
          d(" PRETO", "7891234600035", "3/3", "FEMININO ")}},
        // The carton orders of the real-window tests: one carton whose lines an export left with and
        // without a blank after the colour, two alike but for it, and one of two departments.
        {"7100011", kDeptHeader,
         {d("PRETO", "7891234500021", "2/4", "MASCULINO"), d("PRETO ", "7891234500014", "1/4", "MASCULINO"),
          d("BRANCO", "7891234500519", "1/1", "MASCULINO"), d("PRETO", "7891234500045", "4/4", "MASCULINO"),
          d("PRETO ", "7891234500038", "3/4", "MASCULINO")}},
        {"7100012", kDeptHeader,
         {d("PRETO", "7891234500014", "1/2", "MASCULINO"), d("PRETO ", "7891234500113", "1/2", "MASCULINO"),
          d("PRETO", "7891234500021", "2/2", "MASCULINO"), d("PRETO ", "7891234500120", "2/2", "MASCULINO")}},
        {"7100013", kDeptHeader,
         {d("PRETO", "7891234500014", "1/3", "MASCULINO"), d("PRETO", "7891234500021", "2/3", "FEMININO"),
          d("PRETO", "7891234500038", "3/3", "MASCULINO")}},
        // Each item's 2/3 line differs from its first line in one field the label prints.
        {"7100014", kDeptHeader, linesThatDiffer()},
        // Texts wider than their cells: a campaign of twelve "W", one of many words, a grid of 14
        // sizes and one of 40, a week and a campaign of forty "W".
        {"7100015", kDeptHeader, longTexts()},
    };
}

// Members are initialized in declaration order, and each one below tw takes references to those
// above it. Reordering them would hand a constructor members that are not yet built.
struct Printing {
    TestWorkstation tw;
    QtPrinterSystem printers{tw.files};
    QtProcesses processes;
    Workstation ws{tw.files, tw.profile, printers, tw.messages, tw.screen};
    Program p{ws, tw.form, tw.g};
    MainForm& f = tw.form;
    QString out;
    // How many PDFs have been copied out so far; it is also the index of the first entry in
    // writtenFiles that has not been copied yet.
    int documents = 0;
    // One line per run: what was printed, the document count after it, and the messages it showed.
    QStringList told;

    explicit Printing(const QString& folder) : out(folder)
    {
        // A failed demo layout is only reported on stderr; the runs still go ahead on whatever was
        // laid out.
        const QString error = layOutDemo(tw.folder());
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        QFile::copy(builtQrlumoJar(), tw.path(QStringLiteral("qrlumo.jar")));
        QDir().mkpath(tw.path(QStringLiteral("tmp")));
        ws.processes = &processes;
        // The path and java labels are read from the demo settings file, as the program shows them
        // at start-up.
        f.lblpath.caption = readSetting(ws, "Impressora", "Path");
        f.lbljava.caption = readSetting(ws, "Impressora", "Java");
        f.pctlogo1.picture = Picture::load(tw.path(QStringLiteral("mervalk.jpg")));
        f.pctlogo2.picture = Picture::load(tw.path(QStringLiteral("orvenna.jpg")));
        // The logo flags follow whether each picture loaded, so a missing image prints without its
        // logo.
        tw.g.tem_logo1 = !f.pctlogo1.picture.isNull();
        tw.g.tem_logo2 = !f.pctlogo2.picture.isNull();
        tw.g.fonte_etiqueta = QStringLiteral("Estrangelo Edessa");
        f.lblprinterdefault.caption = printers.current().deviceName();
        // Choosing the file printer sends every document to a PDF file rather than to a queue.
        f.CMBPRINTER.text = QtPrinterSystem::kFilePrinterName;
        // Each carton order becomes a CRLF text file: a "MERVALK;PEDIDO <n>;LOJA" line, the
        // header, then its lines.
        for (const CartonOrder& o : cartonOrders())
            tw.write(QStringLiteral("PEDIDO %1 CORRUGADO.txt").arg(QString::fromLatin1(o.numero)),
                     (QStringList{QStringLiteral("MERVALK;PEDIDO %1;LOJA").arg(QString::fromLatin1(o.numero)),
                                  QString::fromLatin1(o.header)} +
                      o.lines)
                             .join(QStringLiteral("\r\n")) +
                         QStringLiteral("\r\n"));
    }

    void keep(const QString& what)
    {
        // Copies only the files written since the last call. With documents = 3 and five files
        // written, entries 3 and 4 become 004.pdf and 005.pdf.
        for (const QString& file : printers.writtenFiles().mid(documents))
            QFile::copy(file, out + QStringLiteral("/%1.pdf").arg(++documents, 3, 10, QChar(u'0')));
        // Resynced from the printer's own count, so the next call starts after every file written
        // so far.
        documents = static_cast<int>(printers.writtenFiles().size());
        told << what + QStringLiteral(" -> ") + QString::number(documents) + QStringLiteral(": ") +
                    tw.messages.texts().join(QStringLiteral(" | "));
        // Cleared so the next run's line lists only its own messages.
        tw.messages.clear();
    }

    // Loads the order as the given type and runs action on each of its items. The 100 x 40
    // labels print the items of a box-front order.
    void eachItem(const char* tipo, const char* numero, const std::function<void(const QString&)>& action)
    {
        // "Frente de Caixa100x40" is not a type the program loads: the order is loaded as "Frente
        // de Caixa", and the pseudo name is set back before each action.
        const bool oneAcross = QString::fromUtf8(tipo) == QStringLiteral("Frente de Caixa100x40");
        f.cmbtipo.text = oneAcross ? QStringLiteral("Frente de Caixa") : QString::fromUtf8(tipo);
        f.txtarquivo.text = QString::fromLatin1(numero);
        cmbtipo_LostFocus(p);
        const bool carton = f.cmbtipo.text == QStringLiteral("Corrugado");
        // Carton orders list their items in cmb_referencia1, and all other types use
        // cmb_referencia.
        ComboBox& list = carton ? f.cmb_referencia1 : f.cmb_referencia;
        for (int i = 0; i < list.listCount(); ++i) {
            list.setListIndex(i);
            carton ? cmb_referencia1_LostFocus(p) : cmb_referencia_LostFocus(p);
            // A non-carton item whose TXTOCULTAS is blank or only spaces gets "1".
            if (!carton && vb_blank(f.TXTOCULTAS.text))
                f.TXTOCULTAS.text = QStringLiteral("1");
            // The type as the operator then picks it, after the item is on show.
            f.cmbtipo.text = QString::fromUtf8(tipo);
            // The run's name, for example "Oculta 1400050832 item 0", as it appears in runs.txt.
            action(QStringLiteral("%1 %2 item %3").arg(QString::fromUtf8(tipo), QString::fromLatin1(numero)).arg(i));
        }
    }
    static bool vb_blank(const QString& s) { return s.trimmed().isEmpty(); }

    void print(const char* tipo, const char* numero)
    {
        eachItem(tipo, numero, [&](const QString& what) {
            cmd_printacessorio_Click(p);
            keep(what);
        });
    }

    // A fresh dialog for each item, loaded before its test button is clicked, as when the operator
    // opens it.
    template <class Dialog>
    void testPrint(const char* tipo, const char* numero, const char* name)
    {
        eachItem(tipo, numero, [&](const QString& what) {
            Dialog dialog(p);
            dialog.Form_Load();
            dialog.cmd_teste_Click();
            keep(what + QStringLiteral(" test print ") + QString::fromLatin1(name));
        });
    }
};

}  // namespace

int main(int argc, char** argv)
{
    provideRuntimeFolder();
    QGuiApplication app(argc, argv);
    // Exit code 2 on a wrong argument count, before anything is printed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: printdemos <folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    Printing run(out);
    // The order of these calls fixes the PDF numbering, since keep numbers documents as they are
    // written.
    for (const char* numero : {"1400050831", "1400050832"})
        for (const char* tipo : {"Frente de Caixa", "Oculta", "Frente de Caixa100x40"})
            run.print(tipo, numero);
    for (const char* numero : {"1400050831", "1400060001"})
        run.print("Acessório", numero);
    for (const char* numero : {"1400070001", "1400070002"})
        run.print("Corrugado", numero);
    for (const CartonOrder& o : cartonOrders())
        run.print("Corrugado", o.numero);
    run.testPrint<FrmMargensCxZPL45>("Frente de Caixa", "1400050831", "FrmMargensCxZPL45");
    run.testPrint<FrmMargensOcultaZPL2>("Oculta", "1400050832", "FrmMargensOcultaZPL2");
    run.testPrint<FrmMargensOcultaZPL2>("Acessório", "1400060001", "FrmMargensOcultaZPL2");
    run.testPrint<FrmMargensPackZPL>("Corrugado", "1400070001", "FrmMargensPackZPL");
    // The run lines are written only if runs.txt opens; the PDFs already copied stay either way.
    QFile log(out + QStringLiteral("/runs.txt"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Text))
        QTextStream(&log) << run.told.join(u'\n') << '\n';
    std::printf("%d documents\n", run.documents);
    return 0;
}
