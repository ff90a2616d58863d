#pragma once

#include "platform/filesystem.h"

#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// A disk for tests: a save's write that fails, as a disk that fills up would, or stops half-way
// where the test kills the process; its waits for a busy folder are given when it is made.
class TestDisk : public Disk {
public:
    using Disk::Disk;

    // The write fails with this error number once the bytes written reach the limit. The hook is
    // called at that moment with the bytes written so far (it may stop the process there, as a
    // kill would); with no error number the write goes on after the hook, as a slow disk would.
    struct WriteFault {
        qint64 failAfterBytes = 0;
        int errorNumber = 0;
        std::function<void(qint64 written)> onWrite;
    };

    std::optional<WriteFault> fault;

    int write(int fd, const char* data, qint64 size) const override;
};

// A disk that holds this many bytes in all: a write that would pass it writes what still fits and
// fails with ENOSPC, and so does every write after it, as on a small disk that fills up. Bytes
// written count whatever file they went to; nothing is given back.
class BoundedDisk : public Disk {
public:
    BoundedDisk(qint64 room, DiskWaits waits = {}) : Disk(waits), room_(room) {}
    int write(int fd, const char* data, qint64 size) const override;

private:
    qint64 room_;
    mutable std::atomic<qint64> used_{0};
};

// Gives the file system a test disk with this fault and the waits its disk had (a copy made before
// keeps the disk it had). Empty: writes go through.
void setWriteFault(FileSystem& files, std::optional<TestDisk::WriteFault> fault);

// Records which disk a test ran on, a real small one or the write seam standing in for it, as the
// test's "disco" property and a line of its output.
inline void reportDisk(const std::string& how)
{
    ::testing::Test::RecordProperty("disco", how);
    std::printf("[ disco    ] %s\n", how.c_str());
}
