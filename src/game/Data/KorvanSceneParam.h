#pragma once

#include "framework/Scenes/SceneResources.h"
#include "game/Career/MatchState.h"
#include "game/Data/BoxerInfo.h"
#include "game/Data/RoundStats.h"
#include "game/Gym/ExerciseType.h"

namespace Zembra::Korvan {

class Referee;

/// The mode in which a scene is opened. `FinalStats` follows a quick-play bout, and `CareerLoop` a career bout.
enum class SceneType { MainMenu, QuickPlay, FinalStats, Career, CareerLoop, Gym, Profile };

/// Which of a bout's boxers the player controls.
enum class PlayingView { UsePlayer1, UsePlayer2, None };

struct GameResults {
    MatchState::MatchResult gameResult = MatchState::MatchResult::NONE;
};

/// Base of what one scene hands to the next, through `SceneManager::SetSceneParams`.
class KorvanSceneParam : public SceneParam {
public:
    /// The scene's parameter. When none is stored, its default is stored first, so that every scene can run alone.
    static std::shared_ptr<KorvanSceneParam> Get(const std::string& sceneName);
    /// The same as a `T`; null when it is none.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& sceneName) {
        return std::dynamic_pointer_cast<T>(Get(sceneName));
    }

    /// A new default; null for a scene that takes no parameter.
    static std::shared_ptr<KorvanSceneParam> GetDebug(const std::string& sceneName);
    /// The first ring and the first championship.
    static std::shared_ptr<Scene> GetDebugScene();
    static std::shared_ptr<Career> GetDebugCareer();
    /// The player before his first save; the row is a `Player`.
    static std::shared_ptr<BoxerInfo> GetDebugPlayer();
    /// Its row alone, which needs no database.
    static std::shared_ptr<Player> NewPlayerRow();
    /// The tutorial's sparring partner.
    static std::shared_ptr<BoxerInfo> GetDebugOpponent();
};

struct KorvanMainMenuParam : KorvanSceneParam {
    SceneType sceneType = SceneType::QuickPlay;
};

struct KorvanSelectBoxerParam : KorvanSceneParam {
    std::shared_ptr<Career> career;
    SceneType sceneType = SceneType::QuickPlay;

    /// The bout just fought, if there was one.
    std::shared_ptr<BoxerInfo> player1Info, player2Info;
    std::shared_ptr<GameResults> gameResults;
    std::shared_ptr<RoundStats> roundStats;
    std::vector<std::shared_ptr<Referee>> referees;
};

struct KorvanBoxerSceneParam : KorvanSceneParam {
    SceneType sceneType = SceneType::Gym; ///< `Gym` or `Profile`.
};

struct KorvanPlayingSceneParam : KorvanSceneParam, LoadSceneResources {
    SceneType sceneType = SceneType::Career;
    std::shared_ptr<Career> career;
    std::shared_ptr<BoxerInfo> player1Info, player2Info;
    std::shared_ptr<Scene> scene; ///< The ring.
    PlayingView playingView = PlayingView::UsePlayer1;

    /// Not read: a bout takes its rounds from the preferences.
    int roundCount = 2;
    int roundSec = 10;

    /// The ring and its spectators; nothing without a ring.
    std::vector<SceneResourceInfo> GetResourcesToLoad() const override;
};

struct KorvanGymSceneParam : KorvanSceneParam {
    ExerciseType exerciseType = ExerciseType::Sandbag;
};

} // namespace Zembra::Korvan
