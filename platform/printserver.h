#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <chrono>

// The CUPS server as the printers talk to it. No wait for its answer lasts more than a few
// seconds, so a server that has stopped answering costs the operator seconds, not minutes, and is
// named as the cause; and the talk runs on a thread of its own while the calling thread goes on
// serving its events, so the window stays painted.
namespace printserver {

// The reason given when the server takes the connection but does not answer in time (a hung or
// stopped cupsd), or its name is not known.
extern const QString kNoAnswer;
// The reason given when nothing listens where the server should be: no cupsd runs.
extern const QString kNotRunning;

// The longest a whole talk (one call below) is waited for: a server that answers at all, but
// slowly, past every wait of a few seconds. At the bound the call answers kNoAnswer, and the talk
// asks and hands over nothing more.
inline constexpr std::chrono::milliseconds kTalkBound{60000};

struct Queues {
    // Each queue, or "queue/instance" for an instance the user's options define.
    QStringList names;
    QString defaultName;
    // Why there are none: the server did not answer, or none runs.
    QString problem;
};
// The queues the server offers; none when it does not answer or none runs.
Queues queues();

// What keeps a queue from taking a job now, in the operator's words; empty when nothing.
// The list of queues is read at start-up, so a queue it offers may have gone since.
QString queueProblem(const QString& queue);

// Hands a whole PDF to a queue, to print on one side of paper of the page's size; the reason it
// was refused, or empty.
QString handOver(const QString& queue, const QString& pdfFile, QSizeF pageMm);

}  // namespace printserver
