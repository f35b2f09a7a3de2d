#pragma once

#include <functional>

namespace Zembra::inline Host {

/// Has `cleanUp` run when the engine shuts down, after the scene is gone; the last one given runs first.
void AtShutdown(std::function<void()> cleanUp);
/// Runs and forgets everything given to `AtShutdown`.
void RunShutdown();

/// The engine's one `T`: made on first use, on the main thread, and destroyed when the engine shuts down.
template <class T>
T& Scoped() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace Zembra::inline Host
