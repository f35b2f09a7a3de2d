#pragma once

#include "framework/AI/BehaviorTree/Blackboard.h"

#include <memory>

namespace Zembra::inline Ai::inline BehaviorTree {

class Node;

/// `Running` asks to be ticked again at a later update.
enum class NodeStatus { Success, Running, Failure };

/// A node's action.
class Ticker {
public:
    virtual ~Ticker() = default;

    /// Runs one step.
    virtual NodeStatus Tick(IInput& input, IOutput* output) = 0;
    /// The tree has turned to another node: drop the step in progress.
    virtual void Transition(IInput& input, IOutput* output) = 0;

    Node* node = nullptr; ///< The node that owns it.
};

using TickerPtr = std::shared_ptr<Ticker>;

class TickerNONE : public Ticker {
public:
    NodeStatus Tick(IInput&, IOutput*) override { return NodeStatus::Success; }
    void Transition(IInput&, IOutput*) override {}
};

} // namespace Zembra::inline Ai::inline BehaviorTree
