#pragma once

#include "host/physics/Collider.h"

#include <functional>
#include <optional>

namespace Zembra::inline Host {

/// The live colliders, which of them touch, and the rigid bodies' motion.
class Simulation {
public:
    struct SweepHit {
        Ref<Collider> collider;
        float share; ///< Of the path, before the hit.
        Vec3 normal;
    };

    Simulation();
    ~Simulation();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Runs a physics step and answers the contacts that began during it, each once.
    std::vector<Contact> Step();
    /// The first of the `wanted` colliders that an upright shape meets along `path`.
    std::optional<SweepHit> Sweep(RoundedBox shape, Vec3 from, Vec3 path,
                                  const std::function<bool(const Collider&)>& wanted) const;

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace Zembra::inline Host
