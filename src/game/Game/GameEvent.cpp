/*
 * Wraps a type and a side into a GameEvent for the EventManager; the delayed form passes its delay
 * on as float seconds.
 */
#include "game/Game/GameEvent.h"

#include "framework/Events/EventManager.h"

namespace Zembra::Korvan {

void GameEvent::Post(GameEventType type, int side) {
    EventManager::GetInstance().Post<GameEvent>(GameEvent(type, side));
}

void GameEvent::Post(GameEventType type, std::chrono::duration<float> delay, int side) {
    EventManager::GetInstance().Post<GameEvent>(GameEvent(type, side), delay.count());
}

} // namespace Zembra::Korvan
