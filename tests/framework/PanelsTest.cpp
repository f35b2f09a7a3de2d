/*
 * Drives the panel switcher, the action dispatcher and the effect commander against a scene of two
 * root panels, one of which has a child. The tests name objects by string and then read the
 * outcome from the objects' active flags and positions. The three services are singletons, so a
 * test works on shared instances and not on copies of its own.
 */
#include "framework/UI/UIActionHandler.h"
#include "framework/UI/UICommander.h"
#include "framework/UI/UISwitcher.h"
#include "support/SceneChange.h"

namespace Zembra {
namespace {

class Panels : public SceneChangeTest {
protected:
    Ref<SceneObject> home = SceneObject::Create("home");
    Ref<SceneObject> shop = SceneObject::Create("shop");
    Ref<SceneObject> shelf = SceneObject::Create("shelf", shop);
    UISwitcher& switcher = UISwitcher::GetInstance();
};

TEST_F(Panels, OnePanelShowsAtATimeAndPopUpsLeaveTheHistoryAlone) {
    switcher.Hide("shop");
    switcher.Show("home");
    EXPECT_FALSE(shelf->IsActiveSelf());
    switcher.Show("shop");
    // Showing the current panel again must not make it its own predecessor: last stays home.
    switcher.Show("shop");
    EXPECT_TRUE(shelf->IsActive());
    EXPECT_FALSE(home->IsActive());

    SceneObject::Create("offer");
    switcher.ShowPopup("offer");
    // A pop-up name that matches no object changes neither current nor last.
    switcher.ShowPopup("nothing");
    EXPECT_EQ(switcher.current, shop);
    EXPECT_EQ(switcher.last, home);
}

TEST_F(Panels, OnlyTheLastLivingHandlerCanClaimAnAction) {
    const Ref<UIEvent> button = NewWith<UIEvent>();
    button->uiAction = UIAction::HidePanel;
    const Ref<Component> declining = NewWith<Component>();
    UIActionHandler::GetInstance().Subscribe(*button, [](auto&&...) { return true; });
    UIActionHandler::GetInstance().Subscribe(*declining, [](auto&&...) { return false; });

    // The newer handler answers false, so the action goes unclaimed and the panel is hidden. Once
    // its component is destroyed, the older handler's true counts and shop stays visible.
    button->actionValue = "home";
    button->DoAction();
    EXPECT_FALSE(home->IsActive());

    declining->Destroy();
    RunFrames();
    button->actionValue = "shop";
    button->DoAction();
    EXPECT_TRUE(shop->IsActive());
}

TEST_F(Panels, ASecondDispatcherIsAFaultAndTheFirstStays) {
    const UIActionHandler* first = &UIActionHandler::GetInstance();
    NewWith<UIActionHandler>();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("more than one UIActionHandler")));
    EXPECT_EQ(&UIActionHandler::GetInstance(), first);
}

TEST_F(Panels, AnEffectActsOnTheNamedObjectAndIsNeverAddedToIt) {
    struct Lift : AbsUICommand {
        void Execute(Ref<SceneObject> target, UICommander::OnState callback) override {
            target->SetPosition(Axis::up);
            OnState(callback, UICommandState::OnFinished);
        }
    };
    int finishes = 0;
    const Ref<Lift> lift = home->AddComponent<Lift>();
    UICommander::GetInstance().Execute("home", [&](UICommandState) { ++finishes; });
    UICommander::GetInstance().Execute("shop", [&](UICommandState) { ++finishes; });
    // The borrowed effect waits half a second: shop is still at the origin now and raised after
    // 0.6 seconds.
    UICommander::GetInstance().Execute("shop", lift, 0.5f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(shop->GetComponent<AbsUICommand>());
    EXPECT_EQ(shop->Position(), Vec3(0));
    RunFor(0.6f);
    EXPECT_EQ(shop->Position(), Axis::up);
}

} // namespace
} // namespace Zembra
