#pragma once

#include <cstdint>

namespace Zembra::Korvan {

struct SweepOptions {
    std::int64_t step = 4096; ///< Between the budgets tried.
    bool atEveryWrite = true; ///< Also a byte short of the end of each write, at it, and one past it.
};

/// Buys a special on a disk that has room for N more bytes, for N from 0 to all that the purchase writes. After a
/// restart the disk must hold the purchase whole or not at all, as the game had it, and a refused one must sell once
/// there is room again. Answers the number of budgets that failed.
int SweepFullDisk(const SweepOptions& options);

} // namespace Zembra::Korvan
