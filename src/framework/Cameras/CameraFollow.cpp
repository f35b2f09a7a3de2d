/*
 * Sets a camera's pose once at the start and from then on only draws: CameraFollow its line of
 * sight, CameraDebug its object's axes.
 */
#include "framework/Cameras/CameraFollow.h"

#include "framework/Devs/Dev.h"
#include "host/physics/Physics.h"

namespace Zembra {
namespace {

const Registered<CameraFollow, CameraDebug> registered;

// Inverting the one layer's bits leaves all the others, so the sight ray passes through whatever
// is on Player1.
constexpr LayerMask allButPlayer{~LayerMask::Of(Layer::Player1).bits};
constexpr Color hitColor{1, 0.92156863f, 0.015686275f, 1};
constexpr float missLength = 1000;

} // namespace

void CameraFollow::OnStart() {
    if (!target) return;
    // The turn must come first, as the next line steps back along the new forward direction. With
    // distance 5 the camera stands 5 units behind the target on its own line of sight.
    Owner().SetEuler({viewAngle, target->Euler().y, 0});
    Owner().SetPosition(target->Position() - Owner().Forward() * distance);
}

void CameraFollow::OnUpdate() {
    const Vec3 origin = Owner().Position();
    const Vec3 sight = Owner().Forward();
    const std::optional<RayHit> hit = Physics::Raycast(origin, sight, Physics::farthestRay, allButPlayer);
    // A miss is drawn white and 1000 long.
    Dev::DrawRay(origin, sight * (hit ? hit->distance : missLength), hit ? hitColor : Colors::white);
}

void CameraDebug::OnUpdate() {
    const Vec3 origin = Owner().Position();
    Dev::DrawRay(origin, Owner().Right(), {1, 0, 0, 1});
    Dev::DrawRay(origin, Owner().Up(), {0, 1, 0, 1});
    Dev::DrawRay(origin, Owner().Forward(), {0, 0, 1, 1});
}

} // namespace Zembra
