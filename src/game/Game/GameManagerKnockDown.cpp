/*
 * Takes a boxer from his fall back to his feet, or to the end of the bout. OnBoxerEvent spots the
 * fall; one second later GameCouldRecover names who gets up and who waits, and Recover changes the
 * state from Playing to Recover. Two seconds after that RecoverPrepare is posted, and the outcome
 * returns as an event: RecoverSuccess stands both up and resumes Playing, while RecoverFailed
 * posts GameOver. Both delayed steps of the fall check the state again before they act.
 */
#include "framework/Devs/Dev.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Game/GameEvent.h"
#include "game/Game/GameManager.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/BoutHints.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

/// Seconds after a get-up, by which the fight panel is back.
constexpr float rageButtonDelay = 1;
/// Seconds of cross-fade from the canvas to the guard.
constexpr float riseFade = 1.2f;

} // namespace

void GameManager::OnBoxerEvent(const BoxerEvent& event) {
    gameInfo->aggressor = event.aggressor;
    gameInfo->defender = event.defender;
    gameInfo->strategy = event.strategy;

    // Only the launch of a falling action counts, so other states reported for the same action do
    // not start a second knock-down.
    const bool falls = event.state == BoxerEvent::State::Launch && BoxerUtils::IsKnockDown(event.strategy);
    if (falls && gameInfo->gameState == GameState::Playing && !isOver) KnockDown(event);
    if (playerStaminaLow && event.aggressor == gameInfo->player2BoxerController) {
        blockAnddodge::Getinstence().beginblock("Dodge!");
    }
}

void GameManager::KnockDown(const BoxerEvent& fall) {
    GameEvent::Post(GameEvent::KnockDown);
    GameEvent::Post(GameEvent::DistanceOff);
    if (const Ref<SceneObject> clinchButton = SceneObject::Find("clinch")) clinchButton->SetActive(false);
    GetComponent<BoxerRecover>()->willrecover = true;
    SoundManager::GetInstance().PlayEffectQueue({R::Sound::fx_knock_down, R::Sound::fx_cheer});

    // The fall is captured by copy, since the reference need not outlive this call. The state
    // stays Playing during this second; if it has changed by the end, the get-up is dropped.
    agenda.After(TIME_KNOCKDOWN, [this, fall] {
        if (gameInfo->gameState == GameState::Playing) GameCouldRecover(fall.aggressor, fall.defender, fall.strategy);
    });
}

bool GameManager::GameCouldRecover(const Ref<BoxerController>& aggressor, const Ref<BoxerController>& defender,
                                   Strategy strategy) {
    const bool isDown = BoxerUtils::IsKnockDown(strategy);
    // In a fall the aggressor is the boxer whose own action is the fall, so he is the one who must
    // get up and the defender waits. Both are stored before Recover, whose delayed step reads
    // gameInfo->recover.
    gameInfo->recover = isDown ? aggressor : nullptr;
    gameInfo->waiter = isDown ? defender : nullptr;
    if (isDown) Recover(aggressor->playerIndex);
    return isDown;
}

void GameManager::Recover(int index) {
    Dev::Log::D("Recover:", index);
    EnablePauseButton(false);
    EnableBoxers(false);
    gameInfo->gameState = GameState::Recover;
    const bool isOpponent = index == gameInfo->opponentIndex;
    if (isOpponent) KorvanAchievement::GetInstance().knockDownOpponent += 1;
    // Index 2 is element 1 of Boxers(); any other index counts for side 1.
    ++Boxers()[index == 2 ? 1 : 0]->boxerInfo->knockDownCount;

    agenda.After(TIME_TO_RECOVER, [this, index] {
        // The get-up may have ended within these two seconds, and the boxer must not be sent back
        // into it.
        if (gameInfo->gameState != GameState::Recover) return;
        GameEvent::Post(GameEvent::RecoverPrepare, index);
        GameEvent::Post(GameEvent::TimeNormal);
        BoxerAnimationHelper::DoAction(gameInfo->recover->Owner(), Strategy::clinch_recover_01);
    });
}

void GameManager::RecoverSuccess() {
    gameInfo->recover->boxerInfo->RecoverSuccess();
    StandBothUp();
    gameInfo->gameState = GameState::Playing;
    // The button waits until the fight panel can be found again.
    agenda.After(rageButtonDelay, [this] { RestoreRageButton(); });
}

void GameManager::RecoverFailed(int index) {
    Dev::Log::D("RecoverFailed");
    PostGameOver(index);
}

// Also answers RecoverGuideSuccess, which leaves gameState as it is; RecoverSuccess sets Playing
// itself.
void GameManager::StandBothUp() {
    EnableBoxers(true);
    for (const Ref<BoxerController>& boxer : Boxers()) {
        // One who gets up from the canvas rises into his guard, rather than jumping to it.
        const float fade = boxer == gameInfo->recover ? riseFade : BoxerAnimationHelper::FADE_LENGTH_NORMAL;
        BoxerAnimationHelper::DoAction(boxer->Owner(), Strategy::idle_normal, fade);
    }
}

void GameManager::RestoreRageButton() {
    // Anger below 1 leaves the button as it is, and so does a missing panel or button.
    if (gameInfo->player1BoxerController->boxerInfo->anger < 1) return;
    const Ref<SceneObject> panel = SceneObject::Find(R::SceneObject::fightpanel01);
    if (const Ref<SceneObject> button = panel ? panel->FindDescendant(R::SceneObject::ragefire01) : nullptr) {
        button->SetActive(true);
    }
}

} // namespace Zembra::Korvan
