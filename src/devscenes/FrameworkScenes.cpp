// Samples of the behaviour tree, the JSON facade and the event bus.
#include "devscenes/AchievementTest.h"
#include "framework/AI/BehaviorTree/AbsBehaviorTree.h"
#include "framework/Datas/Json/JsonParser.h"
#include "framework/Events/EventManager.h"
#include "host/core/Random.h"
#include "host/time/Time.h"

namespace Zembra::Korvan::DevScenes {

/// Ticks a small tree once a second. Its leaves toss a coin, once, for whether they may run.
class TestBehaviorTree : public AbsBehaviorTree {
    static constexpr double tickSeconds = 1;

    // Decides whether a leaf may run. Each instance keeps its own answer, so the leaves differ
    // from one another.
    class TestEvaluater : public Evaluater {
    public:
        explicit TestEvaluater(std::string name) : debugName(std::move(name)) {}

        bool Evaluate(IInput&) override {
            // `std::exchange` returns the old flag, which is false on the first call alone. The
            // coin is tossed then, and later evaluations repeat the same result.
            if (!std::exchange(inited, true)) result = Random::Value() < 0.5f;
            Dev::Log::D("Evaluate:", debugName, ":", result ? "True" : "False");
            return result;
        }

    private:
        std::string debugName;
        bool inited = false;
        bool result = false;
    };

    class TestTicker : public Ticker {
    public:
        explicit TestTicker(std::string name) : debugName(std::move(name)) {}

        NodeStatus Tick(IInput&, IOutput*) override {
            Dev::Log::D("DoAction:", debugName);
            return NodeStatus::Success;
        }
        void Transition(IInput&, IOutput*) override { Dev::Log::D("CancelAction :", debugName); }

    private:
        std::string debugName;
    };

    // The evaluater and the ticker get the same name, so their log lines can be matched. Each call
    // makes new ones, so the four leaves toss four separate coins.
    static NodePtr Action(const std::string& name) {
        return std::make_shared<ActionNode>(std::make_shared<TestEvaluater>(name), std::make_shared<TestTicker>(name));
    }

    void OnStart() override {
        const NodePtr numbers = std::make_shared<SelectorNode>(NodeList{Action("1"), Action("2")});
        const NodePtr letters = std::make_shared<SequenceNode>(NodeList{Action("A"), Action("B")});
        // `numbers` comes before `letters` under the inner selector, and the order of a list is
        // the order of the children.
        rootNode = std::make_shared<RootNode>(NodeList{std::make_shared<SelectorNode>(NodeList{numbers, letters})});
    }

    void OnUpdate() override {
        // `lastTime` starts at 0, so the first tick waits until the clock has passed one second.
        // Lost time is not made up: after a tick at 1.02 the next comes later than 2.02.
        if (Time::Now() - lastTime <= tickSeconds) return;
        // A new blackboard for each tick, so nothing is carried over in it. What lasts between
        // ticks is held by the tree.
        IInput blackboard;
        update1(blackboard);
        lastTime = Time::Now();
    }

    double lastTime = 0;
};

/// Writes one record as JSON and reads another.
class JsonTest : public Component {
    struct Person : Reflected {
        std::string Name;
        int Age = 0;
        DateTime Birthday;

        // These names match the keys in the JSON text that `OnStart` reads.
        void Describe(Fields& fields) override { fields("Name", Name)("Age", Age)("Birthday", Birthday); }
    };

    void OnStart() override {
        Person rookie;
        rookie.Name = "Rookie";
        rookie.Age = 19;
        rookie.Birthday = DateTime(2010, 3, 14, 6, 30, 0);
        Dev::Log::D(JsonParser::ObjectToJson(rookie));

        // The date is written month first, as the 25 in second place shows.
        constexpr std::string_view json = R"({"Name": "Veteran", "Age": 41, "Birthday": "11/25/1988 21:05:00"})";
        Dev::Log::D("json:", json);
        Dev::Log::D("Age:", JsonParser::JsonToObject<Person>(json).Age);
    }
};

/// Shows that a record reaches the listeners of the type that it is posted under, inside the post.
class EventTest : public Component {
    struct TestEvent : IEvent {
        int index = 0;
    };
    // Has the same shape as `TestEvent` but no relation to it, so that the two sets of listeners
    // can be told apart.
    struct TestEvent2 : IEvent {
        int index = 0;
    };
    struct ChildTestEvent : TestEvent {};

    template <class Event>
    void Listen(const char* label) {
        // The lambda keeps the pointer `label`, not a copy of the text, so the text must outlive
        // the registration. The string literals passed in `OnStart` do.
        EventManager::GetInstance().Register<Event>(
            {this, [label](const Event& event) { Dev::Log::D(label, event.index); }});
    }

    template <class Event, class PostedAs = Event>
    static void Post(int index) {
        // Names the posted type in the log only if it differs from the event's own type.
        const std::string as = std::same_as<Event, PostedAs> ? "" : "<" + Types::ShortName(typeid(PostedAs)) + ">";
        const std::string call =
            fmt::format("eventManager.Post{}(new {}({}));", as, Types::ShortName(typeid(Event)), index);
        // The event is a local of this call, so a listener must not keep the reference that it
        // receives.
        Event event;
        event.index = index;
        Dev::Log::D(call, " start");
        EventManager::GetInstance().Post<PostedAs>(event);
        Dev::Log::D(call, " end");
    }

    void OnStart() override {
        // The listeners are registered before the first post, two for each type, so that each post
        // can show that both are reached.
        Listen<TestEvent>("Test Listener:");
        Listen<TestEvent>("Test Listener2:");
        Listen<TestEvent2>("Test Listener3:");
        Listen<TestEvent2>("Test Listener4:");
        Post<TestEvent>(1);
        Post<TestEvent>(2);
        Post<TestEvent2>(1);
        Post<TestEvent2>(2);
        // Nothing listens for `ChildTestEvent` itself, so the index 30 can appear only through the
        // listeners of `TestEvent`.
        Post<ChildTestEvent, TestEvent>(30);
    }
};

namespace {
const Registered<AchievementTest, TestBehaviorTree, JsonTest, EventTest> registered;
}

} // namespace Zembra::Korvan::DevScenes
