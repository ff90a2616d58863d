#include "labels/pack/gera_qrcode.h"

#include "labels/pack/codigopack.h"
#include "platform/codepage.h"
#include "platform/picture.h"
#include "platform/processes.h"
#include "platform/vb.h"
#include "settings/settings.h"

#include <QDir>

#include <algorithm>

namespace {

const QString kRequisicao = QStringLiteral("tmp\\qr.xml");

// Codes and folders are text inside elements; the generator reads them with an XML parser. A
// character the code page lacks (a folder name can hold any) goes as a character reference, so
// the request still names the real folder.
QString escapaXml(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const char32_t c : s.toUcs4()) {
        const QString um = QString::fromUcs4(&c, 1);
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (c > 0xFFFF || (c != u'?' && cp1252::encode(um) == "?"))
            // One reference for the whole character, also beyond the 16-bit range (an emoji).
            out += QStringLiteral("&#%1;").arg(static_cast<uint>(c));
        else
            out += um;
    }
    return out;
}

}  // namespace

static_assert(DiskWaits{}.tmpTurn > kGeneratorTimeLimit, "a turn on tmp outlasts another copy's generation");

QrTurn::QrTurn(const FileSystem& files) { lock_.emplace(files.resolve(QStringLiteral("tmp")), files.tmpTurnWait()); }

void QrTurn::tellBusy(Program& p)
{
    p.ws.messages.show(QStringLiteral("Outro programa está gerando QRcodes na pasta tmp; tente de novo em instantes. "
                                      "Nenhuma etiqueta foi impressa."),
                       mb::OKOnly | mb::Exclamation);
}

Picture qrImageOfCode(const FileSystem& files, const QString& code)
{
    if (!codigoSeguro(code))
        return {};
    // By its exact name: codes of one order may differ only in letter case.
    const QString imagem = files.resolveMade(QStringLiteral("tmp"), code + QStringLiteral(".jpg"));
    if (!FileSystem::isFile(imagem))
        return {};
    return Picture::loadWhole(imagem);
}

QString javaRefusal(const trust::Doubt& doubt)
{
    return QStringLiteral("O Java não foi executado: ") + doubt.text() +
           QStringLiteral(".\nO programa só executa um Java que, como todas as pastas acima dele, seja do administrador "
                          "(root) ou seu, e que outros usuários não possam alterar. Escolha em Parâmetro de Impressão "
                          "a pasta Java do sistema (/usr/bin), ou peça ao administrador que corrija o dono ou tire a "
                          "permissão de escrita dos outros (chmod go-w).");
}

QString generatorRefusal(const trust::Doubt& doubt)
{
    return QStringLiteral("O gerador de QRcode não foi executado: ") + doubt.text() +
           QStringLiteral(".\nO programa só executa um gerador que, como todas as pastas acima dele, seja do administrador "
                          "(root) ou seu, e que outros usuários não possam alterar. Reinstale o programa, ou peça ao "
                          "administrador que corrija o dono ou tire a permissão de escrita dos outros (chmod go-w).");
}

QString requestFolder(const QString& nativeFolder)
{
    QString s = nativeFolder;
    return s.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

QByteArray qrRequest(const QStringList& codes, const QString& folder)
{
    const QString fim = QStringLiteral("\r\n");
    QString texto = QStringLiteral("<qrcode>") + fim;
    for (const QString& codigo : codes) {
        texto += QStringLiteral("<pack>") + fim;
        texto += QStringLiteral("   <codigo>") + escapaXml(codigo) + QStringLiteral("</codigo>") + fim;
        texto += QStringLiteral("   <destino>") + escapaXml(folder) + QStringLiteral("</destino>") + fim;
        texto += QStringLiteral("</pack>") + fim;
    }
    texto += QStringLiteral("</qrcode>") + fim;
    return cp1252::encode(texto);
}

bool Gera_QrCode(Program& p, QrTurn& turn, const FaixaVolumes& chosen, const Corrugado& corrugado,
                 std::chrono::milliseconds timeLimit)
{
    if (!turn.held())
        return false;
    const FileSystem& files = p.ws.files;
    const MainForm& f = p.form;

    const QString java = FileSystem::join(f.lbljava.caption, kJavaExecutable);
    if (!files.fileExists(java)) {
        turn.release();
        p.ws.messages.show(QStringLiteral("O Caminho do arquivo Java.exe não foi definido!"), mb::OKOnly | mb::Critical);
        return false;
    }
    // Whoever may change the java, or a folder above it, would run their program as the operator.
    if (const auto doubt = trust::doubtToRun(files.resolve(java))) {
        turn.release();
        p.ws.messages.show(javaRefusal(*doubt), mb::OKOnly | mb::Critical);
        return false;
    }
    // The jar is the generator's code: the same holds for it. One that is missing fails in java.
    const QString jar = QDir(files.programFolder()).absoluteFilePath(p.ws.qrGenerator);
    if (const auto doubt = trust::doubtToLoad(jar); doubt && doubt->why != trust::Doubt::Why::Missing) {
        turn.release();
        p.ws.messages.show(generatorRefusal(*doubt), mb::OKOnly | mb::Critical);
        return false;
    }

    // The carton's own entries, in volume order: another carton of the same order, even of the
    // same master code, may sit anywhere in the pack list. Volumes without a code the generator
    // can name are left out of the request; when no chosen volume has one, nothing could print,
    // so nothing is made.
    const QMap<int, QString> doCorrugado = corrugado.codigos();
    bool algumEscolhido = chosen.primeiro > chosen.ultimo;
    for (int v = chosen.primeiro; v <= chosen.ultimo && !algumEscolhido; ++v)
        algumEscolhido = codigoSeguro(doCorrugado.value(v));
    if (!algumEscolhido)
        return false;
    const FaixaVolumes& faixa = corrugado.faixa;
    QStringList codigos;
    for (int v = faixa.primeiro; v <= faixa.ultimo; ++v)
        if (codigoSeguro(doCorrugado.value(v)))
            codigos << doCorrugado.value(v);
    if (codigos.isEmpty())
        return false;

    auto todasProntas = [&] {
        return std::all_of(codigos.cbegin(), codigos.cend(),
                           [&](const QString& codigo) { return !qrImageOfCode(files, codigo).isNull(); });
    };
    // Images of an earlier run stay in tmp; generate only when one of the carton's is missing.
    if (f.tem_departamento && todasProntas())
        return true;

    files.removeFiles(QStringLiteral("tmp"), QStringLiteral("*.jpg"));
    if (files.fileExists(kRequisicao))
        files.deleteFile(kRequisicao);
    // The generator writes each image by its name itself, and follows links: the clean-up above
    // leaves links, so another user's one under an image's name is refused as a save refuses it.
    for (const QString& codigo : codigos) {
        const QString imagem = files.resolveMade(QStringLiteral("tmp"), codigo + QStringLiteral(".jpg"));
        if (const auto doubt = trust::foreignLink(imagem)) {
            turn.release();
            reportWrite(p.ws, {imagem, doubt->text()});
            return false;
        }
    }

    // A request that did not reach the disk whole would have the generator read nothing or half
    // of it: the generation has failed, and the operator is told which file and why.
    const QString pastaTmp = QDir::toNativeSeparators(files.resolve(QStringLiteral("tmp"))) + QDir::separator();
    if (const WriteResult escrita = files.writeBytes(kRequisicao, qrRequest(codigos, requestFolder(pastaTmp)));
        !escrita) {
        turn.release();
        reportWrite(p.ws, escrita);
        return false;
    }

    // Only a generator that ended by itself with success has done its work: one that failed on a
    // later code may have left the earlier images behind.
    bool terminou = false;
    if (Processes* processes = p.ws.processes) {
        const auto id = processes->start(files.resolve(java), {QStringLiteral("-jar"), p.ws.qrGenerator},
                                         files.programFolder());
        if (id) {
            const Processes::Wait fim = processes->wait(*id, timeLimit);
            if (fim == Processes::Wait::TimedOut)
                processes->end(*id);
            terminou = fim == Processes::Wait::Ended;
        }
        processes->sleep(std::chrono::milliseconds(200));
    }

    // Every volume's image, not just the first: a file that is missing, no picture or cut short
    // leaves a label without its QR.
    return terminou && todasProntas();
}
