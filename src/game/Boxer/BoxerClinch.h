#pragma once

#include "framework/CS/SceneSingleton.h"
#include "game/Game/GameEvent.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

class BoxerController;

/// Carries a clinch out: holds both boxers until the tap game decides it, heals the winner and pushes them apart.
class BoxerClinch : public SceneSingleton<BoxerClinch> {
public:
    static constexpr const char* holderName = R::SceneObject::_Game;

    enum class ClinchEventType { Start, Stop };
    struct ClinchEvent : IEvent {
        Ref<BoxerController> source; ///< Who grabs.
        Ref<BoxerController> target;
        ClinchEventType eventType = ClinchEventType::Start;

        static void Post(Ref<BoxerController> source, Ref<BoxerController> target, ClinchEventType eventType);
    };

    Ref<BoxerController> clincher, clinched; ///< Kept until they are free again.
    bool started = false;                    ///< From the grab until the decision.
    bool flagsuccess = false;                ///< Whether "player1" won the last one.

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnClinch(const ClinchEvent& event);
    void OnGameEvent(const GameEvent& event);

    void StartClinch(Ref<BoxerController> holder, Ref<BoxerController> held);
    void StopClinch();
    void HealWinner();
    Routine PushApart();
    void PlaceForTutorial();
    /// Ends a clinch that is interrupted, with the clincher at `place` and the other one opposite him.
    void BreakUp(Vec3 place);
    /// Gives both their colliders and their feet back, and forgets them.
    void Release();

    double lastTime = 0; ///< When the hold clips were last asked for.
};

} // namespace Zembra::Korvan
