/*
 * Carries one bout of the player through the database in a single transaction. `AdvanceCareer`
 * builds a `CareerManager` on a copy of the row, `RecordBout` books the result, and `CheckCareer`
 * then looks whether the championship is complete with the player on top. The order matters, since
 * the check reads what the booking has just added.
 */
#include "game/Career/CareerAdvance.h"

#include "framework/Devs/Dev.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Career/CareerManager.h"
#include "game/Career/Roster.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Log.h"

namespace Zembra::Korvan {
namespace {

/// The titles won of each championship, by `No` from 1.
constexpr Achievements::Counter KorvanAchievement::*titles[] = {
    &KorvanAchievement::career1, &KorvanAchievement::career2, &KorvanAchievement::career3, &KorvanAchievement::career4,
    &KorvanAchievement::career5};

// Does nothing when the roster names no boxer for this opponent, or the database returns none for
// that number.
void UnlockBoxer(const Career& row, int opponentIndex) {
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    const std::optional<int> no = Roster::Read(database).UnlockedBy(row.No, opponentIndex);
    const std::shared_ptr<Boxer> boxer = no ? database.GetBoxer(*no) : nullptr;
    if (!boxer) return;
    boxer->Locked = false;
    database.InsertOrUpdate(boxer);
}

void RecordBout(CareerManager& career, bool playerWon) {
    const std::shared_ptr<Player> player = KorvanSqlite::GetInstance().GetPlayer();
    if (playerWon) {
        ++player->Win;
        ++player->KO;
        // Read once, before `Fight` changes the match state from which it is derived.
        const int opponentIndex = career.NextOpponentIndex();
        HostLog::Write("<color=#cccfff>" + std::to_string(opponentIndex) + "</color>");
        UnlockBoxer(*career.career, opponentIndex);
        career.Fight(career.PlayerIndex(), opponentIndex, CareerManager::MatchResult::Win, 1, 0);
    } else {
        ++player->Lose;
    }
    KorvanSqlite::GetInstance().InsertOrUpdate(player);
    // The other boxers catch up before `Update`, so that their results go into the stored texts
    // too.
    career.LoopForPlayer();
    career.Update();
}

void OpenNextChampionship(const Career& won) {
    using State = CareerManager::CareerState;
    const Rows<Career> careers = KorvanSqlite::GetInstance().GetCareers();
    if (won.No < 1 || won.No >= std::ssize(careers)) return;
    // `No` counts from 1 and the index from 0, so with the rows in order of `No`, number 2 leads
    // to index 2, the third championship. The last one has no successor and returns above.
    const std::shared_ptr<Career>& next = careers[won.No];
    // One that is already open or won keeps its state.
    if (next->State != EnumName(State::Unavailable)) return;
    next->State = EnumName(State::Available);
    KorvanSqlite::GetInstance().Update(next);
}

/// Answers whether the player has won the championship.
bool CheckCareer(CareerManager& career) {
    const bool done = career.IsDone();
    const int rank = career.PlayerRank();
    Dev::Log::D("CheckCareer:", done ? "True" : "False", ":", rank, ":", career.career->No);
    // A finished championship in which the player ranks second ends here too, without a reset.
    if (!done || rank != 1) return false;
    OpenNextChampionship(*career.career);
    career.Reset();
    return true;
}

} // namespace

void AdvanceCareer(const std::shared_ptr<Career>& row, bool playerWon) {
    if (!row) throw std::invalid_argument("a career bout needs a championship");
    // All changes go to this copy. `row` receives them only after `Transact` has returned, so an
    // exception leaves it as it was.
    const auto draft = std::make_shared<Career>(*row);
    bool isChampion = false;
    KorvanSqlite::GetInstance().Transact([&] {
        CareerManager career(draft);
        RecordBout(career, playerWon);
        isChampion = CheckCareer(career);
    });
    *row = *draft;

    // Counted after the transaction, so that a booking that throws adds no title. Number 5 uses
    // index 4, the last counter; a higher number has none.
    if (isChampion && row->No >= 1 && row->No <= std::ssize(titles))
        KorvanAchievement::GetInstance().*titles[row->No - 1] += 1;
}

} // namespace Zembra::Korvan
