#include "framework/UI/UICommander.h"

#include "framework/Async/Handler.h"
#include "framework/SceneObjects/SceneObjectPool.h"

namespace Zembra {
namespace {
const Registered<UICommander> registered;
}

void UICommander::Execute(const std::string& name, OnState onState) {
    const Ref<SceneObject> object = SceneObjectPool::GetInstance().Find(name);
    if (object) Execute(name, object->GetComponent<AbsUICommand>(), std::move(onState));
}

void UICommander::Execute(const std::string& name, const Ref<AbsUICommand>& command, OnState onState) {
    const Ref<SceneObject> object = SceneObjectPool::GetInstance().Find(name);
    if (object && command) command->Execute(object, std::move(onState));
}

void UICommander::Execute(const std::string& name, float delay) {
    StartRoutine(CallAfter(Wait(delay), [this, name] { Execute(name); }));
}

void UICommander::Execute(const std::string& name, const Ref<AbsUICommand>& command, float delay) {
    StartRoutine(CallAfter(Wait(delay), [this, name, command] { Execute(name, command); }));
}

} // namespace Zembra
