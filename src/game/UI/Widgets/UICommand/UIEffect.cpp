/*
 * Looks up a transition by the name of a child object; a child without a command gives null, just
 * as a missing child does.
 */
#include "game/UI/Widgets/UICommand/UIEffect.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIEffect> registered;

} // namespace

Ref<AbsUICommand> UIEffect::Find(std::string_view name) const {
    const Ref<SceneObject> child = Owner().FindChild(name);
    return child ? child->GetComponent<AbsUICommand>() : nullptr;
}

} // namespace Zembra::Korvan
