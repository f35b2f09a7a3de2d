/*
 * Walks the menu's screen flow as clicks and scene loads would and looks at the outcome: which
 * panels show, which screen is current and which faults are reported. PlaceScreens sets up a main
 * menu, a shop and a currency panel for the tests that need real moves, and Showing reads them
 * once the effects have ended. Other tests write small scenes of their own, since a fault names
 * the scene it came from. TakeFaults hands over the faults gathered so far, so a call has to
 * follow directly on the step that it judges.
 */
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/UI/UIEpic/KorvanUIEpic.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "host/ui/HitArea.h"
#include "host/ui/Widget.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

using Screens = KorvanUIEpic::CharacterName;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class MenuFlowTest : public EngineTest {
protected:
    void PlaceScreens() {
        Place(R"({"template": "UI/UIEffect"})");
        screens = Place(R"({"children": [
            {"name": "mainmenupanel", "template": "UI/Menu/Screen"},
            {"name": "shopspecialpanel", "template": "UI/Menu/Screen", "components": {"Panel": {"alpha": 0}}},
            {"name": "buckspanel", "template": "UI/Menu/Screen", "components": {"Panel": {"alpha": 0}}}]})");
        // The shop's lists, which fade with its screen.
        Place(R"({"children": [{"name": "specialdrag", "components": {"Panel": {}}},
                                {"name": "ringdrag", "components": {"Panel": {}}}]})");
        // Comes after the screens, because the flow looks for their panels as it loads and reports
        // those it cannot find.
        Place(R"({"components": {"KorvanUIEpic": {}}})");
        flow = KorvanUIEpic::GetInstance();
    }

    /// The panels that show once the effects are over.
    std::vector<std::string> Showing() {
        // The half second lets fades end, as a panel that is still fading out has an alpha above 0
        // and would be listed. The shop's two lists lie outside screens and never appear here.
        RunFor(0.5f);
        std::vector<std::string> names;
        for (const Ref<Panel>& panel : screens->GetComponentsInChildren<Panel>()) {
            if (panel->alpha > 0) names.push_back(panel->Name());
        }
        return names;
    }

    Ref<SceneObject> screens;
    Ref<KorvanUIEpic> flow;
};

TEST_F(MenuFlowTest, BackLeavesTheWholeShopGroupAndStopsAtTheFirstScreen) {
    PlaceScreens();
    // Both currencies open the same panel, so the second move must leave it showing.
    const std::pair<const char*, const char*> moves[] = {{Screens::CurrencyCoins, "buckspanel"},
                                                         {Screens::CurrencyBucks, "buckspanel"},
                                                         {Screens::Shop, "shopspecialpanel"},
                                                         {Screens::CurrencyCoins, "buckspanel"}};
    for (const auto& [screen, panel] : moves) {
        flow->Usurp(screen);
        EXPECT_THAT(Showing(), ElementsAre(panel)) << screen;
    }
    // The first step back skips the shop and currency screens that were passed on the way and
    // lands on the main menu. The second finds nothing before it and must stay there.
    for (int i = 0; i < 2; ++i) {
        flow->Suppress();
        EXPECT_THAT(Showing(), ElementsAre("mainmenupanel"));
        EXPECT_EQ(flow->potentate->GetName(), Screens::MainMenu);
    }
}

TEST_F(MenuFlowTest, WhatAMoveAsksForAndTheSceneLacksIsAFaultThatNamesItAndTheScene) {
    WriteContent("Scenes/FlowTest.json", R"({"objects": []})");
    SceneLoader::LoadNow("FlowTest");
    Place(R"({"template": "UI/UIEffect"})");
    Place(R"({"name": "mainmenupanel", "template": "UI/Menu/Screen"})");
    // Inactive, and not listed in the scene's registry, so that nothing finds it.
    Place(R"({"name": "buckspanel", "active": false, "template": "UI/Menu/Screen"})");
    Place(R"({"components": {"KorvanUIEpic": {}}})");
    flow = KorvanUIEpic::GetInstance();
    EXPECT_THAT(TakeFaults(), Contains(StartsWith(R"(scene FlowTest has no listed panel "buckspanel" of the screen)")))
        << "as the scene loads";
    // Guard puts its label before the message of what fails inside it, which is why the fault of
    // the last row starts with click.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { flow->Usurp(Screens::CurrencyCoins); }, R"(scene FlowTest has no object "buckspanel" for the effect)"},
        {[&] { flow->Usurp("Nowhere"); }, R"(scene FlowTest has no screen "Nowhere")"},
        {[&] { flow->Assist("Nowhere"); }, R"(scene FlowTest has no pop-up "Nowhere")"},
        {[] { KorvanUIEpic::RunUICommand("mainmenupanel", "spin"); }, R"(scene FlowTest has no effect "spin")"},
        {[] { KorvanUIEpic::OffsetActive("nothing", true, {}); }, R"(scene FlowTest has no object "nothing" to show)"},
        {[] { Guard("click", [] { KorvanUIHandler::Needed("nothing"); }); },
         R"(click: scene FlowTest has no object "nothing" for the button)"},
    };
    for (const auto& [move, fault] : cases) {
        move();
        const std::vector<std::string> faults = TakeFaults();
        // Ends the test here if there are no faults, since front() of an empty vector is
        // undefined.
        ASSERT_FALSE(faults.empty()) << fault;
        EXPECT_THAT(faults.front(), StartsWith(fault));
    }

    // A move to no screen from the main menu leaves none current, and the main menu's hint goes on without one.
    flow->Suppress();
    flow->Usurp("Nowhere");
    TakeFaults();
    ASSERT_EQ(flow->potentate, nullptr);
    Guard("click", [&] { flow->Suppress(); });
    EXPECT_THAT(TakeFaults(),
                ElementsAre(HasSubstr("the screen flow of scene FlowTest has no current screen to go back from")));
    // The hint starts active and has to be hidden within two frames although no screen is current.
    const Ref<SceneObject> hint = Place(R"({"name": "hint"})");
    Place(R"({"components": {"TapTutorial": {"UI_T": "hint"}}})");
    RunFrames(2);
    EXPECT_FALSE(hint->IsActiveSelf());
}

TEST_F(MenuFlowTest, AWayBackThatNoRowTakesIsAFaultThatNamesItAndTheScene) {
    WriteContent("Scenes/FlowTest.json", R"({"objects": []})");
    SceneLoader::LoadNow("FlowTest");
    PlaceScreens();
    Place(R"({"components": {"KorvanUIHandler": {}}})");
    // backName becomes the name of the bar's button, by which the loop below finds it. Of the
    // three clicks only the one on btn11nowhere may be reported.
    const Ref<SceneObject> bars = Place(R"({"children": [
        {"name": "rows", "template": "UI/Menu/TitleBar", "with": {"backName": "btn11rank"}},
        {"name": "norow", "template": "UI/Menu/TitleBar", "with": {"backName": "btn11nowhere"}},
        {"name": "btn_nowhere", "components": {"UIClick": {}}}]})");
    for (const char* name : {"btn11rank", "btn11nowhere", "btn_nowhere"}) {
        bars->FindDescendant(name)->GetComponent<HitArea>()->clicked();
    }
    // Another button may rightly do nothing.
    EXPECT_THAT(TakeFaults(),
                ElementsAre(StartsWith(R"(scene FlowTest has nothing that takes the way back "btn11nowhere")")));
}

TEST_F(MenuFlowTest, ARowWhoseWidgetItsSceneLacksIsAFaultAsTheSceneStarts) {
    WriteContent("Scenes/RowsTest.json", R"({"objects": [
        {"template": "UI/Menu/Dispatch"},
        {"name": "btn_here", "components": {"UIClick": {}}},
        {"name": "popup", "active": false, "children": [{"name": "btn_inpopup", "components": {"UIClick": {}}}]}]})");
    const auto faultsOfLoad = [this] {
        // Each call loads the scene afresh, and the frame that follows gives the check on its rows
        // time to run before the faults are read.
        SceneLoader::LoadNow("RowsTest");
        RunFrames(1);
        return TakeFaults();
    };
    int clicks = 0;
    {
        // A table counts for as long as it is in scope. btn_inpopup lies under an inactive object
        // and still counts as there, so btn_renamed is the one name reported missing.
        const WidgetRows rows{
            {"RowsTest"},
            {{{"btn_here"}, [&] { ++clicks; }}, {{"btn_inpopup", "btn_renamed"}, [] {}}},
        };
        // Rows of other scenes ask nothing of this one.
        const WidgetRows elsewhere{{"OtherScene"}, {{{"btn_elsewhere"}, [] {}}}};
        EXPECT_THAT(faultsOfLoad(),
                    ElementsAre(R"(scene RowsTest has no widget "btn_renamed" that its row of WidgetRows in )"
                                R"(MenuFlowTest.cpp names)"));
        SceneObject::Find("btn_here")->GetComponent<HitArea>()->clicked();
        EXPECT_EQ(clicks, 1);
    }
    // A table that has ended takes its rows along.
    EXPECT_THAT(faultsOfLoad(), ElementsAre());
    // The reload made a new button, to which the ended table attached nothing, so clicks stays at
    // 1.
    SceneObject::Find("btn_here")->GetComponent<HitArea>()->clicked();
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuFlowTest, TheLoadingScreenSendsANewPlayerThroughBothTutorials) {
    using namespace R::Scene;
    for (const std::string scene : {KorvanPlaying, KorvanBoxer, KorvanSelectBoxer}) {
        WriteContent("Scenes/" + scene + ".json", R"({"objects": []})");
    }
    // Each row's flag stays set for the next.
    const std::pair<const char*, const char*> cases[] = {{PrefKeys::T_Punch, KorvanPlaying},
                                                         {PrefKeys::newtutorialPlaying, KorvanBoxer},
                                                         {PrefKeys::tutorialProfile, KorvanSelectBoxer}};
    // All three loads ask for KorvanSelectBoxer. With T_Punch alone the player lands in
    // KorvanPlaying, with newtutorialPlaying added in KorvanBoxer, and only with tutorialProfile
    // as well where he asked to go.
    for (const auto& [flag, reached] : cases) {
        Prefs::SetInt(flag, 1);
        SceneManager::GetInstance().LoadLevelAsync(KorvanLoading, KorvanSelectBoxer, UICommander::GetInstance());
        RunFor(1);
        EXPECT_EQ(SceneLoader::CurrentName(), reached);
    }
    EXPECT_EQ(KorvanSceneParam::Get<KorvanBoxerSceneParam>(KorvanBoxer)->sceneType, SceneType::Profile);
}

} // namespace
} // namespace Zembra::Korvan
