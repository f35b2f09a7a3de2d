/*
 * Sets up both boxers once, when the scene starts. Each gets its info from the database and is
 * initialized, and then the two are made each other's opponent.
 */
#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

/// Pairs the player's boxer with a random one, for a ring that has no `GameManager` to do it.
class PlayingTutorial : public Component {
    void OnStart() override {
        KorvanSqlite& database = KorvanSqlite::GetInstance();
        const Ref<BoxerController> first = Enter(R::SceneObject::player1, database.GetPlayerInfo());
        const Ref<BoxerController> second = Enter(R::SceneObject::player2, database.RandomBoxer());
        // The link needs both boxers, so it comes last: `Init` runs before either opponent is set
        // here.
        first->opponent = second;
        second->opponent = first;
    }

    static Ref<BoxerController> Enter(const char* name, const std::shared_ptr<BoxerInfo>& info) {
        SceneObjectPool& goPool = SceneObjectPool::GetInstance();
        const Ref<BoxerController> boxer = goPool.FindComponent<BoxerController>(name);
        const Ref<InitializerBoxer> initializer = goPool.FindComponent<InitializerBoxer>(name);
        // Controller and initializer must be given the same info, and it is reset before `Init`
        // builds on it. The info may not be null.
        boxer->boxerInfo = initializer->boxerInfo = info;
        info->Reset();
        initializer->Init();
        return boxer;
    }
};

namespace {
const Registered<PlayingTutorial> registered;
}

} // namespace Zembra::Korvan
