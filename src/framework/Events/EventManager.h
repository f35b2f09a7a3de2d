#pragma once

#include "framework/CS/Singleton.h"
#include "framework/Events/Bus.h"

namespace Zembra::inline Events {

/// The game's one event bus. It outlives every scene.
///
///     EventManager::GetInstance().Register<GameEvent>({this, &Crowd::OnGameEvent});
class EventManager : public Bus, public Singleton<EventManager> {};

} // namespace Zembra::inline Events
