#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Fades the naming screen and its list of nations, which the screen flow does not know, if they are there.
void SetNamingAlpha(float alpha);

/// Brings back the shop's and the currency screen's back buttons, which are off for a moment after a press so that a
/// second one does not go back twice.
class startbtncollider : public Component {
public:
    /// Absent for a missing object.
    static Ref<startbtncollider> GetOrCreate(const Ref<SceneObject>& object) {
        return object ? object->GetOrAddComponent<startbtncollider>() : nullptr;
    }

    void startbc();

private:
    void OnEnable() override { startbc(); }
};

} // namespace Zembra::Korvan
