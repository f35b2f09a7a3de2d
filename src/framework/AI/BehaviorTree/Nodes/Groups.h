#pragma once

#include "framework/AI/BehaviorTree/Nodes/GroupNode.h"

#include <span>

/// The kinds of group. Each installs its own evaluater and ticker.
namespace Zembra::inline Ai::inline BehaviorTree {

/// Passes everything on to its one child.
class RootNode : public GroupNode {
public:
    explicit RootNode(NodeList children = {}) : GroupNode(std::move(children)) { RootNode::Init(); }
    void Init() override;
};

/// Runs the first child that may run. A child that has not succeeded yet gets a `Transition` when the choice changes.
class SelectorNode : public GroupNode {
public:
    explicit SelectorNode(NodeList children = {}) : GroupNode(std::move(children)) { SelectorNode::Init(); }
    void Init() override;

    int currentSelectNode = INVALID_NODE; ///< The choice of the latest evaluation.

    int CurrentSelectNode() const { return currentSelectNode; }
};

/// Draws one child by weight at every evaluation, and asks only that one. False when no child has any weight.
class RandomSelectorNode : public SelectorNode {
public:
    explicit RandomSelectorNode(NodeList children = {}) : SelectorNode(std::move(children)) {
        RandomSelectorNode::Init();
    }
    void Init() override;

    /// The index of a child of positive weight; `INVALID_NODE` when there is none.
    int RandomNode() const;
    /// The index whose stretch of the running sums holds the draw. The total itself belongs to the last stretch.
    static int MapWeight(float randomWeight, std::span<const float> weightMap);
};

/// Runs its children in order, one step for each update, and starts over after a failure.
class SequenceNode : public GroupNode {
public:
    explicit SequenceNode(NodeList children = {}) : GroupNode(std::move(children)) { SequenceNode::Init(); }
    void Init() override;
};

/// Evaluates as its first child, and never ticks it.
class DecoratorNode : public GroupNode {
public:
    explicit DecoratorNode(NodeList children = {}) : GroupNode(std::move(children)) { DecoratorNode::Init(); }
    void Init() override;
};

/// Is `Running` until its one child has succeeded `loopCount` times.
class LoopNode : public GroupNode {
public:
    static constexpr int LOOP_INFINITE = -1;

    explicit LoopNode(NodeList children = {}) : GroupNode(std::move(children)) { LoopNode::Init(); }
    void Init() override;

    int loopCount = 0;
    int currentLoopCount = 0;

    int LoopCount() const { return loopCount; }
    int CurrentLoopCount() const { return currentLoopCount; }
    bool IsInfinite() const { return loopCount == LOOP_INFINITE; }
    bool NeedLoop() const { return IsInfinite() || currentLoopCount < loopCount; }
};

/// Has no rule of its own: its owner gives it an evaluater and a ticker, for which the two counts are meant.
class ParallelNode : public GroupNode {
public:
    using GroupNode::GroupNode;

    int finishedChildCount = 0;
    int targetFinishedChildCount = 0;
};

enum class NodeType {
    RootNode = 0,
    SelectorNode = 100,
    SequenceNode = 200,
    ParallelNode = 300,
    DecoratorNode = 400,
    ConditionNode = 500,
    ActionNode = 600
};

namespace NodeFactory {

/// A node without children; null for a parallel or an action node, which need parts from their owner.
NodePtr newNode(NodeType type);

} // namespace NodeFactory
} // namespace Zembra::inline Ai::inline BehaviorTree
