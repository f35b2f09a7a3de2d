/*
 * Takes a bout from the showing of the boxers through walk-in, fighting, bell and rest to the next
 * walk-in. The stages don't call one another directly: a stage does its work, then posts a
 * `GameEvent`, at once, from `agenda` after a delay, or when a walk arrives. `GameReady` is the
 * shared way into a round, used by `GameStart` for the first and by `RoundNextGameSet` for the
 * later ones. Because pending steps sit in `agenda`, a new start has to clear it before it sets
 * anything up.
 */
#include "framework/Cameras/CameraShake.h"
#include "framework/Devs/Dev.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Camera/CameraPlacers.h"
#include "game/Data/GlobalHelper.h"
#include "game/Game/GameEvent.h"
#include "game/Game/GameManager.h"
#include "game/Game/RagePunchController.h"
#include "game/Game/RoundManager.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Utils/R.h"
#include "host/animation/ClipPlayer.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"
#include "host/tween/Tween.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {
namespace {

using BoxerAnimationHelper::DoAction;

/// There are cards for this many rounds.
constexpr int lastRoundCard = 12;

void Relax(SceneObject& boxer, Vec3 position) {
    boxer.SetPosition(position);
    DoAction(boxer, Strategy::relax);
}

// The boxer is placed before he is turned, since the direction to `to` depends on where he stands.
// The old action is stopped first, then the walk is laid over the idle. `arrived` goes to the
// tween, and may be null when nobody waits for this walk.
void WalkIn(SceneObject& boxer, Vec3 from, Vec3 to, Callback<> arrived) {
    boxer.SetPosition(from);
    boxer.LookAt(to);
    BoxerAnimationHelper::StopAction(boxer);
    DoAction(boxer, Strategy::idle_normal);
    DoAction(boxer, Strategy::walk_welcome);
    Tween::MoveTo(boxer, to, GameManager::TIME_FIGHT, Ease::Linear, std::move(arrived));
}

/// Health comes back in the rest, less with every round; stamina does not.
void Refresh(BoxerInfo& boxer, int round) {
    // With a decay of 0.5, round 0 gives the whole ratio, round 1 half of it and round 2 a
    // quarter.
    const float share =
        GlobalHelper::RoundRecoverHPRatio * std::pow(GlobalHelper::RoundRecoverDecay, static_cast<float>(round));
    // The gain is measured against `Health()`, not against what is left: at 40 of 100, with a
    // coefficient of 1 and a share of 0.2, he goes to 60.
    boxer.SetCurrentHealth(boxer.currentHealth + boxer.healthRecoverCoef * boxer.Health() * share);
}

} // namespace

void GameManager::ShowTimePlayer1() {
    // Rounds count from 0, so -1 stands for a bout whose first round has not begun.
    RoundManager::GetInstance().currentRound = -1;
    Pooled(R::SceneObject::blackshow)->GetComponent<Widget>()->color.a = 1;
    ShowRound(true);
    SoundManager::GetInstance().PlayEffectQueue({R::Sound::fx_round, R::Sound::fx_number_1});
    player1->SetPosition(player1ShowTimePosition);
    SetCameraOffsets(playerShowTimePositionOffset, playerShowTimeRotationOffset);
    StartRoutine(PlayAfterSlowMo());

    // The view and player 1 go back to their ordinary places before player 2's turn is posted.
    agenda.After(TIME_SHOWTIME, [this] {
        SetCameraOffsets(playerPlayingPositionOffset, playerPlayingRotationOffset);
        Relax(*player1, player1WaitingPosition);
        GameEvent::Post(GameEvent::ShowTimePlayer2);
    });
}

// Looks once a frame until the scale is exactly 1, so the animation does not begin in slow motion.
// Any other scale, however close, keeps it waiting.
Routine GameManager::PlayAfterSlowMo() {
    while (Time::Scale() != 1) co_await NextFrame();
    DoAction(*player1, Strategy::showtime_goout);
}

// Player 2 has no timed scene like player 1's: he is put in place and the game start is posted
// straight away.
void GameManager::ShowTimePlayer2() {
    Relax(*player2, player2WaitingPosition);
    GameEvent::Post(GameEvent::GameStart);
}

void GameManager::ShowRound(bool show) {
    Commander& commander = Commander::GetInstance();
    show ? commander.Execute<PlayingRoundTitleShow>() : commander.Execute<PlayingRoundTitleHide>();
}

void GameManager::GameStart() {
    Dev::Log::D("GameStart");
    // A replay starts here too, from the pause and perhaps from the middle of a knock-down.
    agenda.Clear();
    interrupted.reset();
    gameInfo->gameState = GameState::ShowTime;
    StopBoxers();
    // The flags must be down before the bout begins: `SwitchOn` ignores a side whose flag is still
    // up, so a leftover one would swallow the next announcement of a full rage.
    GetComponent<RagePunchController>()->NextRoundRagePunch();

    GameReset();
    GameReady();
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_spectators);
}

void GameManager::GameReplay() {
    GameEvent::Post(GameEvent::GameStart);
}

// Only a new bout resets the boxers; between rounds `Refresh` gives back part of their health
// instead.
void GameManager::GameReset() {
    for (const Ref<BoxerController>& boxer : Boxers()) boxer->boxerInfo->Reset();
}

void GameManager::GameReady() {
    ReadyPlayer1();
    ReadyPlayer2();
}

void GameManager::ReadyPlayer1() {
    Dev::Log::D("ReadyPlayer1");
    // No callback here: both walks are given the same time, and player 2's arrival alone posts the
    // round start, so it goes out once per round.
    WalkIn(*player1, player1WaitingPosition, player1ReadyPosition, nullptr);
    ShowRound(false);
}

void GameManager::ReadyPlayer2() {
    Dev::Log::D("ReadyPlayer2");
    WalkIn(*player2, player2WaitingPosition, player2ReadyPosition, {this, &GameManager::PostRoundStart});
}

void GameManager::PostRoundStart() {
    Dev::Log::D("PostRoundStart");
    GameEvent::Post(GameEvent::RoundStart);
}

void GameManager::PostRoundReset() {
    GameEvent::Post(GameEvent::RoundReset);
}

void GameManager::RoundStart() {
    // `GameTimer` waits the same `TIME_STARTROUND` after this event, so the clock starts as the
    // boxers become able to act. A change to one delay must be made to both.
    agenda.After(TIME_STARTROUND, [this] {
        gameInfo->gameState = GameState::Playing;
        for (const Ref<BoxerController>& boxer : Boxers()) {
            DoAction(boxer->Owner(), Strategy::idle_normal);
            boxer->SetIsEnable(true);
            boxer->boxerInfo->CheckAnger(); // A full rage from the last round is announced again.
        }
        SoundManager::GetInstance().StopMusic(R::Sound::fx_break);
    });
}

void GameManager::GameTimeUp() {
    Dev::Log::D("GameTimeUp");
    GameEvent::Post(GameEvent::RoundOver);
}

// A running clinch and the tapping are called off before the boxers are stopped, so that neither
// carries on into the rest.
void GameManager::RoundOver() {
    GameEvent::Post(GameEvent::ClinchFailed);
    GameEvent::Post(GameEvent::StopTap);
    Dev::Log::D("RoundOver");
    DestroyFlames();
    EnablePauseButton(false);
    StopBoxers();
    // After the last round nobody has been knocked out, so the bout ends with `noSideFell`;
    // otherwise the rest follows.
    RoundManager::GetInstance().IsLastRound() ? PostGameOver(GameEvent::noSideFell)
                                              : GameEvent::Post(GameEvent::GameRest);
    // The matching `StopMusic` is in `RoundStart`, once the next round opens for play.
    SoundManager::GetInstance().PlayMusic(R::Sound::fx_break);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_bell_end);
    SoundManager::GetInstance().PlayEffectTake(R::Sound::fx_cheer, SoundTake::bell);
}

// Both delays are counted from here, not one after the other: with 2 and 10 seconds the rest scene
// would show for 8. `TIME_REST` must stay the longer, or the rest would end before it was set up.
void GameManager::GameRest() {
    Dev::Log::D("GameRest");
    agenda.After(TIME_TO_REST, [this] {
        gameInfo->gameState = GameState::Rest;
        Commander::GetInstance().Execute<PlayingRoundStats>();
        ShowRoundGirl();
        EnableBoxers(false);
        Relax(*player1, player1RestPosition);
        Relax(*player2, player2RestPosition);
        SetCameraOffsets(playerRestPositionOffset, playerRestRotationOffset);
    });
    agenda.After(TIME_REST, [this] {
        // Reads and clears `grest` in one step: if it was set, this timed end is skipped, and the
        // next rest ends by time again.
        if (!std::exchange(grest, false)) EndRest();
    });
}

void GameManager::ShowRoundGirl() {
    // The current round counts from 0 and the cards from 1, hence the 2: during the rest after
    // round 0 the card is 2. From round 11 on, the sum is held at 12, so a longer bout never asks
    // for a card that does not exist.
    const int nextRound = std::min(RoundManager::GetInstance().CurrentRound() + 2, lastRoundCard);
    const auto card = Resources::Load<Texture>("Textures/Brand/Brand_" + std::to_string(nextRound));
    Pooled("roundbrand_01")->GetComponent<MeshRenderer>()->OwnMaterial().SetTexture("_MainTex", card);

    const Ref<SceneObject> girl = Pooled("Roundgirlandbrand");
    // Two clips run together: the walk on the girl herself, and the lap on the root object.
    const Ref<ClipPlayer> lap = Pooled("RoundGirlRoot")->GetComponent<ClipPlayer>();
    girl->SetActive(true);
    girl->GetComponent<ClipPlayer>()->Play("walk_01");
    lap->StopAll(); // Every rest starts her at the same place.
    lap->Play(R::Animation::girl_01);
}

// Clears away the rest scene and restores the playing view before the next round is posted, so
// that the walk-in is seen from the playing camera.
void GameManager::EndRest() {
    Pooled("round_TTS")->GetComponent<Label>()->SetEnabled(false);
    Commander::GetInstance().Execute<HideRoundStats>();
    Pooled("Roundgirlandbrand")->SetActive(false);
    CameraHolder().GetComponent<Tracer>()->SetEnabled(true);
    playingCamera->GetComponent<CameraShake>()->SetEnabled(true);
    SetCameraOffsets(playerPlayingPositionOffset, playerPlayingRotationOffset);
    GameEvent::Post(GameEvent::RoundNextGameSet);
}

void GameManager::RoundNextGameSet() {
    // Posted before the loop below, which reads `CurrentRound()` for the share of health that
    // comes back.
    GameEvent::Post(GameEvent::RountNext);
    for (const Ref<BoxerController>& boxer : Boxers())
        Refresh(*boxer->boxerInfo, RoundManager::GetInstance().CurrentRound());
    GameReady();
    // Drops both rage flags; `CheckAnger` in `RoundStart` can then announce a rage that is still
    // full, which a raised flag would block.
    GameEvent::Post(GameEvent::NextRoundRagePunch);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_spectators);
}

} // namespace Zembra::Korvan
