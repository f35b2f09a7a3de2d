#pragma once

#include "framework/Sounds/AbsSoundManager.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

/// Plays the sounds of `R::Sound` under the player's sound and music settings, which are read at each call.
class SoundManager : public AbsSoundManager {
public:
    /// The one that the first scene brought; without that scene, one is placed from its template.
    static SoundManager& GetInstance();

    void PlayMusic(std::string_view name) override;
    void PlayEffect(std::string_view name) override;
    void PlayEffect(std::string_view name, float delay) override;
    void PlayEffectQueue(const std::vector<std::string>& names) override;

    /// Starts the menu music, unless it is playing.
    void CheckAndPlay();
};

} // namespace Zembra::Korvan
