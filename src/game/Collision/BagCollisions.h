#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Beside the reflex bag's collider: any touch sets "speedball_01" swinging.
class ReflexbagCollision : public Component {
public:
    void OnContact(const Contact&) override;
};

/// Beside the heavy bag's collider: any touch is heard.
class SandbagCollision : public Component {
public:
    void OnContact(const Contact&) override;
};

} // namespace Zembra::Korvan
