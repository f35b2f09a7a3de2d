/*
 * Plays wins and losses through AdvanceCareer on the stored game and reads back what changed in
 * the boxers, the championships, the player's record and the achievements. Roster, which works out
 * who is unlocked next, is also tested alone on rows built in memory. Championship numbers start
 * at 1, and most checks read the rows again so that they see the stored state.
 */
#include "game/Career/CareerAdvance.h"

#include "game/Achievements/KorvanAchievement.h"
#include "game/Career/CareerManager.h"
#include "game/Career/Roster.h"
#include "game/Data/KorvanSqlite.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

class CareerAdvance : public EngineTest {
protected:
    static KorvanSqlite& Database() { return KorvanSqlite::GetInstance(); }
    // The list starts at 0, hence no - 1. at() throws for a number outside the list.
    static std::shared_ptr<Career> Championship(int no) { return Database().GetCareers().at(no - 1); }
};

TEST_F(CareerAdvance, AFirstWinUnlocksTheBoxerOfItsChampionship) {
    for (const auto& [championship, boxer] : {std::pair{1, 3}, {2, 13}, {3, 22}, {4, 33}, {5, 43}}) {
        ASSERT_TRUE(Database().GetBoxer(boxer)->Locked) << boxer;
        AdvanceCareer(Championship(championship), true);
        EXPECT_FALSE(Database().GetBoxer(boxer)->Locked) << boxer;
        // One win frees exactly one boxer; the next in the row stays locked.
        EXPECT_TRUE(Database().GetBoxer(boxer + 1)->Locked) << boxer;
    }
    // The five wins add up in one record across championships, and each counts as a knockout.
    EXPECT_EQ(Database().GetPlayerInfo()->Stat(), "5-0-0-5KO");
}

TEST_F(CareerAdvance, TheRosterFollowsTheChampionshipsLists) {
    const auto careerOf = [](int no, std::string boxers) {
        auto career = std::make_shared<Career>();
        career->UID = "Career_" + std::to_string(no);
        career->No = no;
        career->Boxers = std::move(boxers);
        return career;
    };
    Rows<Boxer> boxers;
    // Boxer 9 gets a row but stands on no list, while 99 stands on a list without having a row.
    // Both must drop out of the roster.
    for (int no = 2; no <= 9; ++no) {
        boxers.push_back(std::make_shared<Boxer>());
        boxers.back()->UID = "Boxer_" + std::to_string(no);
        boxers.back()->No = no;
    }
    // Three of four, then four with one that has no row, then one.
    const Roster roster = Roster::Of({careerOf(1, "Boxer_2,Boxer_3,Boxer_4"),
                                      careerOf(2, "Boxer_5,Boxer_6,Boxer_99,Boxer_7"), careerOf(3, "Boxer_8")},
                                     boxers);
    const auto placeOf = [&](int no, const char* career) {
        Boxer boxer;
        boxer.No = no;
        boxer.Career = career;
        const std::optional<Roster::Place> place = roster.PlaceOf(boxer);
        return place ? std::to_string(place->place) + "/" + std::to_string(place->competitors) : "none";
    };
    // Three listed boxers and the player make four competitors.
    EXPECT_EQ(placeOf(2, "Career_1"), "1/4");
    // 99 is skipped without leaving a gap, so 7 is third, and the three that remain make four with
    // the player.
    EXPECT_EQ(placeOf(7, "Career_2"), "3/4");
    EXPECT_EQ(placeOf(9, "Career_2"), "none");
    EXPECT_EQ(placeOf(2, "Career_9"), "none");

    // Each win frees the next of the run, across championships; in the third the one beaten; none past the end.
    const std::pair<std::pair<int, int>, std::optional<int>> unlocks[] = {
        {{1, 0}, 3}, {{1, 2}, 5}, {{2, 2}, 8}, {{2, 3}, std::nullopt}, {{3, 0}, 8}, {{4, 0}, std::nullopt}};
    // A bout is the championship's number and the opponent's index from 0. {1, 2} beats boxer 4,
    // the last of his list, and frees 5, the first of the next. {2, 2} beats 7, because 99 takes
    // no index, which also puts {2, 3} past the end.
    for (const auto& [bout, freed] : unlocks) {
        EXPECT_EQ(roster.UnlockedBy(bout.first, bout.second), freed) << bout.first << " " << bout.second;
    }
    // 9 has the highest number, but the last boxer is taken from the lists.
    EXPECT_EQ(roster.LastBoxerNo(), 8);
    EXPECT_EQ(Roster::Read(Database()).LastBoxerNo(), 51) << "the game's own";
}

TEST_F(CareerAdvance, TenWinsTakeTheTitleOpenTheNextChampionshipAndStartAfresh) {
    Database().Delete(Database().GetBoxer(12)); // The last win has nobody to unlock.
    const std::shared_ptr<Career> first = Championship(1);
    for (int win = 0; win < 9; ++win) AdvanceCareer(first, true);
    // A loss does not move the schedule on: after nine wins and this bout the tenth opponent,
    // index 9, is still next.
    AdvanceCareer(first, false);
    EXPECT_EQ(CareerManager(Championship(1)).NextOpponentIndex(), 9);
    EXPECT_EQ(Championship(2)->State, "Unavailable");

    AdvanceCareer(first, true);
    EXPECT_EQ(KorvanAchievement::GetInstance().career1.Get(), 1);
    // The title opens the championship right after it and no further one.
    EXPECT_EQ(Championship(2)->State + " " + Championship(3)->State, "Available Unavailable");
    EXPECT_EQ(CareerManager(Championship(1)).NextOpponentIndex(), 0);
}

TEST_F(CareerAdvance, AFailureLeavesNoPartOfTheWin) {
    const std::shared_ptr<Career> first = Championship(1);
    // Without its table the career cannot be stored, so AdvanceCareer fails in the middle of its
    // work.
    Database().DropTable(first);
    EXPECT_ANY_THROW(AdvanceCareer(first, true));
    // Player and boxer have their tables still, so a win written there before the failure would
    // show here. It has to be undone together with the rest.
    EXPECT_EQ(Database().GetPlayer()->Win, 0);
    EXPECT_TRUE(Database().GetBoxer(3)->Locked);
    // Built on the same row object that was passed in, which must not have moved on in memory
    // either.
    EXPECT_EQ(CareerManager(first).NextOpponentIndex(), 0);
}

} // namespace
} // namespace Zembra::Korvan
