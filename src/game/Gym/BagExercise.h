#pragma once

#include "game/Gym/GymExercise.h"
#include "host/core/Random.h"
#include "host/reflect/Enum.h"

namespace Zembra::Korvan {

/// Base of the bag exercises, whose markers each ask for one `Reaction`: the heavy bag's or the reflex bag's.
template <class Reaction>
class BagExercise : public GymExercise {
protected:
    static Reaction RandomReaction() {
        return static_cast<Reaction>(Random::Range(0, static_cast<int>(EnumTableOf<Reaction>().Members().size())));
    }

    /// The field of the record that concerns this bag.
    static Reaction ReactionOf(const PlayerReaction& record) {
        return std::get<Reaction>(std::tuple(record.reaction, record.reflexReaction));
    }
};

} // namespace Zembra::Korvan
