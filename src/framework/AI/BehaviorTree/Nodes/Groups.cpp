/*
 * Supplies the pairs of evaluater and ticker that make the kinds of group behave differently. The
 * parts keep no state except their link to the node: the choice, the running index and the loop
 * count live in the group. Evaluation comes first in each update, and for a selector it also
 * records the choice that the following tick acts on. `Transition` travels down through the
 * tickers, so that nested groups drop their progress too.
 */
#include "framework/AI/BehaviorTree/Nodes/Groups.h"

#include "host/core/Random.h"

#include <algorithm>

namespace Zembra::inline Ai::inline BehaviorTree {
namespace {

constexpr int none = GroupNode::INVALID_NODE;

/// An evaluater or a ticker that belongs to a group of one kind.
template <class Part, class Kind = GroupNode>
class PartOf : public Part {
protected:
    // The part must already be linked by `SetEvaluater` or `SetTicker`. On a group of another kind
    // the cast throws `std::bad_cast`.
    Kind& Group() const { return dynamic_cast<Kind&>(*this->node); }
};

// An empty group makes `ChildAt` throw here, whereas the sequence and the loop answer false.
class FirstChildEvaluater : public PartOf<Evaluater> {
    bool Evaluate(IInput& input) override { return Group().ChildAt(0).Evaluate(input); }
};

using RootEvaluater = FirstChildEvaluater;
using DecoratorEvaluater = FirstChildEvaluater;

class RootTicker : public PartOf<Ticker> {
    NodeStatus Tick(IInput& input, IOutput* output) override { return Group().ChildAt(0).Tick(input, output); }
    void Transition(IInput& input, IOutput* output) override { Group().ChildAt(0).Transition(input, output); }
};

class SelectorEvaluater : public PartOf<Evaluater, SelectorNode> {
    bool Evaluate(IInput& input) override {
        SelectorNode& group = Group();
        // The group's own field is the loop counter, so it is left at the choice. With three
        // children of which only the second may run it ends at 1; if none may, it ends at 3, which
        // is no valid index.
        for (group.currentSelectNode = 0; group.IsValid(group.currentSelectNode); ++group.currentSelectNode) {
            if (group.ChildAt(group.currentSelectNode).Evaluate(input)) return true;
        }
        return false;
    }
};

class RandomSelectorEvaluater : public PartOf<Evaluater, RandomSelectorNode> {
    bool Evaluate(IInput& input) override {
        RandomSelectorNode& group = Group();
        group.currentSelectNode = group.RandomNode();
        // The test for `none` keeps `ChildAt` from throwing when nothing could be drawn.
        return group.currentSelectNode != none && group.ChildAt(group.currentSelectNode).Evaluate(input);
    }
};

class SelectorTicker : public PartOf<Ticker, SelectorNode> {
    NodeStatus Tick(IInput& input, IOutput* output) override {
        SelectorNode& group = Group();
        // A new choice first drops the old child. If child 2 is running and 0 is chosen, child 2
        // gets its `Transition` and child 0 is ticked; an unchanged choice just goes on.
        if (group.IsValid(group.currentSelectNode) && group.currentSelectNode != group.lastRunningNode) {
            group.DropRunningChild(input, output);
            group.lastRunningNode = group.currentSelectNode;
        }
        if (!group.IsValid(group.lastRunningNode)) return NodeStatus::Success;

        const NodeStatus status = group.ChildAt(group.lastRunningNode).Tick(input, output);
        // After a failure the index stays, so that child still gets a `Transition` when the choice
        // changes.
        if (status == NodeStatus::Success) group.lastRunningNode = none;
        return status;
    }

    void Transition(IInput& input, IOutput* output) override { Group().DropRunningChild(input, output); }
};

// Where the sequence stands: no running child means that it begins at the first.
int CursorOf(const GroupNode& sequence) {
    return sequence.lastRunningNode == none ? 0 : sequence.lastRunningNode;
}

class SequenceEvaluater : public PartOf<Evaluater> {
    bool Evaluate(IInput& input) override {
        const GroupNode& group = Group();
        // Asks only the child whose turn it is. An empty sequence is false.
        return group.IsValid(CursorOf(group)) && group.ChildAt(CursorOf(group)).Evaluate(input);
    }
};

class SequenceTicker : public PartOf<Ticker> {
    NodeStatus Tick(IInput& input, IOutput* output) override {
        GroupNode& group = Group();
        group.lastRunningNode = CursorOf(group);
        const NodeStatus status = group.ChildAt(group.lastRunningNode).Tick(input, output);
        if (status == NodeStatus::Running) return status;
        // With three children, the first two successes move the index to 1 and 2 and answer
        // `Running`. The third moves it to 3, which is invalid, so the index is cleared and
        // `Success` returned. A failure skips the increment and also clears the index.
        if (status == NodeStatus::Success && group.IsValid(++group.lastRunningNode)) return NodeStatus::Running;
        group.lastRunningNode = none;
        return status;
    }

    // Between steps the index already names the next child, so that child gets the `Transition`
    // even if it has not been ticked yet.
    void Transition(IInput& input, IOutput* output) override { Group().DropRunningChild(input, output); }
};

class LoopEvaluater : public PartOf<Evaluater, LoopNode> {
    bool Evaluate(IInput& input) override {
        const LoopNode& loop = Group();
        // With the default `loopCount` of 0 this is false, and the loop does not run.
        return loop.NeedLoop() && loop.IsValid(0) && loop.ChildAt(0).Evaluate(input);
    }
};

class LoopTicker : public PartOf<Ticker, LoopNode> {
    NodeStatus Tick(IInput& input, IOutput* output) override {
        LoopNode& loop = Group();
        if (loop.IsValid(0)) {
            const NodeStatus status = loop.ChildAt(0).Tick(input, output);
            if (status != NodeStatus::Success) return status;
            // For a `loopCount` of 3, the successes that bring the count to 1 and 2 answer
            // `Running`; the third resets it and answers `Success`. An endless loop skips the
            // increment, so its count cannot overflow.
            if (loop.IsInfinite() || ++loop.currentLoopCount < loop.loopCount) return NodeStatus::Running;
        }
        loop.currentLoopCount = 0;
        return NodeStatus::Success;
    }

    void Transition(IInput& input, IOutput* output) override {
        LoopNode& loop = Group();
        if (loop.IsValid(0)) loop.ChildAt(0).Transition(input, output);
        // A loop that was dropped counts from zero when it is chosen again.
        loop.currentLoopCount = 0;
    }
};

// Makes new parts for each group, since a part can point to one node only. The limit is checked
// first, so set `maxChildCount` before calling this.
template <class Condition, class Action>
void Install(GroupNode& group) {
    group.checkMax();
    group.SetEvaluater(std::make_shared<Condition>());
    group.SetTicker(std::make_shared<Action>());
}

} // namespace

void RootNode::Init() {
    maxChildCount = 1;
    Install<RootEvaluater, RootTicker>(*this);
}

void SelectorNode::Init() {
    Install<SelectorEvaluater, SelectorTicker>(*this);
}

void RandomSelectorNode::Init() {
    // The ticker stays the `SelectorTicker` that the base constructor has installed.
    SetEvaluater(std::make_shared<RandomSelectorEvaluater>());
}

int RandomSelectorNode::RandomNode() const {
    std::vector<float> weightMap;
    float total = 0;
    // Builds running sums: weights 1, 0 and 3 give 1, 1 and 4.
    for (int i = 0; i < ChildCount(); ++i) weightMap.push_back(total += ChildAt(i).weight);
    return MapWeight(Random::Range(0.0f, total), weightMap);
}

int RandomSelectorNode::MapWeight(float randomWeight, std::span<const float> weightMap) {
    if (weightMap.empty() || weightMap.back() <= 0) return INVALID_NODE;
    // With sums 1, 1 and 4, a draw of 0.5 gives index 0 and a draw of 1 gives index 2; the child
    // without weight is never hit. The second test catches a draw equal to the total. It takes the
    // first sum that reaches the total, so weightless children at the end are passed over.
    const auto holdsDraw = [&](float sum) { return randomWeight < sum || sum == weightMap.back(); };
    return static_cast<int>(std::ranges::find_if(weightMap, holdsDraw) - weightMap.begin());
}

void SequenceNode::Init() {
    Install<SequenceEvaluater, SequenceTicker>(*this);
}

void DecoratorNode::Init() {
    maxChildCount = 1;
    // No ticker is set, so `Node::Tick` answers `Success` by itself.
    SetEvaluater(std::make_shared<DecoratorEvaluater>());
}

void LoopNode::Init() {
    maxChildCount = 1;
    Install<LoopEvaluater, LoopTicker>(*this);
}

// Loops and random selectors have no `NodeType` and must be constructed directly.
NodePtr NodeFactory::newNode(NodeType type) {
    switch (type) {
    case NodeType::RootNode: return std::make_shared<RootNode>();
    case NodeType::SelectorNode: return std::make_shared<SelectorNode>();
    case NodeType::SequenceNode: return std::make_shared<SequenceNode>();
    case NodeType::DecoratorNode: return std::make_shared<DecoratorNode>();
    case NodeType::ConditionNode: return std::make_shared<ConditionNode>();
    default: return nullptr;
    }
}

} // namespace Zembra::inline Ai::inline BehaviorTree
