#include "alternative/pack/v0901novo_etipack.h"

#include "alternative/pack/volume_antigo.h"
#include "labels/pack/ajusta_fonte.h"
#include "labels/pack/codigopack.h"
#include "labels/pack/gera_qrcode.h"
#include "labels/pack/tabela_pack.h"
#include "platform/vb.h"

#include <algorithm>
#include <array>

namespace {

using namespace tabelapack;

// font, bold, start, step, width, strictly below inside the loop, counter start, bound, size set
// before measuring. The grid lines have no bound that keeps them above zero; theirs does.
constexpr Ajuste kCampanha{"ARIAL", true, 24, 0.2, 54.2, false, 1, 42, false};
constexpr Ajuste kGrade{nullptr, false, 17.5, 0.3, 35.5, false, 0, std::min(60, passosPositivos(17.5, 0.3) - 1),
                        true};

// The label in printing order; x and y in millimetres from the pack margins.
constexpr std::array kEtiqueta = junta(linhasAteOTotal(&kCampanha, &kGrade), std::array{
    Linha{Campo::Total, Quando::Sempre, 44, R, nullptr, 17, E, 110.3},  // never shrunk
    Linha{Campo::Volume, Quando::Sempre, 16, R, nullptr, 21, C, 130},
    Linha{Campo::Qr, Quando::Sempre, 0, R, nullptr, 49.5, E, 91},
    Linha{Campo::Codigo, Quando::Sempre, 12, R, nullptr, 70, C, 130},  // over the foot of the picture
});

constexpr double kQrLado = 42;

const QString kAcessorios = QStringLiteral("ACESSÓRIOS");

}  // namespace

void V0901Novo_EtiPack(Program& p, const QString& /*M_TIPO*/, QString& m_cd, const QString& /*m_pedido*/,
                       const QString& /*m_master*/, const QString& /*m_fornecedor*/,
                       const QString& /*m_descricao*/, const QString& m_cor, QString& m_codigo,
                       const QString& /*m_grade*/, const QString& /*m_qte*/, const QString& m_total,
                       int16_t m_inicio, int16_t m_fim, const QString& /*m_semana*/)
{
    MainForm& f = p.form;
    Globals& g = p.g;

    // The turn on tmp lasts until the last page has read its image.
    QrTurn vez(p.ws.files);
    if (!vez.held()) {
        QrTurn::tellBusy(p);
        return;
    }
    // As before a missing code left volumes out of the request: every volume of the carton must
    // have a usable code.
    // The carton's volumes, read once for the request and every page.
    const Corrugado corrugado = corrugadoDaJanela(f);
    const FaixaVolumes faixa = corrugado.faixa;
    QList<int> volumes;
    for (int v = faixa.primeiro; v <= faixa.ultimo; ++v)
        volumes << v;
    const QMap<int, QString> codigos = corrugado.codigos();
    if (!Gera_QrCode(p, vez, faixa, corrugado) || !volumesSemCodigo(codigos, volumes).isEmpty()) {
        vez.release();
        p.ws.messages.show(QStringLiteral("Erro ao Gerar o QRcode"), mb::OKOnly | mb::Critical);
        return;
    }

    const Campanha campanha = linhasDaCampanha(f);
    const QString &linha1 = campanha.linha1, &linha2 = campanha.linha2;

    g.fonte_etiqueta = QStringLiteral("Franklin Gothic Medium");
    Printer& pr = p.ws.printers.current();
    pr.setFontName(g.fonte_etiqueta);
    pr.setScaleMode(ScaleMode::Millimetres);
    QString volume;
    g.origem_x = g.margem_pack_x - 2.7f;
    g.origem_y = g.margem_pack_y - 3.0f;
    const double X = g.margem_pack_x, Y = g.margem_pack_y;
    const double Ox = g.origem_x, Oy = g.origem_y;

    const auto vale = [&](Quando q) {
        switch (q) {
        case Quando::Sempre: return true;
        case Quando::UmaLinha: return !vb::Trim(linha1).isEmpty() && vb::Trim(linha2).isEmpty();
        case Quando::DuasLinhas: return !vb::Trim(linha2).isEmpty();
        case Quando::TemInicio: return !vb::Trim(f.txtiniciopromocao.text).isEmpty();
        case Quando::TotalMenor:
        case Quando::TotalMaior: break;
        }
        return false;
    };
    const auto texto = [&](Campo c) {
        return textoDoCampo(c, f, camposDaJanela(f), {m_cd, linha1, linha2, m_cor, m_total, volume, m_codigo});
    };

    // Counted in int: a range that ends at the largest 16-bit volume ends after its last page.
    for (int i = m_inicio; i <= m_fim; ++i) {
        m_codigo.clear();
        m_codigo = codigos.value(i);
        volume = textoVolumeAntigo(i, f.lblmax.caption, m_fim);

        for (const Linha& l : kEtiqueta) {
            if (!vale(l.quando))
                continue;
            if (l.campo == Campo::Destino)
                m_cd = f.txtdestino1.text;
            if (l.campo == Campo::Grade1)
                f.txtbarra.text = m_codigo;
            if (l.campo == Campo::Qr) {
                f.pictqrcode.clearPicture();
                const QString codigo = vb::Trim(f.txtbarra.text);
                // A code that would name a file outside tmp is no image of ours.
                const QString imagem = p.ws.files.resolveMade(QStringLiteral("tmp"), codigo + QStringLiteral(".jpg"));
                if (codigoSeguro(codigo) && FileSystem::isFile(imagem)) {
                    f.pictqrcode.setPicture(Picture::load(imagem));
                    pr.paintPicture(f.pictqrcode.picture(), X + l.x, Y + l.y, kQrLado, kQrLado);
                }
                continue;
            }
            const bool semDepartamento = l.campo == Campo::Departamento && !f.tem_departamento;
            if (semDepartamento)
                f.txtdepartamento.text = kAcessorios;

            const QString t = texto(l.campo);
            double w = 0;
            if (l.ajuste) {
                const double s = ajusta_fonte(pr, t, *l.ajuste);
                w = pr.textWidth(t);
                // The campaign is centred by its width at the size the printer reached, then
                // printed at the running size.
                if (l.ajuste == &kCampanha)
                    defineTamanho(pr, s);
            } else {
                pr.setFontName(QStringLiteral("ARIAL"));
                pr.setFontBold(l.negrito);
                pr.setFontSize(l.tamanho);
                w = pr.textWidth(l.campo == Campo::Codigo ? f.txtbarra.text : t);
            }
            pr.setCurrentX(l.centrado ? X + l.x - w / 2 : X + l.x);
            pr.setCurrentY(Y + l.y);
            pr.print(t);

            if (semDepartamento)
                f.txtdepartamento.text.clear();
        }

        for (const Regua& r : kReguas)
            pr.filledBox(Ox + r.x1, Oy + r.y1, Ox + r.x2, Oy + r.y2);
        pr.newPage();
    }
}
