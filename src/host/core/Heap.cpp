#include "host/core/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <memory>
#include <thread>

namespace Zembra::inline Host {
namespace {

// Together about what a ring with two boxers takes. Each block is small enough to come from the heap, which keeps it.
constexpr std::size_t blockBytes = 16 << 20;
constexpr std::size_t blockCount = 8;

} // namespace

void KeepFreedMemory() {
    constexpr int largestBuffer = 32 << 20, mostKept = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, largestBuffer);
    mallopt(M_TRIM_THRESHOLD, mostKept);
}

void WarmHeap() {
    KeepFreedMemory();
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::array<std::unique_ptr<char[]>, blockCount> blocks;
    std::array<void*, blockCount> starts;
    for (std::size_t i = 0; i < blockCount; ++i) {
        blocks[i] = std::make_unique_for_overwrite<char[]>(blockBytes);
        starts[i] = blocks[i].get() - reinterpret_cast<std::uintptr_t>(blocks[i].get()) % pageBytes;
        madvise(starts[i], blockBytes, MADV_HUGEPAGE);
    }
    // Populating changes no byte, so the memory may be in use by the time its turn comes.
    std::thread([starts] {
        for (void* start : starts) madvise(start, blockBytes, MADV_POPULATE_WRITE);
    }).detach();
}

} // namespace Zembra::inline Host
