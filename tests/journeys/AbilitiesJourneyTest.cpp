/*
 * Buys and equips punches and skills by pressing the gym panel's buttons, then compares the
 * sprites with the player's record and the money left. GymPanel opens the scene with a chosen
 * amount of coins and bucks. The launches within a test share their saved progress, so a later one
 * starts from what an earlier one bought and their order matters.
 */
#include "Journey.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

/// What the gym panel sells: rage punches, skills and attribute points.
class AbilitiesJourney : public Journey {
protected:
    static KorvanSqlite& Db() { return KorvanSqlite::GetInstance(); }

    // The amounts are captured by copy, since prepare runs after this function has returned and
    // its parameters are gone.
    static LaunchOptions GymPanel(int coins, int bucks) {
        return {.scene = "KorvanBoxer", .prepare = [=] {
                    KorvanSceneParam::Get<KorvanBoxerSceneParam>("KorvanBoxer")->sceneType = SceneType::Gym;
                    Prefs::SetInt("T_GymEnd", 1);
                    Db().SetCoins(coins);
                    Db().SetBucks(bucks);
                }};
    }
};

TEST_F(AbilitiesJourney, ARagePunchIsBoughtOnceAndThenSwappedFreely) {
    Launch(GymPanel(1600, 0), [&] {
        game->Step(1);
        Shot("gym_panel");
        Click("skill01");
        Click("arrowright");
        game->Step(0.5);
        Shot("rage_punches");
        Click("RagePunch001/btn31");
        // Buttons count from 0 and stored names from 1, so RagePunch001 is RagePunch_2.
        EXPECT_EQ(Db().GetPlayer()->PowerPunch, "RagePunch_2");
        EXPECT_EQ(SpriteOf("RagePunch001/btn31"), "equipped_01");

        Click("arrowleft");
        Click("RagePunch000/btn31");
        EXPECT_EQ(SpriteOf("skill01"), "rage_01");
        Click("arrowright");
        Click("RagePunch001/btn31");
        // The purchase took 1500 of the 1600 coins, and the two swaps after it were free. With 100
        // left, the click on RagePunch002 below must change nothing.
        EXPECT_EQ(Db().GetCoins(), 100);

        Click("arrowright");
        Click("RagePunch002/btn31");
        EXPECT_EQ(Db().GetPlayer()->PowerPunch, "RagePunch_2");
        EXPECT_EQ(KorvanAchievement::GetInstance().ragePunchBuy.Get(), 1);
    });
    Launch(GymPanel(0, 0), [&] {
        game->Step(0.1);
        EXPECT_EQ(SpriteOf("skill01"), "rage_02");
    });
}

TEST_F(AbilitiesJourney, TheSecondSkillSlotCostsThirtyBucks) {
    Launch(GymPanel(800, 29), [&] {
        Click("ragepunch+");
        Click("Skill000/btn31");
        Shot("skills");
        Click("close_skill");
        EXPECT_EQ(SpriteOf("ragepunch01"), "skill_01");
        EXPECT_FALSE(CanPress("ragepunch+"));

        Click("ragepunch++");
        game->Step(0.5);
        Shot("unlock");
        Click("btn_unlock");
        EXPECT_EQ(Db().GetBucks(), 29);
    });
    // At 29 the click took nothing; exactly 30 is enough and leaves 0. The next launch relies on
    // the slot opened here.
    Launch(GymPanel(0, 30), [&] {
        Click("ragepunch++");
        Click("btn_unlock");
        EXPECT_EQ(Db().GetBucks(), 0);
    });
    Launch(GymPanel(200, 0), [&] {
        Click("ragepunch+1");
        for (int page = 0; page < 5; ++page) {
            Click("sarrowleft");
            game->Step(0.3);
        }
        Click("Skill005/btn31");
        Click("close_skill");
        EXPECT_EQ(SpriteOf("ragepunch02"), "skill_06");
        EXPECT_EQ(Db().GetPlayer()->Skill1, "Skill_1");
        EXPECT_EQ(Db().GetCoins(), 0);
        // Counts the skill bought in the first launch as well as this one.
        EXPECT_EQ(KorvanAchievement::GetInstance().skillCount.Get(), 2);

        Click("btn11gym");
        WaitForScene("KorvanMainMenu");
    });
}

} // namespace
} // namespace Zembra::Korvan
