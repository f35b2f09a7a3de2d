/*
 * Registers the collider types, loads surface materials, and enters colliders in the simulation
 * only between enabling and disabling.
 */
#include "host/physics/Collider.h"

#include "host/core/Scoped.h"
#include "host/physics/detail/Simulation.h"

namespace Zembra::inline Host {
namespace {

const Registered<SphereCollider, CapsuleCollider, BoxCollider> registered;

} // namespace

// Null when no .json file is found for the path; otherwise each call fills a new material from the
// file.
std::shared_ptr<PhysicMaterial> PhysicMaterial::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".json"});
    if (!file) return nullptr;
    auto material = std::make_shared<PhysicMaterial>();
    Fields()("friction", material->friction)("bounciness", material->bounciness).Read(Resources::ReadJson(*file));
    return material;
}

void Collider::OnEnable() {
    Scoped<Simulation>().Add(*this);
}

void Collider::OnDisable() {
    Scoped<Simulation>().Remove(*this);
}

} // namespace Zembra::inline Host
