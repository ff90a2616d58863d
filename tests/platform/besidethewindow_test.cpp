// Waiting beside the window: the window's events go on, the operator's input is dropped rather
// than kept for later, a window closed meanwhile closes once the run is over, and runs never nest.
#include "platform/besidethewindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A window that counts the input it is given.
struct CountingWindow : QWindow {
    int keys = 0, clicks = 0;
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

void postClickAndKey(QWindow& w)
{
    const QPointF at(5, 5);
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
}

}  // namespace

TEST(BesideTheWindow, InputMadeDuringAWaitIsDroppedAndTheEventsGoOn)
{
    CountingWindow w;
    w.resize(100, 100);
    w.show();
    // The case shows the input reaches the window when nobody waits.
    postClickAndKey(w);
    QCoreApplication::processEvents();
    ASSERT_EQ(w.clicks, 1);
    ASSERT_EQ(w.keys, 1);

    int turns = 0;
    bool posted = false;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        ++turns;
        if (!posted) {
            postClickAndKey(w);
            posted = true;
        }
    });
    ticks.start(1);
    // Ready once the input was made and the window's events have gone on after it.
    EXPECT_TRUE(beside::waitUntil([&] { return posted && turns >= 3; }, 60s));
    ticks.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.clicks, 1) << "a click made during the wait was replayed after it";
    EXPECT_EQ(w.keys, 1) << "a key made during the wait was replayed after it";

    // After the wait the window takes input again.
    postClickAndKey(w);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.clicks, 2);
    EXPECT_EQ(w.keys, 2);
}

TEST(BesideTheWindow, AWaitEndsAtItsBoundAndSaysSo)
{
    EXPECT_FALSE(beside::waitUntil([] { return false; }, 20ms));
    EXPECT_TRUE(beside::waitUntil([] { return true; }, 0ms));
    int asked = 0;
    EXPECT_TRUE(beside::waitUntil([&] { return ++asked == 3; }, 60s, 1ms));
}

// A condition may throw (a programming error, a full memory): the wait ends with it, and leaves
// neither the busy pointer nor the dropping of input behind.
TEST(BesideTheWindow, AConditionThatThrowsLeavesNoWaitBehind)
{
    CountingWindow w;
    w.resize(100, 100);
    w.show();
    int asked = 0;
    // Asked once before the window's events go on, so the second time throws inside the wait.
    EXPECT_THROW(beside::waitUntil(
                     [&]() -> bool {
                         if (++asked == 2)
                             throw std::runtime_error("the condition failed");
                         return false;
                     },
                     60s, 1ms),
                 std::runtime_error);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer stayed";
    postClickAndKey(w);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.clicks, 1) << "input is dropped after the wait";
    EXPECT_EQ(w.keys, 1) << "input is dropped after the wait";
    // Nor is a close held back as if a wait still lasted.
    w.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
}

TEST(BesideTheWindow, AWorkersResultComesBackAndAtItsBoundTheWaitEnds)
{
    EXPECT_EQ(beside::onWorker([](const std::atomic<bool>&) { return 42; }, 60s, -1), 42);

    // Work that has not answered by the bound: the wait ends with the bound's answer, and the
    // work learns it was given up, at once, so it changes nothing more.
    struct Seen {
        std::atomic<bool> givenUp{false};
        std::atomic<bool> ended{false};
    };
    const auto seen = std::make_shared<Seen>();
    QElapsedTimer clock;
    clock.start();
    const int answer = beside::onWorker(
        [seen](const std::atomic<bool>& givenUp) {
            // Bounded only so that a broken wait ends the test.
            for (int i = 0; i < 6000 && !givenUp; ++i)
                std::this_thread::sleep_for(10ms);
            seen->givenUp = givenUp.load();
            seen->ended = true;
            return 42;
        },
        100ms, -1);
    EXPECT_EQ(answer, -1);
    EXPECT_LT(clock.elapsed(), 30000);
    for (int i = 0; i < 3000 && !seen->ended; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(seen->ended);
    EXPECT_TRUE(seen->givenUp);
}

TEST(BesideTheWindow, AWindowClosedDuringARunClosesWhenTheRunEnds)
{
    QWindow w;
    w.resize(100, 100);
    w.show();
    ASSERT_TRUE(w.isVisible());
    {
        beside::RunLock run;
        ASSERT_TRUE(run.began());
        bool asked = false;
        QTimer::singleShot(0, [&] {
            w.close();
            asked = true;
        });
        ASSERT_TRUE(beside::waitUntil([&] { return asked; }, 60s));
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.isVisible()) << "the window closed inside the run";
    }
    // The close comes once the handler that ran the run has returned to the event loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
}

TEST(BesideTheWindow, RunsNeverNest)
{
    EXPECT_FALSE(beside::RunLock::inProgress());
    {
        beside::RunLock first;
        EXPECT_TRUE(first.began());
        EXPECT_TRUE(beside::RunLock::inProgress());
        beside::RunLock second;
        EXPECT_FALSE(second.began());
    }
    EXPECT_FALSE(beside::RunLock::inProgress());
    beside::RunLock next;
    EXPECT_TRUE(next.began());
}
