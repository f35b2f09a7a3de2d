#include "framework/AI/BehaviorTree/AbsBehaviorTree.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using namespace ::testing;
using enum NodeStatus;

/// What has happened: a leaf's letter for each tick, and "!" before it for a transition.
struct Trace : IInput {
    std::string text;
};

struct Leaf : Node {
    explicit Leaf(std::string letter, NodeStatus answer = Success) : name(std::move(letter)), status(answer) {}

    bool Evaluate(IInput&) override { return mayRun; }
    NodeStatus Tick(IInput& input, IOutput*) override {
        static_cast<Trace&>(input).text += name;
        return status;
    }
    void Transition(IInput& input, IOutput*) override { static_cast<Trace&>(input).text += "!" + name; }

    std::string name;
    NodeStatus status;
    bool mayRun = true;
};

class BehaviourTrees : public Test {
protected:
    /// The trace of that many updates.
    static std::string Update(const NodePtr& top, int times = 1) {
        AbsBehaviorTree tree;
        tree.rootNode = std::make_shared<RootNode>(NodeList{top});
        Trace trace;
        while (times-- > 0) tree.update1(trace);
        return trace.text;
    }

    std::shared_ptr<Leaf> a = std::make_shared<Leaf>("a");
    std::shared_ptr<Leaf> b = std::make_shared<Leaf>("b");
    std::shared_ptr<Leaf> c = std::make_shared<Leaf>("c");
};

TEST_F(BehaviourTrees, ASelectorInterruptsOnlyAChildThatHasNotSucceeded) {
    const auto sequence = std::make_shared<SequenceNode>(NodeList{b, c});
    const auto selector = std::make_shared<SelectorNode>(NodeList{a, sequence});
    a->mayRun = false;
    EXPECT_EQ(Update(selector), "b");
    a->mayRun = true;
    EXPECT_EQ(Update(selector), "!ca");
    a->mayRun = false;
    EXPECT_EQ(Update(selector), "b");

    c->mayRun = false;
    EXPECT_EQ(Update(selector), "");
    c->mayRun = true;
    EXPECT_EQ(Update(selector), "c") << "an update that finds nothing to run keeps the cursors";
}

TEST_F(BehaviourTrees, ASequenceTakesOneStepAtATimeAndStartsOverAfterAFailure) {
    const auto sequence = std::make_shared<SequenceNode>(NodeList{a, b, c});
    EXPECT_EQ(Update(sequence, 3), "abc");
    b->status = Failure;
    EXPECT_EQ(Update(sequence, 4), "abab");
    b->status = Running;
    EXPECT_EQ(Update(sequence, 4), "abbb");
}

TEST_F(BehaviourTrees, ARandomSelectorDrawsByWeightAndNeverAChildWithoutAny) {
    const auto selector = std::make_shared<RandomSelectorNode>(NodeList{a, b, c});
    a->weight = 0.3f;
    c->weight = 0;
    const std::string trace = Update(selector, 4000);
    EXPECT_NEAR(std::ranges::count(trace, 'a'), 3000, 120);
    EXPECT_EQ(std::ranges::count(trace, 'c'), 0);
    EXPECT_EQ(RandomSelectorNode::MapWeight(0.4f, std::array{0.3f, 0.4f, 0.4f}), 1);

    a->weight = b->weight = 0;
    EXPECT_EQ(Update(selector), "");
    EXPECT_EQ(Update(std::make_shared<RandomSelectorNode>()), "");
}

TEST_F(BehaviourTrees, ALoopRunsItsChildAsOftenAsItIsTold) {
    const auto loop = std::make_shared<LoopNode>(NodeList{a});
    const auto sequence = std::make_shared<SequenceNode>(NodeList{loop, b});
    EXPECT_EQ(Update(sequence), "");
    loop->loopCount = 2;
    EXPECT_EQ(Update(sequence, 6), "aabaab");
    loop->loopCount = LoopNode::LOOP_INFINITE;
    EXPECT_EQ(Update(sequence, 4), "aaaa");
}

TEST_F(BehaviourTrees, AGroupRefusesTooManyChildren) {
    RootNode root({a});
    EXPECT_THAT([&] { root.AddChild(b); },
                ThrowsMessage<BehaviorTreeException>(StrEq("the list count: 1 is large than MaxChildCount:1")));
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_THROW(RootNode({a, b}), BehaviorTreeException);
}

TEST_F(BehaviourTrees, OnlyOrStopsAtTheFirstAnswerThatSettlesIt) {
    struct Counted : Evaluater {
        bool Evaluate(IInput&) override { return ++calls > 0; }
        int calls = 0;
    };
    const auto counted = std::make_shared<Counted>();
    Trace trace;
    EXPECT_TRUE(EvaluaterOR({std::make_shared<EvaluaterTRUE>(), counted}).Evaluate(trace));
    EXPECT_EQ(counted->calls, 0);
    EXPECT_FALSE(EvaluaterAND({std::make_shared<EvaluaterFALSE>(), counted}).Evaluate(trace));
    EXPECT_FALSE(EvaluaterXOR(counted, counted).Evaluate(trace));
    EXPECT_EQ(counted->calls, 3);
}

} // namespace
} // namespace Zembra
