#pragma once

namespace Zembra::Korvan {

/// The gym's three mini-games.
enum class ExerciseType { Sandbag, Squat, ReflexBag };

} // namespace Zembra::Korvan
