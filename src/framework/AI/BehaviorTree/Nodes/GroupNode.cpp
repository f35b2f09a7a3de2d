/*
 * Keeps a group's children in order, each with a link back to the group, and can drop the child
 * that is running. Arguments are checked before the list is touched.
 */
#include "framework/AI/BehaviorTree/Nodes/GroupNode.h"

#include <fmt/core.h>

namespace Zembra::inline Ai::inline BehaviorTree {

void GroupNode::SetChilds(NodeList children) {
    if (std::ssize(children) > maxChildCount) ThrowTooMany(static_cast<int>(children.size()));
    childs = std::move(children);
    setChilds();
}

void GroupNode::setChilds() {
    for (const NodePtr& child : childs) setChild(child);
}

void GroupNode::setChild(const NodePtr& child) {
    if (child) child->parent = this;
}

void GroupNode::InsertChild(int index, NodePtr child) {
    if (ChildCount() >= maxChildCount) ThrowTooMany(ChildCount());
    if (!child) return;
    // An index equal to the count is allowed and appends; `AddChild` relies on that.
    if (index < 0 || index > ChildCount()) throw BehaviorTreeException(fmt::format("no place {} for a child", index));
    setChild(child);
    childs.insert(childs.begin() + index, std::move(child));
}

Node& GroupNode::ChildAt(int index) const {
    // `SetChilds` accepts null entries, so a valid index alone does not prove that there is a
    // child.
    if (!IsValid(index) || !childs[index]) throw BehaviorTreeException(fmt::format("the group has no child {}", index));
    return *childs[index];
}

void GroupNode::DropRunningChild(IInput& input, IOutput* output) {
    if (IsValid(lastRunningNode)) ChildAt(lastRunningNode).Transition(input, output);
    lastRunningNode = INVALID_NODE;
}

// Needed once a kind has lowered its limit: the base constructor has tested the list against 32
// only, so a root given two children is caught here.
void GroupNode::checkMax() const {
    if (ChildCount() > maxChildCount) ThrowTooMany(ChildCount());
}

void GroupNode::ThrowTooMany(int count) const {
    throw BehaviorTreeException(fmt::format("the list count: {} is large than MaxChildCount:{}", count, maxChildCount));
}

} // namespace Zembra::inline Ai::inline BehaviorTree
