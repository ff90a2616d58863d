#include "labels/pack/codigopack.h"

#include "orders/carrega_corrugado.h"
#include "platform/errors.h"
#include "platform/vb.h"

#include <algorithm>

EntradaPack entradaPack(const QString& item)
{
    const QStringList partes = vb::Split(item, QStringLiteral("|"));
    auto parte = [&](int i) { return i < partes.size() ? vb::Trim(partes.at(i)) : QString(); };
    return {parte(0), parte(1), parte(2)};
}

std::optional<EntradaPack> entradaNaPosicao(const ListBox& lsteanpack, int posicao)
{
    if (posicao < 0 || posicao >= lsteanpack.listCount())
        return std::nullopt;
    return entradaPack(lsteanpack.items.at(posicao));
}

bool codigoSeguro(const QString& codigo)
{
    if (codigo.isEmpty() || codigo.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : codigo)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            return false;
    return true;
}

QString imagemQr(const QString& codigo) { return QStringLiteral("tmp\\") + codigo + QStringLiteral(".jpg"); }

QString chaveVolume(const MainForm& form, int volume)
{
    return vb::Trim(vb::CStr(volume)) + u'/' + vb::Trim(form.lblmax.caption);
}

QMap<int, VolumeDoCorrugado> volumesDoCorrugado(const MainForm& form)
{
    QMap<int, VolumeDoCorrugado> volumes;
    const QString max = vb::Trim(form.lblmax.caption);
    const auto ultimo = numeroVolume(max);
    for (const int linha : linhasDoCorrugado(form)) {
        const auto entrada = entradaNaPosicao(form.lsteanpack, linha);
        const auto barra = entrada ? entrada->volume.indexOf(u'/') : -1;
        if (barra < 0)
            continue;
        const auto volume = numeroVolume(entrada->volume.left(barra));
        // The count as a number ("02" is 2); a last volume that is no number is compared as text.
        const QString conta = vb::Trim(entrada->volume.mid(barra + 1));
        const bool mesmaConta = ultimo ? numeroVolume(conta) == ultimo : conta == max;
        if (volume && mesmaConta && !volumes.contains(*volume))
            volumes.insert(*volume, {linha, entrada->codigo, entrada->volume});
    }
    return volumes;
}

QMap<int, QString> codigosDoCorrugado(const MainForm& form)
{
    QMap<int, QString> codigos;
    const QMap<int, VolumeDoCorrugado> volumes = volumesDoCorrugado(form);
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it)
        codigos.insert(it.key(), it->codigo);
    return codigos;
}

QList<LinhaForaDoCorrugado> linhasForaDaImpressao(const MainForm& form, int inicio, int fim, bool impresso)
{
    QList<LinhaForaDoCorrugado> fora;
    const QString max = vb::Trim(form.lblmax.caption);
    const auto ultimo = numeroVolume(max);
    const QMap<int, VolumeDoCorrugado> volumes = volumesDoCorrugado(form);
    // A volume prints when its line's code can name its QR image.
    auto saiu = [&](int v) { return impresso && codigoSeguro(volumes.value(v).codigo); };
    if (impresso)
        for (int v = inicio; v <= fim; ++v) {
            if (saiu(v))
                continue;
            const auto volume = volumes.constFind(v);
            if (volume == volumes.cend())
                fora.append({QStringLiteral("volume ") + chaveVolume(form, v), QString(),
                             QStringLiteral("o pedido não tem linha deste volume")});
            else
                fora.append({QStringLiteral("volume ") + volume->texto, volume->codigo,
                             volume->codigo.isEmpty()
                                 ? QStringLiteral("a linha deste volume não tem código de pack, e sem ele não há QRcode")
                                 : QStringLiteral("o código de pack tem \"/\", \"\\\", \"..\" ou caractere de "
                                                  "controle, e com ele não há QRcode")});
        }
    for (const int linha : linhasDoCorrugado(form)) {
        const auto entrada = entradaNaPosicao(form.lsteanpack, linha);
        if (!entrada)
            continue;
        const auto numeros = numerosDoVolume(entrada->volume);
        // A blank volume is said to be blank, as a blank size is, not left as "volume ,".
        const QString deste = QStringLiteral("volume ") +
                              (vb::Trim(entrada->volume).isEmpty() ? QStringLiteral("(em branco)") : entrada->volume);
        if (!numeros) {
            fora.append({deste, entrada->codigo,
                         QStringLiteral("o volume da linha (\"") + entrada->volume +
                             QStringLiteral("\") não é um número de volume e o total de volumes")});
        } else if (!ultimo || numeros->segundo != *ultimo) {
            fora.append({deste, entrada->codigo,
                         QStringLiteral("esta linha é de um corrugado de ") + QString::number(numeros->segundo) +
                             QStringLiteral(" volumes, e o item mostrado tem ") + max});
        } else if (numeros->primeiro > numeros->segundo) {
            fora.append({deste, entrada->codigo, QStringLiteral("o volume passa do total de volumes")});
        } else if (impresso && numeros->primeiro >= inicio && numeros->primeiro <= fim &&
                   volumes.value(numeros->primeiro).linha != linha) {
            fora.append({deste, entrada->codigo,
                         saiu(numeros->primeiro)
                             ? QStringLiteral("outra linha do mesmo item tem este volume, e a etiqueta dele saiu com "
                                              "o código da primeira linha")
                             : QStringLiteral("outra linha do mesmo item tem este volume, e só a primeira conta")});
        }
    }
    return fora;
}

QString codigoDoVolume(const MainForm& form, int volume) { return codigosDoCorrugado(form).value(volume); }

FaixaVolumes faixaDoCorrugado(const MainForm& form)
{
    FaixaVolumes faixa;
    tryStep([&] { faixa.primeiro = vb::CInt(form.cmb_vol1.list(0)); });
    tryStep([&] { faixa.ultimo = vb::CInt(form.cmb_vol2.list(form.cmb_vol2.listCount() - 1)); });
    return faixa;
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
