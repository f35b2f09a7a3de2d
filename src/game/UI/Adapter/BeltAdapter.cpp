/*
 * Shows the icon of the player's belt at the start and after each BeltEvent.
 */
#include "game/UI/Adapter/BeltAdapter.h"

#include "framework/Events/EventManager.h"
#include "game/Data/KorvanSqlite.h"
#include "game/UI/Widgets/UIRes.h"

namespace Zembra::Korvan {
namespace {
const Registered<BeltAdapter> registered;
}

void BeltAdapter::OnStart() {
    EventManager::GetInstance().Register<BeltEvent>({this, &BeltAdapter::OnBeltEvent});
    UpdateBelt();
}

void BeltAdapter::UpdateBelt() {
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    if (const std::shared_ptr<Props> belt = db.GetProps(db.GetPlayer()->Belt)) UIRes::Show(*beltIcon, belt->Icon);
}

// Changes only the sprite and stores nothing, so the next UpdateBelt reads the player's own belt
// again.
void BeltAdapter::tryiton(const std::string& iconPath) {
    UIRes::Show(*beltIcon, iconPath);
}

} // namespace Zembra::Korvan
