/*
 * Gives each row of the pack label its text and the caption it goes by, and splits a campaign into
 * the one or two lines those rows print. Caption rows print fixed words, the Qr row prints
 * nothing, and the rest read the carton fields, the window or the page's own texts.
 */
#include "labels/pack/tabela_pack.h"

#include "labels/pack/separa_string.h"
#include "platform/vb.h"

#include <QStringList>

namespace tabelapack {

// Reads the window's campaign box and splits it like any other campaign text.
Campanha linhasDaCampanha(const MainForm& f) { return linhasDaCampanha(f.txtcampanha.text); }

Campanha linhasDaCampanha(const QString& campanha)
{
    Campanha c;
    // A campaign that is empty or only blanks returns both lines empty, so neither campaign row's
    // condition holds.
    if (!vb::Trim(campanha).isEmpty()) {
        // QStringList::value returns an empty string past the end, so a text with no '|' yields
        // linha2 empty.
        const QStringList partes = SEPARA_STRING(campanha).split(u'|');
        // When the split gives a blank first part, as in ["", "X"], the second part becomes the
        // only line: linha1 "X", linha2 empty.
        if (vb::Trim(partes.value(0)).isEmpty()) {
            c.linha1 = partes.value(1);
        } else {
            c.linha1 = partes.value(0);
            c.linha2 = partes.value(1);
        }
    }
    return c;
}

// Caption rows and Qr reach the default and return an empty name.
QString nomeDoCampo(Campo c)
{
    switch (c) {
    case Campo::Destino: return QStringLiteral("Destino");
    case Campo::Pedido: return QStringLiteral("Pedido");
    case Campo::Semana: return QStringLiteral("Semana");
    case Campo::Departamento: return QStringLiteral("Departamento");
    case Campo::CampanhaUnica:
    case Campo::Campanha1:
    case Campo::Campanha2: return QStringLiteral("Promoção");
    case Campo::Inicio: return QStringLiteral("Início da Promoção");
    case Campo::Fornecedor: return QStringLiteral("Fornecedor");
    case Campo::Master: return QStringLiteral("Cod.Master");
    case Campo::Cor: return QStringLiteral("Cor");
    case Campo::Descricao: return QStringLiteral("Descrição");
    case Campo::Grade1:
    case Campo::Grade2: return QStringLiteral("Grade");
    case Campo::Total:
    case Campo::TotalAjustado: return QStringLiteral("Total/Grade");
    case Campo::Volume: return QStringLiteral("Volume");
    case Campo::Codigo: return QStringLiteral("código de pack");
    default: break;
    }
    return {};
}

QString textoDoCampo(Campo c, const MainForm& f, const CamposCorrugado& k, const TextosDaPagina& t)
{
    switch (c) {
    case Campo::Destino: return t.cd;
    case Campo::TituloPedido: return QStringLiteral("Pedido:");
    case Campo::Pedido: return f.txtarquivo.text;
    case Campo::Semana: return QStringLiteral("Semana CD: ") + k.semana;
    case Campo::Departamento: return k.departamento;
    case Campo::CampanhaUnica:
    case Campo::Campanha1: return t.linha1;
    case Campo::Campanha2: return t.linha2;
    case Campo::Inicio: return QStringLiteral("Início: ") + vb::Trim(k.iniciopromocao);
    // Trimmed, then cut to its first 26 characters before the row's fitting rule ever measures it;
    // the description below is cut the same way.
    case Campo::Fornecedor: return vb::Left(vb::Trim(k.fornecedor), 26);
    case Campo::TituloMaster: return QStringLiteral("Cód. Master:");
    case Campo::Master: return k.codigo;
    case Campo::TituloCor: return QStringLiteral("Cor:");
    case Campo::Cor: return t.cor;
    case Campo::TituloDescricao: return QStringLiteral("Descrição:");
    case Campo::Descricao: return vb::Left(vb::Trim(k.descricao), 26);
    case Campo::Grade1: return k.grade1;
    case Campo::Grade2: return k.grade2;
    case Campo::TituloTotal: return QStringLiteral("Total:");
    case Campo::Total:
    case Campo::TotalAjustado: return t.total;
    case Campo::Volume: return QStringLiteral("Volume: ") + t.volume;
    case Campo::Codigo: return t.codigo;
    // The QR picture is painted by the caller, so its row returns an empty text.
    case Campo::Qr: break;
    }
    return {};
}

}  // namespace tabelapack
