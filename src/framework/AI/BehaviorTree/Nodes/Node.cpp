/*
 * Joins a condition and an action into one node and forwards the calls of the tree to them. A node
 * lacking its evaluater refuses to run, while one lacking its ticker succeeds at once.
 */
#include "framework/AI/BehaviorTree/Nodes/Node.h"

#include "framework/Devs/Dev.h"

namespace Zembra::inline Ai::inline BehaviorTree {

void Node::SetEvaluater(EvaluaterPtr value) {
    if (!value) throw BehaviorTreeException("evaluater can not be null!");
    evaluater = std::move(value);
    // A part has one link only: given to a second node, it points to that one from then on.
    evaluater->node = this;
}

void Node::SetTicker(TickerPtr value) {
    if (!value) throw BehaviorTreeException("ticker can not be null!");
    ticker = std::move(value);
    ticker->node = this;
}

bool Node::Evaluate(IInput& input) {
    if (evaluater) return evaluater->Evaluate(input);
    Dev::Log::D("Evaluate null");
    return false;
}

NodeStatus Node::Tick(IInput& input, IOutput* output) {
    return ticker ? ticker->Tick(input, output) : NodeStatus::Success;
}

void Node::Transition(IInput& input, IOutput* output) {
    if (ticker) ticker->Transition(input, output);
}

// Null for either part throws, so no half-built leaf can exist.
ActionNode::ActionNode(EvaluaterPtr condition, TickerPtr action) {
    SetEvaluater(std::move(condition));
    SetTicker(std::move(action));
}

} // namespace Zembra::inline Ai::inline BehaviorTree
