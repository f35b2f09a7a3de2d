/*
 * Fills three ability slots from the database, once at start and again on each SkillPunchEvent,
 * with the same full redraw. The event carries no data, so a change has to be readable through
 * KorvanSqlite before the event is posted.
 */
#include "game/UI/Adapter/SkillPunchAdapter.h"

#include "framework/Events/EventManager.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Widgets/UIRes.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {
const Registered<SkillPunchAdapter> registered;
}

bool AbilitySlot::IsSecondLocked() {
    // A preference that was never written counts as locked, because the default is 1.
    return Prefs::GetInt(PrefKeys::skilllocked, 1) != 0;
}

void SkillPunchAdapter::Describe(Fields& fields) {
    fields("punchIcon", punchIcon)("skill1Icon", skill1Icon)("skill2Icon", skill2Icon)("gopool", gopool);
}

void SkillPunchAdapter::OnStart() {
    EventManager::GetInstance().Register<SkillPunchEvent>({this, &SkillPunchAdapter::OnSkillPunchEvent});
    UpdateSkillPunch();
}

void SkillPunchAdapter::UpdateSkillPunch() {
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    const std::shared_ptr<Player> player = db.GetPlayer();
    const std::shared_ptr<Skill> skill1 = db.GetSkill1(*player), skill2 = db.GetSkill2(*player);
    UIRes::Show(*punchIcon, db.GetRagePunch(*player)->Icon);
    if (skill1) UIRes::Show(*skill1Icon, skill1->Icon);
    if (skill2) UIRes::Show(*skill2Icon, skill2->Icon);

    gopool->Find(AbilitySlot::skill1)->SetActive(skill1 != nullptr);
    gopool->Find(AbilitySlot::empty1)->SetActive(!skill1);
    gopool->Find(AbilitySlot::skill2)->SetActive(skill2 != nullptr);
    // A stored skill hides both placeholders, even if the preference still says locked. Without
    // one, the preference picks either the empty or the locked picture.
    gopool->Find(AbilitySlot::empty2)->SetActive(!skill2 && !AbilitySlot::IsSecondLocked());
    gopool->Find(AbilitySlot::locked2)->SetActive(!skill2 && AbilitySlot::IsSecondLocked());
}

} // namespace Zembra::Korvan
