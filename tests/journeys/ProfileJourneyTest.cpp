/*
 * Plays the profile screen: the newcomer's gift, name and nation, the trying on and buying of
 * items, and the slots for punches and skills. Profile and Newcomer store the state that a player
 * would bring along, and the scene then opens on it. The tests compare three things that can
 * differ: what the model wears, what the database holds and what the buttons show. Two of them
 * launch the game again to see what was kept, in the profile and in a bout.
 */
#include "Journey.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "host/prefs/Prefs.h"

#include <fmt/core.h>

namespace Zembra::Korvan {
namespace {

// The picture on the button of a row whose item is equipped.
constexpr const char* equippedFace = "equipped_01";

KorvanSqlite& Db() {
    return KorvanSqlite::GetInstance();
}

/// What the model named "player1" has on.
BoxerInfo& Model() {
    return *SceneObject::Find("player1")->GetComponent<InitializerBoxer>()->boxerInfo;
}

// Rows count from zero and are padded to three digits, so index 1 gives "Props001".
std::string Row(std::size_t index) {
    return fmt::format("Props{:03}", index);
}

class ProfileJourney : public Journey {
protected:
    static LaunchOptions Profile(int coins) {
        // The coins are captured by value, because this runs long after Profile has returned: once
        // the game is made, and before its first scene opens.
        return {.scene = "KorvanBoxer", .prepare = [coins] {
                    Prefs::SetInt(PrefKeys::ProfileEnd, 1);
                    Prefs::SetInt(PrefKeys::profilenextbtn, 1);
                    Db().SetCoins(coins);
                }};
    }

    /// A player who has just won the tutorial bout.
    static LaunchOptions Newcomer() {
        // With tutorialsDone left true, the launch would skip the tutorials and the player would
        // be no newcomer.
        return {.scene = "KorvanBoxer", .tutorialsDone = false, .prepare = [] {
                    Prefs::SetInt(PrefKeys::newtutorialPlaying, 1);
                    Prefs::SetInt(PrefKeys::ProfileEnd, 1);
                }};
    }

    void WaitForCategory(const std::string& name) {
        WaitUntil(
            "the category " + name, [&] { return TextOf("profiletypetitle") == name; }, 2);
        game->Step(0.5);
    }

    // What is typed replaces the old name, so an empty string clears it.
    void Rename(const std::string& name) {
        Click("nameframe100");
        game->Type(name);
        game->Step(0.1);
    }
};

TEST_F(ProfileJourney, ANewcomerTakesHisGiftOnceAndKeepsHisNameAndNation) {
    Launch(Newcomer(), [&] {
        game->Step(1);
        Shot("gift");
        Click("btn_tutorialgift");
        game->Step(0.4);
        Shot("gift_rise");
        EXPECT_EQ(Db().GetCoins(), 750);

        EXPECT_FALSE(CanPress("skill01")) << "the slots wait for the profile";
        Rename("");
        Click("next02");
        EXPECT_TRUE(CanPress("nameframe100")) << "a fighter needs a name";
        Rename("Wolfeschlegelsteinhausenbergerdorff");
        // Only the first 16 of the 35 characters are kept.
        EXPECT_EQ(TextOf("name10"), "Wolfeschlegelste");
        game->Step(1);
        Shot("naming_long");
        // The accent and the apostrophe are there on purpose: the second launch expects both back
        // unchanged from storage.
        Rename("Séan O'Neil");

        Click("flag01");
        for (const char* continent : {"Europe", "Asia", "Oceania", "Africa", "Americas"}) {
            Click("inv_arrowsnation");
            EXPECT_EQ(TextOf("continent"), continent);
        }
        Click("arrowsnation");
        EXPECT_EQ(TextOf("continent"), "Africa");
        Shot("flags");
        Click("NewNation");
        EXPECT_TRUE(CanPress("next02")) << "closing the list without a choice leaves the way on";

        Click("flag01");
        // The list was closed on Africa, yet it opens on the Americas again.
        EXPECT_EQ(TextOf("continent"), "Americas");
        Click("Nation001");
        EXPECT_EQ(SpriteOf("flag01"), "Brazil");
        Shot("naming");
        Click("next02");

        // Equipping must not bring back the row that the model was dressed from.
        WaitForCategory("Skin");
        Shot("first_profile");
        Click(Row(1) + "/btn10");
        // A newcomer cannot leave by the usual button but has to take profilenextbtn, which leads
        // to the menu. In the second launch it is the other way round.
        EXPECT_FALSE(CanPress("btn11profile"));
        Click("profilenextbtn");
        WaitForScene("KorvanMainMenu");
    });
    // The tutorials are not skipped here, so that the gift stays away because it was taken and not
    // because the launch turned it off.
    Launch({.tutorialsDone = false}, [&] {
        // The launch begins with the loading screen and the intro, during which the button is not
        // there yet; hence the longer wait.
        Click("btn_mm_profile", 30);
        WaitForScene("KorvanBoxer");
        WaitForCategory("Skin");
        EXPECT_FALSE(CanPress("btn_tutorialgift"));
        EXPECT_FALSE(CanPress("profilenextbtn"));
        EXPECT_TRUE(CanPress("btn11profile"));
        EXPECT_EQ(Model().Name(), "Séan O'Neil");
        EXPECT_EQ(Model().Nation(), "Brazil");
        EXPECT_EQ(Model().boxer->Body, "Body_02");
    });
}

TEST_F(ProfileJourney, AnItemOfEachCategoryIsTriedOnBoughtAndWornAfterARestart) {
    constexpr int purse = 20000;
    // The first that costs coins; of a free category, the first that is not worn.
    const auto choiceOf = [](const Rows<Props>& items) {
        auto item = std::ranges::find_if(items, [](const auto& each) { return each->NumCurrency > 0; });
        if (item == items.end()) {
            const auto worn = [](const auto& each) { return KorvanSceneParam::GetDebugPlayer()->Equiped(*each); };
            item = std::ranges::find_if_not(items, worn);
        }
        return static_cast<std::size_t>(item - items.begin());
    };
    const auto expectAllWornInABout = [&](const std::string& shot) {
        for (const char* button : {"btn_mm_quickplay", "btn_ss_next", "fight01"}) Click(button, 30);
        WaitForScene("KorvanPlaying");
        game->Step(3);
        Shot(shot);
        const BoxerInfo& boxer = Model();
        for (const auto& category : Db().SelectAll<PropsType>()) {
            const Rows<Props> items = Db().GetProps(*category);
            EXPECT_TRUE(boxer.Equiped(*items[choiceOf(items)])) << category->Name;
        }
    };

    Launch(Profile(purse), [&] {
        // Keeps the expected balance across all categories. An item that costs 250 takes it from
        // 20000 to 19750, and a free one leaves it as it is.
        int coins = purse;
        for (const auto& category : Db().SelectAll<PropsType>()) {
            SCOPED_TRACE(category->Name);
            WaitForCategory(category->Name);
            const Rows<Props> items = Db().GetProps(*category);
            const Props& item = *items[choiceOf(items)];
            const std::string row = Row(choiceOf(items));
            // Rows start at zero, so this is the one after the last: with four items, Props000 to
            // Props003 may exist and Props004 may not.
            EXPECT_FALSE(SceneObject::Find("profilelistgrid/" + Row(items.size()))) << "a row without an item shows";

            ScrollTo(row + "/btn10", {0.25f, 0.8f});
            Click(row);
            // Trying on dresses the model alone. The stored player and the purse change only with
            // the press on the row's button.
            EXPECT_TRUE(Model().Equiped(item));
            EXPECT_FALSE(Db().GetPlayerInfo()->Equiped(item));
            EXPECT_EQ(Db().GetCoins(), coins);

            Click(row + "/btn10");
            coins -= item.NumCurrency;
            EXPECT_EQ(Db().GetCoins(), coins);
            EXPECT_EQ(SpriteOf(row + "/btn10"), equippedFace);
            game->Step(0.5);
            Shot("category_" + category->Type);
            // Goes on to the next category. The screen has to show them in the order of the table,
            // and after the last one it comes round to "Skin".
            Click("inv_arrows3");
        }
        WaitForCategory("Skin");
        Click("btn11profile");
        expectAllWornInABout("bout");
    });
    Launch({}, [&] {
        Click("btn_mm_profile", 30);
        WaitForScene("KorvanBoxer");
        WaitForCategory("Skin");
        // The belt that was bought is the one in the first row, whose picture is belt_01.
        EXPECT_EQ(SpriteOf("beltframe02"), "belt_01");
        Click("btn11profile");
        expectAllWornInABout("bout_after_restart");
    });
}

TEST_F(ProfileJourney, TheSlotsOfTheGymAreOnTheProfileTooAndOpenTheirCarousels) {
    Launch(Profile(800), [&] {
        game->Step(1);
        EXPECT_EQ(SpriteOf("skill01"), "rage_01");
        Click("skill01");
        game->Step(0.5);
        EXPECT_EQ(SpriteOf("RagePunch000/btn31"), equippedFace);
        Click("close_punch");

        // This slot opens the skills instead of the punches. Once it is filled, the next slot has
        // to take presses.
        Click("ragepunch+");
        Click("Skill000/btn31");
        Click("close_skill");
        EXPECT_EQ(SpriteOf("ragepunch01"), "skill_01");
        EXPECT_TRUE(CanPress("ragepunch++"));
        EXPECT_EQ(Db().GetPlayer()->Skill1, "Skill_1");
    });
}

TEST_F(ProfileJourney, WhatIsOnlyTriedOnIsNeverKept) {
    Launch(Profile(300), [&] {
        WaitForCategory("Skin");
        Click("beltframe02");
        WaitForCategory("Belt");
        EXPECT_EQ(TextOf("Props001/txt202"), "Stamina+8\nHealth+2");
        Click(Row(1));
        EXPECT_EQ(SpriteOf("beltframe02"), "belt_02");
        // Buying one belt while another is tried on must leave the bought one on the model.
        Click(Row(0) + "/btn10");
        EXPECT_EQ(SpriteOf("beltframe02"), "belt_01");

        Click("arrows2");
        WaitForCategory("Back Tattoo");
        Click(Row(1));

        // A swipe over the categories takes it off, as the arrows do.
        game->Swipe({0.25f, 0.31f}, {0.29f, 0.31f});
        WaitForCategory("Arm Tattoo");
        EXPECT_EQ(Model().boxer->TattoBack, "TattoBack_01");
        EXPECT_EQ(Db().GetPlayer()->TattoBack, "TattoBack_01");

        // The belt took 250 of the 300 coins. The 50 that are left do not pay for this tattoo, so
        // neither the purse nor the stored player may change.
        Click(Row(1) + "/btn10");
        EXPECT_EQ(Db().GetCoins(), 50);
        EXPECT_EQ(Db().GetPlayer()->TattoShoulder, "TattoShoulder_01") << "he cannot afford it";
    });
}

} // namespace
} // namespace Zembra::Korvan
