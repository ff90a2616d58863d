// Queues of the private cupsd that cannot take the job: one that rejects jobs, one that is
// stopped, and one deleted while the program runs (its list still offers it). The print command
// reports each with the printer's name and the reason, and prints nowhere else.
#include "labels/product/cmd_printacessorio.h"
#include "platform/qtprinter.h"
#include "tests/common/testworkstation.h"
#include "tests/cups/privateserver.h"
#include "tests/cups/queuejobs.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Change = std::function<QString(const QString& queue)>;

// One way of breaking a queue: the trace name, the admin change applied to the queue, and the
// reason the message must give.
struct Case {
    const char* name;
    Change change;
    QString reason;
};

// Each change returns admin's output, and the tests require an empty string before they go on.
QString reject(const QString& q) { return admin(QStringLiteral("cupsreject"), {q}); }
QString stop(const QString& q) { return admin(QStringLiteral("cupsdisable"), {q}); }
QString remove(const QString& q) { return admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), q}); }

const QString kRejects = QStringLiteral("a fila de impressão não está aceitando trabalhos");
const QString kStopped = QStringLiteral("a fila de impressão está parada");
const QString kGone = QStringLiteral("a fila de impressão não existe mais neste computador");

TEST(QueueFailureTest, ThePrintCommandReportsAQueueThatCannotTakeTheJobAndPrintsNowhereElse)
{
    ASSERT_FALSE(qEnvironmentVariable("ETIQUETAS_CUPS_QUEUE").isEmpty()) << "run beside with-cupsd.sh";
    const Case cases[] = {
        {"rejects jobs", reject, kRejects},
        {"stopped", stop, kStopped},
        {"deleted since the printer list was read", remove, kGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new queue in every case, so the change made in one case does not affect the next.
        const QString queue = newQueue(QStringLiteral("Etiquetas_Falha"));
        TestWorkstation t;
        // The real printer system, not the recording one, and a Workstation built around it.
        QtPrinterSystem system(t.files);
        Workstation ws{t.files, t.profile, system, t.messages, t.screen};
        Program program{ws, t.form, t.g};
        loadOrderForQueue(t, program, queue, QtPrinterSystem::kFilePrinterName);
        // The printer list is read while the queue still works, so it keeps offering the queue
        // after the change.
        ASSERT_GE(indexOf(system, queue), 0) << "the list offers the queue";
        ASSERT_EQ(c.change(queue), QString());

        cmd_printacessorio_Click(program);

        // Exactly one message: the printer's name, then the reason, then the line saying that
        // nothing was printed.
        EXPECT_EQ(t.messages.texts(),
                  QStringList{QStringLiteral("Não foi possível imprimir na impressora \"%1\": ").arg(queue) + c.reason +
                              QStringLiteral("\nNenhuma etiqueta foi impressa.")});
        EXPECT_TRUE(system.writtenFiles().isEmpty()) << "nothing goes to another printer instead";
        EXPECT_EQ(system.current().deviceName(), QtPrinterSystem::kFilePrinterName);
        // Cleanup; in the deletion case the queue is already gone, and the result is ignored.
        remove(queue);
    }
}

TEST(QueueFailureTest, AQueueThatGoesWhileTheDocumentIsDrawnFailsItsHandOver)
{
    ASSERT_FALSE(qEnvironmentVariable("ETIQUETAS_CUPS_QUEUE").isEmpty()) << "run beside with-cupsd.sh";
    const Case cases[] = {{"deleted", remove, kGone}, {"rejecting jobs", reject, kRejects}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString queue = newQueue(QStringLiteral("Etiquetas_Falha"));
        TestWorkstation t;
        QtPrinterSystem system(t.files);
        const int index = indexOf(system, queue);
        ASSERT_GE(index, 0);
        system.makeCurrent(index);
        Printer& p = system.current();
        // The label is drawn before the change, so the failure can only come when the document is
        // handed over.
        drawLabel(p);
        EXPECT_FALSE(p.failed());
        ASSERT_EQ(c.change(queue), QString());

        // The hand-over fails, and the reason it records is the same text the print command would
        // give.
        EXPECT_FALSE(p.endDoc());
        EXPECT_EQ(p.failure(), c.reason) << p.failure().toStdString();
        remove(queue);
    }
}

}  // namespace
