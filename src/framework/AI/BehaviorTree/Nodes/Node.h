#pragma once

#include "framework/AI/BehaviorTree/Evaluaters/Evaluater.h"
#include "framework/AI/BehaviorTree/Tickers/Ticker.h"
#include "framework/Devs/DevException.h"

namespace Zembra::inline Ai::inline BehaviorTree {

class BehaviorTreeException : public DevException {
public:
    using DevException::DevException;
};

/// A condition paired with an action. In each update it is evaluated before it is ticked.
/// Groups share their children: one node may stand under several.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Node* parent = nullptr; ///< The group that took it last.
    float weight = 0.1f;    ///< Its share in a random selector's draw.

    /// These two link the part to this node, and throw for null.
    void SetEvaluater(EvaluaterPtr value);
    void SetTicker(TickerPtr value);
    const EvaluaterPtr& GetEvaluater() const { return evaluater; }
    const TickerPtr& GetTicker() const { return ticker; }

    /// False, with a log line, without an evaluater.
    virtual bool Evaluate(IInput& input);
    /// `Success` without a ticker.
    virtual NodeStatus Tick(IInput& input, IOutput* output);
    virtual void Transition(IInput& input, IOutput* output);

    /// Gives a group the evaluater and the ticker of its kind. Each kind's constructor calls its own.
    virtual void Init() {}

private:
    EvaluaterPtr evaluater;
    TickerPtr ticker;
};

using NodePtr = std::shared_ptr<Node>;

/// A leaf. Without a condition it may always run; without an action it only succeeds.
class ActionNode : public Node {
public:
    ActionNode(EvaluaterPtr condition, TickerPtr action);
    explicit ActionNode(EvaluaterPtr condition) : ActionNode(std::move(condition), std::make_shared<TickerNONE>()) {}
    explicit ActionNode(TickerPtr action) : ActionNode(std::make_shared<EvaluaterTRUE>(), std::move(action)) {}
};

/// A leaf that has neither until they are set.
class ConditionNode : public Node {};

} // namespace Zembra::inline Ai::inline BehaviorTree
