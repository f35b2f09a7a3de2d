#include "game/Career/CareerAdvance.h"

#include "game/Achievements/KorvanAchievement.h"
#include "game/Career/CareerManager.h"
#include "game/Data/KorvanSqlite.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

class CareerAdvance : public EngineTest {
protected:
    static KorvanSqlite& Database() { return KorvanSqlite::GetInstance(); }
    static std::shared_ptr<Career> Championship(int no) { return Database().GetCareers().at(no - 1); }
};

TEST_F(CareerAdvance, AFirstWinUnlocksTheBoxerOfItsChampionship) {
    for (const auto& [championship, boxer] : {std::pair{1, 3}, {2, 13}, {3, 22}, {4, 33}, {5, 43}}) {
        ASSERT_TRUE(Database().GetBoxer(boxer)->Locked) << boxer;
        AdvanceCareer(Championship(championship), true);
        EXPECT_FALSE(Database().GetBoxer(boxer)->Locked) << boxer;
        EXPECT_TRUE(Database().GetBoxer(boxer + 1)->Locked) << boxer;
    }
    EXPECT_EQ(Database().GetPlayerInfo()->Stat(), "5-0-0-5KO");
}

TEST_F(CareerAdvance, TenWinsTakeTheTitleOpenTheNextChampionshipAndStartAfresh) {
    Database().Delete(Database().GetBoxer(12)); // The last win has nobody to unlock.
    const std::shared_ptr<Career> first = Championship(1);
    for (int win = 0; win < 9; ++win) AdvanceCareer(first, true);
    AdvanceCareer(first, false);
    EXPECT_EQ(CareerManager(Championship(1)).NextOpponentIndex(), 9);
    EXPECT_EQ(Championship(2)->State, "Unavailable");

    AdvanceCareer(first, true);
    EXPECT_EQ(KorvanAchievement::GetInstance().career1.Get(), 1);
    EXPECT_EQ(Championship(2)->State + " " + Championship(3)->State, "Available Unavailable");
    EXPECT_EQ(CareerManager(Championship(1)).NextOpponentIndex(), 0);
}

TEST_F(CareerAdvance, AFailureLeavesNoPartOfTheWin) {
    const std::shared_ptr<Career> first = Championship(1);
    Database().DropTable(first);
    EXPECT_ANY_THROW(AdvanceCareer(first, true));
    EXPECT_EQ(Database().GetPlayer()->Win, 0);
    EXPECT_TRUE(Database().GetBoxer(3)->Locked);
    EXPECT_EQ(CareerManager(first).NextOpponentIndex(), 0);
}

} // namespace
} // namespace Zembra::Korvan
