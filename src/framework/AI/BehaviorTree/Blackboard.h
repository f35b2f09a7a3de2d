#pragma once

namespace Zembra::inline Ai::inline BehaviorTree {

/// A tree's blackboard: its owner's own object, handed unchanged to every node.
class IInput {
public:
    virtual ~IInput() = default;
};

/// Where a tree may write. It is passed by pointer, and may be null.
class IOutput {
public:
    virtual ~IOutput() = default;
};

} // namespace Zembra::inline Ai::inline BehaviorTree
