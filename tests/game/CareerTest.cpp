/*
 * Tests a championship on two levels: MatchState, which deals out the bouts between the computer
 * boxers, and CareerManager, which adds the player's bouts, the standings and the storage in the
 * career row. A manager starts from the texts in its row and writes them back, so a second manager
 * on a freshly read row continues where the first stopped.
 */
#include "game/Career/CareerManager.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Log.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

using namespace ::testing;
using enum MatchState::MatchResult;

class Championships : public EngineTest {
protected:
    static std::shared_ptr<Career> First() { return KorvanSqlite::GetInstance().GetCareers().at(0); }
};

TEST_F(Championships, TheScheduleGivesEachComputerBoxerABoutForEveryCycle) {
    MatchState state(6);
    std::string bouts;
    // The callback gets the higher index first and answers with the result, which MatchState
    // keeps.
    state.onFight = [&](int larger, int smaller) {
        bouts += std::to_string(larger) + std::to_string(smaller) + " ";
        return Win;
    };
    // Loop n sends each later boxer against boxer n. Index 5 is left out as the player's, which
    // gives 4 + 3 + 2 + 1 bouts, and the last two loops have nobody left to pair.
    for (const char* expected : {"10 20 30 40 ", "21 31 41 ", "32 42 ", "43 ", "", ""}) {
        bouts.clear();
        state.Loop();
        EXPECT_EQ(bouts, expected);
    }
    // Six competitors have 15 pairs: ten ones for the bouts above and five zeros for those of
    // index 5. The sixth loop leaves loopIndex at 5.
    EXPECT_EQ(state.ToString(),
              R"({"playerCount":6,"matchResult":[0,0,0,0,0,1,1,1,1,1,1,1,1,1,1],"loopIndex":5,"ignoreIndex":5})");
}

TEST_F(Championships, ResultsAreStoredAndTheNextManagerGoesOnFromThem) {
    const std::shared_ptr<Career> row = First();
    // Two opponents make the player index 2, after them, with the id -1.
    row->Boxers = "Boxer_2,Boxer_4";
    CareerManager manager(row);
    // The two numbers at the end are the knockouts in the order of the fighters: 1 for the player
    // at index 2, 2 for Boxer_2. A draw gives both 2 points.
    manager.Fight(2, 0, Draw, 1, 2);
    manager.Update();
    EXPECT_EQ(First()->Competitor, R"({"competitors":[{"id":"Boxer_2","ko":2,"win":0,"draw":1,"lose":0,"point":2},)"
                                   R"({"id":"Boxer_4","ko":0,"win":0,"draw":0,"lose":0,"point":0},)"
                                   R"({"id":"-1","ko":1,"win":0,"draw":1,"lose":0,"point":2}],)"
                                   R"("Ids":["Boxer_2","Boxer_4","-1"]})");

    CareerManager next(First());
    EXPECT_EQ(next.NextOpponent()->boxer->No, 4);
    EXPECT_EQ(next.PlayerRank(), 2) << "level on points, and his name comes later";
    // The result is seen from the first fighter. The player loses, so Boxer_4 gets the win and
    // leads the standings.
    next.Fight(2, 1, Lose, 0, 1);
    EXPECT_EQ(next.GetStatInfos().front().competitorInfo.id, "Boxer_4");
    EXPECT_FALSE(next.NextOpponent());

    next.Reset();
    // Read from the database again, so Reset has stored the empty schedule itself.
    EXPECT_EQ(CareerManager(First()).NextOpponentIndex(), 0);
}

TEST_F(Championships, WhoeverWinsEveryBoutFinishesAsChampion) {
    HostLog::SetEnabled(false);
    const std::shared_ptr<Career> row = First();
    // Each run starts from the same row, and the first assertion fails if an earlier run had left
    // its schedule in it. The player must come first whatever the other bouts yield.
    for (int run = 0; run < 2000; ++run) {
        CareerManager manager(row);
        for (int bout = 0; bout < 10; ++bout) {
            ASSERT_EQ(manager.NextOpponentIndex(), bout);
            manager.Fight(manager.PlayerIndex(), bout, Win, 1, 0);
            // Must follow each of the player's bouts; IsDone is asked after the tenth.
            manager.LoopForPlayer();
        }
        ASSERT_TRUE(manager.IsDone()) << "run " << run;
        ASSERT_EQ(manager.PlayerRank(), 1);
    }
}

} // namespace
} // namespace Zembra::Korvan
