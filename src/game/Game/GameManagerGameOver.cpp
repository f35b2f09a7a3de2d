/*
 * Ends a bout: fixes the result, stops both boxers and plays the closing scenes. GameOver runs
 * once and puts three steps on the agenda, counted from the same moment: at 1.5 s SetWinnerScene
 * places the boxers, at 2 s ShowWinner switches to the winner's camera, and at 4 s ShowLoser
 * returns to the playing camera and sets the state to Over. The result stays in RoundManager,
 * where GameResult reads it to choose the sound.
 */
#include "framework/Cameras/FollowerCamera.h"
#include "framework/Devs/Dev.h"
#include "framework/UI/UISwitcher.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerMovement.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Camera/CameraPlacers.h"
#include "game/Game/GameEvent.h"
#include "game/Game/GameManager.h"
#include "game/Game/RoundManager.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Utils/R.h"
#include "host/animation/ClipPlayer.h"
#include "host/render/Camera.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {
namespace {

using BoxerAnimationHelper::DoAction;
using Result = RoundStats::RoundResult;

constexpr const char* decisionText = "Winner By Decision";
constexpr float collapseFade = 0.45f;
constexpr float timeToBlack = 1.5f;
constexpr float playerWinFieldOfView = 60;

/// The winner stands where he waits out a count, and looks across the ring.
constexpr Vec3 winnerRotation{0, 225, 0};

// The last shot, behind the result board.
constexpr Vec3 loserPosition{2, 1.05f, 0}, loserRotation{0, 225, 0};
constexpr Vec3 boardCameraPosition{0, 2.5f, -1}, boardCameraRotation{0, 40, 0};

// The movement is switched off first, so that it does not carry the boxer away from the spot he is
// given.
void Stand(SceneObject& boxer, Vec3 position, Vec3 rotation) {
    boxer.GetComponent<BoxerMovement>()->SetEnabled(false);
    boxer.SetPosition(position);
    boxer.SetEuler(rotation);
}

} // namespace

void GameManager::PostGameOver(int fallenIndex) {
    // GameOver makes the same test itself, which covers an event that was posted without this
    // method.
    if (!isOver) GameEvent::Post(GameEvent::GameOver, fallenIndex);
}

void GameManager::GameOver(int fallenIndex) {
    // Sets the flag and tests its old value in one step. A second GameOver event would otherwise
    // overwrite the result and schedule the three scenes again. From here on pauses and
    // knock-downs are refused as well.
    if (std::exchange(isOver, true)) return;
    Dev::Log::D("GameOver");
    DestroyFlames();
    EnablePauseButton(false);
    StopBoxers();

    // A bout that goes the distance is the player's loss.
    Result& result = RoundManager::GetInstance().finalResult;
    // Stays DRAW when fallenIndex is noSideFell: -1 matches neither side's index, and player2 is
    // then taken as the winner below.
    result = Result::DRAW;
    if (fallenIndex == gameInfo->opponentIndex) result = Result::PLAYER1_KO;
    if (fallenIndex == gameInfo->playerIndex) result = Result::PLAYER2_KO;
    const Ref<SceneObject> winner = result == Result::PLAYER1_KO ? player1 : player2;
    const Ref<SceneObject> loser = winner == player1 ? player2 : player1;

    if (result == Result::DRAW) {
        AnnounceDecision();
    } else {
        DoAction(*loser, Strategy::clinch_recover_00, collapseFade);
    }
    // The lambdas hold their own copies of winner and loser, because these locals are gone when
    // the steps run.
    agenda.After(timeToBlack, [this, winner, loser] { SetWinnerScene(*winner, *loser); });
    agenda.After(TIME_GAMEOVER, [this, winner, loser] { ShowWinner(*winner, *loser); });
    agenda.After(2 * TIME_GAMEOVER, [this, loser] { ShowLoser(*loser); });
}

void GameManager::AnnounceDecision() {
    DoAction(*player1, Strategy::idle_stand);
    DoAction(*player2, Strategy::idle_stand);
    // A decision goes to player2, so the name shown is his.
    Pooled(R::SceneObject::txtname)->GetComponent<Label>()->text = gameInfo->player2BoxerController->boxerInfo->Name();
    Pooled("txt01")->GetComponent<Label>()->text = decisionText;
    Pooled("winner")->GetComponent<Label>()->text = decisionText;
}

void GameManager::SetWinnerScene(SceneObject& winner, SceneObject& loser) {
    const Ref<SceneObject> black = Pooled(R::SceneObject::black);
    black->GetComponent<Widget>()->color = Colors::white;
    black->SetActive(true);
    UISwitcher::GetInstance().Hide(R::SceneObject::fightpanel);

    // After a knock-out both are there already; after the last bell the loser might stand in front of the lens.
    const BoxerRecover& places = *GetComponent<BoxerRecover>();
    Stand(winner, places.waiterPosition, winnerRotation);
    // The loser keeps the rotation he has; only his position changes.
    Stand(loser, places.recoverPosition, loser.Euler());
}

void GameManager::ShowWinner(SceneObject& winner, SceneObject& loser) {
    const Ref<SceneObject> camera = Pooled("wincamera");
    camera->SetActive(true);
    // When player2 wins, the camera keeps the field of view it already has.
    if (&winner == player1.Get()) camera->GetComponent<Camera>()->fieldOfView = playerWinFieldOfView;
    // The light follows whichever camera is showing; ShowLoser hands it back to the playing
    // camera.
    Pooled("Directional light")->GetComponent<FollowTarget>()->target = camera;
    Pooled(R::SceneObject::black)->GetComponent<Widget>()->color.a = 0;
    Pooled("winner")->SetActive(true);

    DoAction(winner, Strategy::clinch_win);
    DoAction(loser, Strategy::idle_stand);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_winner_claim);
}

void GameManager::ShowLoser(SceneObject& loser) {
    // The state becomes Over only here, 4 s after GameOver began. Code that must know earlier has
    // to ask IsOver().
    gameInfo->gameState = GameState::Over;
    Pooled("winner")->SetActive(false);
    Pooled("wincamera")->SetActive(false);
    Pooled("Directional light")->GetComponent<FollowTarget>()->target = playingCamera;
    // The follower and the tracer are both disabled before the holder is placed, or they could go
    // on moving the camera out of the final shot.
    playingCamera->GetComponent<FollowerCamera>()->SetEnabled(false);
    CameraHolder().GetComponent<Tracer>()->SetEnabled(false);
    CameraHolder().SetPosition(boardCameraPosition);
    CameraHolder().SetEuler(boardCameraRotation);

    Stand(loser, loserPosition, loserRotation);
    // The clip below is played directly on the ClipPlayer, past the animation helper, so the
    // helper's current action is stopped first.
    BoxerAnimationHelper::StopAction(loser);
    loser.GetComponent<ClipPlayer>()->Play("failed");
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_bell_end);
    SoundManager::GetInstance().PlayEffectTake(R::Sound::fx_cheer, SoundTake::bell);
}

void GameManager::GameResult() {
    // A bout decided on time is stored as DRAW and therefore gets the losing sound.
    const bool won = RoundManager::GetInstance().finalResult == Result::PLAYER1_KO;
    SoundManager::GetInstance().PlayEffect(won ? R::Sound::fx_win : R::Sound::fx_lose);
}

} // namespace Zembra::Korvan
