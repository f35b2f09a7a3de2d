/*
 * Turns a boxer towards his opponent while enabled, and shifts him on request with the walk clip
 * that suits the motion. Actions go through `DoStrategy`, and its answer decides whether `Move`
 * may shift the body: a refused walk leaves him where he stands. The mover and the starting
 * rotation that both paths rely on are taken in `OnStart`.
 */
#include "game/Boxer/BoxerMovement.h"

#include "framework/Components/ComponentHelper.h"
#include "game/Animation/AnimationUtils.h"
#include "game/Boxer/BoxerController.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

using enum Strategy;

const Registered<BoxerMovement> registered;

/// The walk clips cover this many metres in a second, and are played up to this much faster to keep up with him.
constexpr float walkClipSpeed = 0.35f, quickestPace = 2;

Vec3 Flat(Vec3 direction) {
    return {direction.x, 0, direction.z};
}

/// The walk that shows a motion given in the boxer's own frame.
Strategy WalkFor(Vec3 motion) {
    // The larger sideways or forward part picks the clip: (0.3, 0, 0.2) gives `walk_right`, and
    // equal parts count as front or back. Only a motion without either part reaches `idle_ready`.
    if (std::abs(motion.x) > std::abs(motion.z)) return motion.x > 0 ? walk_right : walk_left;
    if (motion.z == 0) return idle_ready;
    return motion.z > 0 ? walk_front : walk_back;
}

} // namespace

void BoxerMovement::Describe(Fields& fields) {
    fields("opponent", opponent)("rotationSpeed", rotationSpeed)("min", min)("boxerController", boxerController);
}

void BoxerMovement::OnStart() {
    characterController = ComponentExtension::Get(characterController, &Owner());
    characterController->radius = characterController->height = 0;
    rotationOrigin = Owner().Rotation();
}

void BoxerMovement::OnUpdate() {
    if (!isEnable || !opponent) return;
    const Vec3 facing = Flat(Owner().Forward());
    const Vec3 toOpponent = Flat(opponent->Position() - Owner().Position());
    // Two boxers on one spot give no direction to look in, so he keeps his rotation.
    if (Normalized(toOpponent) == Vec3(0)) return;
    // At a speed of 5, a frame of 0.02 s closes 5 * 0.02 = 0.1 of the angle that is left.
    const Quat turned = Slerp(Owner().Rotation(), LookRotation(toOpponent), rotationSpeed * Time::Delta());
    Owner().SetRotation(Quat(turned.w, rotationOrigin.x, turned.y, rotationOrigin.z));
    if (Angle(facing, toOpponent) > min) DoStrategy(walk_right);
}

bool BoxerMovement::DoStrategy(Strategy code) {
    if (!boxerController || boxerController->IsBlock() || !boxerController->CanDoStrategy(code)) return false;
    boxerController->DoStrategy(code);
    return true;
}

void BoxerMovement::Move(Vec3 motion) {
    if (!isEnable || !characterController) return;
    const Strategy walk = WalkFor(glm::inverse(Owner().Rotation()) * motion);
    if (!DoStrategy(walk)) return;
    characterController->Move(motion);
    // The pace below divides by the frame's time, so a frame without any must stop here.
    if (Time::Delta() == 0) return;
    // 0.01 m in 0.02 s is 0.5 m/s, or 1.43 times the clip's speed; slower motions still play at 1.
    const float pace = glm::length(motion) / Time::Delta() / walkClipSpeed;
    AnimationUtils::SetSpeed(&Owner(), BoxerUtils::ClipName(walk), std::clamp(pace, 1.0f, quickestPace));
}

void BoxerMovement::Idle() {
    if (isEnable && boxerController && BoxerUtils::IsWalk(boxerController->lastStrategy)) DoStrategy(idle_normal);
}

} // namespace Zembra::Korvan
