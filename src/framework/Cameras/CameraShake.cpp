/*
 * Rebuilds the camera's pose late in the frame from the rest object and the target, while a shake
 * set by SetShake runs down.
 */
#include "framework/Cameras/CameraShake.h"

#include "host/core/Random.h"
#include "host/time/Time.h"

namespace Zembra {
namespace {

const Registered<CameraShake> registered;

Vec3 RandomInsideUnitSphere() {
    // Draws points from a cube until one falls inside the sphere, which spreads them evenly; about
    // half of them do.
    while (true) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

} // namespace

void CameraShake::Describe(Fields& fields) {
    fields("shake", shake)("shakeAmount", shakeAmount)("decreaseFactor", decreaseFactor);
    fields("location", location)("target", target)("targetPositionOffset", targetPositionOffset);
}

void CameraShake::SetShake(float value) {
    started = true;
    shake = value;
}

void CameraShake::OnLateUpdate() {
    targetPosition = target->Position() + target->Rotation() * targetPositionOffset;
    // Starting from the rest position each time keeps the jitters from adding up.
    Vec3 position = location->Position();
    if (shake > 0) {
        position += RandomInsideUnitSphere() * shakeAmount;
        // A shake of 0.5 with factor 1 lasts half a second.
        shake -= Time::Delta() * decreaseFactor;
    } else if (std::exchange(started, false)) {
        // The last step can leave shake below zero; this resets it, once after SetShake.
        shake = 0;
    }
    Owner().SetPosition(position);
    // Aiming after the move keeps the target centred despite the jitter.
    Owner().LookAt(targetPosition);
}

} // namespace Zembra
