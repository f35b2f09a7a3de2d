#pragma once

#include "framework/CS/SceneSingleton.h"
#include "framework/Tutorials/TutorialManager.h"

namespace Zembra::Korvan {

/// Starts the game's six tutorials. Each resumes at its first unfinished step, and needs its overlay in the scene.
class KorvanTutorialManager : public SceneSingleton<KorvanTutorialManager, TutorialManager> {
public:
    static constexpr const char* holderName = "_KorvanTutorialManager";

    /// The first bout, between two `TutorialBoxerController`s. It ends by loading the profile.
    void PlayingTutorial();

    /// The tours of the boxer's scene.
    void ProfileTutorial();
    void GymTutorial();

    /// An exercise's instruction. The caller may stop time meanwhile: dismissing it sets the time scale to 1.
    void SandbagTutorial();
    void ReflexBagTutorial();
    void DeepSquatTutorial();
};

} // namespace Zembra::Korvan
