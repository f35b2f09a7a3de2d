#pragma once

#include <sys/mman.h>

#include <chrono>
#include <functional>
#include <new>
#include <type_traits>

namespace Zembra::Korvan {

/// Runs `work` in a copy of this process, because a process runs one game, and waits for its end. Answers the wait
/// status, which is 0 when `work` answered true. An exception is printed, and counts as false.
int InOwnProcess(const std::function<bool()>& work);

/// Sends this process SIGKILL once `delay` has passed, wherever it is then, as a power cut or a killed game would
/// stop it. Throws `std::system_error` when the timer cannot be set.
void KillMeAfter(std::chrono::nanoseconds delay);

/// A value that such a copy can change for its parent.
template <class T>
class Shared {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    explicit Shared(const T& first = {}) {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        value = new (memory) T(first);
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(value, sizeof(T)); }

    T& operator*() const { return *value; }
    T* operator->() const { return value; }

private:
    T* value;
};

} // namespace Zembra::Korvan
