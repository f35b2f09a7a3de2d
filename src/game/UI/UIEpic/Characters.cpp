/*
 * Picks the effect for each move between screens and runs it through `KorvanUIEpic::RunUICommand`.
 * Entering calls `Usurp` on the new screen and `Usurped` on the one it covers; going back calls
 * `Suppress` on the screen returned to and `Suppressed` on the one left. Pop-ups only grow and
 * shrink their dialog.
 */
#include "game/UI/UIEpic/Characters.h"

#include "game/Game/KorvanCommand.h"

namespace Zembra::Korvan {

// No screen at all counts as not a shop, since `Is` answers false for null.
bool KorvanUIDominator::NotShops(const AbsUIDominator* screen) {
    return !Is(screen, CharacterName::Shop) && !Is(screen, CharacterName::CurrencyCoins) &&
           !Is(screen, CharacterName::CurrencyBucks);
}

bool KorvanUIDominator::Fades(const AbsUIDominator* screen) {
    return !NotShops(screen) || Is(screen, CharacterName::CareerMap) || Is(screen, CharacterName::MainMenu);
}

void KorvanUIDominator::Usurp(AbsUIEpic&, AbsUIDominator*) {
    ShowBy(Fades(this) ? UIEffects::fadeIn : UIEffects::newPanelIn);
}

void KorvanUIDominator::Usurped(AbsUIEpic&, AbsUIDominator* usurper) {
    HideBy(Fades(usurper) ? UIEffects::fadeOut : UIEffects::oldPanelOut);
}

void KorvanUIDominator::Suppress(AbsUIEpic&, AbsUIDominator* suppressed) {
    if (!HasPanel()) return;
    // The panel waits at `sAnchorOffset` until `OnShowState` moves it to `targetAnchor`.
    KorvanUIEpic::OffsetActive(panelName, true, KorvanCommand::sAnchorOffset);
    // Back from Shop to Options gives `fadeIn`, and so does Options to MainMenu; back to Shop from
    // a screen outside the shop gives `oldPanelIn`.
    const bool fades = !NotShops(suppressed) || (Fades(this) && NotShops(this));
    ShowBy(fades ? UIEffects::fadeIn : UIEffects::oldPanelIn);
}

void KorvanUIDominator::Suppressed(AbsUIEpic&, AbsUIDominator*) {
    HideBy(Fades(this) ? UIEffects::fadeOut : UIEffects::newPanelOut);
}

void KorvanUIDominator::ShowBy(std::string_view effect) {
    if (!HasPanel()) return;
    KorvanUIEpic::RunUICommand(panelName, effect, {this, &KorvanUIDominator::OnShowState});
}

void KorvanUIDominator::HideBy(std::string_view effect) {
    if (!HasPanel()) return;
    KorvanUIEpic::RunUICommand(panelName, effect, {this, &KorvanUIDominator::OnHideState});
}

void KorvanUIDominator::OnShowState(UICommandState) {
    if (!HasPanel()) return;
    KorvanUIEpic::OffsetActive(panelName, true, targetAnchor);
}

void KorvanUIMinister::DialogIn() const {
    KorvanUIEpic::RunUICommand(panelName, UIEffects::dialogIn);
}

void KorvanUIMinister::DialogOut(Callback<> hide) const {
    const auto onState = [hide](UICommandState state) {
        // Other states must not hide the pop-up, or its shrinking would be cut off.
        if (state == UICommandState::OnFinished) hide();
    };
    KorvanUIEpic::RunUICommand(panelName, UIEffects::dialogOut, {this, onState});
}

} // namespace Zembra::Korvan
