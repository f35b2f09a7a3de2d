#pragma once

#include "host/scene/Component.h"

#include <any>
#include <optional>

namespace Zembra {

class AbsCommand;
class Commander;

using CommandPtr = std::shared_ptr<AbsCommand>;

/// A step of a chain of commands.
class ChainStep {
public:
    virtual ~ChainStep() = default;

    CommandPtr nextCommand;

    /// Does the work and then, at once or later, calls `OnExecuteEnd`. `argument` is empty when none was given.
    virtual void Execute(Commander& commander, const std::any& argument) = 0;
    /// Runs the next command, if there is one, inside this call.
    void OnExecuteEnd(Commander& commander, const std::any& argument) const;
};

/// One action, built with its options. The runner holds it only while it runs, so work for later captures
/// `self = shared_from_this()` beside `this`.
class AbsCommand : public ChainStep, public std::enable_shared_from_this<AbsCommand> {};

/// A command that gets frame steps. There is one of each class, below the runner, for the whole game.
class AbsUpdateCommand : public Component, public ChainStep {};

/// A command that answers, and has no chain.
template <class T>
class AbsResultCommand {
public:
    virtual ~AbsResultCommand() = default;

    virtual T Execute(Commander& commander, const std::any& argument) = 0;
};

/// Starts a routine, once, and goes on with its chain without waiting for it.
class ResumableCommand : public AbsCommand {
public:
    /// The routine runs on the runner and outlives the scene.
    explicit ResumableCommand(Routine routine) : enumerator(std::move(routine)) {}
    /// For a routine that is a member of `owner`, and so must end with it.
    ResumableCommand(Component* owner, Routine routine) : enumerator(std::move(routine)), carrier(owner) {}

    void Execute(Commander& commander, const std::any& argument) override;

private:
    std::optional<Routine> enumerator;
    std::optional<Ref<Component>> carrier;
};

} // namespace Zembra
