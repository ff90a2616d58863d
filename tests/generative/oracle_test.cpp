// The oracle's own reading of order files, and the generator's reach: what the generative test
// relies on before it blames the program.
#include "tests/generative/orderfiles.h"
#include "tests/generative/orderrun.h"

#include <QSet>
#include <algorithm>
#include <tuple>
#include <gtest/gtest.h>

namespace {

using oracle::Can;
using oracle::Tipo;

// The header of a carton order with the department column.
const QString kDeptHeader = QStringLiteral(
    "QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;SEMANA;DESTINO;VOLUME;SUFIXO;CAMPANHA;"
    "DEPARTAMENTO;INICIO PROMOCAO");

TEST(Oracle, EanRulesAsTheOrderFilesUseThem)
{
    struct Case {
        const char* field;
        const char* ean;  // what the symbol encodes; empty: none
        Can can;
    };
    const Case cases[] = {
        {"789123456780", "7891234567802", Can::Sure},
        {" 789123456780 ", "7891234567802", Can::Sure},
        {"000000000000", "0000000000000", Can::Sure},
        {"7891234567802", "7891234567802", Can::Sure},
        {"7891234567803", "", Can::Cannot},
        {"96385074", "0000096385074", Can::Open},  // EAN-8 with its check digit
        {"96385075", "", Can::Cannot},
        {"07891234567802", "7891234567802", Can::Open},
        {"17891234567802", "", Can::Cannot},
        {"78912345678A", "", Can::Cannot},
        {"789123 4567802", "", Can::Cannot},
        {"", "", Can::Cannot},
        {"78912345678", "", Can::Cannot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Can can = Can::Sure;
        QString why;
        EXPECT_EQ(oracle::encodeEan(QString::fromLatin1(c.field), can, why), QString::fromLatin1(c.ean));
        EXPECT_EQ(can, c.can);
    }
}

TEST(Oracle, BlankCollapsingAndNumbers)
{
    EXPECT_EQ(oracle::collapseBlanks(QStringLiteral("A   B          C")), QStringLiteral("A B C"));
    EXPECT_EQ(oracle::collapseBlanks(QString(158, u' ')), QStringLiteral(" "));
    EXPECT_EQ(oracle::collapseBlanks(QString(159, u' ')), QStringLiteral("  "));
    for (const char* yes : {"1", " 2 ", "1,5", "-1", ",5", "38,", "32768"})
        EXPECT_TRUE(oracle::isNumber(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", ",", "/", "33/34", "QTDE", "1 2", "1,2,3"})
        EXPECT_FALSE(oracle::isNumber(QString::fromLatin1(no))) << no;
    EXPECT_EQ(oracle::numberValue(QStringLiteral(",5")), 0.5);
    EXPECT_EQ(oracle::numberValue(QStringLiteral(" 38, ")), 38);
}

TEST(Oracle, BoxFrontLinesAskForTheirQuantityAndHiddenLinesForTwiceIt)
{
    const QStringList file{
        QStringLiteral("MERVALK;PEDIDO 1"),
        QStringLiteral("QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO"),
        QStringLiteral("2;PRETO ;38;R;TENIS  CASUAL;789123456780;4501237038;23;A;"),  // 10 fields
        QStringLiteral("1,5;PRETO;39;R;TENIS CASUAL;7891234567819;4501237039;23;A;;2"),  // 11 fields
        QStringLiteral("16384;PRETO;40;R;TENIS CASUAL;7891234567826;4501237040;23;A;;2;L"),
        QStringLiteral("1;PRETO;33/34;R;TENIS CASUAL;7891234567826; 4501237040;x;23;A;2;;L"),
        QStringLiteral("3;PRETO;41;R;TENIS CASUAL;7891234567826;4501237040;23;A"),  // 9 fields: not read
        QStringLiteral("DOIS;PRETO;41;R;TENIS CASUAL;7891234567826;4501237040;23;A;;2"),
    };
    const oracle::Model frente = oracle::model(Tipo::Frente, file);
    ASSERT_EQ(frente.demands.size(), 4);
    EXPECT_EQ(frente.dataLines, 5);
    const oracle::Demand& a = frente.demands[0];
    EXPECT_EQ(a.line, 3);
    EXPECT_EQ(a.key, QStringLiteral("4501237 | TENIS CASUAL | PRETO "));
    EXPECT_EQ(a.item, (QStringList{"4501237", "TENIS CASUAL", "PRETO"}));
    EXPECT_EQ(a.ean, QStringLiteral("7891234567802"));
    EXPECT_EQ(a.master, QStringLiteral("4501237038"));
    EXPECT_EQ(std::pair(a.lo, a.hi), std::pair(2, 2));
    EXPECT_EQ(std::pair(frente.demands[1].lo, frente.demands[1].hi), std::pair(2, 2));
    EXPECT_EQ(frente.demands[2].can, Can::Sure);
    EXPECT_EQ(frente.demands[3].can, Can::Cannot);  // a size that is no number
    EXPECT_EQ(frente.demands[3].key, QStringLiteral(" 450123 | TENIS CASUAL | PRETO"));

    const oracle::Model oculta = oracle::model(Tipo::Oculta, file);
    EXPECT_EQ(std::pair(oculta.demands[0].lo, oculta.demands[0].hi), std::pair(4, 4));
    EXPECT_EQ(std::pair(oculta.demands[1].lo, oculta.demands[1].hi), std::pair(4, 4));
    EXPECT_EQ(oculta.demands[2].can, Can::Cannot);  // 32768 hidden labels
}

// The size grid shows a quantity to the nearest whole number, a half to the even one, and a
// hidden run prints twice that; what rounds to 0 asks for nothing.
TEST(Oracle, QuantitiesRoundHalfToEvenBeforeTheHiddenDoubling)
{
    struct Case {
        const char* quantity;
        int frente, oculta;
    };
    const Case cases[] = {{"0,5", 0, 0}, {"1,5", 2, 4}, {"2,5", 2, 4}, {"3,5", 4, 8}, {"0,4", 0, 0}, {"1,6", 2, 4},
                          {"-0,5", 0, 0}, {"2", 2, 4},   {",5", 0, 0},   {"38,", 38, 76}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        const QStringList file{QStringLiteral("MERVALK"), QStringLiteral("%1;PRETO;38;R;TENIS;789123456780;4501237038;23;A;")
                                                              .arg(QString::fromLatin1(c.quantity))};
        const oracle::Demand f = oracle::model(Tipo::Frente, file).demands.value(0);
        const oracle::Demand o = oracle::model(Tipo::Oculta, file).demands.value(0);
        EXPECT_EQ(std::tuple(f.lo, f.hi, f.can), std::tuple(c.frente, c.frente, Can::Sure));
        EXPECT_EQ(std::tuple(o.lo, o.hi, o.can), std::tuple(c.oculta, c.oculta, Can::Sure));
    }
    EXPECT_EQ(oracle::roundHalfEven(-1.5), -2);
    EXPECT_EQ(oracle::roundHalfEven(-2.5), -2);
    EXPECT_EQ(oracle::model(Tipo::Frente, {QStringLiteral("M"), QStringLiteral("-1,5;P;38;R;T;789123456780;4501237038;23;A;")})
                  .demands[0]
                  .can,
              Can::Cannot);
}

// What the runs leave out of a product item by their own rules: the lines after the grid's 14
// cells; on the hidden path the sizes after one without its EAN (the run stops there), where the
// box-front path passes over that size; an accessory item's lines after its first.
TEST(Oracle, LinesTheRunLeavesOutAreNamedWithTheirReason)
{
    const auto frenteLine = [](const QString& size, const QString& ean) {
        return QStringLiteral("1;PRETO;%1;R;TENIS;%2;4501237%1;23;A;").arg(size, ean);
    };
    QStringList file{QStringLiteral("MERVALK"), QStringLiteral("QTDE;COR;TAMANHO")};
    file << frenteLine(QStringLiteral("33"), QStringLiteral("789123456780"));
    file << QStringLiteral("0;PRETO;34;R;TENIS;;4501237034;23;A;");  // no EAN: a quantity 0 stops the run all the same
    for (int size = 35; size <= 48; ++size)
        file << frenteLine(QString::number(size), QStringLiteral("789123456780"));
    file << QStringLiteral("1;AZUL;38;R;TENIS;789123456780;4501237038;23;A;");  // another item: its own grid
    struct Case {
        Tipo tipo;
        Can third, fourteenth, fifteenth, otherItem;
    };
    const Case cases[] = {
        {Tipo::Frente, Can::Sure, Can::Sure, Can::Cannot, Can::Sure},
        {Tipo::Oculta, Can::Cannot, Can::Cannot, Can::Cannot, Can::Sure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(oracle::tipoText(c.tipo).toStdString());
        const oracle::Model m = oracle::model(c.tipo, file);
        ASSERT_EQ(m.demands.size(), 17);
        EXPECT_EQ(m.demands[0].can, Can::Sure);
        EXPECT_EQ(m.demands[1].can, Can::Cannot);
        EXPECT_EQ(m.demands[2].can, c.third) << m.demands[2].why.toStdString();
        EXPECT_EQ(m.demands[13].can, c.fourteenth);
        EXPECT_EQ(m.demands[14].can, c.fifteenth) << m.demands[14].why.toStdString();
        EXPECT_EQ(m.demands[15].can, Can::Cannot);
        EXPECT_EQ(m.demands[16].can, c.otherItem);
    }
    EXPECT_EQ(oracle::model(Tipo::Frente, file).demands[14].why, QStringLiteral("past the grid's 14 cells"));
    EXPECT_EQ(oracle::model(Tipo::Oculta, file).demands[2].why, QStringLiteral("the run stopped at an earlier size"));

    const QStringList acessorio{
        QStringLiteral("MERVALK"), QStringLiteral("QTDE;COR;TAMANHO"),
        QStringLiteral("2;CAFE;P;BOLSA;17;Z;789123456780;4349891033;;26;2X1"),
        QStringLiteral("1;AZUL;P;BOLSA;17;Z;7891234567803;4349891033;;26;2X1"),
        QStringLiteral("3;CAFE;M;BOLSA;17;Z;7891234567802;4349891033;;26;2X1"),
    };
    const oracle::Model m = oracle::model(Tipo::Acessorio, acessorio);
    ASSERT_EQ(m.demands.size(), 3);
    EXPECT_EQ(m.demands[0].can, Can::Sure);
    EXPECT_EQ(m.demands[1].can, Can::Cannot);  // its own item's first line, whose EAN is wrong
    EXPECT_EQ(m.demands[1].why, QStringLiteral("EAN-13 with a wrong check digit"));
    EXPECT_EQ(m.demands[2].can, Can::Cannot);
    EXPECT_EQ(m.demands[2].why, QStringLiteral("only the item's first line prints"));
}

// A carton printed over its whole range: each volume of the range prints the page of its own line
// when that line's pack code can name a QR image, with that line's texts; every other line, and
// every volume no line holds, is named; a range where nothing can print is refused.
TEST(Oracle, CartonRangePrintsEachVolumeOfItsOwnLineAndNamesTheRest)
{
    const auto line = [](const char* volume, const char* code, const char* department, const char* week) {
        return QStringLiteral("24;01;4601105;FORN;MARROM;BOTA;%1;35 36;2 4;6;%2;CD;%3;2026;DIA DAS MÃES;%4;01/12/2026")
            .arg(QString::fromLatin1(code), QString::fromLatin1(week), QString::fromLatin1(volume),
                 QString::fromLatin1(department));
    };
    const oracle::Model m = oracle::model(
        Tipo::Corrugado, {QStringLiteral("ORVENNA;PEDIDO 7100001"), kDeptHeader,
                          line("01/04", "7891234600011", "MASCULINO", "33"), line("3/4", "7891234600035", "FEMININO", "34"),
                          line("4/4", "", "MASCULINO", "33"), line("5/4", "7891234600059", "MASCULINO", "33"),
                          line("1/3", "7891234600066", "MASCULINO", "33"), line("3/4", "7891234600073", "MASCULINO", "33")});
    ASSERT_EQ(m.cartons.size(), 1);
    const oracle::Carton& c = m.cartons[0];
    EXPECT_EQ(std::tuple(c.hasRange, c.first, c.last, c.refused), std::tuple(true, 1, 4, false));
    EXPECT_EQ(c.missing, QList<int>{2});
    const Can want[] = {Can::Sure, Can::Sure, Can::Cannot, Can::Cannot, Can::Cannot, Can::Cannot};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.demands[i].can, want[i]) << m.demands[i].volumeText.toStdString() << " " << m.demands[i].why.toStdString();
    EXPECT_EQ(m.demands[0].volumeText, QStringLiteral("01/04"));
    const oracle::Demand::Page& second = m.demands[1].page;
    EXPECT_EQ(second.department, QStringLiteral("FEMININO"));
    EXPECT_EQ(second.week, QStringLiteral("Semana CD: 34/2026"));
    EXPECT_EQ(second.destination, QStringLiteral("CD"));
    EXPECT_EQ(second.campaign, (QStringList{"DIA", "DAS MÃES"}));
    EXPECT_EQ(second.start, QStringLiteral("Início: 01/12/2026"));
    EXPECT_EQ(std::tuple(second.grade1, second.grade2, second.total, second.supplier),
              std::tuple(QStringLiteral("35 36"), QStringLiteral("2 4"), QStringLiteral("6"), QStringLiteral("FORN")));

    // Only volume 2 of 3 is left in the range, and it has no usable code: nothing prints.
    const oracle::Model refused = oracle::model(
        Tipo::Corrugado, {QStringLiteral("ORVENNA"), kDeptHeader, line("2/3", "78912/34600011", "MASCULINO", "33"),
                          line("4/3", "7891234600035", "MASCULINO", "33")});
    ASSERT_EQ(refused.cartons.size(), 1);
    EXPECT_TRUE(refused.cartons[0].refused);
    EXPECT_TRUE(refused.demands[0].refused);
    EXPECT_FALSE(refused.demands[1].refused);  // a volume past the total is named on its own
    EXPECT_EQ(refused.demands[1].can, Can::Cannot);

    // A first line that gives no volume tells nothing of the count, whatever it reads.
    for (const char* stray : {"4/3", "0/0", "1/0", "3/2"}) {
        SCOPED_TRACE(stray);
        const oracle::Model m = oracle::model(
            Tipo::Corrugado, {QStringLiteral("ORVENNA"), kDeptHeader, line(stray, "7891234600011", "MASCULINO", "33"),
                              line("1/2", "7891234600028", "MASCULINO", "33"), line("2/2", "7891234600035", "MASCULINO", "33")});
        ASSERT_EQ(m.cartons.size(), 1);
        EXPECT_EQ(std::tuple(m.cartons[0].hasRange, m.cartons[0].first, m.cartons[0].last, m.cartons[0].refused),
                  std::tuple(true, 1, 2, false));
        EXPECT_EQ(std::tuple(m.demands[0].can, m.demands[1].can, m.demands[2].can),
                  std::tuple(Can::Cannot, Can::Sure, Can::Sure));
    }
}

// Lines that disagree on the count, in every order: the count most of the lines that give a
// volume give wins, the larger on a tie, from its lowest volume; the lines of another count are
// named.
TEST(Oracle, CartonLinesThatDisagreeOnTheCountOfferTheCountMostOfThemGive)
{
    struct Case {
        QStringList volumes;
        int first, last;
    };
    const Case cases[] = {
        {{"1/2", "1/3", "2/3", "3/3"}, 1, 3},
        {{"1/2", "2/2", "3/3"}, 1, 2},
        {{"1/2", "2/2", "2/3", "3/3"}, 2, 3},  // a tie
        {{"2/2", "3/3", "4/3"}, 3, 3},
    };
    for (const Case& c : cases) {
        QStringList volumes = c.volumes;
        std::sort(volumes.begin(), volumes.end());
        do {
            SCOPED_TRACE(volumes.join(u' ').toStdString());
            QStringList file{QStringLiteral("ORVENNA"), kDeptHeader};
            for (int i = 0; i < volumes.size(); ++i)
                file << QStringLiteral("24;01;4601105;FORN;MARROM;BOTA;789123460001%1;35 36;2 4;6;33;CD;%2;2026;;M;")
                            .arg(i)
                            .arg(volumes[i]);
            const oracle::Model m = oracle::model(Tipo::Corrugado, file);
            ASSERT_EQ(m.cartons.size(), 1);
            EXPECT_EQ(std::tuple(m.cartons[0].hasRange, m.cartons[0].first, m.cartons[0].last),
                      std::tuple(true, c.first, c.last));
            for (const oracle::Demand& d : m.demands)
                EXPECT_EQ(d.can, d.volumes == c.last && d.volume <= d.volumes ? Can::Sure : Can::Cannot)
                    << d.volumeText.toStdString();
        } while (std::next_permutation(volumes.begin(), volumes.end()));
    }
}

// The rare carton lines: volume 0 and below fit no volume, a volume's second line is named
// whatever its first did, "|" is a code's own character; a page takes the window's value of a
// field when its line agrees with the first but for blanks, else its own trimmed.
TEST(Oracle, RareCartonLinesAreNamedAndPagesTakeTheWindowsBlanks)
{
    const auto line = [](const char* volume, const char* code, const char* colour, const char* destination) {
        return QStringLiteral("12;01;4601105;FORN A;%1;BOTA;%2;35 36;6 6;12;33;%3;%4;1;VERAO 2026;MASCULINO;01/12/2026")
            .arg(QString::fromLatin1(colour), QString::fromLatin1(code), QString::fromLatin1(destination),
                 QString::fromLatin1(volume));
    };
    const oracle::Model m = oracle::model(
        Tipo::Corrugado,
        {QStringLiteral("MERVALK"), kDeptHeader, line("1/3", "7891234600011", "PRETO ", "CD SUL"),
         line("0/3", "7891234600028", "PRETO", "CD SUL"), line("00/3", "7891234600042", "PRETO", "CD SUL"),
         line("-1/3", "7891234600059", "PRETO", "CD SUL"), line("2/3", "", "PRETO", "CD SUL"),
         line("2/3", "7891234600066", "PRETO", "CD SUL"), line("3/3", "A|B3", "PRETO", "CD NORTE  ")});
    ASSERT_EQ(m.cartons.size(), 1);
    EXPECT_EQ(std::tuple(m.cartons[0].first, m.cartons[0].last, m.cartons[0].refused), std::tuple(1, 3, false));
    EXPECT_TRUE(m.cartons[0].missing.isEmpty());
    const std::pair<Can, const char*> want[] = {
        {Can::Sure, ""},
        {Can::Cannot, "volume 0 fits no volume"},
        {Can::Cannot, "volume 0 fits no volume"},
        {Can::Cannot, "volume text gives no volume"},
        {Can::Cannot, "pack code cannot name a QR image"},
        {Can::Cannot, "another line of the item has this volume"},
        {Can::Sure, ""},
    };
    ASSERT_EQ(m.demands.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(m.demands[i].can, want[i].first) << i;
        EXPECT_EQ(m.demands[i].why, QString::fromLatin1(want[i].second)) << i;
        EXPECT_FALSE(m.demands[i].refused) << i;
    }
    EXPECT_EQ(m.demands[6].pack, QStringLiteral("A|B3"));
    // The colour agrees with the first line's but for a blank: the window's "PRETO " prints.
    EXPECT_EQ(m.demands[6].page.exact.value(QStringLiteral("colour")), QStringLiteral("PRETO "));
    EXPECT_EQ(m.demands[6].page.exact.value(QStringLiteral("destination")), QStringLiteral("CD NORTE"));
    EXPECT_EQ(m.demands[0].page.exact.value(QStringLiteral("week")), QStringLiteral("Semana CD: 33/1"));

    // Nothing can print: the refusal tells of the volume's first line; its second line is named.
    const oracle::Model refused = oracle::model(
        Tipo::Corrugado,
        {QStringLiteral("MERVALK"), kDeptHeader, line("1/1", "", "PRETO", "CD"), line("1/1", "7891234600011", "PRETO", "CD")});
    ASSERT_EQ(refused.demands.size(), 2);
    EXPECT_TRUE(refused.cartons[0].refused);
    EXPECT_EQ(std::pair(refused.demands[0].can, refused.demands[0].refused), std::pair(Can::Cannot, true));
    EXPECT_EQ(std::pair(refused.demands[1].can, refused.demands[1].refused), std::pair(Can::Cannot, false));

    // No line gives a volume: no range; the refusal tells of the first line alone.
    for (const QStringList& volumes : {QStringList{"7", "A/2", ""}, QStringList{"0/3", "4/3", "1/0"}}) {
        SCOPED_TRACE(volumes.join(u',').toStdString());
        QStringList file{QStringLiteral("MERVALK"), kDeptHeader};
        for (const QString& v : volumes)
            file << line(v.toLatin1().constData(), "7891234600011", "PRETO", "CD");
        const oracle::Model none = oracle::model(Tipo::Corrugado, file);
        ASSERT_EQ(none.demands.size(), 3);
        EXPECT_FALSE(none.cartons[0].hasRange);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(std::pair(none.demands[i].can, none.demands[i].refused), std::pair(Can::Cannot, i == 0)) << i;
    }
}

TEST(Oracle, CartonLinesTakeTheirVolumeFromTheFieldOfTheirLayout)
{
    const auto line = [](int fields, const QString& volume) {
        QStringList f{"24", "01", "4402318", "FORNECEDOR", "PRETO", "TENIS", "7891234500014"};
        while (f.size() < fields)
            f << QStringLiteral("x");
        const int at = fields == 13 || fields == 15 || fields == 16 ? 12 : 13;
        f[at] = volume;
        return f.join(u';');
    };
    for (int fields : {13, 14, 15, 16, 17, 162}) {
        SCOPED_TRACE(fields);
        const oracle::Model m = oracle::model(Tipo::Corrugado, {QStringLiteral("MERVALK"), QStringLiteral("QTDE"), line(fields, "2/3")});
        ASSERT_EQ(m.demands.size(), 1);
        EXPECT_FALSE(m.departamento);
        EXPECT_EQ(m.demands[0].volume, 2);
        EXPECT_EQ(m.demands[0].volumes, 3);
        EXPECT_EQ(m.demands[0].pack, QStringLiteral("7891234500014"));
        EXPECT_EQ(m.demands[0].item[0], fields == 13 ? QStringLiteral("7891234500014") : QStringLiteral("4402318"));
    }
    // With the department column, 13 fields key by the master code, and 17 fields hold the volume in field 12.
    QStringList seventeen{"24", "01", "4402318", "F", "PRETO", "TENIS", "7891234500014", "g", "q", "t", "s", "d",
                          "01/02", "2026", "VERAO", "MASCULINO", "01/12"};
    const oracle::Model m = oracle::model(Tipo::Corrugado, {QStringLiteral("X"), QStringLiteral("qtde;departamento"),
                                                            seventeen.join(u';')});
    ASSERT_EQ(m.demands.size(), 1);
    EXPECT_TRUE(m.departamento);
    EXPECT_EQ(m.demands[0].volume, 1);
    EXPECT_EQ(m.demands[0].volumes, 2);
    for (const char* bad : {"3", "", "4/2", "A/B", "1/32768"}) {
        seventeen[12] = QString::fromLatin1(bad);
        EXPECT_EQ(oracle::model(Tipo::Corrugado, {QStringLiteral("X"), QStringLiteral("DEPARTAMENTO"), seventeen.join(u';')})
                      .demands[0]
                      .can,
                  Can::Cannot)
            << bad;
    }
}

// The generator reaches every shape the test is meant to try, the same for a seed on every run,
// and puts every printable character into pack codes.
TEST(GeneratedOrderFiles, ReachEveryShapeTheBriefNames)
{
    EXPECT_EQ(generated::generate(42).text(), generated::generate(42).text());
    QSet<QString> seen;
    QSet<QChar> inPackCodes;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const generated::OrderFile o = generated::generate(seed);
        for (const QString& shape : generated::shapesOf(o))
            seen << shape;
        if (o.tipo == Tipo::Corrugado)
            for (const oracle::Demand& d : oracle::model(o.tipo, o.lines).demands)
                for (QChar c : d.pack)
                    inPackCodes << c;
    }
    for (const char* shape : {"Frente de Caixa", "Oculta", "Acessório", "Corrugado", "non-ASCII folder",
                              "Windows-1252 file name", "department header", "no department header", "carton of 13 fields",
                              "carton of 14 fields", "carton of 15 fields", "carton of 16 fields", "carton of 17 fields",
                              "carton of 162 fields", "size of 1 characters", "size of 2 characters", "size of 3 characters",
                              "size of 4 characters", "size of 5 characters", "EAN of 8 characters", "EAN of 12 characters",
                              "EAN of 13 characters", "EAN of 14 characters", "non-ASCII item", "wrong check digit",
                              "fraction", "negative", "past the limit", "blanks around key fields",
                              "volume with leading zeros", "volume missing inside the range",
                              "carton range where nothing can print", "carton lines differing in destination",
                              "carton lines differing in week", "carton lines differing in department",
                              "carton lines differing in supplier", "carton lines differing in grade lines",
                              "carton lines differing in total", "carton lines differing in campaign",
                              "carton lines differing in promotion start", "carton lines differing in master code",
                              "pack code with \"|\"", "pack code too long for its file name",
                              "pack code as long as a file name allows", "pack code holding every printable character",
                              "carton line of volume 0", "carton line of volume -1", "department too long for its box",
                              "carton value with a blank after it", "volume of a blank code, then of a good one",
                              "refused range of several unprinted lines",
                              "refused range with a volume's second line", "carton item whose lines give no volume",
                              "department of 40 characters or more", "destination of 30 characters or more",
                              "pack code of 25 characters or more", "pack codes differing only in letter case",
                              "stray first line before a carton's volumes", "master code of 20 characters or more",
                              "colour of 25 characters or more", "carton lines disagreeing on the count",
                              "carton lines tied on the count", "carton whose first volume line is of another count",
                              "order printed again with its lines in another order"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(shape))) << shape;
    // Texts wider than their cells on the carton label.
    for (const char* shape : {"campaign of 20 characters or more", "grid line of 30 characters or more"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(shape))) << shape;
    // Every printable character but ";", which separates the fields.
    QString missing;
    for (char16_t c = 0x21; c < 0x7F; ++c)
        if (c != u';' && !inPackCodes.contains(QChar(c)))
            missing += QChar(c);
    for (char16_t c = 0xA1; c <= 0xFF; ++c)
        if (!inPackCodes.contains(QChar(c)))
            missing += QChar(c);
    EXPECT_TRUE(missing.isEmpty()) << "never in a pack code: " << missing.toStdString();
}

// A clean order of each family, whatever the program's faults in odd shapes, prints every label
// it asks for: the check itself blames nothing here.
TEST(GeneratedOrders, CleanOrdersOfEveryFamilyPassTheCheck)
{
    struct Case {
        Tipo tipo;
        QStringList lines;
    };
    const Case cases[] = {
        {Tipo::Frente,
         {"MERVALK;PEDIDO 780001", "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO",
          "2;PRETO;38;R;TENIS CASUAL;789123456780;4501237038;23;A;;2",
          "1;PRETO;39;R;TENIS CASUAL;7891234567819;4501237039;23;A;;2",
          "3;AZUL;7;R;SANDÁLIA INFANTIL;789123456782;45Ç0001007;23;A;;2"}},
        {Tipo::Oculta,
         {"ORVENNA;PEDIDO 780001", "QTDE;COR;TAMANHO;REF;DESCRICAO;EAN;CODIGO;SEMANA;FAIXA;PROMOCAO;SUFIXO",
          "2;PRETO;38;R;TENIS CASUAL;789123456780;4501237038;23;A;;2",
          "1;PRETO;105;R;TENIS CASUAL;7891234567819;4501237105;23;A;;2"}},
        {Tipo::Acessorio,
         {"MERVALK;PEDIDO 780001", "QTDE;COR;TAMANHO;DESCRICAO;SEMANA;FAIXA;EAN;CODIGO;PRECO;SUFIXO;PROMOCAO;LOJA",
          "3;PRETO;U;BOLSA TIRACOLO;23;A;5601234000122;7001234001;149,90;2;;L1",
          "2;CAFÉ;U;CINTO COURO;23;A;789123456780;7001299001;59,90;2;;L1"}},
        {Tipo::Corrugado,
         {"MERVALK;PEDIDO 780001",
          kDeptHeader,
          "24;01;4402318;PASSO FIRME LTDA;PRETO;TENIS CASUAL;7891234500014;37 38;2 4;6;32;CD CAJAMAR;1/2;2026;VERAO;"
          "MASCULINO;01/12/2026",
          "24;01;4402318;PASSO FIRME LTDA;PRETO;TENIS CASUAL;7891234500021;37 38;2 4;6;32;CD CAJAMAR;2/2;2026;VERAO;"
          "MASCULINO;01/12/2026"}},
    };
    for (const Case& c : cases) {
        generated::OrderFile o;
        o.tipo = c.tipo;
        o.numero = QStringLiteral("780001");
        o.fileName = QStringLiteral("PEDIDO 780001 %1.txt").arg(oracle::familyWord(c.tipo));
        o.lines = c.lines;
        const generated::Outcome out = generated::run(o);
        EXPECT_TRUE(out.failures.isEmpty()) << generated::report(o, out).toStdString();
        EXPECT_EQ(out.printed, c.tipo == Tipo::Frente ? 6 : c.tipo == Tipo::Oculta ? 6 : c.tipo == Tipo::Acessorio ? 5 : 2);
        EXPECT_EQ(out.asked, out.printed);
    }
}

}  // namespace
