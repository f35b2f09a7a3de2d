/*
 * Turns game, boxer and collision events into counters for each round and side. The handlers
 * registered in OnCreate work out the side and pass a member pointer to Count, which reaches the
 * current round's entry through GetPlayerStats. The judges and the final statistics are then
 * derived from roundStats.
 */
#include "game/Game/RoundManager.h"

#include "framework/Events/EventManager.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerEvent.h"
#include "game/Data/KorvanPref.h"
#include "game/Game/GameEvent.h"
#include "game/Game/Referee.h"

namespace Zembra::Korvan {
namespace {

const Registered<RoundManager> registered;

/// None for what is not part of a boxer.
std::optional<int> SideOf(const SceneObject& object) {
    if (object.GetLayer() == Layer::Player1) return 0;
    if (object.GetLayer() == Layer::Player2) return 1;
    return std::nullopt;
}

} // namespace

PlayerStats* RoundManager::GetPlayerStats(int side) {
    if (currentRound < 0) return nullptr;
    // Entries are made on demand: in round index 2 with an empty vector, three are added. Growing
    // may move the existing entries, which is why a returned pointer must not be kept.
    if (std::ssize(roundStats) <= currentRound) roundStats.resize(currentRound + 1);
    return &roundStats[currentRound].playerStats.at(side);
}

std::shared_ptr<RoundStats> RoundManager::FinalStats() const {
    auto total = std::make_shared<RoundStats>();
    total->roundResult = finalResult;
    for (const RoundStats& round : roundStats) {
        // Only thrown and landed are summed; the knock-down and get-up counters of the total are
        // left as constructed.
        for (int side = 0; side < Referee::PLAYER_COUNT; ++side) {
            total->playerStats[side].thrown += round.playerStats[side].thrown;
            total->playerStats[side].landed += round.playerStats[side].landed;
        }
    }
    return total;
}

const std::vector<std::shared_ptr<Referee>>& RoundManager::Referees() {
    // The cards are kept, so later calls neither draw new deductions nor repeat the fanfare, and
    // rounds fought after the first call do not reach them.
    if (referees.empty()) referees = Referee::GetReferees();
    return referees;
}

void RoundManager::GameStart() {
    roundStats.clear();
    // From the initial -1 this gives round 0, and counting begins.
    ++currentRound;
}

void RoundManager::OnCreate() {
    SceneSingleton::OnCreate();
    roundCount = KorvanPref::GetInstance().roundCount;
    roundTime = KorvanPref::GetInstance().roundTime;

    EventManager& events = EventManager::GetInstance();
    events.Register<GameEvent>({this, &RoundManager::OnGameEvent});
    events.Register<BoxerEvent>({this, &RoundManager::OnBoxerEvent});
    events.Register<CollisionTrigger::CollisionEvent>({this, &RoundManager::OnCollisionEvent});
}

void RoundManager::OnGameEvent(const GameEvent& event) {
    const int side = event.playerIndex == 1 ? 0 : 1;
    switch (event.eventType) {
    case GameEvent::RecoverStart: return Count(side, &PlayerStats::knockedDown);
    case GameEvent::RecoverSuccess: return Count(side, &PlayerStats::getUp);
    // An early recovery raises both counters, so getUp includes those in getUp3; the judges need
    // both to tell a 9 from an 8.
    case GameEvent::RecoverSuccessBefore3: Count(side, &PlayerStats::getUp); return Count(side, &PlayerStats::getUp3);
    case GameEvent::GameStart: return GameStart();
    case GameEvent::RountNext: ++currentRound; return;
    default: return;
    }
}

void RoundManager::OnBoxerEvent(const BoxerEvent& event) {
    // Thrown punches are counted at launch, whether or not they land.
    if (event.state != BoxerEvent::State::Launch || !BoxerUtils::IsAttack(event.strategy) || !event.aggressor) return;
    if (const std::optional<int> side = SideOf(event.aggressor->Owner())) Count(*side, &PlayerStats::thrown);
}

void RoundManager::OnCollisionEvent(const CollisionTrigger::CollisionEvent& event) {
    GameEvent::Post(GameEvent::TimeNormal);
    // The event names the object that was hit, so the credit goes to the opponent: struck side 0
    // counts for side 1.
    if (const std::optional<int> struck = SideOf(*event.sceneObject)) Count(1 - *struck, &PlayerStats::landed);
}

void RoundManager::Count(int side, int PlayerStats::*counter) {
    // Before the first round there is no entry, and the event goes uncounted.
    if (PlayerStats* stats = GetPlayerStats(side)) ++(stats->*counter);
}

} // namespace Zembra::Korvan
