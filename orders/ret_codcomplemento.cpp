#include "orders/ret_codcomplemento.h"

#include "orders/orderline.h"
#include "platform/vb.h"
#include "settings/ean.h"

#include <algorithm>

namespace {

struct CodeLayout {
    int cor, descricao, codigo, tamanho, ean, master;  // tamanho -1: no size test
};

constexpr CodeLayout kFrente{1, 4, 6, 2, 5, 6};
constexpr CodeLayout kAcessorio{1, 3, 7, -1, 6, 7};

// The box-front layouts the grid reads: a line of another length never gets a cell, so its codes
// would be some other cell's.
bool frenteLength(qsizetype fields) { return fields >= 10 && fields <= 13; }

}  // namespace

int vezDoTamanho(const MainForm& f, int celula)
{
    int vez = 0;
    for (int k = 0; k < celula && k < MainForm::kSizeCells; ++k)
        if (f.Label7[k].caption == f.Label7[celula].caption)
            ++vez;
    return vez;
}

void ret_codcomplemento(Program& p, const QString& m_numero, int vez)
{
    MainForm& f = p.form;
    f.lblbarra.caption.clear();
    f.lblmaster.caption.clear();

    const auto tamanho = vb::parseNumber(m_numero);
    if (!tamanho)
        return;
    const bool pedidoFrente = f.tipo_arquivo == QStringLiteral("A");
    const CodeLayout& l = *tamanho != 0 || pedidoFrente ? kFrente : kAcessorio;
    const int lastField = std::max({l.cor, l.descricao, l.codigo, l.tamanho, l.ean, l.master});

    const QString cor = vb::Trim(f.txtcor.text);
    const QString descricao = vb::Trim(f.txtdescricao.text);
    const QString codigo = vb::Trim(f.txtcodigo.text);
    for (const QString& line : f.List1.items) {
        const QStringList c = vb::Split(line, QStringLiteral(";"));
        // A line of another family may be shorter than this layout; it cannot be the one.
        if (c.size() <= lastField || (pedidoFrente && !frenteLength(c.size())))
            continue;
        if (cor != vb::Trim(c.at(l.cor)) || descricao != vb::Trim(c.at(l.descricao)) ||
            codigo != modelCode(c.at(l.codigo)) || (l.tamanho >= 0 && c.at(l.tamanho) != m_numero))
            continue;
        if (vez-- > 0)
            continue;
        f.lblbarra.caption = vb::Trim(c.at(l.ean));
        f.lblmaster.caption = vb::Trim(c.at(l.master));
        break;
    }

    if (!vb::Trim(f.lblbarra.caption).isEmpty() && f.lblbarra.caption.size() == 12)
        f.lblbarra.caption += vb::Trim(digito_ean13(f.lblbarra.caption));
}
