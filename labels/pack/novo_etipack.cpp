#include "labels/pack/novo_etipack.h"

#include "labels/pack/ajusta_fonte.h"
#include "labels/pack/codigopack.h"
#include "labels/pack/gera_qrcode.h"
#include "labels/pack/tabela_pack.h"
#include "orders/carrega_corrugado.h"
#include "platform/vb.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using namespace tabelapack;

// fonte, bold, start, step, width, strictly below, counter start, bound, size set after.
constexpr Ajuste kCampanha{"ARIAL", true, 24, 0.2, 54.2, false, 1, 42, true};
constexpr Ajuste kGrade{"ARIAL", false, 17.5, 0.3, 35.5, false, 0, 60, true};
constexpr Ajuste kTotal{"ARIAL", false, 44, 0.3, 25, false, 0, 60, true};
constexpr Ajuste kVolume{"ARIAL", false, 16, 0.3, 35.5, false, 0, 60, true};
// The label from the top down; x and y in millimetres from the pack margins. Every text keeps to
// its room (cabeNaCaixa): a department that does not fit at 18 points is made smaller, as the
// supplier and the description are.
constexpr std::array kEtiqueta = junta(linhasAteOTotal(&kCampanha, &kGrade), std::array{
    Linha{Campo::Total, Quando::TotalMenor, 44, R, nullptr, 17, E, 110.3, kLugarTotal},
    Linha{Campo::TotalAjustado, Quando::TotalMaior, 44, R, &kTotal, 17, E, 114.4, kLugarTotal},
    Linha{Campo::Volume, Quando::Sempre, 16, R, &kVolume, 21, C, 130, kVolume.limite},
    Linha{Campo::Codigo, Quando::Sempre, 12, R, nullptr, 70, C, 130, kColunaDireita},
});

constexpr double kQrX = 49.5, kQrY = 91, kQrLado = 42;
const QString kAcessorios = QStringLiteral("ACESSÓRIOS");

// "3/4" alone, "2/4 e 3/4", "1/4, 2/4 e 3/4": each volume as its line writes it ("02/04"), so it
// can be found in the order file; one without a line by its numbers.
QString listaVolumes(const Corrugado& c, const QList<int>& volumes)
{
    QStringList chaves;
    for (const int v : volumes)
        chaves << (c.volumes.contains(v) ? c.volumes.value(v).texto : c.chave(v));
    const QString ultima = chaves.takeLast();
    return chaves.isEmpty() ? ultima : chaves.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
}

// The volumes of the run that can print: those whose line has a pack code its QR image can be
// made from. A range none of whose volumes has one is told here, each volume with its reason (no
// line in the order, or a code that cannot name an image), and nothing prints; the others are
// named after the run.
std::optional<QList<int>> volumesComCodigo(Program& p, const Corrugado& c, int inicio, int fim)
{
    const MainForm& f = p.form;
    const QMap<int, QString> codigos = c.codigos();
    QList<int> volumes;
    for (int v = inicio; v <= fim; ++v)
        volumes << v;
    const QList<int> sem = volumesSemCodigo(codigos, volumes);
    if (volumes.isEmpty() || sem.size() < volumes.size()) {
        QList<int> com;
        for (const int v : volumes)
            if (!sem.contains(v))
                com << v;
        return com;
    }
    QList<int> semLinha, codigoRuim, longoDemais;
    for (const int v : sem)
        // Told by the same reason the after-run list gives the line: a code both too long and
        // holding a forbidden character is told by the character.
        (!codigos.contains(v) ? semLinha
         : !codigoProibido(codigos.value(v)) && codigoLongoDemais(codigos.value(v)) ? longoDemais
                                                                                    : codigoRuim)
            << v;
    const QString master = vb::Trim(f.txtcodigo1.text);
    QStringList frases;
    if (!semLinha.isEmpty())
        frases << (semLinha.size() == 1 ? QStringLiteral("O volume %1 do Cód. Master %2 não tem linha no pedido.")
                                        : QStringLiteral("Os volumes %1 do Cód. Master %2 não têm linha no pedido."))
                      .arg(listaVolumes(c, semLinha), master);
    if (!codigoRuim.isEmpty())
        frases << (codigoRuim.size() == 1
                       ? QStringLiteral("O volume %1 do Cód. Master %2 não tem código de pack válido no pedido")
                       : QStringLiteral("Os volumes %1 do Cód. Master %2 não têm código de pack válido no pedido"))
                          .arg(listaVolumes(c, codigoRuim), master) +
                      QStringLiteral(" (vazio, ou com \"/\", \"\\\", \"..\" ou caractere de controle), e sem ele "
                                     "não há QRcode.");
    if (!longoDemais.isEmpty())
        frases << (longoDemais.size() == 1
                       ? QStringLiteral("O volume %1 do Cód. Master %2 tem código de pack longo demais para dar nome ao "
                                        "arquivo do QRcode.")
                       : QStringLiteral("Os volumes %1 do Cód. Master %2 têm código de pack longo demais para dar nome "
                                        "ao arquivo do QRcode."))
                      .arg(listaVolumes(c, longoDemais), master);
    p.ws.messages.show(frases.join(u' ') + QStringLiteral(" Nenhuma etiqueta foi impressa."),
                       mb::OKOnly | mb::Critical);
    return std::nullopt;
}

// What a page prints of the carton fields: its own line's values, but a field the operator
// edited in the window prints as typed, whatever it holds (a field the window shows otherwise
// than the first line gives it, too). A line's value that is the first line's but for blanks at
// its ends prints as the window shows the first line's, so lines that agree print alike; one
// that differs prints without them.
CamposCorrugado camposDaPagina(const MainForm& f, const Corrugado& c, const std::optional<CamposCorrugado>& propria)
{
    const CamposCorrugado janela = camposDaJanela(f);
    if (!c.primeira || !propria)
        return janela;
    CamposCorrugado pagina;
    for (const CaixaCorrugado& x : kCaixasCorrugado) {
        const QString& primeira = (*c.primeira).*x.campo;
        const QString& propriaDela = (*propria).*x.campo;
        if ((f.*x.caixa).editado || janela.*x.campo != primeira || vb::Trim(propriaDela) == vb::Trim(primeira))
            pagina.*x.campo = janela.*x.campo;
        else
            pagina.*x.campo = vb::Trim(propriaDela);
    }
    return pagina;
}

}  // namespace

bool corrugadoTemVolumes(Program& p)
{
    const MainForm& f = p.form;
    if (f.cmb_vol1.listCount() > 0 && f.cmb_vol2.listCount() > 0)
        return true;
    p.ws.messages.show(QStringLiteral("O volume do corrugado no pedido (\"%1\") não indica nenhum volume a imprimir. "
                                      "Nenhuma etiqueta foi impressa.")
                           .arg(vb::Trim(f.txtvolume.text)),
                       mb::OKOnly | mb::Exclamation);
    return false;
}

ImpressaoDoCorrugado Novo_EtiPack(Program& p, const Corrugado& corrugado, const QString& /*M_TIPO*/, QString& m_cd,
                                  const QString& /*m_pedido*/, const QString& /*m_master*/,
                                  const QString& /*m_fornecedor*/, const QString& /*m_descricao*/,
                                  const QString& /*m_cor*/, QString& m_codigo, const QString& /*m_grade*/,
                                  const QString& /*m_qte*/, const QString& /*m_total*/, int16_t m_inicio,
                                  int16_t m_fim, const QString& /*m_semana*/)
{
    MainForm& f = p.form;
    Globals& g = p.g;
    ImpressaoDoCorrugado impressao;

    // No page leaves without its volume's QR: every check comes before the first page.
    const QMap<int, QString> codigos = corrugado.codigos();
    const std::optional<QList<int>> comCodigo = volumesComCodigo(p, corrugado, m_inicio, m_fim);
    if (!comCodigo) {
        impressao.volumesDitos = true;
        return impressao;
    }
    const QList<int>& aImprimir = *comCodigo;
    // Held until the last page has read its image: another copy of the program would otherwise
    // delete the images, or make its own, between the generation and the pages.
    QrTurn vez(p.ws.files);
    if (!vez.held()) {
        QrTurn::tellBusy(p);
        impressao.motivo = QStringLiteral("outro programa estava gerando QRcodes na pasta tmp");
        return impressao;
    }
    auto erroQr = [&] {
        vez.release();
        p.ws.messages.show(QStringLiteral("Erro ao Gerar o QRcode"), mb::OKOnly | mb::Critical);
        impressao.motivo = QStringLiteral("o QRcode deste volume não foi gerado");
        return impressao;
    };
    if (!Gera_QrCode(p, vez, FaixaVolumes{m_inicio, m_fim}, corrugado))
        return erroQr();
    auto imagemDoVolume = [&](int v) { return qrImageOfCode(p.ws.files, codigos.value(v)); };
    for (const int v : aImprimir)
        if (imagemDoVolume(v).isNull())
            return erroQr();

    // Every printer statement that fails is skipped and the label goes on without it.
    Printer* impressora = nullptr;
    tryStep([&] { impressora = &p.ws.printers.current(); });
    auto imprime = [&](auto&& passo) {
        if (impressora)
            tryStep([&] { passo(*impressora); });
    };

    g.fonte_etiqueta = QStringLiteral("Franklin Gothic Medium");
    imprime([&](Printer& pr) {
        pr.setFontName(g.fonte_etiqueta);
        pr.setScaleMode(ScaleMode::Millimetres);
    });
    g.origem_x = g.margem_pack_x - 2.7f;
    g.origem_y = g.margem_pack_y - 3.0f;
    const double X = g.margem_pack_x, Y = g.margem_pack_y;
    const double Ox = g.origem_x, Oy = g.origem_y;

    // Each grid line is fitted once and printed at that size on the pages that carry the same text.
    struct Lembrada {
        QString texto;
        double tamanho = 0;
    };
    std::array<Lembrada, 2> gradeLembrada;

    for (const int v : aImprimir) {
        // A printer that lost the document takes no more pages; the caller reports it.
        if (impressora && impressora->failed()) {
            impressao.motivo = QStringLiteral("a impressão parou antes deste volume");
            return impressao;
        }
        // An image that went away since the check stops the run before its page.
        const Picture qr = imagemDoVolume(v);
        if (qr.isNull())
            return erroQr();
        const VolumeDoCorrugado volume = corrugado.volumes.value(v);
        std::optional<CamposCorrugado> propria;
        for (const LinhaDoCorrugado& l : corrugado.linhas)
            if (l.posicao == volume.linha)
                propria = l.campos;
        // Each page carries its own line's fields; the window shows the first line's. An order
        // without the department column prints "ACESSÓRIOS" there, the window left as it is.
        CamposCorrugado pagina = camposDaPagina(f, corrugado, propria);
        if (!f.tem_departamento)
            pagina.departamento = kAcessorios;
        m_codigo = volume.codigo;
        m_cd = pagina.destino;
        const Campanha campanha = linhasDaCampanha(pagina.campanha);
        const QString &linha1 = campanha.linha1, &linha2 = campanha.linha2;
        // A total that is not a 16-bit number fails the test and takes the branch below 1000.
        bool totalMaior = false;
        tryStep([&] { totalMaior = vb::CInt(pagina.totgrade) >= 1000; });

        auto texto = [&](Campo c) {
            return textoDoCampo(c, f, pagina,
                                {m_cd, linha1, linha2, pagina.cor, pagina.totgrade, volume.texto, m_codigo});
        };
        auto vale = [&](Quando q) {
            switch (q) {
            case Quando::Sempre: return true;
            case Quando::UmaLinha: return !vb::Trim(linha1).isEmpty() && vb::Trim(linha2).isEmpty();
            case Quando::DuasLinhas: return !vb::Trim(linha2).isEmpty();
            case Quando::TemInicio: return !vb::Trim(pagina.iniciopromocao).isEmpty();
            case Quando::TotalMenor: return !totalMaior;
            case Quando::TotalMaior: return totalMaior;
            }
            return false;
        };

        for (const Linha& l : kEtiqueta) {
            if (l.campo == Campo::Grade1)
                f.txtbarra.text = m_codigo;
            if (l.campo == Campo::Codigo) {
                f.pictqrcode.setPicture(qr);
                imprime([&](Printer& pr) {
                    pr.paintPicture(f.pictqrcode.picture(), X + kQrX, Y + kQrY, kQrLado, kQrLado);
                });
            }
            if (!vale(l.quando))
                continue;
            const QString t = texto(l.campo);
            imprime([&](Printer& pr) {
                const bool grade = l.campo == Campo::Grade1 || l.campo == Campo::Grade2;
                Lembrada* lembrada = grade ? &gradeLembrada[l.campo == Campo::Grade1 ? 0 : 1] : nullptr;
                if (!l.ajuste || (lembrada && lembrada->tamanho != 0 && lembrada->texto == t)) {
                    pr.setFontName(QStringLiteral("ARIAL"));
                    pr.setFontBold(l.negrito);
                    defineTamanho(pr, lembrada ? lembrada->tamanho : l.tamanho);
                } else {
                    // The row's own rule, but within its room where the rule's width is wider, and
                    // never under the legible size: what that leaves too wide the label's rule
                    // below sets on two lines or cuts short.
                    Ajuste regra = *l.ajuste;
                    regra.limite = std::min(regra.limite, l.largura);
                    regra.menor = kMenorLegivel;
                    const double s = ajusta_fonte(pr, t, regra);
                    if (lembrada)
                        *lembrada = {t, s};
                }
                // A text that fits its room prints as the row has it; a longer one smaller, on
                // two lines, or cut short and told.
                const TextoNaCaixa caixa =
                    l.largura > 0 ? cabeNaCaixa(pr, t, l.largura, l.tamanho) : TextoNaCaixa{{t}, 0, 0, false};
                for (qsizetype i = 0; i < caixa.linhas.size(); ++i) {
                    const QString& linha = caixa.linhas.at(i);
                    pr.setCurrentX(l.centrado ? X + l.x - pr.textWidth(linha) / 2 : X + l.x);
                    pr.setCurrentY(Y + l.y + caixa.acima + static_cast<double>(i) * caixa.altura);
                    pr.print(linha);
                }
                if (caixa.encurtado)
                    impressao.encurtados << QStringLiteral("volume %1: %2").arg(volume.texto, nomeDoCampo(l.campo));
            });
        }

        for (const Regua& r : kReguas)
            imprime([&](Printer& pr) { pr.filledBox(Ox + r.x1, Oy + r.y1, Ox + r.x2, Oy + r.y2); });
        imprime([](Printer& pr) { pr.newPage(); });
        impressao.impressos << v;
        impressao.acessorios = impressao.acessorios || !f.tem_departamento;
    }
    return impressao;
}

void depoisDoCorrugado(MainForm& f, const ImpressaoDoCorrugado& impressao)
{
    if (impressao.acessorios)
        f.txtdepartamento.text.clear();
}

void contaEncurtados(Program& p, const ImpressaoDoCorrugado& impressao)
{
    if (impressao.encurtados.isEmpty())
        return;
    p.ws.messages.show(QStringLiteral("Textos que não couberam na etiqueta e saíram encurtados:\n") +
                           impressao.encurtados.join(u'\n'),
                       mb::OKOnly | mb::Exclamation);
}
