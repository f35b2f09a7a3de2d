/*
 * Follows a break through the desktop activity's named calls: showing one puts up a card, its end
 * sends a closed message, and a ready message comes once the wait is over. An Ear on a scene
 * object records those messages, while time is moved by running frames or by shifting the wall
 * clock.
 */
#include "host/activity/Activity.h"
#include "host/scene/SceneObject.h"
#include "host/ui/Overlays.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Notes the activity's messages.
struct Ear : Component {
    std::vector<std::string> heard;
    void OnMessage(const NamedMessage& message) override { heard.push_back(message.name); }
};

class DesktopActivityTest : public EngineTest {
protected:
    DesktopActivityTest() { ear = SceneObject::Create("ear")->AddComponent<Ear>(); }

    static bool IsReady() { return Activity::Current()->Call("internalIsVideoAdsReady").AsBool(); }

    Ref<Ear> ear;
};

TEST_F(DesktopActivityTest, ACornerBreakLastsHalfAMinuteAndTheNextIsReadyFiveMinutesAfterItClosed) {
    EXPECT_TRUE(IsReady());
    Activity::Current()->Call("internalShowVideoAds");
    EXPECT_FALSE(IsReady()) << "a break is on";
    RunFor(29.9f);
    EXPECT_TRUE(Overlays::IsCardShown());
    EXPECT_THAT(ear->heard, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(ear->heard, ElementsAre("VideoAdsClosedCallBack"));

    Activity::Current()->Call("internalShowVideoAds");
    EXPECT_FALSE(Overlays::IsCardShown()) << "one that is not ready does not show";
    // Shifting the wall clock skips most of the 300 second wait without running its frames; it
    // stops a second short so that the 1.1 seconds below cross the end.
    Time::ShiftWall(5 * 60 - 1);
    RunFrames();
    EXPECT_FALSE(IsReady());
    RunFor(1.1f);
    EXPECT_TRUE(IsReady());
    EXPECT_THAT(ear->heard, ElementsAre("VideoAdsClosedCallBack", "VideoAdsReadyCallBack"));
    RunFor(1);
    EXPECT_EQ(ear->heard.size(), 2) << "told once";
}

TEST_F(DesktopActivityTest, AWallClockSetBackMakesTheBreakReady) {
    Activity::Current()->Call("internalShowVideoAds");
    RunFor(30.1f);
    EXPECT_FALSE(IsReady());
    // The clock now reads earlier than when the break began; waiting for it to catch up would
    // prolong the wait.
    Time::ShiftWall(-60);
    RunFrames();
    EXPECT_TRUE(IsReady());
}

} // namespace
} // namespace Zembra
