#include "labels/pack/ajusta_fonte.h"

#include "labels/toolkit/description.h"

#include <algorithm>
#include <cmath>
#include <utility>

void defineTamanho(Printer& impressora, double tamanho)
{
    if (tamanho > 0)
        impressora.setFontSize(tamanho);
}

double ajusta_fonte(Printer& impressora, const QString& texto, const Ajuste& a)
{
    if (a.fonte)
        impressora.setFontName(QString::fromUtf8(a.fonte));
    impressora.setFontBold(a.negrito);
    defineTamanho(impressora, a.inicial);
    double s = a.inicial;
    int c = a.contadorInicial;

    // A long text is measured only as far as it reaches past the limit, at every step.
    const labels::TextWidth largura = [&](const QString& t) { return impressora.textWidth(t); };
    if (labels::widthAgainst(texto, largura, a.limite) > a.limite) {
        auto cabe = [&] {
            const double w = labels::widthAgainst(texto, largura, a.limite);
            return a.abaixoDoLimite ? w < a.limite : w <= a.limite;
        };
        do {
            // A floor ends the steps before the running size or the printer's goes under it.
            if (a.menor > 0 && std::min(s, impressora.fontSize()) - a.passo < a.menor - 1e-9)
                break;
            s -= a.passo;
            defineTamanho(impressora, impressora.fontSize() - a.passo);
            ++c;
        } while (!cabe() && c <= a.maximo);
    }
    if (a.aplicaTamanho)
        defineTamanho(impressora, s);
    return s;
}

namespace {

constexpr double kPasso = 0.2;

double larguraAte(Printer& impressora, const QString& texto, double limite)
{
    return labels::widthAgainst(texto, [&](const QString& t) { return impressora.textWidth(t); }, limite);
}

// The start of a text that fits the width with the ending after it; a pair of surrogates is
// never cut apart.
QString inicioQueCabe(Printer& impressora, const QString& texto, const QString& fim, double largura)
{
    qsizetype cabe = 0, nao = texto.size() + 1;
    while (nao - cabe > 1) {
        const qsizetype meio = (cabe + nao) / 2;
        if (larguraAte(impressora, texto.left(meio) + fim, largura) <= largura)
            cabe = meio;
        else
            nao = meio;
    }
    if (cabe > 0 && cabe < texto.size() && texto.at(cabe - 1).isHighSurrogate())
        --cabe;
    return texto.left(cabe);
}

// Split at the blank nearest the middle, or at the middle when there is none.
std::pair<QString, QString> emDuas(const QString& texto)
{
    const qsizetype meio = texto.size() / 2;
    qsizetype branco = -1;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto.at(i) == u' ' && (branco < 0 || std::abs(i - meio) < std::abs(branco - meio)))
            branco = i;
    if (branco < 0) {
        const qsizetype corte = meio > 0 && texto.at(meio - 1).isHighSurrogate() ? meio - 1 : meio;
        return {texto.left(corte), texto.mid(corte)};
    }
    return {texto.left(branco), texto.mid(branco + 1)};
}

// Shrinks by ajusta_fonte's steps from the printer's size down to kMenorLegivel at the lowest.
void encolhe(Printer& impressora, const QString& texto, double largura)
{
    const double s = impressora.fontSize();
    const int passos = static_cast<int>(std::floor((s - kMenorLegivel) / kPasso + 1e-9));
    if (passos < 1)
        return;
    ajusta_fonte(impressora, texto,
                 Ajuste{nullptr, impressora.fontBold(), s, kPasso, largura, false, 0, passos - 1, true});
}

}  // namespace

TextoNaCaixa cabeNaCaixa(Printer& impressora, const QString& texto, double largura, double tamanhoDaLinha)
{
    TextoNaCaixa r{{texto}, 0, 0, false};
    if (larguraAte(impressora, texto, largura) <= largura)
        return r;
    // The height of the row's one line at its table size, which what it becomes keeps to.
    const double tamanho = impressora.fontSize();
    defineTamanho(impressora, tamanhoDaLinha);
    const double alturaDaLinha = impressora.textHeight();
    defineTamanho(impressora, tamanho);

    encolhe(impressora, texto, largura);
    // Smaller on its own line, at the row's place, as the rows' own rules make theirs.
    if (larguraAte(impressora, texto, largura) <= largura)
        return r;

    // Two lines share the height of the row's one line, from half the row's size (a row whose own
    // rule stopped at the legible size gets lines as large as they fit), and never below the
    // legible size.
    double duas = tamanhoDaLinha / 2;
    defineTamanho(impressora, duas);
    while (2 * impressora.textHeight() > alturaDaLinha + 1e-9 && duas - kPasso >= kMenorLegivel) {
        duas -= kPasso;
        defineTamanho(impressora, duas);
    }
    const bool cabemDuas = duas >= kMenorLegivel && 2 * impressora.textHeight() <= alturaDaLinha + 1e-9;
    if (cabemDuas) {
        const auto [primeira, segunda] = emDuas(texto);
        const double maior = std::max(larguraAte(impressora, primeira, largura), larguraAte(impressora, segunda, largura));
        if (maior > largura) {
            // Both lines by the same steps: the wider one decides.
            encolhe(impressora, larguraAte(impressora, primeira, largura) >= larguraAte(impressora, segunda, largura)
                                    ? primeira
                                    : segunda,
                    largura);
        }
        r.altura = impressora.textHeight();
        r.acima = (alturaDaLinha - 2 * r.altura) / 2;
        if (larguraAte(impressora, primeira, largura) <= largura && larguraAte(impressora, segunda, largura) <= largura) {
            r.linhas = {primeira, segunda};
            return r;
        }
        // Cut short: the second line ends in "…".
        const QString reticencias(QChar(0x2026));
        // The first line as full as it goes, ending at a blank when it holds one.
        QString um = inicioQueCabe(impressora, texto, QString(), largura);
        qsizetype resto = um.size();
        if (const qsizetype branco = um.lastIndexOf(u' '); branco > 0 && resto < texto.size()) {
            um = um.left(branco);
            resto = branco + 1;
        }
        // The split at the middle may leave a line too wide where the fullest first line does not:
        // then the rest goes whole on the second, and nothing is cut.
        const QString depois = texto.mid(resto);
        if (larguraAte(impressora, depois, largura) <= largura) {
            r.linhas = {um, depois};
            return r;
        }
        r.linhas = {um, inicioQueCabe(impressora, depois, reticencias, largura) + reticencias};
        r.encurtado = true;
        return r;
    }
    // No room for two lines: one, cut short, at the legible size.
    defineTamanho(impressora, kMenorLegivel);
    r.altura = impressora.textHeight();
    r.acima = (alturaDaLinha - r.altura) / 2;
    r.linhas = {inicioQueCabe(impressora, texto, QString(QChar(0x2026)), largura) + QChar(0x2026)};
    r.encurtado = true;
    return r;
}
