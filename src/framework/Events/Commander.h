#pragma once

#include "framework/CS/DontDestroy.h"
#include "framework/Components/ComponentHelper.h"
#include "framework/Events/AbsCommand.h"

namespace Zembra {

/// A wait in game time, as a type of its own so that no number is mistaken for one.
struct Delay {
    float seconds = 0;
    const Tracked* owner = nullptr; ///< Given one, the run is skipped once it is gone.
};

/// Runs commands. A command that throws is a fault: it ends its chain and leaves the caller alone.
///
///     Commander::GetInstance().Execute<RateShow>(true);
///     Commander::GetInstance().Execute(std::make_shared<RateShow>(false), Delay{2, this});
class Commander : public DontDestroy<Commander> {
public:
    /// Runs the command inside this call.
    void Execute(CommandPtr command, const std::any& argument = {});
    /// Runs it later, without an argument.
    void Execute(CommandPtr command, Delay delay);

    /// Builds a `T` from its options and runs it, without an argument.
    template <std::derived_from<AbsCommand> T, class... Options>
    void Execute(Options&&... options) {
        Execute(std::make_shared<T>(std::forward<Options>(options)...));
    }

    /// Runs the one update command of that class, unguarded.
    template <std::derived_from<AbsUpdateCommand> T>
    void Execute(const std::any& argument = {}) {
        ComponentHelper::GetNamedChild<T>(Owner())->Execute(*this, argument);
    }

    /// Unguarded.
    template <class T>
    T Execute(AbsResultCommand<T>& command, const std::any& argument = {}) {
        return command.Execute(*this, argument);
    }

    /// Chains the commands in order and runs the first.
    void ExecuteCommandQueue(const std::vector<CommandPtr>& commands, const std::any& argument = {});

    /// The runner's child that is named after `T`, made when missing.
    template <class T>
    Ref<SceneObject> GetSceneObject() {
        const std::string name = Types::ShortName(typeid(T));
        return SceneObjectHelper::FindOrNew(name, name, &Owner());
    }
};

} // namespace Zembra
