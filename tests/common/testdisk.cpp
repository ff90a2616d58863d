/*
 * Two test Disks: TestDisk cuts a single write at the fault's limit, calls the hook there, and
 * then fails or writes the rest. BoundedDisk counts every write against one shared room.
 * setWriteFault gives a FileSystem a fresh TestDisk with the waits of its current disk.
 */
#include "tests/common/testdisk.h"

#include <algorithm>
#include <cerrno>
#include <memory>

int TestDisk::write(int fd, const char* data, qint64 size) const
{
    // The limit applies within this one call: a limit of 100 on a 40-byte write writes all 40 with
    // no fault, and a negative limit becomes 0.
    const qint64 allowed = fault ? std::clamp<qint64>(fault->failAfterBytes, 0, size) : size;
    if (const int error = Disk::write(fd, data, allowed))
        return error;
    if (allowed < size) {
        if (fault->onWrite)
            fault->onWrite(allowed);
        if (fault->errorNumber != 0)
            return fault->errorNumber;
        return Disk::write(fd, data + allowed, size - allowed);
    }
    return 0;
}

int BoundedDisk::write(int fd, const char* data, qint64 size) const
{
    // The bytes are counted even when they do not fit, so after room 100 and used 80, a 50-byte
    // write fits 20 and fails, and every later write fits 0.
    const qint64 before = used_.fetch_add(size);
    const qint64 fits = std::clamp<qint64>(room_ - before, 0, size);
    if (const int error = Disk::write(fd, data, fits))
        return error;
    return fits < size ? ENOSPC : 0;
}

void setWriteFault(FileSystem& files, std::optional<TestDisk::WriteFault> fault)
{
    auto disk = std::make_shared<TestDisk>(files.disk().waits());
    disk->fault = std::move(fault);
    files.setDisk(std::move(disk));
}
