#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerEvent.h"
#include "game/Camera/CameraPlacers.h"
#include "game/Game/GameEvent.h"

namespace Zembra::Korvan {

/// On the holder of the bout's camera, beside a `Tracer` and a `Follower`. The tracer frames the fight; for the moments
/// that it cannot frame, this hands the holder to the follower and one of the layout's shots.
class BoutShots : public Component {
public:
    Ref<SceneObject> showTime;
    Ref<SceneObject> walkInFrom, walkInTo;
    Ref<SceneObject> player1Falls, player2Falls;
    Ref<SceneObject> countFrom, countTo;
    float driftRate = 0.6f; ///< For the follower, from one end of a shot to the other,
    float swingRate = 2.5f; ///< and from the fight to a fall.

    void Describe(Fields& fields) override {
        fields("showTime", showTime)("walkInFrom", walkInFrom)("walkInTo", walkInTo);
        fields("player1Falls", player1Falls)("player2Falls", player2Falls)("countFrom", countFrom)("countTo", countTo);
        fields("driftRate", driftRate)("swingRate", swingRate);
    }

private:
    void OnCreate() override {
        EventManager::GetInstance().Register<GameEvent>({this, &BoutShots::OnGameEvent});
        EventManager::GetInstance().Register<BoxerEvent>({this, &BoutShots::OnBoxerEvent});
    }

    // Late, when whoever else hears the same event has placed the boxers.
    void OnLateUpdate() override {
        if (std::exchange(cutsToFight, false)) GetComponent<Tracer>()->Trail(1);
    }

    void OnGameEvent(const GameEvent& event) {
        switch (event.eventType) {
        case GameEvent::ShowTimePlayer1: return Cut(showTime, showTime);
        case GameEvent::GameStart:
        case GameEvent::RoundNextGameSet: return Cut(walkInFrom, walkInTo);
        // Once the screen is black: a cut as it darkens would show.
        case GameEvent::RecoverStart: return Cut(countFrom, countTo);

        // From the count, the way back to the fight may lead through a boxer.
        case GameEvent::RecoverSuccess:
        case GameEvent::RecoverSuccessBefore3:
        case GameEvent::RecoverGuideSuccess: cutsToFight = true; [[fallthrough]];
        case GameEvent::RoundStart: GetComponent<Tracer>()->SetEnabled(true); [[fallthrough]];
        // The rest and the winner's scene place the holder themselves.
        case GameEvent::GameRest:
        case GameEvent::GameOver: GetComponent<Follower>()->target = nullptr; return;
        default: return;
        }
    }

    void OnBoxerEvent(const BoxerEvent& event) {
        if (event.state != BoxerEvent::State::Launch || !BoxerUtils::IsKnockDown(event.strategy)) return;
        Approach(event.aggressor->playerIndex == 1 ? player1Falls : player2Falls, swingRate);
    }

    void Cut(const Ref<SceneObject>& from, const Ref<SceneObject>& to) {
        Owner().SetPosition(from->Position());
        Owner().SetRotation(from->Rotation());
        Approach(to, driftRate);
    }

    void Approach(const Ref<SceneObject>& shot, float rate) {
        GetComponent<Tracer>()->SetEnabled(false);
        Follower& follower = *GetComponent<Follower>();
        follower.target = shot;
        follower.t = rate;
    }

    bool cutsToFight = false;
};

namespace {
const Registered<BoutShots> registered;
}

} // namespace Zembra::Korvan
