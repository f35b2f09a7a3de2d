/*
 * Puts a layer between SQLite and the system's files that can run out of room on demand. Open lays
 * a header before each real file, whose method table sends writes through a budget shared by all
 * files and passes everything else on. Install has to run before the files are opened, since those
 * already open keep their methods; Arm then sets the budget and restarts the counts that Written
 * and Ends report.
 */
#include "trial/WriteBudget.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Zembra::Korvan::WriteBudget {
namespace {

// Cannot be mistaken for a spent budget: Arm raises negative budgets to 0, and Write never takes
// more than is left.
constexpr std::int64_t unlimited = -1;

std::atomic<std::int64_t> left{unlimited}, written{0};
std::mutex endsTurn;
std::vector<std::int64_t> ends;

sqlite3_vfs* real = nullptr;

/// A file of the real system, kept right behind this header in the memory that SQLite gives for it.
struct File {
    // Has to stay the first member, since SQLite's pointer to the header is cast back to the whole
    // File.
    sqlite3_file header;

    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real();
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    sqlite3_file* inner = RealOf(file);
    std::int64_t allowed = amount;
    // A failed exchange reloads `budget` and the share is worked out anew, so two threads cannot
    // spend the same bytes. With 100 left, a write of 4096 is allowed 100 and leaves 0; it stores
    // those 100 and answers SQLITE_FULL, and later writes store nothing.
    for (std::int64_t budget = left.load(); budget != unlimited;) {
        allowed = std::min<std::int64_t>(amount, budget);
        if (left.compare_exchange_weak(budget, budget - allowed)) break;
    }
    if (allowed > 0) {
        const int result = inner->pMethods->xWrite(inner, bytes, static_cast<int>(allowed), offset);
        if (result != SQLITE_OK) return result;
        // The total grows and is recorded under one lock, which keeps the ends in ascending order:
        // writes of 4096 and then 100 bytes record 4096 and 4196.
        const std::scoped_lock turn(endsTurn);
        ends.push_back(written += allowed);
    }
    return allowed == amount ? SQLITE_OK : SQLITE_FULL;
}

/// The rest of a file's methods pass straight through to the real file.
template <auto method>
struct ToFile;
template <class Result, class... Arguments, Result (*sqlite3_io_methods::*method)(sqlite3_file*, Arguments...)>
struct ToFile<method> {
    static Result Call(sqlite3_file* file, Arguments... arguments) {
        return (RealOf(file)->pMethods->*method)(RealOf(file), arguments...);
    }
};

// Shared memory and mapping belong to write-ahead logs, which the game does not keep: the files are only read and
// written.
const sqlite3_io_methods methods{
    .iVersion = 1,
    .xClose = ToFile<&sqlite3_io_methods::xClose>::Call,
    .xRead = ToFile<&sqlite3_io_methods::xRead>::Call,
    .xWrite = Write,
    .xTruncate = ToFile<&sqlite3_io_methods::xTruncate>::Call,
    .xSync = ToFile<&sqlite3_io_methods::xSync>::Call,
    .xFileSize = ToFile<&sqlite3_io_methods::xFileSize>::Call,
    .xLock = ToFile<&sqlite3_io_methods::xLock>::Call,
    .xUnlock = ToFile<&sqlite3_io_methods::xUnlock>::Call,
    .xCheckReservedLock = ToFile<&sqlite3_io_methods::xCheckReservedLock>::Call,
    .xFileControl = ToFile<&sqlite3_io_methods::xFileControl>::Call,
    .xSectorSize = ToFile<&sqlite3_io_methods::xSectorSize>::Call,
    .xDeviceCharacteristics = ToFile<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& wrapped = *reinterpret_cast<File*>(file);
    wrapped.header.pMethods = nullptr;
    const int result = real->xOpen(real, name, wrapped.Real(), flags, outFlags);
    // SQLite closes a file whose methods are set even when opening it failed, so the header has
    // them exactly when the real file does.
    if (wrapped.Real()->pMethods) wrapped.header.pMethods = &methods;
    return result;
}

/// The system's own, for everything but opening files.
template <auto method>
struct ToSystem;
template <class Result, class... Arguments, Result (*sqlite3_vfs::*method)(sqlite3_vfs*, Arguments...)>
struct ToSystem<method> {
    static Result Call(sqlite3_vfs*, Arguments... arguments) { return (real->*method)(real, arguments...); }
};

sqlite3_vfs budgeted{};

} // namespace

void Install() {
    // A second call would find this layer as the default and make it forward to itself.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    if (!real) throw std::runtime_error("SQLite has no file system");
    // SQLite allocates `szOsFile` bytes for each file, which must hold the header and the real
    // file behind it.
    budgeted = {
        .iVersion = 1,
        .szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile,
        .mxPathname = real->mxPathname,
        .zName = "budgeted",
        .xOpen = Open,
        .xDelete = ToSystem<&sqlite3_vfs::xDelete>::Call,
        .xAccess = ToSystem<&sqlite3_vfs::xAccess>::Call,
        .xFullPathname = ToSystem<&sqlite3_vfs::xFullPathname>::Call,
        .xDlOpen = ToSystem<&sqlite3_vfs::xDlOpen>::Call,
        .xDlError = ToSystem<&sqlite3_vfs::xDlError>::Call,
        .xDlSym = ToSystem<&sqlite3_vfs::xDlSym>::Call,
        .xDlClose = ToSystem<&sqlite3_vfs::xDlClose>::Call,
        .xRandomness = ToSystem<&sqlite3_vfs::xRandomness>::Call,
        .xSleep = ToSystem<&sqlite3_vfs::xSleep>::Call,
        .xCurrentTime = ToSystem<&sqlite3_vfs::xCurrentTime>::Call,
        .xGetLastError = ToSystem<&sqlite3_vfs::xGetLastError>::Call,
    };
    if (sqlite3_vfs_register(&budgeted, 1) != SQLITE_OK)
        throw std::runtime_error("The write budget cannot be installed.");
}

void Arm(std::optional<std::int64_t> bytes) {
    const std::scoped_lock turn(endsTurn);
    ends.clear();
    written = 0;
    // A budget of -5 becomes 0, a full disk; unclamped, -1 would lift the limit.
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
