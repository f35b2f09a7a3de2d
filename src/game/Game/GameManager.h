#pragma once

#include "game/Data/KorvanSceneParam.h"
#include "game/Game/Agenda.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

struct BoxerEvent;
struct GameEvent;

/// Runs a bout, from the boxers' presentation to the winner's scene. It lives on "_Game" and has no frame step: it
/// answers the bout's events and takes its later steps in game time. It alone writes `KorvanGameInfo::gameState`.
class GameManager : public Component {
public:
    // The bout's timeline, in seconds.
    static constexpr float TIME_SHOWTIME = 1;
    static constexpr float TIME_FIGHT = 3;           ///< The walk-in.
    static constexpr float TIME_STARTROUND = 4;      ///< From the walk-in's end to the fight.
    static constexpr float TIME_KNOCKDOWN = 1;       ///< From the fall until it counts as a knock-down,
    static constexpr float TIME_TO_RECOVER = 2;      ///< from then until the screen fades,
    static constexpr float TIME_RECOVER_PREPARE = 1; ///< from then until the count,
    static constexpr float TIME_RECOVER = 10;        ///< and the count.
    static constexpr float TIME_TO_REST = 0;
    static constexpr float TIME_REST = 9;
    static constexpr float TIME_SHIRK = 2;
    static constexpr float TIME_GAMEOVER = 2; ///< From the bout's end to the winner's scene, and that scene's length.
    static constexpr float TIME_TO_OVER = 6;  ///< From the bout's end to the result board.

    /// Absent outside the bout's scene.
    static Ref<GameManager> GetInstance() { return sInstance; }
    /// Null when the stored parameter is of another kind.
    static std::shared_ptr<KorvanPlayingSceneParam> SceneParam() {
        return KorvanSceneParam::Get<KorvanPlayingSceneParam>(R::Scene::KorvanPlaying);
    }

    Ref<SceneObject> playingCamera; ///< Carries a `FollowerCamera` and a `CameraShake`; its parent, a `Tracer`.
    Ref<SceneObject> player1, player2;

    Vec3 player1ShowTimePosition{-2.5f, 1.05f, 2.5f};
    Vec3 player1WaitingPosition{-2.5f, 1.05f, 0}, player2WaitingPosition{2.5f, 1.05f, 0};
    Vec3 player1ReadyPosition{-0.6f, 1.05f, 0}, player2ReadyPosition{0.6f, 1.05f, 0};
    Vec3 player1RestPosition{-2.3f, 1.05f, 2.3f}, player2RestPosition{2.3f, 1.05f, -2.3f};

    /// For the camera's `FollowerCamera`.
    Vec3 playerPlayingPositionOffset{0.4f, 1.55f, -1.6f}, playerPlayingRotationOffset{0, -70, 0};
    Vec3 playerRestPositionOffset{0.4f, 1.75f, -1}, playerRestRotationOffset{0, 210, 0};
    Vec3 playerShowTimePositionOffset{0.4f, 1.75f, -5}, playerShowTimeRotationOffset{0, 210, 0};

    bool grest = false; ///< The player has ended this rest early.

    void Describe(Fields& fields) override;

    Ref<BoxerController> GetPlayerBoxerController() const;
    Ref<BoxerController> GetOpponentBoxerController() const;
    /// From the GameOver event on, which is seconds before the state becomes `Over`. The bout can no longer be paused.
    bool IsOver() const { return isOver; }

    /// Starts an ordinary bout.
    void Playing();
    /// Takes the round girl and the statistics off, and starts the next round's walk-in.
    void EndRest();
    /// Shows or hides the title of the current round.
    static void ShowRound(bool show);
    static void PostRoundReset();
    /// A knock-out needs no step of its own: the count that runs out ends the bout.
    static void GameKo() {}

private:
    /// What a pause interrupted.
    struct Interrupted {
        GameState state;
        std::array<bool, 2> wasEnabled;
    };

    // Set-up, events and the pause (GameManager.cpp)
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void HandleGameEvent(const GameEvent& event);
    void InitPlayerLooks();
    void CheckType();
    void PlayingTutorial();
    void GameInit();
    void InitController();
    static void InitAuditorium();
    /// Makes a controller that side's boxer, fresh and facing the other side's.
    void Enter(int side, const Ref<BoxerController>& boxer, std::shared_ptr<BoxerInfo> info);
    void GamePause();
    void GameContinue();
    void GameToggle();

    std::array<Ref<BoxerController>, 2> Boxers() const {
        return {gameInfo->player1BoxerController, gameInfo->player2BoxerController};
    }
    void EnableBoxers(bool enabled);
    /// Disables them and breaks off whatever they were about to do.
    void StopBoxers();
    SceneObject& CameraHolder() const { return *playingCamera->Parent(); }
    void SetCameraOffsets(Vec3 position, Vec3 rotation);
    static Ref<SceneObject> Pooled(std::string_view name);
    static void DestroyFlames();

    // From show time to the rest (GameManagerRounds.cpp)
    void ShowTimePlayer1();
    Routine PlayAfterSlowMo();
    void ShowTimePlayer2();
    void GameStart();
    static void GameReplay();
    void GameReset();
    void GameReady();
    void ReadyPlayer1();
    void ReadyPlayer2();
    void PostRoundStart();
    void RoundStart();
    static void GameTimeUp();
    void RoundOver();
    void GameRest();
    void ShowRoundGirl();
    void RoundNextGameSet();

    // Knock-downs (GameManagerKnockDown.cpp)
    void OnBoxerEvent(const BoxerEvent& event);
    void KnockDown(const BoxerEvent& fall);
    /// Starts the get-up of a boxer whose action is a fall, and answers whether it is one.
    bool GameCouldRecover(const Ref<BoxerController>& aggressor, const Ref<BoxerController>& defender,
                          Strategy strategy);
    void Recover(int index);
    void RecoverSuccess();
    void RecoverGuideSuccess() { StandBothUp(); }
    void RecoverFailed(int index);
    void StandBothUp();
    void RestoreRageButton();

    // The end (GameManagerGameOver.cpp)
    void PostGameOver(int fallenIndex);
    void GameOver(int fallenIndex);
    void AnnounceDecision();
    void SetWinnerScene(SceneObject& winner, SceneObject& loser);
    void ShowWinner(SceneObject& winner, SceneObject& loser);
    void ShowLoser(SceneObject& loser);
    static void GameResult();

    static inline Ref<GameManager> sInstance;

    Ref<KorvanGameInfo> gameInfo;
    Agenda agenda;
    std::optional<Interrupted> interrupted;
    bool playerStaminaLow = false;
    bool isOver = false;
};

} // namespace Zembra::Korvan
