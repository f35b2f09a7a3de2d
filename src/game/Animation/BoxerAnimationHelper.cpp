/*
 * Turns action codes into clip names for the object's `ClipPlayer` and picks the cross-fade by the
 * kind of action. All ways to play an action end in the same cross-fade call.
 */
#include "game/Animation/BoxerAnimationHelper.h"

namespace Zembra::Korvan::BoxerAnimationHelper {
namespace {

constexpr float fadeLengthBlock = 0.08f;

float FadeLengthOf(Strategy code) {
    // The first kind that matches decides: 0.3 s for an attack, none for a gym action or a dodge,
    // 0.08 s for a block and 0.3 s for the rest.
    if (BoxerUtils::IsAttack(code)) return FADE_LENGTH_ATTACK;
    if (BoxerUtils::IsGym(code) || BoxerUtils::IsDodge(code)) return 0;
    return BoxerUtils::IsBlock(code) ? fadeLengthBlock : FADE_LENGTH_NORMAL;
}

} // namespace

void DoAction(SceneObject& object, Strategy code) {
    // Stopping must come before the cross-fade, or it would stop the new clip as well.
    if (BoxerUtils::IsGym(code)) StopAction(object);
    DoAction(object, code, FadeLengthOf(code));
}

void DoAction(SceneObject& object, Strategy code, float fadeLength) {
    Guard("DoAction", [&] { object.GetComponent<ClipPlayer>()->CrossFade(BoxerUtils::ClipName(code), fadeLength); });
}

void DoActionRevoke(SceneObject& object, Strategy code) {
    DoAction(object, code, FADE_LENGTH_REVOKE);
}

void StopAction(SceneObject& object) {
    object.GetComponent<ClipPlayer>()->StopAll();
}

const Clip* GetClip(SceneObject& object, Strategy code) {
    return object.GetComponent<ClipPlayer>()->Find(BoxerUtils::ClipName(code));
}

float GetClipLength(SceneObject& object, Strategy code) {
    return object.GetComponent<ClipPlayer>()->Length(BoxerUtils::ClipName(code));
}

} // namespace Zembra::Korvan::BoxerAnimationHelper
