#pragma once

#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Covers a screen for its first moments.
class mainblack : public Component {
public:
    Ref<Sprite> mk; ///< The mask, whose object has an anchor.
    float tt = 3;   ///< Seconds of game time for which it stays.

    void Describe(Fields& fields) override { fields("mk", mk)("tt", tt); }

private:
    void OnStart() override { mk->color.a = 1; }
    void OnEnable() override;
    void OnUpdate() override;

    float time = 0;
};

} // namespace Zembra::Korvan
