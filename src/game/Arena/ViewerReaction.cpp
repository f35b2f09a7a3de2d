#include "game/Arena/ViewerReaction.h"

#include "framework/Events/EventManager.h"
#include "game/Arena/ViewerController.h"
#include "game/Game/GameEvent.h"
#include "host/animation/ClipPlayer.h"

#include <cmath>

namespace Zembra::Korvan {
namespace {

const Registered<ViewerReaction> registered;

constexpr float fadeIn = 0.25f;

/// A number from 0 to 1 that depends only on where he stands, and jumps between places a few centimetres apart.
float ShareOfPlace(Vec3 position) {
    const float mixed = std::sin(glm::dot(position, Vec3(12.9898f, 78.233f, 37.719f))) * 43758.5453f;
    return mixed - std::floor(mixed);
}

bool BringsTheHallUp(const GameEvent& event) {
    using enum GameEvent::GameEventType;
    return event.eventType == KnockDown || event.eventType == GameTimeUp || event.eventType == GameOver;
}

} // namespace

void ViewerReaction::OnCreate() {
    EventManager::GetInstance().Register<GameEvent>({this, &ViewerReaction::OnGameEvent});
}

void ViewerReaction::OnGameEvent(const GameEvent& event) {
    if (!IsLive() || !BringsTheHallUp(event)) return;
    const Ref<ViewerController> viewer = GetComponent<ViewerController>();
    const std::vector<std::string>& clips = viewer && viewer->onlySit ? seated : standing;
    if (clips.empty()) return;
    const float share = ShareOfPlace(Owner().Position());
    const auto pick = static_cast<std::size_t>(share * 1000 + reactions++) % clips.size();
    StartRoutine(React(share * latestStart, clips[pick]));
}

Routine ViewerReaction::React(float delay, std::string clip) {
    co_await Wait(delay);
    const Ref<ClipPlayer> player = GetComponent<ClipPlayer>();
    if (!player || !player->Has(clip)) co_return;
    // A reaction that is still running goes on: a second start would snap him back to his seat.
    if (player->IsPlaying(clip)) co_return;
    player->CrossFade(clip, fadeIn);
}

} // namespace Zembra::Korvan
