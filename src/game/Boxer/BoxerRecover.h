#pragma once

#include "framework/CS/SceneSingleton.h"
#include "game/Game/GameEvent.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

/// Places both boxers for the count, and raises the fallen one as the get-up bar fills.
/// `Existing()` is absent in a scene without one.
class BoxerRecover : public SceneSingleton<BoxerRecover> {
public:
    static constexpr const char* holderName = R::SceneObject::_Game;

    Ref<SceneObject> recoverUI; ///< Hidden at creation; may be left out.
    bool started = false;       ///< The count is running, and the fallen boxer follows `progress`.
    float progress = 0;         ///< 0 to 1; the tap game writes it.
    /// The `progress` up to which he is on his elbows, on his knees, on his feet and upright.
    float recover_01 = 0.5f, recover_02 = 0.8f, recover_03 = 0.9f, recover_04 = 0.9f;
    Vec3 recoverPosition{0, 1.05f, 0};
    Vec3 waiterPosition{1.5f, 1.05f, 1.5f};
    bool willrecover = false; ///< From a knock-down, when `GameManager` sets it, until the count's outcome.

    void Describe(Fields& fields) override;

    /// Fades to black, places the boxers and starts the count for that side a second later.
    void RecoverPrepare(int playerIndex);
    /// Places the boxers for the fight to go on.
    void RecoverOver();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGameEvent(const GameEvent& event);
    Routine StartCount(int playerIndex);
    void Finish() { started = willrecover = false; }
};

} // namespace Zembra::Korvan
