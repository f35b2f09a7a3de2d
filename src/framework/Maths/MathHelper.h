#pragma once

#include <cmath>

namespace Zembra::inline Maths::MathHelper {

inline constexpr float DEFAULT_ERROR = 0.01f;

/// Whether the two differ by `error` at most.
inline bool Equal(float left, float right, float error = DEFAULT_ERROR) {
    return std::abs(left - right) <= error;
}

} // namespace Zembra::inline Maths::MathHelper
