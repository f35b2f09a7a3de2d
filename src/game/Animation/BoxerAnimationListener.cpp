/*
 * Prepares a boxer's bodies and clips when he starts, then reacts to the markers in his clips.
 * Each marker comes in as a named message and goes out again as a `BoxerAnimationEvent`; at a
 * clip's end it may also choose what follows. Idles go through the boxer's controller when he has
 * one, and straight to his clips otherwise.
 */
#include "game/Animation/BoxerAnimationListener.h"

#include "framework/Components/ComponentHelper.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerDistance.h"
#include "host/core/Random.h"
#include "host/physics/RigidBody.h"

namespace Zembra::Korvan {
namespace {

using enum Strategy;
using namespace BoxerUtils;

const Registered<BoxerAnimationListener> registered;

// A uniform draw over these four places gives `idle_ready` three times in four.
constexpr Strategy idles[] = {idle_normal, idle_ready, idle_ready, idle_ready};

/// The layers: a walk-in plays over the actions, and a pose or a head reaction over both.
enum ClipLayer { Action = 10, WalkIn = 20, Above = 30 };

// Covers every code from `first` to `last`, both included, by their numbers in `Strategy`.
// Inserting or moving a code there changes what a rule covers.
struct ClipRule {
    Strategy first, last;
    WrapMode wrap;
    ClipLayer layer = Action;
};

/// Of two rules for one clip, the later holds.
constexpr ClipRule clipRules[] = {
    {idle_stand, idle_ready, WrapMode::Loop},
    {attack_jab_left, attack_uppercut_right_down, WrapMode::ClampForever},
    {block_left, block_normal, WrapMode::Loop},
    {block_broken, block_broken_right, WrapMode::ClampForever},
    {head_back, head_right, WrapMode::Once, Above},
    {dodge_left_01, dodge_right_03, WrapMode::Once},
    {knockdown_back, knockdown_right, WrapMode::ClampForever},
    {walk_back, walk_right, WrapMode::Loop},
    {walk_welcome, walk_welcome, WrapMode::Once, WalkIn},
    {relax, relax, WrapMode::Loop, Above},
    {showtime_goout, showtime_goout, WrapMode::Once, Above},
    {clinch_dizziness, clinch_recover_04, WrapMode::Loop},
    {clinch_push, clinch_pushedback, WrapMode::Once},
    {clinch_recover_00, clinch_recover_00, WrapMode::ClampForever},
};

} // namespace

void BoxerAnimationListener::OnStart() {
    const Ref<SceneObject> boxer = &Owner();
    ComponentHelper::SetPropertyInChildren<RigidBody>(boxer, "useGravity", false);
    ComponentHelper::SetPropertyInChildren<RigidBody>(boxer, "isKinematic", false);
    ComponentHelper::SetPropertyAnimaInChildren(boxer, true);
    ComponentHelper::SetPropertyColliderInChildren(boxer, "PhysicMaterials/Wood");
    InitAnimation();
}

void BoxerAnimationListener::InitAnimation() {
    ClipPlayer& player = *GetComponent<ClipPlayer>();
    for (const ClipRule& rule : clipRules) {
        for (int code = static_cast<int>(rule.first); code <= static_cast<int>(rule.last); ++code) {
            const std::string clip = ClipName(static_cast<Strategy>(code));
            // A clip set need not have a clip for each code of a range; those without one are
            // passed over.
            if (!player.Has(clip)) continue;
            ClipSettings& settings = player.Settings(clip);
            settings.wrap = rule.wrap;
            settings.layer = rule.layer;
            // Only the rule for head reactions starts at this code. They play above the actions,
            // and the mask confines them to the neck so that the rest of the body goes on with its
            // action.
            if (rule.first == head_back) settings.mask = Neck;
        }
    }
}

void BoxerAnimationListener::OnMessage(const NamedMessage& message) {
    const auto code = static_cast<Strategy>(message.value);
    if (message.name == "AnimationStart") AnimationStart(code);
    if (message.name == "AnimationEnd") AnimationEnd(code);
}

void BoxerAnimationListener::AnimationStart(Strategy code) {
    Announce(code, true);
}

void BoxerAnimationListener::AnimationEnd(Strategy code) {
    Announce(code, false);
    const bool isRetraction = IsBetween(code, back_attack_hook_left, back_attack_uppercut_right);
    // A rage punch's blow is a punch in a take of its own.
    const bool isRageBlow = IsOneOf(code, ragepunch01_hit, ragepunch02_hit, ragepunch03_hit, ragepunch04_hit);
    // The first branch that matches decides. These ends bring back an idle and also draw anew
    // which side presses; the walks and poses of the next branch bring back an idle only.
    if (IsAttack(code) || isRetraction || isRageBlow || IsBlockBroken(code) || IsDodge(code)) {
        RandomIdle();
        RandomMove();
        if (IsDodge(code)) GameEvent::Post(GameEvent::TimeNormal);
    } else if (IsWalk(code) || IsOneOf(code, walk_welcome, relax, showtime_goout)) {
        RandomIdle();
    } else if (IsOneOf(code, clinch_push, clinch_pushedback)) {
        // Played past `DoStrategy`, so neither the controller nor its test for a block can hold
        // back the dizziness after a push.
        BoxerAnimationHelper::DoAction(Owner(), clinch_dizziness);
    } else if (IsGym(code)) {
        // A code that fits none of the branches is announced, and nothing is chosen to follow it.
        DoStrategy(idle_normal);
    }
}

void BoxerAnimationListener::RandomIdle() {
    DoStrategy(idles[Random::Range(0, static_cast<int>(std::size(idles)))]);
}

void BoxerAnimationListener::RandomMove() {
    using enum BoxerDistance::Situation;
    const Ref<BoxerDistance> keeper = BoxerDistance::Existing();
    // Without a distance keeper nobody is told to press; with one, each side has an even chance.
    if (keeper) keeper->situation = Random::Value() < 0.5f ? Player1 : Player2;
}

void BoxerAnimationListener::DoStrategy(Strategy code) {
    // The bout adds the controller, so it may come after this component has started.
    if (const Ref<BoxerController> controller = GetComponent<BoxerController>()) {
        // The end of a clip that a block has replaced must not lower the guard.
        if (!controller->IsBlock()) controller->DoStrategy(code);
    } else {
        BoxerAnimationHelper::DoAction(Owner(), code);
    }
}

void BoxerAnimationListener::Announce(Strategy code, bool start) {
    // The empty braces stand for the `IEvent` base, and the other values follow the order of the
    // event's members. Handlers hear the events of both boxers, so the owner is sent along to tell
    // them whose clip it was.
    EventManager::GetInstance().Post<BoxerAnimationEvent>({{}, code, &Owner(), start});
}

} // namespace Zembra::Korvan
