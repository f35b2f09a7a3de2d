#pragma once

#include "framework/CS/DontDestroy.h"

namespace Zembra {

class AbsUICommand;
class SceneObjectPool;

enum class UICommandState { OnStart, OnFinished };

/// Applies visual effects to registered objects, by name. A missing object or command does nothing.
class UICommander : public DontDestroy<UICommander> {
public:
    using OnState = Callback<UICommandState>;

    /// Runs the command that the object itself carries.
    void Execute(const std::string& name, OnState onState = nullptr);
    /// Runs a command, which may live anywhere, on the object.
    void Execute(const std::string& name, const Ref<AbsUICommand>& command, OnState onState = nullptr);

    /// The same after `delay` seconds of game time.
    void Execute(const std::string& name, float delay);
    void Execute(const std::string& name, const Ref<AbsUICommand>& command, float delay);

private:
    static SceneObjectPool& goPool();

    Routine ExecuteC(std::string name, float delay);
    Routine ExecuteC(std::string name, Ref<AbsUICommand> command, float delay);
};

/// A visual effect. A subclass calls the base's `Execute`, reports `OnStart`, and `OnFinished` at the effect's end.
class AbsUICommand : public Component {
public:
    virtual void Execute(Ref<SceneObject> /*target*/, UICommander::OnState callback) { onState = std::move(callback); }
    virtual void OnState(const UICommander::OnState& callback, UICommandState state) { callback(state); }

protected:
    AbsUICommand() = default;

    UICommander::OnState onState; ///< Of the latest run.
};

/// An effect that is a tween.
class AbsUITweenCommand : public AbsUICommand {
public:
    enum class TweenStyle { Once, Loop, PingPong };

    TweenStyle style = TweenStyle::Once;
    float duration = 0; ///< Seconds.

    void Describe(Fields& fields) override { fields("style", style)("duration", duration); }

protected:
    AbsUITweenCommand() = default;
};

} // namespace Zembra
