#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// A blinking pointer: shows its two objects in turn.
class dianji : public Component {
public:
    Ref<SceneObject> fin1, fin2;

    void Describe(Fields& fields) override { fields("fin1", fin1)("fin2", fin2); }

private:
    void OnStart() override { Show(true); }
    void OnUpdate() override;
    void Show(bool first);

    double last = 0;
};

} // namespace Zembra::Korvan
