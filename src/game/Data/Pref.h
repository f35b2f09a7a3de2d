#pragma once

#include "host/prefs/Prefs.h"

#include <type_traits>

namespace Zembra::Korvan {

/// One key of the preferences that reads and assigns like a variable: an `int`, a `float`, or a `bool`, which is
/// stored as an integer and is on only for 1.
template <class T>
class Pref {
public:
    constexpr Pref(const char* storedKey, T whenMissing) : key(storedKey), fallback(whenMissing) {}
    Pref(const Pref&) = delete;

    T Get() const {
        if constexpr (std::is_same_v<T, float>) {
            return Prefs::GetFloat(key, fallback);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Prefs::GetInt(key, fallback) == 1;
        } else {
            return Prefs::GetInt(key, fallback);
        }
    }

    void Set(T value) {
        if constexpr (std::is_same_v<T, float>) {
            Prefs::SetFloat(key, value);
        } else {
            Prefs::SetInt(key, value);
        }
    }

    operator T() const { return Get(); }
    void operator=(T value) { Set(value); }
    void operator=(const Pref& other) { Set(other.Get()); }
    void operator+=(T amount) { Set(Get() + amount); }
    void operator-=(T amount) { Set(Get() - amount); }

private:
    const char* key;
    T fallback;
};

} // namespace Zembra::Korvan
