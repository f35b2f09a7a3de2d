#pragma once

#include "framework/AI/BehaviorTree/Nodes/Node.h"

namespace Zembra::inline Ai::inline BehaviorTree {

using NodeList = std::vector<NodePtr>;

/// A node with an ordered list of children. More than `maxChildCount` of them throws, and changes nothing.
class GroupNode : public Node {
public:
    static constexpr int INVALID_NODE = -1;

    explicit GroupNode(NodeList children = {}) { SetChilds(std::move(children)); }

    int maxChildCount = 32;
    int lastRunningNode = INVALID_NODE; ///< The index of the child that it is running.

    int LastRunningNode() const { return lastRunningNode; }

    const NodeList& Childs() const { return childs; }
    int ChildCount() const { return static_cast<int>(childs.size()); }
    void SetChilds(NodeList children);
    /// These two ignore a null child.
    void AddChild(NodePtr child) { InsertChild(ChildCount(), std::move(child)); }
    void InsertChild(int index, NodePtr child);

    bool IsValid(int index) const { return index >= 0 && index < ChildCount(); }
    /// Null when there is none.
    NodePtr getChild(int index) const { return IsValid(index) ? childs[index] : nullptr; }
    /// Throws when there is none.
    Node& ChildAt(int index) const;

    /// Sends the running child, if there is one, its `Transition`; then none is running.
    void DropRunningChild(IInput& input, IOutput* output);

    /// Throws when it holds too many children.
    void checkMax() const;

private:
    [[noreturn]] void ThrowTooMany(int count) const;

    /// These two make this group the parent: of every child, or of one unless it is null.
    void setChilds();
    void setChild(const NodePtr& child);

    NodeList childs;
};

} // namespace Zembra::inline Ai::inline BehaviorTree
