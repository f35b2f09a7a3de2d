#include "framework/Events/EventManager.h"
#include "support/SceneChange.h"

namespace Zembra {
namespace {

struct Ping : IEvent {};
struct LoudPing : Ping {};

class EventBus : public SceneChangeTest, public Tracked {
public:
    void HearA(const Ping&) { heard += 'a'; }
    void HearB(const Ping&) { heard += 'b'; }

    EventManager& bus = EventManager::GetInstance();
    std::string heard;
};

TEST_F(EventBus, ListenersAreHeldOnceAndHearTheirOwnTypeInTheOrderTheyRegistered) {
    bus.Register<Ping>({this, &EventBus::HearB});
    bus.Register<Ping>({this, &EventBus::HearA});
    bus.Register<Ping>({this, &EventBus::HearB});
    bus.Post<LoudPing>({});
    EXPECT_EQ(heard, "");
    bus.Post<Ping>(LoudPing());
    EXPECT_EQ(heard, "ba");
    bus.Unregister<Ping>({this, &EventBus::HearB});
    bus.Post<Ping>({});
    EXPECT_EQ(heard, "baa");
}

TEST_F(EventBus, ChangesDuringADeliveryDoNotHearItAndAFailureStopsNobody) {
    bus.Register<Ping>([this](const Ping&) {
        bus.Unregister<Ping>({this, &EventBus::HearA});
        bus.Register<Ping>({this, &EventBus::HearB});
        throw std::runtime_error("broken");
    });
    bus.Register<Ping>({this, &EventBus::HearA});
    bus.Register<Ping>([this](const Ping&) { heard += '.'; });
    bus.Post<Ping>({});
    bus.Post<Ping>({});
    EXPECT_EQ(heard, "..b");
    EXPECT_EQ(TakeFaults().size(), 2U);
}

TEST_F(EventBus, APostOrAClearInsideADeliveryLeavesTheListenersOfBothInPlace) {
    bus.Register<Ping>([this](const Ping&) {
        heard += '1';
        if (heard.size() == 1) bus.Post<Ping>({});
    });
    bus.Register<Ping>({this, &EventBus::HearA});
    bus.Register<Ping>([this](const Ping&) {
        heard += 'c';
        bus.Clear<Ping>();
        bus.Register<Ping>({this, &EventBus::HearB});
    });
    bus.Register<Ping>([this](const Ping&) { heard += 'x'; });
    bus.Post<Ping>({});
    EXPECT_EQ(heard, "11ac");
    bus.Post<Ping>({});
    EXPECT_EQ(heard, "11acb");
}

TEST_F(EventBus, ADelayedPostCountsRealTimeAndSkipsListenersOfTheOldScene) {
    bus.Register<Ping>({SceneObject::Create("gone").Get(), [this](const Ping&) { heard += 'x'; }});
    bus.Register<Ping>({this, &EventBus::HearA});
    Time::SetScale(0);
    bus.Post<Ping>({}, 2);
    ChangeScene();
    RunFor(1.9f);
    EXPECT_EQ(heard, "");
    RunFor(3);
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace Zembra
