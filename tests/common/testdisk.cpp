#include "tests/common/testdisk.h"

#include <algorithm>
#include <memory>

int TestDisk::write(int fd, const char* data, qint64 size) const
{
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

namespace {

template <class Change>
void changeDisk(FileSystem& files, Change&& change)
{
    const auto* current = dynamic_cast<const TestDisk*>(&files.disk());
    auto disk = current ? std::make_shared<TestDisk>(*current) : std::make_shared<TestDisk>();
    change(*disk);
    files.setDisk(std::move(disk));
}

}  // namespace

void setWriteFault(FileSystem& files, std::optional<TestDisk::WriteFault> fault)
{
    changeDisk(files, [&](TestDisk& d) { d.fault = std::move(fault); });
}

void setSaveLockWait(FileSystem& files, std::chrono::milliseconds wait)
{
    changeDisk(files, [&](TestDisk& d) { d.saveLock = wait; });
}

void setTmpTurnWait(FileSystem& files, std::chrono::milliseconds wait)
{
    changeDisk(files, [&](TestDisk& d) { d.tmpTurn = wait; });
}
