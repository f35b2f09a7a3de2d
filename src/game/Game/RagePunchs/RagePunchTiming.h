#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// On "_Game": the cool-down between two rage punches, of either boxer.
class ragepunchtime : public Component {
public:
    bool canragepunch = true;
    float time = 1.5f; ///< Seconds of game time.

    void Describe(Fields& fields) override { fields("time", time); }

    /// Starts the cool-down.
    void Setrpt();

private:
    void OnUpdate() override;

    double nowtime = 0; ///< When it started.
};

/// On "_Game": slow motion while it is enabled, which is for a rage punch's last blow. Layouts start it disabled.
class ragepunchts : public Component {
public:
    static constexpr float slowMotion = 0.45f;

private:
    void OnUpdate() override;
    void OnDisable() override;
};

} // namespace Zembra::Korvan
