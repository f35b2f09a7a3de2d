/*
 * Switches parts of the boxer scene on or off to match state kept elsewhere. The next button and
 * the belt caption are checked in each update, the skill slots only once, at start.
 */
#include "game/SceneScripts/ProfileScripts.h"

#include "game/Data/PrefKeys.h"
#include "game/UI/Adapter/SkillPunchAdapter.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {
const Registered<setprofilenextbtn, skillunlockicon, skillunlockpanel, belttxt> registered;
}

void setprofilenextbtn::Describe(Fields& fields) {
    fields("btn11profile", btn11profile)("txt01", txt01)("nextbtn", nextbtn)("nexttxt", nexttxt);
}

void setprofilenextbtn::OnUpdate() {
    const bool pressed = Prefs::GetInt(PrefKeys::profilenextbtn) == 1;
    btn11profile->SetActive(pressed);
    txt01->SetActive(pressed);
    nextbtn->SetActive(!pressed);
    nexttxt->SetActive(!pressed);
}

void skillunlockicon::Describe(Fields& fields) {
    fields("skill", skill)("skill1", skill1)("suo", suo)("ragepunch01", ragepunch01)("ragepunch02", ragepunch02);
}

void skillunlockicon::OnStart() {
    (AbilitySlot::IsSecondLocked() ? skill1 : suo)->SetActive(false);
    // These two lines only hide, so an active ragepunch02 takes skill1 away even where the
    // unlocked second slot had just left it alone.
    if (ragepunch02->IsActive()) skill1->SetActive(false);
    if (ragepunch01->IsActive()) skill->SetActive(false);
}

void belttxt::OnUpdate() {
    // Testing the caption first ends the work once it is gone.
    if (txt && beltframe02->GetAtlas()) txt->Destroy();
}

} // namespace Zembra::Korvan
