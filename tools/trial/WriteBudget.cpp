#include "trial/WriteBudget.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Zembra::Korvan::WriteBudget {
namespace {

constexpr std::int64_t unlimited = -1;

std::atomic<std::int64_t> left{unlimited}, written{0};
std::mutex endsTurn;
std::vector<std::int64_t> ends;

sqlite3_vfs* real = nullptr;

/// A file of the real system, kept right behind this header in the memory that SQLite gives for it.
struct File {
    sqlite3_file header;

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real();
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    sqlite3_file* inner = RealOf(file);
    std::int64_t allowed = amount;
    for (std::int64_t budget = left.load(); budget != unlimited;) {
        allowed = std::min<std::int64_t>(amount, budget);
        if (left.compare_exchange_weak(budget, budget - allowed)) break;
    }
    if (allowed > 0) {
        const int result = inner->pMethods->xWrite(inner, bytes, static_cast<int>(allowed), offset);
        if (result != SQLITE_OK) return result;
        const std::scoped_lock turn(endsTurn);
        ends.push_back(written += allowed);
    }
    return allowed == amount ? SQLITE_OK : SQLITE_FULL;
}

// The rest passes straight through.
int Close(sqlite3_file* file) {
    return RealOf(file)->pMethods->xClose(RealOf(file));
}
int Read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
    return RealOf(file)->pMethods->xRead(RealOf(file), bytes, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return RealOf(file)->pMethods->xTruncate(RealOf(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return RealOf(file)->pMethods->xSync(RealOf(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return RealOf(file)->pMethods->xFileSize(RealOf(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return RealOf(file)->pMethods->xLock(RealOf(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return RealOf(file)->pMethods->xUnlock(RealOf(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return RealOf(file)->pMethods->xSectorSize(RealOf(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file));
}

// Shared memory and mapping belong to write-ahead logs, which the game does not keep: the files are only read and
// written.
const sqlite3_io_methods methods{
    .iVersion = 1,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& wrapped = *reinterpret_cast<File*>(file);
    wrapped.header.pMethods = nullptr;
    const int result = real->xOpen(real, name, wrapped.Real(), flags, outFlags);
    if (wrapped.Real()->pMethods) wrapped.header.pMethods = &methods;
    return result;
}

// The system's own, for everything but files.
int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    return real->xDelete(real, name, syncDirectory);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return real->xAccess(real, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now) {
    return real->xCurrentTime(real, now);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError(real, size, out);
}

sqlite3_vfs budgeted{};

} // namespace

void Install() {
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    if (!real) throw std::runtime_error("SQLite has no file system");
    budgeted = {
        .iVersion = 1,
        .szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile,
        .mxPathname = real->mxPathname,
        .zName = "budgeted",
        .xOpen = Open,
        .xDelete = Delete,
        .xAccess = Access,
        .xFullPathname = FullPathname,
        .xDlOpen = [](sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); },
        .xDlError = [](sqlite3_vfs*, int size, char* out) { real->xDlError(real, size, out); },
        .xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) { return real->xDlSym(real, library, symbol); },
        .xDlClose = [](sqlite3_vfs*, void* library) { real->xDlClose(real, library); },
        .xRandomness = Randomness,
        .xSleep = Sleep,
        .xCurrentTime = CurrentTime,
        .xGetLastError = GetLastError,
    };
    if (sqlite3_vfs_register(&budgeted, 1) != SQLITE_OK)
        throw std::runtime_error("The write budget cannot be installed.");
}

void Arm(std::optional<std::int64_t> bytes) {
    const std::scoped_lock turn(endsTurn);
    ends.clear();
    written = 0;
    left = bytes ? std::max<std::int64_t>(*bytes, 0) : unlimited;
}

std::int64_t Written() {
    return written;
}

std::vector<std::int64_t> Ends(std::size_t limit) {
    const std::scoped_lock turn(endsTurn);
    return {ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(std::min(limit, ends.size()))};
}

} // namespace Zembra::Korvan::WriteBudget
