#pragma once

#include "framework/AI/BehaviorTree/Nodes/Groups.h"
#include "host/scene/Component.h"

namespace Zembra::inline Ai::inline BehaviorTree {

/// Base of a component that builds a behaviour tree and updates it at a rate of its own choosing.
class AbsBehaviorTree : public Component {
public:
    std::shared_ptr<RootNode> rootNode;

    /// One update: the root is ticked if it evaluates true. Throws without a root, and whatever a node throws.
    void update1(IInput& input, IOutput* output = nullptr) {
        if (!rootNode) throw BehaviorTreeException("rootNode can not be null!");
        if (rootNode->Evaluate(input)) rootNode->Tick(input, output);
    }
};

} // namespace Zembra::inline Ai::inline BehaviorTree
