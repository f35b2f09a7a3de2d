/*
 * Handles the profile's ability slots: clicks open the rage punch or skill pop-up, close it, or
 * buy the second skill slot. Opening closes the other pop-up, fills the adapter and hands over to
 * `Reveal`, which makes the carousel visible after a short delay. Closing sets the carousel's
 * alpha back to 0, so that the next opening starts unseen.
 */
#include "game/UI/Handler/UIHandlerProfile.h"

#include "framework/Async/Handler.h"
#include "framework/Stores/StoreEvent.h"
#include "game/Commands/ProfileCommands.h"
#include "game/Data/PrefKeys.h"
#include "game/Data/Purchase.h"
#include "game/UI/Adapter/SkillPunchAdapter.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerProfile> registered;

constexpr const char* unlockOffer = "back06";
constexpr int secondSlotBucks = 30;
/// A carousel stays unseen for this long, while its items find their places.
constexpr float revealDelay = 0.05f;

void SetActive(const char* name, bool active) {
    SceneObjectPool::GetInstance().Find(name)->SetActive(active);
}

void SetAlpha(const char* panel, float alpha) {
    SceneObjectPool::GetInstance().FindComponent<Panel>(panel)->alpha = alpha;
}

} // namespace

void UIHandlerProfile::Describe(Fields& fields) {
    fields("skillAdapter", skillAdapter)("puncAdapter", puncAdapter);
    fields("skillGallery", skillGallery)("punchGallery", punchGallery);
    fields("skillIndicator", skillIndicator)("punchIndicator", punchIndicator);
}

bool UIHandlerProfile::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& name = uiEvent.Name();
    if (name == AbilitySlot::ragePunch) {
        RagePunch();
    } else if (name == AbilitySlot::skill1 || name == AbilitySlot::skill2) {
        Skill(name == AbilitySlot::skill1 ? 1 : 2);
    } else if (name == "close_punch") {
        HidePunch();
    } else if (name == "close_skill") {
        HideSkill();
    } else {
        // These leave the widget's own action to run as well.
        if (name == AbilitySlot::empty1) Skill(1);
        if (name == AbilitySlot::empty2) Skill(2);
        if (name == AbilitySlot::locked2) SetActive(unlockOffer, true);
        if (name == "closeunlock") SetActive(unlockOffer, false);
        if (name == "btn_unlock") UnlockSecondSlot();
        return false;
    }
    return true;
}

void UIHandlerProfile::RagePunch() {
    uiSwitcher->HidePopup(skillPopup);
    uiSwitcher->ShowPopup(punchPopup);
    puncAdapter->Init();
    Reveal(AbilityTurn::punchPanel, *punchGallery, *punchIndicator, RPi);
}

void UIHandlerProfile::Skill(int index) {
    // The index is set before `Init`, so that the adapter is initialised for the slot that was
    // clicked.
    skillAdapter->skillIndex = index;
    uiSwitcher->HidePopup(punchPopup);
    uiSwitcher->ShowPopup(skillPopup);
    skillAdapter->Init();
    Reveal(AbilityTurn::skillPanel, *skillGallery, *skillIndicator, SKi);
}

void UIHandlerProfile::Reveal(const char* panel, AbsUIGallery& gallery, UIIndicator& indicator, bool& firstTime) {
    // The lambda keeps only the pointer to the panel's name, a constant that outlives the delay.
    Handler::GetInstance().HandleDelay({this, [panel] { SetAlpha(panel, 1); }}, revealDelay);
    indicator.SetPage(&gallery);
    // `std::exchange` returns the old flag and clears it. On the first opening it gives true and
    // the gallery is left alone; from the second on it gives false and the gallery goes to page 0.
    if (!std::exchange(firstTime, false)) gallery.Goto(0);
}

void UIHandlerProfile::HidePunch() {
    SetAlpha(AbilityTurn::punchPanel, 0);
    uiSwitcher->HidePopup(punchPopup);
}

void UIHandlerProfile::HideSkill() {
    SetAlpha(AbilityTurn::skillPanel, 0);
    uiSwitcher->HidePopup(skillPopup);
}

void UIHandlerProfile::UnlockSecondSlot() {
    SetActive(unlockOffer, false);
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    // Exactly 30 bucks are enough. With 29 the event is posted and neither the balance nor the
    // slot changes.
    if (db.GetBucks() < secondSlotBucks) {
        return StoreEvent::Post(StoreEventType::CurrencyNotEnough, KorvanSqlite::CURRENCY_BUCKS);
    }
    // Payment and unlocking are handed over as one action, so that they belong to the same
    // settlement.
    Purchase::Settle(db, [&] {
        db.DecreaseBucks(secondSlotBucks);
        Prefs::SetInt(PrefKeys::skilllocked, 0);
    });
    // The slot's look changes only after `Settle` returns; an exception from it leaves the slot
    // shown as locked.
    SetActive(AbilitySlot::locked2, false);
    SetActive(AbilitySlot::empty2, true);
}

} // namespace Zembra::Korvan
