#pragma once

/// The most that one frame may ask of the graphics device.
namespace Zembra::Korvan::FrameBudget {

inline constexpr int boutDrawCalls = 50;
inline constexpr int boutTriangles = 80'000;
inline constexpr int menuDrawCalls = 60;

} // namespace Zembra::Korvan::FrameBudget
