#pragma once

#include "form/program.h"
#include "labels/pack/codigopack.h"
#include "platform/filelocks.h"
#include "platform/picture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

// The Java runtime the generator runs, looked for in the folder the settings' "Java" names; the
// printer-parameters dialog checks that a chosen folder holds it. Messages keep the workstation's
// name for it, "Java.exe".
#ifdef Q_OS_WIN
inline const QString kJavaExecutable = QStringLiteral("java.exe");
#else
inline const QString kJavaExecutable = QStringLiteral("java");
#endif

// A generator that has not ended by then is taken as hung.
inline constexpr std::chrono::milliseconds kGeneratorTimeLimit{60000};

// A run's turn on the folder tmp, which every copy of the program on this program folder shares:
// the request and the images keep fixed names there, so from the request to the last image read
// no other copy deletes or rewrites them. It waits as long as another copy may keep it, through a
// whole generation and its pages (FileSystem::tmpTurnWait), the window painted and input dropped
// meanwhile; a turn that has not come by then is told (tellBusy), and nothing prints.
class QrTurn {
public:
    explicit QrTurn(const FileSystem& files);
    // False when another copy kept tmp for the whole wait, and once let go; where the file system
    // keeps no locks the run goes on without them.
    bool held() const { return lock_ && lock_->state() != FolderLock::State::Busy; }
    // Ends the turn before the run tells the operator why it stops: a message left open would
    // otherwise keep every other copy's cartons from printing.
    void release() { lock_.reset(); }
    // Tells the operator that the turn did not come and nothing was printed.
    static void tellBusy(Program& p);

private:
    std::optional<FolderLock> lock_;
};

// For the carton as the run has read it (corrugadoDaJanela), the request taking its whole range;
// an order with the department column reuses an earlier run's images only when every one is
// there, each found by its code's exact name.
// Has the QR images of the carton on show made by qrlumo.jar and answers whether every image it
// asked for is there and loads whole. The request asks for every usable code of the carton's
// range, in volume order; a choice none of whose volumes has a usable code gives false with
// nothing made. False when the generator fails. Shows a message only when the Java runtime is
// missing or another user may change it (nothing is run then), or the request cannot be
// written, after letting the turn go. The caller holds the turn on tmp until it has read the
// images.
bool Gera_QrCode(Program& p, QrTurn& turn, const FaixaVolumes& chosen,
                 const Corrugado& corrugado, std::chrono::milliseconds timeLimit = kGeneratorTimeLimit);

// The QR image of a pack code as the label paints it, the file of tmp named exactly after the code:
// empty when the code names no file of tmp, or the file is missing, no picture or not whole.
Picture qrImageOfCode(const FileSystem& files, const QString& code);

// The message that stops a carton print before anything runs: the java named, or what is
// above it, may be changed by another user.
QString javaRefusal(const trust::Doubt& doubt);
// The same for the generator's jar.
QString generatorRefusal(const trust::Doubt& doubt);

// The folder the generator writes into, as the request names it: every backslash written twice.
QString requestFolder(const QString& nativeFolder);
// The request qr.xml: one block per code, lines ended by CR LF, in the single-byte code page.
QByteArray qrRequest(const QStringList& codes, const QString& folder);
