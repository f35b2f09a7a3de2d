#pragma once

#include "host/scene/Component.h"

#include <vector>

namespace Zembra::Korvan {

/// Keeps `shown` active exactly while one of `panels` is, so that one set of widgets serves several screens. It sets
/// the object's own flag only, and leaves those of its children as they are.
class ShownWithPanels : public Component {
public:
    Ref<SceneObject> shown;
    std::vector<Ref<SceneObject>> panels;

    void Describe(Fields& fields) override { fields("shown", shown)("panels", panels); }

private:
    void OnLateUpdate() override;
};

} // namespace Zembra::Korvan
