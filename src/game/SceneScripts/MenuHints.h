#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Keeps the main menu's hints out of sight while something covers the menu.
class TapTutorial : public Component {
public:
    /// 1 while the shop, a currency screen or the energy pop-up is open, else 0.
    static inline int taptutorial = 0;

    Ref<SceneObject> UI_T; ///< The hint layer.
    /// Pop-ups that hide it too; each may be left out.
    Ref<SceneObject> limitedtimeofferpanel, dailybonuspanel, achievementspanel;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Zembra::Korvan
