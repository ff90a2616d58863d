#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// The program's waits on something outside it (the print server, the QR generator, a lock that
// another copy holds) and its print runs. While the window's thread waits, the window keeps
// painting; the operator's input made meanwhile is dropped, never kept to be replayed when the
// wait ends; and a window closed meanwhile closes once the run (outside a run, the wait) is over.
// Every wait has a bound its caller names, and says when it ran out; however a wait ends, by its
// bound or by an exception of its condition, the input flows and the pointer is plain again.
// Waits off the window's thread, or without an application, simply block.
namespace beside {

// Waits until ready() answers true or bound has passed; whether it did. ready is asked at once,
// then at least every poll, and once more when the bound has passed.
bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds bound,
               std::chrono::milliseconds poll = std::chrono::milliseconds(5));

// Whether the calling thread is the window's (an application stands and runs its events there).
bool onWindowThread();

// Runs work(givenUp) on a thread of its own and waits for its result as above, up to bound. At the
// bound the wait ends with atTheBound, and givenUp turns true: work reads it before each step that
// would still change something outside, and stops there. Work given up on ends by itself later,
// so it owns everything it uses (capture by value).
template <class Work, class Result>
Result onWorker(Work work, std::chrono::milliseconds bound, Result atTheBound)
{
    struct Shared {
        std::atomic<bool> givenUp{false};
        std::atomic<bool> done{false};
        std::optional<Result> result;
    };
    const auto shared = std::make_shared<Shared>();
    std::thread worker([shared, work = std::move(work)]() mutable {
        shared->result.emplace(work(static_cast<const std::atomic<bool>&>(shared->givenUp)));
        shared->done = true;
    });
    waitUntil([&] { return shared->done.load(); }, bound);
    shared->givenUp = true;
    if (!shared->done) {
        worker.detach();
        return atTheBound;
    }
    worker.join();
    return std::move(*shared->result);
}

// Throws away the input that has arrived and not been handled yet: what the operator did while
// the thread was busy drawing.
void dropPendingInput();

// Held by a print run (printrun::PrintRun) while it lasts. Runs never nest: a lock taken while
// another is held has not begun, and its owner does nothing. While one is held, windows asked to
// close stay open and close when it is let go.
class RunLock {
public:
    RunLock();
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    bool began() const { return began_; }
    // Whether a run is in progress.
    static bool inProgress();

private:
    bool began_ = false;
};

}  // namespace beside
