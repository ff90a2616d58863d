#pragma once

#include "platform/filesystem.h"

#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>

// A disk for tests: a save's write that fails, as a disk that fills up would, or stops half-way
// where the test kills the process; and shorter waits for a busy folder.
class TestDisk : public Disk {
public:
    // The write fails with this error number once the bytes written reach the limit. The hook is
    // called at that moment with the bytes written so far (it may stop the process there, as a
    // kill would); with no error number the write goes on after the hook, as a slow disk would.
    struct WriteFault {
        qint64 failAfterBytes = 0;
        int errorNumber = 0;
        std::function<void(qint64 written)> onWrite;
    };

    std::optional<WriteFault> fault;
    std::optional<std::chrono::milliseconds> saveLock, tmpTurn;

    int write(int fd, const char* data, qint64 size) const override;
    std::chrono::milliseconds saveLockWait() const override { return saveLock ? *saveLock : Disk::saveLockWait(); }
    std::chrono::milliseconds tmpTurnWait() const override { return tmpTurn ? *tmpTurn : Disk::tmpTurnWait(); }
};

// Each gives the file system a test disk with this change, the rest as its disk was (a copy made
// before keeps the disk it had). Empty: writes go through.
void setWriteFault(FileSystem& files, std::optional<TestDisk::WriteFault> fault);
void setSaveLockWait(FileSystem& files, std::chrono::milliseconds wait);
void setTmpTurnWait(FileSystem& files, std::chrono::milliseconds wait);
