#include "orders/carrega_corrugado.h"

#include "orders/cartonlayout.h"
#include "orders/orderline.h"
#include "platform/vb.h"

#include <QMap>
#include <algorithm>
#include <optional>

namespace {

CamposCorrugado campos(const QStringList& c, const CartonLayout& l, bool packNovo)
{
    auto field = [&](int i) { return i >= 0 ? c.at(i) : QString(); };
    CamposCorrugado k;
    k.qte = c.at(0);
    k.codigo = c.at(2);
    k.fornecedor = c.at(3);
    k.cor = c.at(4);
    k.descricao = c.at(5);
    k.prepack = c.at(l.prepack);
    k.ean = field(l.ean);
    k.grade1 = c.at(l.grade1);
    k.grade2 = c.at(l.grade2);
    k.totgrade = c.at(l.totgrade);
    k.semana = c.at(l.semana);
    if (l.suffix >= 0 && (l.suffixAlways || !vb::Trim(c.at(l.suffix)).isEmpty()))
        k.semana += u'/' + c.at(l.suffix);
    k.destino = c.at(l.destino);
    k.volume = c.at(l.volume);
    if (packNovo) {
        k.campanha = field(l.campanha);
        k.departamento = field(l.departamento);
        k.iniciopromocao = field(l.iniciopromocao);
    }
    return k;
}

// The boxes were cleared before: a field the layout leaves blank (no EAN in 13 fields, no campaign
// without the new pack layout) stays blank.
void fill(MainForm& f, const QStringList& c, const CartonLayout& l)
{
    const CamposCorrugado k = campos(c, l, f.pack_novo);
    for (const CaixaCorrugado& x : kCaixasCorrugado)
        (f.*x.caixa).text = k.*x.campo;
    if (l.ean >= 0) {
        f.txtean.visible = true;
        f.lblean.visible = true;
    }
}

// The line, split at ";", belongs to the item chosen, item; a line of a count no layout knows
// belongs to none.
const CartonLayout* layoutDoItem(const QStringList& c, const QString& item, bool temDepartamento)
{
    const CartonLayout* layout = cartonLayoutOf(static_cast<int>(c.size()), temDepartamento);
    if (!layout || corrugadoItem(c, temDepartamento) != item)
        return nullptr;
    return layout;
}

QString chosen(const MainForm& f)
{
    const bool dep = f.tem_departamento;
    return chosenItem(f.cmb_referencia1, f.List1.items, [dep](const QStringList& c) {
        return cartonLayoutOf(static_cast<int>(c.size()), dep)
                   ? std::optional<LineItem>({corrugadoKey(c, dep), corrugadoItem(c, dep)})
                   : std::nullopt;
    });
}

}  // namespace

std::optional<CamposCorrugado> camposDaLinha(const MainForm& f, int linha)
{
    if (linha < 0 || linha >= f.List1.listCount())
        return std::nullopt;
    const QStringList c = vb::Split(f.List1.items.at(linha), QStringLiteral(";"));
    const CartonLayout* layout = cartonLayoutOf(static_cast<int>(c.size()), f.tem_departamento);
    if (!layout)
        return std::nullopt;
    return campos(c, *layout, f.pack_novo);
}

CamposCorrugado camposDaJanela(const MainForm& f)
{
    CamposCorrugado k;
    for (const CaixaCorrugado& x : kCaixasCorrugado)
        k.*x.campo = (f.*x.caixa).text;
    return k;
}

std::optional<int> numeroVolume(const QString& texto)
{
    const QString t = vb::Trim(texto);
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar ch : t)
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok && v <= 32767 ? std::optional<int>(v) : std::nullopt;
}

QList<int> linhasDoCorrugado(const MainForm& f)
{
    QList<int> linhas;
    if (vb::Trim(f.cmb_referencia1.text).isEmpty() || !splitKey(f.cmb_referencia1.text))
        return linhas;
    const QString item = chosen(f);
    for (int i = 0; i < f.List1.listCount(); ++i)
        if (layoutDoItem(vb::Split(f.List1.items.at(i), QStringLiteral(";")), item, f.tem_departamento))
            linhas << i;
    return linhas;
}

bool volumeDaConta(const NumerosVolume& n) { return n.primeiro >= 1 && n.primeiro <= n.segundo; }

std::optional<NumerosVolume> faixaDasLinhas(const QList<NumerosVolume>& volumes)
{
    // A line that gives no volume ("4/3", "0/0") tells nothing of the carton's count. The count
    // most lines give wins, so one mistyped line is left out whatever its place; on a tie the
    // larger wins, whose lists hold every volume number the tied lines name.
    QMap<int, int> linhas;
    for (const NumerosVolume& v : volumes)
        if (volumeDaConta(v))
            ++linhas[v.segundo];
    std::optional<NumerosVolume> faixa;
    for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
        if (!faixa || it.value() >= linhas.value(faixa->segundo))
            faixa = NumerosVolume{it.key(), it.key()};
    if (faixa)
        for (const NumerosVolume& v : volumes)
            if (volumeDaConta(v) && v.segundo == faixa->segundo)
                faixa->primeiro = std::min(faixa->primeiro, v.primeiro);
    return faixa;
}

std::optional<NumerosVolume> numerosDoVolume(const QString& texto)
{
    const QString t = vb::Trim(texto);
    const auto barra = t.indexOf(u'/');
    if (barra < 0)
        return std::nullopt;
    const auto primeiro = numeroVolume(t.left(barra));
    const auto segundo = numeroVolume(t.mid(barra + 1));
    if (!primeiro || !segundo)
        return std::nullopt;
    return NumerosVolume{*primeiro, *segundo};
}

void carrega_corrugado(Program& p)
{
    MainForm& f = p.form;
    // What the operator typed belonged to the item shown before.
    for (const CaixaCorrugado& x : kCaixasCorrugado) {
        (f.*x.caixa).text.clear();
        (f.*x.caixa).editado = false;
    }
    f.txtean.visible = false;
    f.lblean.visible = false;
    f.lblmax.caption.clear();
    if (vb::Trim(f.cmb_referencia1.text).isEmpty())
        return;

    // The fields come from the item's first line; its volume texts give the range, whatever
    // order its lines come in.
    QList<NumerosVolume> volumes;
    if (splitKey(f.cmb_referencia1.text)) {
        const QString item = chosen(f);
        bool preenchido = false;
        for (const QString& line : f.List1.items) {
            const QStringList c = vb::Split(line, QStringLiteral(";"));
            const CartonLayout* layout = layoutDoItem(c, item, f.tem_departamento);
            if (!layout)
                continue;
            if (!preenchido) {
                fill(f, c, *layout);
                preenchido = true;
            }
            if (const auto v = numerosDoVolume(c.at(layout->volume)))
                volumes << *v;
        }
    }
    const std::optional<NumerosVolume> faixa = faixaDasLinhas(volumes);

    f.cmb_vol1.clear();
    f.cmb_vol2.clear();
    // A carton none of whose volume texts is two whole numbers gives no volumes, so nothing can
    // be printed from it.
    if (!faixa)
        return;
    for (int i = faixa->primeiro; i <= faixa->segundo; ++i) {
        f.cmb_vol1.addItem(QString::number(i));
        f.cmb_vol2.addItem(QString::number(i));
    }
    if (f.cmb_vol1.listCount() > 0) {
        f.cmb_vol1.setListIndex(0);
        f.cmb_vol2.setListIndex(f.cmb_vol2.listCount() - 1);
        f.lblmax.caption = f.cmb_vol2.text;
    }
}

void limpa_objetos(Program& p)
{
    MainForm& f = p.form;
    for (TextBox* box : {&f.txtcodigo, &f.txtcor, &f.txtsemana, &f.txtbandeira, &f.txtpreco, &f.txtdescricao})
        box->text.clear();
    // The grid has cells 0 to 13 only; the further cells this once cleared do not exist.
    f.txtnumero[3].text.clear();
    f.txtnumero[2].text.clear();
    for (TextBox* box : {&f.txtcodigo1, &f.txtcor1, &f.txtsemana1, &f.txtdescricao1, &f.txtgrade1, &f.txtgrade2,
                         &f.txtfornecedor1, &f.txtdestino1, &f.txtvolume, &f.txtqte1, &f.txtprepack, &f.txttotgrade})
        box->text.clear();
}
