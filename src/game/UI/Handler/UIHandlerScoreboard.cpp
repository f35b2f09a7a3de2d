/*
 * Closes a bout: shows the judges' cards, stores the result and leads to the next scene. The
 * `GameOver` event starts a delay, after which `ShowBoard` works out the prize, stores it and
 * fills the labels. The continue button asks for a rating the first time and otherwise calls
 * `Next`, which goes by the kind of bout to `FinalStats` or `CareerNext`. `isStored` keeps the
 * prize from being paid twice, and `hasLeft` keeps the next scene from being loaded twice.
 */
#include "game/UI/Handler/UIHandlerScoreboard.h"

#include "framework/Async/Handler.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "game/Career/CareerAdvance.h"
#include "game/Commands/PopupCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Data/Purchase.h"
#include "game/Game/GameEvent.h"
#include "game/Game/GameManager.h"
#include "game/Game/Referee.h"
#include "game/Game/RoundManager.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Platform/Platform.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/Utils/R.h"
#include "host/core/Log.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerScoreboard> registered;

using RoundResult = RoundStats::RoundResult;

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color grey{0.5f, 0.5f, 0.5f, 1};

/// All of the purse for a knock-out, a tenth for being knocked out, and nothing for going the distance.
int Prize(RoundResult result, int purse) {
    // With a purse of 500 and a coefficient of 2, `full` is 1000: a win by knock-out pays 1000, a
    // loss 100 and a draw 0. The coefficient is cast before the multiplication, so a fraction
    // would be dropped.
    const int full = purse * static_cast<int>(KorvanPref::GetInstance().coefPlayReward.Get());
    if (result == RoundResult::DRAW) return 0;
    return result == RoundResult::PLAYER1_KO ? full : full / 10;
}

void Write(const Ref<SceneObject>& label, const std::string& text) {
    if (label) label->GetComponent<Label>()->text = text;
}

std::shared_ptr<KorvanSelectBoxerParam> SelectionParam() {
    const auto param = KorvanSceneParam::Get<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer);
    // A parameter of another kind comes back null and is reported here, before anything is written
    // to it.
    if (!param) throw std::logic_error("the selection screen's parameter is of another kind");
    return param;
}

} // namespace

void UIHandlerScoreboard::Describe(Fields& fields) {
    fields("refereeNames", refereeNames)("gopool", gopool);
    fields("refereePlayer1Names", refereePlayer1Names)("refereePlayer2Names", refereePlayer2Names);
    fields("refereePlayer1Total", refereePlayer1Total)("refereePlayer2Total", refereePlayer2Total);
    fields("referee1Player1Score", referee1Player1Score)("referee1Player2Score", referee1Player2Score);
    fields("referee2Player1Score", referee2Player1Score)("referee2Player2Score", referee2Player2Score);
    fields("referee3Player1Score", referee3Player1Score)("referee3Player2Score", referee3Player2Score);
}

void UIHandlerScoreboard::OnCreate() {
    UIHandler::OnCreate();
    EventManager::GetInstance().Register<GameEvent>({this, &UIHandlerScoreboard::OnGameEvent});
    Commander::GetInstance().Execute<RateShow>(false);
}

void UIHandlerScoreboard::OnGameEvent(const GameEvent& event) {
    if (event.eventType == GameEvent::GameOver) GameOver();
}

void UIHandlerScoreboard::GameOver() {
    Handler::GetInstance().HandleDelay({this, [this] { ShowBoard(); }}, GameManager::TIME_TO_OVER);
}

void UIHandlerScoreboard::ShowBoard() {
    Commander::GetInstance().Execute<PlayingScoreBoard>();

    const RoundResult result = RoundManager::GetInstance().finalResult;
    const auto& referees = RoundManager::GetInstance().Referees();
    // The purse is read from the first judge, so the list must not be empty. `prize` has to be set
    // before `StoreResult`, which pays out the member.
    prize = Prize(result, referees.front()->GetPrize());
    // The outcome is not checked here: the board appears even if storing failed, and leaving it
    // tries again.
    StoreResult();

    Write(gopool->Find(R::SceneObject::txtname),
          referees.front()->GetPlayerName(result == RoundResult::PLAYER1_KO ? 0 : 1));
    Write(SceneObject::Find("txtpz2"), std::to_string(prize));
    for (int index = 0; index < std::ssize(referees); ++index) ShowCard(index, *referees[index]);
}

bool UIHandlerScoreboard::StoreResult() {
    if (isStored) return true;
    // Without a bout parameter the prize is still paid, but no career is advanced.
    const auto bout = GameManager::SceneParam();
    const bool isCareer = bout && bout->sceneType == SceneType::Career;
    const bool playerWon = RoundManager::GetInstance().finalResult == RoundResult::PLAYER1_KO;
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    try {
        // If the claim throws, the assignment never happens: the error is logged, `isStored` stays
        // false and a later call starts over.
        isStored = Purchase::Claim(db, [&] {
            db.IncreaseCoins(prize);
            if (isCareer) AdvanceCareer(bout->career, playerWon);
        });
    } catch (const std::exception& error) {
        Dev::Log::E(error.what());
    }
    return isStored;
}

void UIHandlerScoreboard::ShowCard(int index, const Referee& referee) const {
    // `at` throws when there are more judges than labels, instead of writing past the end.
    refereeNames.at(index)->text = referee.GetName();
    refereePlayer1Names.at(index)->text = referee.GetPlayerName(0);
    refereePlayer2Names.at(index)->text = referee.GetPlayerName(1);
    SetScore(referee.GetTotal(0), referee.GetTotal(1), *refereePlayer1Total.at(index), *refereePlayer2Total.at(index));
    for (int round = 0; round < Referee::ROUND_COUNT; ++round) {
        SetScore(referee.GetScore(0, round), referee.GetScore(1, round), GetScoreLabel(index, 0, round),
                 GetScoreLabel(index, 1, round));
    }
}

void UIHandlerScoreboard::SetScore(int player1Score, int player2Score, Label& player1Label, Label& player2Label) {
    // Scores of 10 and 9 give green and red, 9 and 9 give red twice, and 0 and 0 give grey twice.
    // A 0 against a 10 is still red, because only a pair of zeros counts as not fought.
    const Color notHigher = player1Score == 0 && player2Score == 0 ? grey : red;
    player1Label.text = std::to_string(player1Score);
    player2Label.text = std::to_string(player2Score);
    player1Label.color = player1Score > player2Score ? green : notHigher;
    player2Label.color = player2Score > player1Score ? green : notHigher;
}

Label& UIHandlerScoreboard::GetScoreLabel(int refereeIndex, int playerIndex, int roundIndex) const {
    // The arrays hold pointers, so no label list is copied. Judge 1, player 0, round 2 yields
    // `referee2Player1Score[2]`; any index out of range throws.
    const std::array first{&referee1Player1Score, &referee2Player1Score, &referee3Player1Score};
    const std::array second{&referee1Player2Score, &referee2Player2Score, &referee3Player2Score};
    return *(playerIndex == 0 ? first : second).at(refereeIndex)->at(roundIndex);
}

bool UIHandlerScoreboard::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& name = uiEvent.Name();
    if (name == "btn100") {
        Platform::HideAdsBanner();
        // The flag is read and set in one step. The first time it was false, so the rating pop-up
        // opens and `Next` waits for `close_rate` or another click on this button; after that the
        // button goes straight on.
        const bool hasBeenAsked = std::exchange(KorvanPref::GetInstance().tutorialRate, true);
        hasBeenAsked ? Next() : Commander::GetInstance().Execute<RateShow>(true);
    } else if (name == "btn_rate") {
        HostLog::Write("btn_rate");
        Platform::HideAdsBanner();
        // This neither closes the pop-up nor leaves the board.
        Platform::Rating();
    } else if (name == "close_rate") {
        Platform::HideAdsBanner();
        Commander::GetInstance().Execute<RateShow>(false);
        Next();
    } else {
        return false;
    }
    return true;
}

void UIHandlerScoreboard::Next() {
    // Clicks that arrive while the next scene is loading are ignored.
    if (hasLeft) return;
    const auto bout = GameManager::SceneParam();
    if (!bout) throw std::logic_error("the bout's parameter is of another kind");
    if (bout->sceneType == SceneType::Career) CareerNext(*bout);
    if (bout->sceneType == SceneType::QuickPlay) FinalStats(*bout);
}

void UIHandlerScoreboard::FinalStats(const KorvanPlayingSceneParam& bout) {
    StoreResult(); // A quick bout's prize is tried once more, and then given up: nothing else hangs on it.
    const auto selection = SelectionParam();
    selection->player1Info = bout.player1Info;
    selection->player2Info = bout.player2Info;
    HostLog::Write(bout.player2Info->HairPath());
    // Everything the selection scene is to show must be in the parameter before
    // `LeaveForSelection` starts the load.
    selection->sceneType = SceneType::FinalStats;
    selection->roundStats = RoundManager::GetInstance().FinalStats();
    selection->referees = RoundManager::GetInstance().Referees();
    LeaveForSelection(selection);
}

void UIHandlerScoreboard::CareerNext(const KorvanPlayingSceneParam& bout) {
    Dev::Log::D("CareerNext");
    const auto selection = SelectionParam();
    // Returning before `hasLeft` is set is what lets a further click try again.
    if (!StoreResult()) return;
    selection->career = bout.career;
    selection->sceneType = SceneType::CareerLoop;
    LeaveForSelection(selection);
    // Reached only when the career has been stored, so a failed attempt leaves this preference
    // untouched.
    Prefs::SetInt(PrefKeys::rankpanel, 1);
}

void UIHandlerScoreboard::LeaveForSelection(const std::shared_ptr<KorvanSelectBoxerParam>& selection) {
    // Set before the load, so that `Next` is already blocked when loading begins.
    hasLeft = true;
    KorvanScenes::Load(R::Scene::KorvanSelectBoxer, selection, *this);
}

} // namespace Zembra::Korvan
