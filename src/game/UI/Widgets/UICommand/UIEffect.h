#pragma once

#include "framework/UI/UICommander.h"

namespace Zembra::Korvan {

/// The screens' transitions: each child of its object is one, by name. Scenes bring it with the template "UI/UIEffect".
class UIEffect : public DontDestroy<UIEffect> {
public:
    /// The command of the first child of that name; absent when there is none.
    Ref<AbsUICommand> Find(std::string_view name) const;
};

} // namespace Zembra::Korvan
