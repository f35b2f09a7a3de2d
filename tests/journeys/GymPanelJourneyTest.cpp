/*
 * Plays the boxer scene's gym panel as a player would, clicking widgets by name and then comparing
 * what the screen shows with what the database and the achievements hold. Each launch first runs a
 * preparation that picks the gym variant of the scene and fills the purse, and then the test's
 * body. Several tests launch more than once, and the later launches rely on what the earlier ones
 * saved, so the order of launches within a test matters.
 */
#include "Journey.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Screen.h"
#include "host/prefs/Prefs.h"

#include <set>

namespace Zembra::Korvan {
namespace {

/// The gym panel: rage punches, skills, attribute points and the allowance of exercises.
class GymPanelJourney : public Journey {
protected:
    // Static, so that the preparation built in the static GymPanel can call it without a fixture
    // object.
    static KorvanSqlite& Db() { return KorvanSqlite::GetInstance(); }

    // Coins and bucks are captured by value because the preparation runs after this function has
    // returned. It overwrites the purse at every launch but leaves punches, skills and attributes
    // alone, which lets a second launch check that they were kept.
    static LaunchOptions GymPanel(int coins, int bucks) {
        return {.scene = "KorvanBoxer", .prepare = [=] {
                    KorvanSceneParam::Get<KorvanBoxerSceneParam>("KorvanBoxer")->sceneType = SceneType::Gym;
                    Prefs::SetInt("T_GymEnd", 1);
                    Db().SetCoins(coins);
                    Db().SetBucks(bucks);
                }};
    }
};

/// The cards of a carousel whose texts a player sees now.
std::set<std::string> CardsShowingText(std::string_view carousel) {
    std::set<std::string> cards;
    for (const InterfaceView::Text& label : Driver::Look().labels) {
        // A path holding "punchpanel/uigallery/RagePunch001/btn31" leaves "RagePunch001/btn31"
        // after the cut, and so the card "RagePunch001". The set folds several labels of one card
        // into a single entry.
        const std::size_t at = label.path.find(std::string(carousel) + "/uigallery/");
        if (at == std::string::npos) continue;
        const std::string card = label.path.substr(at + carousel.size() + std::string_view("/uigallery/").size());
        cards.insert(card.substr(0, card.find('/')));
    }
    return cards;
}

TEST_F(GymPanelJourney, TheCarouselsShowTheirCardsWholeAtEveryShape) {
    Launch(GymPanel(0, 0), [&] {
        game->Step(1);
        for (const auto& [opener, carousel, closer] :
             {std::tuple{"skill01", "punchpanel", "close_punch"}, {"ragepunch+", "skillpanel", "close_skill"}}) {
            Click(opener);
            for (const glm::ivec2& size : {glm::ivec2(800, 600), {1280, 720}, {1680, 720}, {2560, 720}}) {
                SCOPED_TRACE(std::string(carousel) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
                Screen::Resize(size.x, size.y);
                game->Step(settlingSeconds);
                const std::set<std::string> shown = CardsShowingText(carousel);
                EXPECT_EQ(shown.size(), 1) << "the neighbours are cut by the screen's edge";
                // The carousel is a plain character pointer here, so one side is made a string to
                // compare the text and not the addresses. Each carousel has arrows of its own.
                Click(carousel == std::string("punchpanel") ? "arrowright" : "sarrowright");
                game->Step(settlingSeconds);
                EXPECT_EQ(CardsShowingText(carousel).size(), 1);
                EXPECT_NE(CardsShowingText(carousel), shown);
                Shot(std::string(carousel) + "_" + std::to_string(size.x));
            }
            Screen::Resize(800, 480);
            Click(closer);
        }
    });
}

TEST_F(GymPanelJourney, ARagePunchIsBoughtOnceAndThenSwappedFreely) {
    Launch(GymPanel(1600, 0), [&] {
        game->Step(1);
        Shot("gym_panel");
        Click("skill01");
        Click("arrowright");
        game->Step(0.5);
        Shot("rage_punches");
        Click("RagePunch001/btn31");
        EXPECT_EQ(Db().GetPlayer()->PowerPunch, "RagePunch_2");
        EXPECT_EQ(SpriteOf("RagePunch001/btn31"), "equipped_01");

        Click("arrowleft");
        Click("RagePunch000/btn31");
        EXPECT_EQ(SpriteOf("skill01"), "rage_01");
        Click("arrowright");
        Click("RagePunch001/btn31");
        // The second punch cost 1500 of the 1600 coins. Checking only after the swap to the first
        // punch and back shows that neither change was charged.
        EXPECT_EQ(Db().GetCoins(), 100);

        Click("arrowright");
        Click("RagePunch002/btn31");
        // Proves two things: the click after the swap equipped the second punch again, and 100
        // coins did not get the third.
        EXPECT_EQ(Db().GetPlayer()->PowerPunch, "RagePunch_2");
        EXPECT_EQ(KorvanAchievement::GetInstance().ragePunchBuy.Get(), 1);
    });
    Launch(GymPanel(0, 0), [&] {
        game->Step(0.1);
        EXPECT_EQ(SpriteOf("skill01"), "rage_02");
    });
}

TEST_F(GymPanelJourney, TheSecondSkillSlotCostsThirtyBucks) {
    Launch(GymPanel(800, 29), [&] {
        Click("ragepunch+");
        Click("Skill000/btn31");
        game->Step(0.5);
        Shot("skills");
        Click("close_skill");
        EXPECT_EQ(SpriteOf("ragepunch01"), "skill_01");
        EXPECT_FALSE(CanPress("ragepunch+"));

        Click("ragepunch++");
        game->Step(0.5);
        Shot("unlock");
        Click("btn_unlock");
        // One buck short of the price of 30, so the unlock takes nothing; the next launch has
        // exactly 30 and ends at 0.
        EXPECT_EQ(Db().GetBucks(), 29);
    });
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
        // A skill picked for the second slot must leave the first slot's skill in place.
        EXPECT_EQ(Db().GetPlayer()->Skill1, "Skill_1");
        EXPECT_EQ(Db().GetCoins(), 0);
        EXPECT_EQ(KorvanAchievement::GetInstance().skillCount.Get(), 2);

        Click("btn11gym");
        WaitForScene("KorvanMainMenu");
    });
}

TEST_F(GymPanelJourney, AttributePointsCostCoinsThenBucksAndEndAtTheCap) {
    // GymPanel's own preparation runs first, then the player is changed: Speed 110 is a value at
    // which a point costs bucks, and Health 999 is the cap.
    const auto seasoned = [options = GymPanel(340, 2)] {
        options.prepare();
        Db().ChangePlayer([](const std::shared_ptr<Player>& player) {
            player->Speed = 110;
            player->Health = 999;
        });
    };
    Launch({.scene = "KorvanBoxer", .prepare = seasoned}, [&] {
        game->Step(1);
        Shot("training");
        EXPECT_EQ(TextOf("addexp05/label"), "Max");
        EXPECT_EQ(SpriteOf("addexp03/currency"), "money_01");
        // The click on the capped attribute must change nothing. The two on Power cost 50 and then
        // 100 coins, Resistance and Stamina 50 each, and Speed both bucks.
        for (const char* button : {"addexp05", "addexp01", "addexp01", "addexp02", "addexp03", "addexp04"})
            Click(button);
        EXPECT_EQ(TextOf("power/value"), "102");
        EXPECT_EQ(TextOf("addexp01/label"), "150/+1");
        // The third Power point costs 150, but 340 - 250 leaves 90 coins, so this click buys
        // nothing and the count of purchases stays at 5.
        Click("addexp01");
        EXPECT_EQ(Db().GetCoins(), 340 - 50 - 100 - 50 - 50);
        EXPECT_EQ(Db().GetBucks(), 0);
        EXPECT_EQ(KorvanAchievement::GetInstance().attributeBuy.Get(), 5);
    });
    // Uses the plain preparation, since the seasoned one would set Speed back to 110 and hide
    // whether the bought point was saved.
    Launch(GymPanel(0, 0), [&] {
        const std::shared_ptr<Player> player = Db().GetPlayer();
        EXPECT_THAT((std::array{player->Power, player->Resistance, player->Speed, player->Stamina, player->Health}),
                    ::testing::ElementsAre(102, 101, 111, 101, 999));
    });
}

TEST_F(GymPanelJourney, AnExerciseComesBackSixHoursLaterWhileTheGameIsClosed) {
    using namespace std::chrono_literals;
    Launch(GymPanel(0, 0), [&] {
        Click("training02");
        EXPECT_EQ(KorvanSceneParam::Get<KorvanGymSceneParam>("KorvanGym")->exerciseType, ExerciseType::Squat);
    });

    LaunchOptions tooEarly = GymPanel(0, 0);
    tooEarly.closedFor = 5h + 30min;
    Launch(tooEarly, [&] {
        game->Step(1);
        Shot("exercise_used");
        EXPECT_FALSE(CanPress("training02"));
        EXPECT_TRUE(CanPress("training01"));
        // Six hours less 5 h 30 min leaves 30 minutes, less the few seconds played. The text stops
        // after the tens of seconds, so anything from 00:29:50 to 00:29:59 passes.
        EXPECT_THAT(TextOf("refill"), ::testing::StartsWith("DAILY TRAINING\nRefresh 00:29:5"));
    });

    // The refill falls due in the main menu, where no gym panel listens.
    Launch({.closedFor = 30min}, [&] {
        Click("btn_mm_gym", 30);
        WaitForScene("KorvanBoxer");
        WaitUntil(
            "the refill", [] { return CanPress("training02"); }, 1);
    });
}

} // namespace
} // namespace Zembra::Korvan
