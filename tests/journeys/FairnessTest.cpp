// The short form of the trials in docs/balance.md.

#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"
#include "journeys/Journey.h"
#include "players/Contender.h"
#include "players/Shopper.h"

namespace Zembra::Korvan {
namespace {

constexpr int firstOpponent = 2, lastChampion = 51;

/// About what the scripted player has when he first meets the last champion.
void Train() {
    // The change is made inside the callback, on the player that the database hands over. Both
    // skills come from the shopper's own list, so this player has the first two that he would buy.
    KorvanSqlite::GetInstance().ChangePlayer([](const std::shared_ptr<Player>& player) {
        player->Power = player->Stamina = 148;
        player->Resistance = 118;
        player->Health = 132;
        for (const char* item : {"Gloves_10", "Trunks_10", "Shoes_07", "MouthGuard_03", "HandWrap_04", "Belt_07"})
            BoxerInfo(player).SetProp(KorvanSqlite::GetInstance().GetProps(std::string(item)));
        player->Skill1 = Shopper::wantedSkills[0];
        player->Skill2 = Shopper::wantedSkills[1];
    });
}

class Fairness : public Journey {
protected:
    // The limits of the single-opponent trials derive from this number in whole arithmetic: with
    // 20 bouts they are 16 wins at least, 2 at most and 10 at least. Fewer than 10 bouts would
    // turn the limit of one in ten into zero.
    static constexpr int bouts = 20;

    // Stages the bouts within one launch and prints the whole tally when the wins miss the limit.
    // Without a preparation the player fights as the launch sets him up.
    void ExpectWins(FightingStyle style, int opponent, const testing::Matcher<int>& wins, void (*prepare)() = nullptr) {
        Launch({.scene = R::Scene::KorvanMainMenu, .prepare = prepare}, [&] {
            Fighter fighter(*this, style, 1);
            const Tally tally = StageBouts(*this, fighter, opponent, bouts);
            EXPECT_THAT(tally.wins, wins) << tally.ToString();
        });
    }
};

TEST_F(Fairness, ABeginnerBeatsTheFirstOpponentEightTimesInTen) {
    ExpectWins(Styles::beginner, firstOpponent, testing::Ge(bouts * 8 / 10));
}

TEST_F(Fairness, UntrainedEvenAnExpertBeatsTheLastChampionOnceInTenAtMost) {
    ExpectWins(Styles::expert, lastChampion, testing::Le(bouts / 10));
}

TEST_F(Fairness, TrainedAndEquippedHeBeatsTheLastChampionEveryOtherTime) {
    ExpectWins(Styles::regular, lastChampion, testing::Ge(bouts / 2), Train);
}

TEST_F(Fairness, FromTheFirstStartHeTrainsShopsAndTakesTheFirstTitleInThreeSittings) {
    // Lives outside the launches, so that titles add up over the sittings and the loop can stop at
    // the first.
    const Shared<CareerRecord> record;
    for (int sitting = 0; sitting < 3 && record->Titles() == 0; ++sitting) {
        Launch({.tutorialsDone = false, .dailyBonus = true, .closedFor = Contender::betweenSittings}, [&] {
            Contender(*this, *record, Styles::regular, sitting).PlaySitting();
            const std::shared_ptr<BoxerInfo> player = KorvanSqlite::GetInstance().GetPlayerInfo();
            // Leaves just this sitting's checks: trained speed and equipment are asked for from
            // the second sitting on.
            if (sitting == 0) return;
            EXPECT_GT(player->boxer->Speed, 100) << "which only the reflex bag gives him";
            EXPECT_GT(player->ExtraPower() + player->ExtraStamina() + player->ExtraHealth(), 0);
        });
    }
    EXPECT_EQ(record->Titles(), 1);
}

} // namespace
} // namespace Zembra::Korvan
