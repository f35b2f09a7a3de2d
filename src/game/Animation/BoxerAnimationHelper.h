#pragma once

#include "game/Boxer/BoxerUtils.h"
#include "host/animation/ClipPlayer.h"

/// Plays a boxer's clips by action code, past his controller. `object` carries the `ClipPlayer`.
namespace Zembra::Korvan::BoxerAnimationHelper {

/// Seconds of cross-fade.
inline constexpr float FADE_LENGTH_ATTACK = 0.3f;
inline constexpr float FADE_LENGTH_NORMAL = 0.3f;
inline constexpr float FADE_LENGTH_REVOKE = 0.3f;

/// Cross-fades as fast as that kind of action calls for: dodges and the reflex bag's punches start at once.
void DoAction(SceneObject& object, Strategy code);
void DoAction(SceneObject& object, Strategy code, float fadeLength);
void DoActionRevoke(SceneObject& object, Strategy code);
/// Stops every clip, on every layer.
void StopAction(SceneObject& object);

/// Null for a code without a clip.
const Clip* GetClip(SceneObject& object, Strategy code);
/// In seconds. Throws `ContentError` for a code without a clip.
float GetClipLength(SceneObject& object, Strategy code);

} // namespace Zembra::Korvan::BoxerAnimationHelper
