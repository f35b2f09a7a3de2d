/*
 * Looks an object up in the pool by name and runs an effect command on it, at once or from a
 * routine that waits first. The delayed forms end in the immediate ones, so the name is resolved
 * when the wait is over, not when the call is made.
 */
#include "framework/UI/UICommander.h"

#include "framework/SceneObjects/SceneObjectPool.h"

namespace Zembra {
namespace {
const Registered<UICommander> registered;
}

SceneObjectPool& UICommander::goPool() {
    return SceneObjectPool::GetInstance();
}

void UICommander::Execute(const std::string& name, OnState onState) {
    const Ref<SceneObject> object = goPool().Find(name);
    if (object) Execute(name, object->GetComponent<AbsUICommand>(), std::move(onState));
}

void UICommander::Execute(const std::string& name, const Ref<AbsUICommand>& command, OnState onState) {
    const Ref<SceneObject> object = goPool().Find(name);
    if (object && command) command->Execute(object, std::move(onState));
}

void UICommander::Execute(const std::string& name, float delay) {
    StartRoutine(ExecuteC(name, delay));
}

void UICommander::Execute(const std::string& name, const Ref<AbsUICommand>& command, float delay) {
    StartRoutine(ExecuteC(name, command, delay));
}

Routine UICommander::ExecuteC(std::string name, float delay) {
    co_await Wait(delay);
    Execute(name);
}

// The name and command are taken by value because the routine outlives the caller's arguments.
Routine UICommander::ExecuteC(std::string name, Ref<AbsUICommand> command, float delay) {
    co_await Wait(delay);
    Execute(name, command);
}

} // namespace Zembra
