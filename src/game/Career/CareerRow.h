#pragma once

#include "framework/CS/Invariant.h"
#include "game/Career/CareerManager.h"

/// What the text columns of a championship's row say.
namespace Zembra::Korvan {

inline bool IsInState(const Career& career, CareerManager::CareerState state) {
    return career.State == EnumName(state);
}

inline std::string TitleSpriteOf(const Career& career) {
    return Invariant::Split(career.Icon, ',').at(0);
}

/// A championship that has been won has a badge of its own.
inline std::string BadgeSpriteOf(const Career& career) {
    return Invariant::Split(career.Icon, ',').at(IsInState(career, CareerManager::CareerState::Win) ? 2 : 1);
}

} // namespace Zembra::Korvan
