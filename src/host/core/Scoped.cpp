/*
 * Keeps the clean-ups as a stack that RunShutdown empties from the back.
 */
#include "host/core/Scoped.h"

#include "host/core/Faults.h"

#include <vector>

namespace Zembra::inline Host {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

} // namespace

void AtShutdown(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void RunShutdown() {
    while (!CleanUps().empty()) {
        // Taken off the list before it runs, so a clean-up may register another, which the loop
        // then runs next.
        const std::function<void()> cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        Guard("shutdown", cleanUp);
    }
}

} // namespace Zembra::inline Host
