#pragma once

#include "framework/AI/BehaviorTree/Blackboard.h"

#include <memory>
#include <vector>

namespace Zembra::inline Ai::inline BehaviorTree {

class Node;

/// A node's condition: may it run now?
class Evaluater {
public:
    virtual ~Evaluater() = default;

    virtual bool Evaluate(IInput& input) = 0;

    Node* node = nullptr; ///< The node that owns it. Null inside another evaluater.
};

using EvaluaterPtr = std::shared_ptr<Evaluater>;

class EvaluaterTRUE : public Evaluater {
public:
    bool Evaluate(IInput&) override { return true; }
};

class EvaluaterFALSE : public Evaluater {
public:
    bool Evaluate(IInput&) override { return false; }
};

class EvaluaterNOT : public Evaluater {
public:
    explicit EvaluaterNOT(EvaluaterPtr inner) : evaluater(std::move(inner)) {}

    bool Evaluate(IInput& input) override { return !evaluater->Evaluate(input); }

private:
    EvaluaterPtr evaluater;
};

/// Always asks both, A first.
class EvaluaterXOR : public Evaluater {
public:
    EvaluaterXOR(EvaluaterPtr a, EvaluaterPtr b) : evaluaterA(std::move(a)), evaluaterB(std::move(b)) {}

    bool Evaluate(IInput& input) override;

private:
    EvaluaterPtr evaluaterA, evaluaterB;
};

class EvaluaterList : public Evaluater {
public:
    explicit EvaluaterList(std::vector<EvaluaterPtr> list = {}) : evaluaters(std::move(list)) {}

    void AddEvaluater(EvaluaterPtr evaluater) { evaluaters.push_back(std::move(evaluater)); }
    /// Links this evaluater and those of its list to a node.
    void SetNode(Node* owner);

protected:
    std::vector<EvaluaterPtr> evaluaters;
};

/// Asks every one, also after a false one. True for an empty list.
class EvaluaterAND : public EvaluaterList {
public:
    using EvaluaterList::EvaluaterList;

    bool Evaluate(IInput& input) override;
};

/// Stops at the first true one. False for an empty list.
class EvaluaterOR : public EvaluaterList {
public:
    using EvaluaterList::EvaluaterList;

    bool Evaluate(IInput& input) override;
};

} // namespace Zembra::inline Ai::inline BehaviorTree
