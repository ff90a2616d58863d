/*
 * Sends label lines to the printer as a raw job through two files in the program folder: a spool
 * file holding the label, and a batch file that copies it to the port. spoolBytes turns lines into
 * the bytes of either file, and batchBytes builds the batch from the port and share shown on the
 * main form. sendRawJob runs the steps in order: delete the old spool, write the new one, write
 * the batch if none exists, hand the batch to the workstation's raw sender, and report any
 * failure.
 */
#include "rawprint/envio.h"

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/rawsender.h"
#include "platform/vb.h"
#include "settings/keys.h"
#include "settings/settings.h"

QString spoolPath(const FileSystem& files) { return FileSystem::join(files.programFolder(), QStringLiteral("epltemp.prn")); }

QString batchPath(const FileSystem& files) { return FileSystem::join(files.programFolder(), qs(ini::kBatchFile)); }

// Each line becomes code page 1252 bytes followed by CR LF, the last line included; an empty list
// gives empty bytes.
QByteArray spoolBytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += cp1252::encode(line) + "\r\n";
    return out;
}

std::optional<QByteArray> batchBytes(const MainForm& form, BatchStyle style)
{
    const QString port = form.LBLPORTAPARELELA.caption;
    const QString share = vb::Trim(form.lblcompartilhamento.caption);
    // Any port type but PARALELA, in any letter case, first maps the port to a share on this
    // machine with net use.
    const bool netUse = vb::UCase(form.lblporta.caption) != u"PARALELA";
    // An empty name only makes a command fail; anything beyond a plain name could be run.
    auto safe = [](const QString& name) { return name.isEmpty() || isPlainName(name); };
    if (!safe(vb::Trim(port)) || (netUse && !safe(share)))
        return std::nullopt;
    QStringList lines;
    if (netUse) {
        const QString p = style.trimPortInNetUse ? vb::Trim(port) : port;
        lines << QStringLiteral("net use ") + p + QStringLiteral(": /delete");
        lines << QStringLiteral("net use ") + p + QStringLiteral(": \\\\127.0.0.1\\") + share + QStringLiteral(" /yes");
    }
    // With lineFeedAfterPort the last line ends in LF and then CR LF.
    lines << QStringLiteral("type epltemp.prn > ") + port + (style.lineFeedAfterPort ? QStringLiteral("\n") : QString());
    return spoolBytes(lines);
}

void deleteSpool(Workstation& ws)
{
    const QString spool = spoolPath(ws.files);
    if (ws.files.fileExists(spool))
        ws.files.deleteFile(spool);
}

bool sendRawJob(Program& p, const QStringList& lines, BatchStyle style)
{
    Workstation& ws = p.ws;
    // An old job never goes out in place of this one: it is deleted first, and a spool file
    // that could not be written whole sends nothing.
    deleteSpool(ws);
    if (!reportWrite(ws, ws.files.writeBytes(spoolPath(ws.files), spoolBytes(lines))))
        return false;
    const QString batch = batchPath(ws.files);
    // An existing batch is used as it stands; the form's port and share and the style only shape a
    // batch written when none is there.
    if (!ws.files.fileExists(batch)) {
        const auto bytes = batchBytes(p.form, style);
        if (!bytes)
            return reportWrite(ws, {ws.files.resolve(batch),
                                    QStringLiteral("o nome da porta ou do compartilhamento não pode ser usado num comando")});
        if (!reportWrite(ws, ws.files.writeBytes(batch, *bytes)))
            return false;
    }
    if (!ws.rawSender)
        return false;
    // The batch names epltemp.prn without a folder, so what it copies depends on the folder it
    // runs in; the program folder is passed with it.
    const RawSender::Result sent = ws.rawSender->send(batch, ws.files.programFolder());
    // The result is returned whether or not the message could be shown.
    if (!sent.sent())
        tryStep([&] {
            ws.messages.show(QStringLiteral("Não foi possível enviar a etiqueta para a impressora: ") + sent.detail + u'.',
                             mb::OKOnly | mb::Critical);
        });
    return sent.sent();
}
