#pragma once

#include "game/Arena/HallRandom.h"
#include "host/scene/Component.h"

#include <optional>

namespace Zembra::Korvan {

/// One camera flash in the stands: it shrinks away from whatever size it is given.
class LightScale : public Component {
public:
    float size = 0;
    float scaleSpeed = 10; ///< The size lost in a second.

    void Describe(Fields& fields) override { fields("size", size)("scaleSpeed", scaleSpeed); }

private:
    void OnUpdate() override;
};

/// Lets a flash play over the skin of the mesh on its object, and of all that share its material.
class Flasher : public Component {
public:
    static constexpr const char* FLASH_SHININESS = "_Shininess";
    static constexpr float FLASH_TIME = 2;

    Vec2 shininessRange{0, 1}; ///< At the flash's start, and from its end on.

    void Describe(Fields& fields) override { fields("shininessRange", shininessRange); }

    void Flash() { flashTime = FLASH_TIME; }

private:
    void OnUpdate() override;

    float flashTime = 0; ///< Seconds left.
};

/// An arena's photographers: pops the `LightScale`s below it, and now and then sets off the boxers' `Flasher`s.
class RandomLight : public Component {
public:
    /// Absent in a scene without an arena.
    static Ref<RandomLight> GetInstance() { return sInstance; }

    float xRange = 5, yRange = 5; ///< How far from its parent a flash may be.
    float scaleMin = 0.2f, scaleMax = 1;
    float lightTimeStep = 0.1f; ///< Seconds between two flashes.
    float flasherTimeStep = 2;  ///< Seconds between two chances of a flash on the boxers.
    bool on = true;

    void Describe(Fields& fields) override;

    void Register(const Ref<Flasher>& flasher);
    void Unregister(const Ref<Flasher>& flasher) { std::erase(flashers, flasher); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PopLight();
    HallRandom& Random();

    static inline Ref<RandomLight> sInstance;

    std::vector<Ref<LightScale>> lights;
    std::vector<Ref<Flasher>> flashers;
    double lightLastTime = 0, flasherLastTime = 0;
    std::optional<HallRandom> random; ///< The photographers' own, so that they never change the fight.
};

} // namespace Zembra::Korvan
