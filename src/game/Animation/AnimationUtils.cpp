/*
 * Each question goes through one lookup that yields a player only if it has the clip, so a single
 * null test covers every missing piece.
 */
#include "game/Animation/AnimationUtils.h"

#include "host/animation/ClipPlayer.h"

#include <cmath>

namespace Zembra::Korvan::AnimationUtils {
namespace {

Ref<ClipPlayer> PlayerWith(const Ref<SceneObject>& object, std::string_view clip) {
    const Ref<ClipPlayer> player = object ? object->GetComponent<ClipPlayer>() : nullptr;
    return player && player->Has(clip) ? player : nullptr;
}

} // namespace

void SetSpeed(const Ref<SceneObject>& object, std::string_view clip, float speed) {
    if (const Ref<ClipPlayer> player = PlayerWith(object, clip)) player->Settings(clip).speed = speed;
}

float CurrentTime(const Ref<SceneObject>& object, std::string_view clip) {
    const Ref<ClipPlayer> player = PlayerWith(object, clip);
    // A time of 2.5 s in a clip of 1 s gives 0.5. The length test keeps a zero divisor from
    // `fmod`, which would return NaN.
    return player && player->Length(clip) > 0 ? std::fmod(player->TimeOf(clip), player->Length(clip)) : 0;
}

float LeftTime(const Ref<SceneObject>& object, std::string_view clip) {
    const Ref<ClipPlayer> player = PlayerWith(object, clip);
    // At a whole multiple of the length the current time is 0, so the full length is left, not 0.
    return player ? player->Length(clip) - CurrentTime(object, clip) : 0;
}

bool IsPlaying(const Ref<SceneObject>& object, std::string_view clip) {
    const Ref<ClipPlayer> player = PlayerWith(object, clip);
    return player && player->IsPlaying(clip);
}

} // namespace Zembra::Korvan::AnimationUtils
