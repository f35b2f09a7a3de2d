#pragma once

#include "framework/CS/SceneSingleton.h"
#include "game/Boxer/BoxerEvent.h"
#include "game/Boxer/BoxerMovement.h"
#include "game/Game/GameEvent.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

/// Keeps "player1" and "player2" at fighting distance, and now and then lets one press while the other gives way.
/// `Existing()` is absent in a scene without one.
class BoxerDistance : public SceneSingleton<BoxerDistance> {
public:
    static constexpr const char* holderName = R::SceneObject::_Game;

    /// In metres, and metres a second.
    static constexpr float LARGE_DISTANCE = 1.3f;
    static constexpr float MIDDLE_DISTANCE = 1.2f;
    static constexpr float SMALL_DISTANCE = 1.1f;
    static constexpr float MOVE_STEP = 0.3f;
    static constexpr float SHIRK_STEP = 1;
    static constexpr float RADIUS = 0.1f;

    enum class Situation { Player1, Player2, Draw }; ///< Who presses.

    Ref<SceneObject> player1, player2; ///< Found by those names unless the layout sets them.
    Situation situation = Situation::Draw;
    float radius = RADIUS; ///< How far from the centre the point may lie at which a boxer giving way aims.
    float dstDistance = MIDDLE_DISTANCE;
    float curDistance = 0;
    Vec3 center{0};
    bool isEnable = false;
    Ref<SceneObject> enviroment; ///< What `RandomRotate` turns.
    float oneTime = 1;           ///< A press lasts for at most this much of each window
    float timeSpacing = 3;       ///< of this many seconds.

    void Describe(Fields& fields) override;

    /// One frame's step towards `dstDistance`.
    void Move();
    /// One frame's step of the boxer who gives way.
    void Shirk();
    void ShirkOrOppress() { Shirk(); }
    /// One frame's step towards `dstDistance` by the pressing boxer alone.
    void Oppress();
    /// The unit direction of the next step aside or back, towards the centre.
    Vec3 GetShirkDirection(const SceneObject& shirker, const SceneObject& oppressor);
    /// By their distance from the centre; on a tie both are player 2.
    Ref<BoxerMovement> GetNearer() const;
    Ref<BoxerMovement> GetFurther() const;
    /// Both absent while nobody presses.
    Ref<BoxerMovement> GetOppressor() const;
    Ref<BoxerMovement> GetShirker() const;
    bool IsDistanceOk() const;
    /// Slowly turns `enviroment` by up to 10 degrees.
    Routine RandomRotate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnGameEvent(const GameEvent& event);
    void OnBoxerEvent(const BoxerEvent& event);
    /// Whether a step to that place would take a boxer inside the other one's guard.
    bool Crowds(Vec3 place, const SceneObject& other) const;
    Vec3 ChooseTarget(const SceneObject& shirker, const SceneObject& oppressor) const;
    float FromCenter(const Ref<SceneObject>& boxer) const { return glm::distance(boxer->Position(), center); }

    Ref<BoxerMovement> player1Movement, player2Movement;
    double lastTime = 0;    ///< When the current window opened.
    Vec3 targetPosition{0}; ///< Where the boxer who gives way is heading.
};

} // namespace Zembra::Korvan
