/*
 * Opens the playing scene on the rules and boxers that a test has arranged, then drives the fight
 * through waits and punches. Fight gives the launch a prepare step that stores the arrangement and
 * begins to count posted events by type, and those counts are what tests later compare.
 */
#include "journeys/BoutJourney.h"

#include "framework/Events/EventManager.h"
#include "game/Data/KorvanPref.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

void BoutJourney::Fight(const Bout& bout, const std::function<void()>& play) {
    const auto prepare = [&] {
        Arrange(bout);
        EventManager::GetInstance().Register<GameEvent>([this](const GameEvent& event) { ++posted[event.eventType]; });
    };
    Launch({.scene = R::Scene::KorvanPlaying, .seed = bout.seed, .prepare = prepare}, play);
}

void BoutJourney::Arrange(const Bout& bout) {
    KorvanPref::GetInstance().roundCount = bout.rounds;
    KorvanPref::GetInstance().roundTime = bout.roundSeconds;
    SceneManager::GetInstance().SetSceneParams(R::Scene::KorvanPlaying, nullptr);
    const auto param = KorvanSceneParam::Get<KorvanPlayingSceneParam>(R::Scene::KorvanPlaying);
    Boxer& opponent = *param->player2Info->boxer;
    opponent.ATK_AI = opponent.DEF_AI = 0;
    opponent.Skill1 = opponent.Skill2 = "";
    // Runs last, so that a bout can override the passive defaults above, for example by setting
    // ATK_AI back to 1.
    if (bout.arrange) bout.arrange(*param);
}

void BoutJourney::WaitForState(GameState state, double seconds) {
    WaitUntil(
        "the state " + EnumName(state), [state] { return State() == state; }, seconds);
}

void BoutJourney::PunchUntil(const std::string& what, const std::function<bool()>& holds, int mostPunches) {
    constexpr double betweenPunches = 0.7;
    for (int punch = 0; !holds(); ++punch) {
        // The condition is tested before the count, so the last allowed punch still gets its full
        // 0.7 seconds to take effect.
        if (punch == mostPunches) throw std::runtime_error("Punched in vain for " + what + ".");
        punch % 2 == 0 ? game->Tap({0.4f, 0.5f}) : game->Swipe({0.7f, 0.5f}, {0.4f, 0.5f});
        for (double waited = 0; waited < betweenPunches && !holds(); waited += Driver::frameSeconds) game->RunFrame();
    }
}

} // namespace Zembra::Korvan
