#pragma once

#include "host/prefs/Prefs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace Zembra::Korvan {

/// One key of the preferences that reads and assigns like a variable: an `int`, a `float`, or a `bool`, which is
/// stored as an integer and is on only for 1.
///
/// A number may have a range, to which what is read is held: a damaged or edited file cannot give a boxer a million
/// bouts of energy, or a bout's purse a multiplier that wraps it round. A float that is no number reads as missing.
template <class T>
class Pref {
public:
    struct Range {
        T least, most;
    };

    constexpr Pref(const char* storedKey, T whenMissing) : key(storedKey), fallback(whenMissing) {}
    constexpr Pref(const char* storedKey, T whenMissing, Range held)
        requires(!std::is_same_v<T, bool>)
        : key(storedKey), fallback(whenMissing), range(held) {}
    Pref(const Pref&) = delete;

    T Get() const {
        if constexpr (std::is_same_v<T, float>) {
            const float value = Prefs::GetFloat(key, fallback);
            return std::isfinite(value) ? Held(value) : fallback;
        } else if constexpr (std::is_same_v<T, bool>) {
            return Prefs::GetInt(key, fallback) == 1;
        } else {
            return Held(Prefs::GetInt(key, fallback));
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
    T Held(T value) const { return range ? std::clamp(value, range->least, range->most) : value; }

    const char* key;
    T fallback;
    std::optional<Range> range;
};

} // namespace Zembra::Korvan
