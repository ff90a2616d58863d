#include "labels/pack/codigopack.h"

#include "orders/carrega_corrugado.h"
#include "orders/cartonlayout.h"
#include "platform/errors.h"
#include "platform/vb.h"

#include <algorithm>

namespace {

// A file name holds at most 255 bytes. The image is named code + ".jpg"; the bound keeps the room
// a hidden temporary name "." + code + ".jpg.tmp" once needed, so what an order may hold stays.
constexpr int kNomeMaximo = 255 - 9;

}  // namespace

bool codigoLongoDemais(const QString& codigo) { return codigo.toUtf8().size() > kNomeMaximo; }

bool codigoProibido(const QString& codigo)
{
    bool proibido = codigo.contains(QStringLiteral(".."));
    for (const QChar c : codigo)
        proibido = proibido || c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F;
    return proibido;
}

QString motivoDoCodigo(const QString& codigo)
{
    if (codigo.isEmpty())
        return QStringLiteral("a linha deste volume não tem código de pack, e sem ele não há QRcode");
    if (codigoProibido(codigo))
        return QStringLiteral("o código de pack tem \"/\", \"\\\", \"..\" ou caractere de controle, e com ele não há "
                              "QRcode");
    if (codigoLongoDemais(codigo))
        return QStringLiteral("o código de pack é longo demais para dar nome ao arquivo do QRcode");
    return {};
}

bool codigoSeguro(const QString& codigo) { return motivoDoCodigo(codigo).isEmpty(); }

QMap<int, QString> Corrugado::codigos() const
{
    QMap<int, QString> codigos;
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it)
        codigos.insert(it.key(), it->codigo);
    return codigos;
}

QString Corrugado::chave(int volume) const { return vb::Trim(vb::CStr(volume)) + u'/' + max; }

namespace {

FaixaVolumes faixaDaJanela(const MainForm& form)
{
    FaixaVolumes faixa;
    tryStep([&] { faixa.primeiro = vb::CInt(form.cmb_vol1.list(0)); });
    tryStep([&] { faixa.ultimo = vb::CInt(form.cmb_vol2.list(form.cmb_vol2.listCount() - 1)); });
    return faixa;
}

// The volume a line gives the carton: one of its own count ("02/03" is volume 2 of 3). A window
// without a count (lblmax blank, which the loader never leaves beside volumes) compares the
// line's count as text, as the pack list's key is.
std::optional<int> volumeDaLinha(const Corrugado& c, const LinhaDoCorrugado& l)
{
    if (c.ultimo) {
        if (l.numeros && l.numeros->segundo == *c.ultimo && volumeDaConta(*l.numeros))
            return l.numeros->primeiro;
        return std::nullopt;
    }
    const auto barra = l.volume.indexOf(u'/');
    if (barra < 0 || vb::Trim(l.volume.mid(barra + 1)) != c.max)
        return std::nullopt;
    const auto v = numeroVolume(l.volume.left(barra));
    return v && *v >= 1 ? v : std::nullopt;
}

}  // namespace

Corrugado corrugadoDaJanela(const MainForm& form)
{
    Corrugado c;
    c.max = vb::Trim(form.lblmax.caption);
    c.ultimo = numeroVolume(c.max);
    c.faixa = faixaDaJanela(form);
    for (const int posicao : linhasDoCorrugado(form)) {
        // The pack list's entry is this line's master code, pack code and volume joined by "|";
        // the line's own fields keep a code that holds "|" whole.
        const QStringList campos = vb::Split(form.List1.items.at(posicao), QStringLiteral(";"));
        LinhaDoCorrugado l;
        l.posicao = posicao;
        l.codigo = vb::Trim(campos.value(6));
        l.volume = vb::Trim(campos.value(cartonVolumeField(static_cast<int>(campos.size()), form.tem_departamento)));
        l.numeros = numerosDoVolume(l.volume);
        l.campos = camposDaLinha(form, posicao);
        if (!c.primeira)
            c.primeira = l.campos;
        c.linhas << l;
        // Of two lines of one volume the earlier counts.
        if (const auto v = volumeDaLinha(c, l); v && !c.volumes.contains(*v))
            c.volumes.insert(*v, {posicao, l.codigo, l.volume});
    }
    return c;
}

namespace {

// "1 volume", "3 volumes".
QString volumes(int n) { return n == 1 ? QStringLiteral("1 volume") : QString::number(n) + QStringLiteral(" volumes"); }

// Why a line of the carton fits no volume; empty when it fits one. A line that gives no volume
// of its own count is named by that first, whatever the carton's count.
QString semVolume(const Corrugado& c, const LinhaDoCorrugado& l)
{
    if (!l.numeros)
        return QStringLiteral("o volume da linha (\"") + l.volume +
               QStringLiteral("\") não é um número de volume e o total de volumes");
    if (l.numeros->primeiro == 0)
        return QStringLiteral("o volume da linha é 0, e os volumes de um corrugado começam em 1");
    if (l.numeros->primeiro > l.numeros->segundo)
        return QStringLiteral("o volume passa do total de volumes");
    if (c.ultimo && l.numeros->segundo == *c.ultimo)
        return {};
    const QString conta = QStringLiteral("esta linha é de um corrugado de ") + volumes(l.numeros->segundo);
    if (!c.ultimo)
        return conta + QStringLiteral(", e o item mostrado não tem volumes a imprimir");
    // The loader's rule, said where it leaves a line out.
    return conta + QStringLiteral(", e o item mostrado tem ") + volumes(*c.ultimo) +
           QStringLiteral(", o total que mais linhas do item dão (num empate, o maior)");
}

// A blank volume is said to be blank, as a blank size is, not left as "volume ,".
QString nomeDaLinha(const LinhaDoCorrugado& l)
{
    return QStringLiteral("volume ") + (l.volume.isEmpty() ? QStringLiteral("(em branco)") : l.volume);
}

}  // namespace

QList<LinhaForaDoCorrugado> linhasSemVolume(const Corrugado& corrugado)
{
    QList<LinhaForaDoCorrugado> fora;
    for (const LinhaDoCorrugado& l : corrugado.linhas)
        if (const QString motivo = semVolume(corrugado, l); !motivo.isEmpty())
            fora.append({nomeDaLinha(l), l.codigo, motivo});
    return fora;
}

QList<LinhaForaDoCorrugado> linhasForaDaImpressao(const Corrugado& c, int inicio, int fim,
                                                  const ImpressaoDoCorrugado& impressao)
{
    QList<LinhaForaDoCorrugado> fora;
    auto saiu = [&](int v) { return impressao.impressos.contains(v); };
    if (!impressao.volumesDitos)
        for (int v = inicio; v <= fim; ++v) {
            if (saiu(v))
                continue;
            const auto volume = c.volumes.constFind(v);
            if (volume == c.volumes.cend())
                fora.append({QStringLiteral("volume ") + c.chave(v), QString(),
                             QStringLiteral("o pedido não tem linha deste volume")});
            else if (!codigoSeguro(volume->codigo))
                fora.append({QStringLiteral("volume ") + volume->texto, volume->codigo, motivoDoCodigo(volume->codigo)});
            else
                fora.append({QStringLiteral("volume ") + volume->texto, volume->codigo,
                             impressao.motivo.isEmpty() ? QStringLiteral("a etiqueta deste volume não foi impressa")
                                                        : impressao.motivo});
        }
    for (const LinhaDoCorrugado& l : c.linhas) {
        if (const QString motivo = semVolume(c, l); !motivo.isEmpty()) {
            fora.append({nomeDaLinha(l), l.codigo, motivo});
            continue;
        }
        const int v = l.numeros->primeiro;
        if (v >= inicio && v <= fim && c.volumes.value(v).linha != l.posicao)
            fora.append({nomeDaLinha(l), l.codigo,
                         saiu(v) ? QStringLiteral("outra linha do mesmo item tem este volume, e a etiqueta dele saiu "
                                                  "com o código da primeira linha")
                                 : QStringLiteral("outra linha do mesmo item tem este volume, e só a primeira conta")});
    }
    return fora;
}

QList<int> volumesSemCodigo(const QMap<int, QString>& codigos, QList<int> volumes)
{
    std::sort(volumes.begin(), volumes.end());
    volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
    QList<int> sem;
    for (const int v : volumes)
        if (!codigoSeguro(codigos.value(v)))
            sem << v;
    return sem;
}
