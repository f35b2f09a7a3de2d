#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Pauses the gym again after an instruction that was opened from the pause, and whose end has set time running.
class gymtimescale : public Component {
public:
    /// The one keeper, made when there is none. While `armed`, it sets `scale` the first time that it finds the time
    /// scale at 1, and then removes itself.
    static gymtimescale& Getinstence(float scale, bool armed);

    /// Looks at once, as it does in every frame.
    void begin();

private:
    void OnUpdate() override { begin(); }

    static inline Ref<gymtimescale> instance;
    float time = 1;
    bool flag = false;
};

} // namespace Zembra::Korvan
