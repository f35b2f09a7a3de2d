#pragma once

#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// A switch with two looks. It keeps the layout's look until its state is first set.
class UIKorvanToggle : public Component {
public:
    Ref<SceneObject> state1; ///< Shown while `state` is true.
    Ref<SceneObject> state2;
    Ref<Label> state1Text; ///< The two labels may be left out.
    Ref<Label> state2Text;
    Color activeColor = Colors::black;
    Color inactiveColor = Colors::white;
    bool state = true;

    Signal<UIKorvanToggle&> onStateChange;

    void SetState(bool value);
    void Toggle();
    void Refresh();

    void Describe(Fields& fields) override;
};

} // namespace Zembra::Korvan
