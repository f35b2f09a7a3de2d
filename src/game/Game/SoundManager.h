#pragma once

#include "framework/Sounds/AbsSoundManager.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

/// The kinds of takes (`AudioTakes`) that the content gives some sounds.
namespace SoundTake {
/// Of "fx_punch_hit", by the blow that lands; a rage punch lands with its own.
inline constexpr std::string_view jab = "jab", hook = "hook", uppercut = "uppercut", body = "body", rage = "rage";
/// Of "fx_cheer": the crowd's roar at the bell. What it plays by name is its groan at a knock-down.
inline constexpr std::string_view bell = "bell";
} // namespace SoundTake

/// Plays the sounds of `R::Sound` under the player's sound and music settings, which are read at each call.
class SoundManager : public AbsSoundManager {
public:
    /// The one that the first scene brought; without that scene, one is placed from its template.
    static SoundManager& GetInstance();

    void PlayMusic(std::string_view name) override;
    void PlayEffect(std::string_view name) override;
    void PlayEffect(std::string_view name, float delay) override;
    void PlayEffectQueue(const std::vector<std::string>& names) override;
    void PlayEffectTake(std::string_view name, std::string_view kind) override;

    /// Starts the menu music, unless it is playing.
    void CheckAndPlay();
};

} // namespace Zembra::Korvan
