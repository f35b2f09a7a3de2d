/*
 * Combines the answers of several conditions into one, handing the same blackboard to each that it
 * asks.
 */
#include "framework/AI/BehaviorTree/Evaluaters/Evaluater.h"

#include <algorithm>

namespace Zembra::inline Ai::inline BehaviorTree {

bool EvaluaterXOR::Evaluate(IInput& input) {
    // Stored first because C++ leaves the order of evaluation of the operands of `!=` open.
    const bool a = evaluaterA->Evaluate(input);
    return a != evaluaterB->Evaluate(input);
}

void EvaluaterList::SetNode(Node* owner) {
    node = owner;
    // Reaches only evaluaters already in the list; one added later is not linked.
    for (const EvaluaterPtr& each : evaluaters) each->node = owner;
}

bool EvaluaterAND::Evaluate(IInput& input) {
    bool all = true;
    // The call stands to the left of `&&`, so an earlier false cannot short-circuit it.
    for (const EvaluaterPtr& each : evaluaters) all = each->Evaluate(input) && all;
    return all;
}

bool EvaluaterOR::Evaluate(IInput& input) {
    return std::ranges::any_of(evaluaters, [&](const EvaluaterPtr& each) { return each->Evaluate(input); });
}

} // namespace Zembra::inline Ai::inline BehaviorTree
