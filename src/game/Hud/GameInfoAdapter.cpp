/*
 * Turns the events of a bout into titles, sounds and panel commands. `OnGameEvent` picks the step
 * by the event's type: the end of an interruption brings the fight panel back, while a round's
 * start, its reset and the end of the bout have steps of their own. What has to come later is
 * scheduled through `After`. The two labels are written directly, and the rest of the display
 * changes through commands and `GameManager`.
 */
#include "game/Hud/GameInfoAdapter.h"

#include "framework/Async/Handler.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "game/Boxer/BoxerController.h"
#include "game/Game/GameManager.h"
#include "game/Game/RoundManager.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Platform/Platform.h"

namespace Zembra::Korvan {
namespace {

const Registered<GameInfoAdapter> registered;

constexpr float fightTitleSeconds = 1;

void ShowPlayingPanel() {
    Commander::GetInstance().Execute<PlayingFight>(true);
}

void ShowPlayingPanelFail() {
    Commander::GetInstance().Execute<PlayingFightFail>(true);
}

void ShowFight(bool show) {
    if (!show) return Commander::GetInstance().Execute<PlayingFightTitleHide>();
    Commander::GetInstance().Execute<PlayingFightTitleShow>();
    SoundManager::GetInstance().PlayEffectQueue({R::Sound::fx_fight, R::Sound::fx_bell_start});
}

void ShowKo(bool show) {
    if (!show) return Commander::GetInstance().Execute<PlayingKoTitleHide>();
    Commander::GetInstance().Execute<PlayingKoTitleShow>();
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_KO);
}

} // namespace

// Takes an index that starts at 0, so the number shown is one higher; the -1 of a reset gives 0.
std::string GameInfoAdapter::GetCurrentRound(int round) {
    return R::String::GAME_ROUND + std::to_string(round + 1);
}

void GameInfoAdapter::UpdateRound(int round) {
    uiGameRound->text = GetCurrentRound(round);
    if (round < 1) return;
    // For the index 1 the queue holds `fx_round` and then `fx_number_2`.
    SoundManager::GetInstance().PlayEffectQueue({R::Sound::fx_round, "fx_number_" + std::to_string(round + 1)});
}

void GameInfoAdapter::ShowTimePlayer1() {
    UpdateResult("Show Time!!!");
    After(GameManager::TIME_SHOWTIME, [this] { UpdateResult(""); });
}

void GameInfoAdapter::OnCreate() {
    EventManager::GetInstance().Register<GameEvent>({this, &GameInfoAdapter::OnGameEvent});
}

void GameInfoAdapter::OnStart() {
    SoundManager::GetInstance().StopMusic(R::Sound::m_startmenu);
}

void GameInfoAdapter::OnGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::ClinchSuccess:
    case GameEvent::ClinchFailed:
    case GameEvent::RecoverSuccess:
    case GameEvent::RecoverSuccessBefore3:
    case GameEvent::GameContinue: return ShowPlayingPanel();
    // A failed recovery has its own command, which brings the panel back with the knock-out title
    // and without the rage keys.
    case GameEvent::RecoverFailed: return ShowPlayingPanelFail();
    case GameEvent::GameOver: return GameOver(event.playerIndex);
    case GameEvent::RoundStart: return RoundStart();
    case GameEvent::RoundReset: return RoundReset();
    default: return;
    }
}

void GameInfoAdapter::RoundStart() {
    Dev::Log::D("RoundStart");
    Platform::HideAdsBanner();

    const int round = RoundManager::GetInstance().CurrentRound();
    UpdateResult(GetCurrentRound(round));
    UpdateRound(round);
    // The first round's title belongs to the boxers' presentation.
    if (round >= 1) GameManager::ShowRound(true);

    // The fight title fills the last second before the round: it replaces the round's title at
    // `TIME_STARTROUND` - 1, and the step below takes it away at `TIME_STARTROUND`, together with
    // the text, when the panel appears.
    After(GameManager::TIME_STARTROUND - fightTitleSeconds, [] {
        GameManager::ShowRound(false);
        ShowFight(true);
    });
    After(GameManager::TIME_STARTROUND, [this] {
        UpdateResult("");
        ShowFight(false);
        ShowPlayingPanel();
    });
}

void GameInfoAdapter::RoundReset() {
    RoundManager::GetInstance().currentRound = -1;
    // The result label gets the number 0 here, while `UpdateRound(0)` puts 1 on the round label
    // and, for an index below 1, plays no call.
    UpdateResult(GetCurrentRound(-1));
    UpdateRound(0);
}

void GameInfoAdapter::GameOver(int fallenSide) {
    const KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
    const BoxerInfo& first = *gameInfo.player1BoxerController->boxerInfo;
    const BoxerInfo& second = *gameInfo.player2BoxerController->boxerInfo;
    // The title needs a boxer without health. A bout that ends otherwise shows none, and the
    // hiding command in the delayed step is executed all the same.
    if (first.CurrentHealth() <= 0 || second.CurrentHealth() <= 0) ShowKo(true);

    // A bout that goes the distance is lost by player 1.
    After(GameManager::TIME_GAMEOVER, [this, loser = (fallenSide == 2 ? second : first).Name()] {
        // The name was copied when the event came, so this step does not need the boxers any more.
        // Only a fallen side of 2 names the second boxer.
        ShowKo(false);
        UpdateResult(loser + R::String::GAME_RESULT_LOSE);
    });
}

void GameInfoAdapter::After(float seconds, std::function<void()> step) {
    // The component is the owner of each step, because steps that capture `this` must not run once
    // it is gone.
    Handler::GetInstance().HandleDelay({this, std::move(step)}, seconds);
}

} // namespace Zembra::Korvan
