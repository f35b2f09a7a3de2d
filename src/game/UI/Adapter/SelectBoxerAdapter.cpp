/*
 * Writes a boxer's attributes, name and other details into labels, placing each attribute by
 * comparison with the opponent. The setters only store a boxer and raise `changed`; the next
 * OnUpdate draws. They can therefore be called in either order, and several calls between two
 * updates cost one drawing.
 */
#include "game/UI/Adapter/SelectBoxerAdapter.h"

#include "framework/CS/Invariant.h"

namespace Zembra::Korvan {
namespace {
const Registered<SelectBoxerAdapter> registered;
}

void SelectBoxerAdapter::Describe(Fields& fields) {
    fields("powerLabel", powerLabel)("powerLabelLow", powerLabelLow);
    fields("resistanceLabel", resistanceLabel)("resistanceLabelLow", resistanceLabelLow);
    fields("speedLabel", speedLabel)("speedLabelLow", speedLabelLow);
    fields("staminaLabel", staminaLabel)("staminaLabelLow", staminaLabelLow);
    fields("healthLabel", healthLabel)("healthLabelLow", healthLabelLow);
    fields("nameLabel", nameLabel)("koLabel", koLabel)("nation", nation)("Locked", Locked);
}

void SelectBoxerAdapter::SetInfo(std::shared_ptr<BoxerInfo> info) {
    boxerInfo = std::move(info);
    changed = true;
}

void SelectBoxerAdapter::SetOpponent(std::shared_ptr<BoxerInfo> opponent) {
    opponentInfo = std::move(opponent);
    changed = true;
}

void SelectBoxerAdapter::OnUpdate() {
    // The flag is cleared even when there is no boxer yet. Nothing is lost, since SetInfo raises
    // it again when one arrives.
    if (!std::exchange(changed, false) || !boxerInfo) return;
    Compare(&BoxerInfo::OnlyPower, powerLabel, powerLabelLow);
    Compare(&BoxerInfo::OnlyResistance, resistanceLabel, resistanceLabelLow);
    Compare(&BoxerInfo::OnlySpeed, speedLabel, speedLabelLow);
    Compare(&BoxerInfo::OnlyStamina, staminaLabel, staminaLabelLow);
    Compare(&BoxerInfo::OnlyHealth, healthLabel, healthLabelLow);

    if (nameLabel) nameLabel->text = boxerInfo->Name();
    if (koLabel) koLabel->text = boxerInfo->Stat();
    if (nation) nation->SetSpriteName(boxerInfo->Nation());
    if (Locked) Locked->SetEnabled(boxerInfo->boxer->Locked);
}

void SelectBoxerAdapter::Compare(float (BoxerInfo::*attribute)() const, const Ref<Label>& high,
                                 const Ref<Label>& low) const {
    // Both labels are needed, because one is filled and the other emptied each time.
    if (!high || !low) return;
    const float own = std::invoke(attribute, boxerInfo);
    // Only a strictly lower value is weaker. Against 55, a value of 40 goes to `low` and clears
    // `high`; a tie at 55, or no opponent at all, uses `high`.
    const bool isWeaker = opponentInfo && own < std::invoke(attribute, opponentInfo);
    (isWeaker ? low : high)->text = Invariant::ToString(own);
    (isWeaker ? high : low)->text.clear();
}

} // namespace Zembra::Korvan
