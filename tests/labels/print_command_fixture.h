#pragma once

// The print command's fixture and the texts its messages are checked against, for the tests of
// the run itself and of the sizes it leaves out.
#include "tests/labels/print_fixture.h"

#include <utility>
#include <vector>

struct PrintCommandTest : ::testing::Test, PrintDesk {};

using Page = RecordingPrinter::Page;

inline const QString kEan38 = QStringLiteral("7891234567802");
inline const QString kEan39 = QStringLiteral("7891234567819");
inline const QString kColour = QStringLiteral("O Item está sem COR!, Imprimir mesmo assim");
inline const QString kLogo = QStringLiteral("O Arquivo do Logotipo não foi localizado");
inline const QString kSelect = QStringLiteral("Selecione o Item que deseja Imprimir");
inline const QString kInvalid = QStringLiteral("Código Inválido");
inline const QString kOcultas = QStringLiteral("Quantidade de Etiquetas Ocultas - Inválida");
inline const QString k1012 = QStringLiteral("Erro - 1012 - Código Master - Contate Suporte ");
// The message after a run that left labels out, and its reasons.
inline const QString kHead = QStringLiteral("Etiquetas não impressas:");
inline const QString kNoEan = QStringLiteral("o pedido não tem o EAN deste tamanho");
inline const QString kNotNumber = QStringLiteral("o tamanho não é um número, e o EAN só é procurado para tamanhos numéricos");
inline const QString kAfterStop = QStringLiteral("a impressão parou antes deste tamanho (Erro - 1012)");
inline const QString kCheckDigit = QStringLiteral("o dígito verificador não confere");
inline const QString kTooLong = QStringLiteral("tem mais de 13 dígitos");
inline QString refused(const QString& drawerText)
{
    return QStringLiteral("o código de barras não pôde ser gerado (") + drawerText + u')';
}
inline QString badQuantity(const QString& typed)
{
    return QStringLiteral("a quantidade \"") + typed + QStringLiteral("\" não é um número inteiro de 0 a 32767");
}
inline QString roundsToNoLabel(const QString& typed)
{
    return QStringLiteral("a quantidade \"") + typed + QStringLiteral("\" arredondada dá 0 etiquetas");
}
// kHead and one line per label left out.
inline QStringList leftOut(const QStringList& lines) { return {kHead + u'\n' + lines.join(u'\n')}; }

// Carton orders: the header with the department column and the 14-field one, what a run that
// printed nothing ends with, and the reasons a carton's volume is refused or named.
inline const QString kDeptHeader = QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;GRADE;QTDE GRADE;TOTAL;"
                                                  "SEMANA;DESTINO;VOLUME;SUFIXO;CAMPANHA;DEPARTAMENTO;INICIO PROMOCAO");
inline const QString kHeader14 = QStringLiteral("QTDE;LOJA;MASTER;FORNECEDOR;COR;DESCRICAO;EAN;PRE PACK;GRADE;QTDE GRADE;"
                                                "TOTAL;SEMANA;DESTINO;VOLUME");
inline const QString kNothing = QStringLiteral("Nenhuma etiqueta foi impressa.");
inline const QString kRefused = QStringLiteral(
    " não tem código de pack válido no pedido (vazio, ou com \"/\", \"\\\", \"..\" ou caractere de controle), e sem "
    "ele não há QRcode. Nenhuma etiqueta foi impressa.");
inline const QString kNoCode = QStringLiteral("a linha deste volume não tem código de pack, e sem ele não há QRcode");
inline const QString kQrNotMade = QStringLiteral("o QRcode deste volume não foi gerado");
// A carton run its QR step stopped: its message, then each chosen volume named with its code
// ("1/4" and its code, in order) and why.
inline QStringList stoppedBefore(const QString& message, const std::vector<std::pair<QString, QString>>& volumes,
                                 const QString& why = kQrNotMade)
{
    QStringList lines;
    for (const auto& [volume, code] : volumes)
        lines << QStringLiteral("volume %1, código \"%2\": %3").arg(volume, code, why);
    return QStringList{message} + leftOut(lines);
}
// Why a line whose volume text gives no volume is named.
inline QString notAVolume(const QString& text)
{
    return QStringLiteral("o volume da linha (\"%1\") não é um número de volume e o total de volumes").arg(text);
}
