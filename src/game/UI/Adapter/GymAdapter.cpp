/*
 * Writes the boxer's five attributes, with the price of raising each, into the gym panel's
 * widgets. SetInfo sends each attribute through Show, and runs again whenever the panel is
 * enabled; without `boxerInfo` it changes nothing. The exercise counts take another path: OnUpdate
 * copies them from the preferences, whether or not there is a boxer.
 */
#include "game/UI/Adapter/GymAdapter.h"

#include "framework/CS/Invariant.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"

namespace Zembra::Korvan {
namespace {

const Registered<GymAdapter> registered;

// The attribute value at which a bar is full; it scales the bar and the marker but does not limit
// the number shown.
constexpr float fullBar = 999;

} // namespace

void GymAdapter::Describe(Fields& fields) {
    fields("power", power.bar)("powerAnchor", power.marker)("powerLabel", power.value);
    fields("powerCostLabel", power.cost)("powercosticon", power.costIcon);
    fields("resistance", resistance.bar)("resistanceAnchor", resistance.marker)("resistanceLabel", resistance.value);
    fields("resistanceCostLabel", resistance.cost)("resistancecosticon", resistance.costIcon);
    fields("speed", speed.bar)("speedAnchor", speed.marker)("speedLabel", speed.value);
    fields("speedCostLabel", speed.cost)("speedcosticon", speed.costIcon);
    fields("stamina", stamina.bar)("staminaAnchor", stamina.marker)("staminaLabel", stamina.value);
    fields("staminaCostLabel", stamina.cost)("staminacosticon", stamina.costIcon);
    fields("health", health.bar)("healthAnchor", health.marker)("healthLabel", health.value);
    fields("healthCostLabel", health.cost)("healthcosticon", health.costIcon);
    fields("reflexbagLeft", reflexbagLeft)("squatLeft", squatLeft)("sandbagLeft", sandbagLeft);
}

void GymAdapter::SetInfo() {
    if (!boxerInfo) return;
    using enum BoxerInfo::AttributeType;
    Show(power, Power, boxerInfo->Power());
    Show(resistance, Resistance, boxerInfo->Resistance());
    Show(speed, Speed, boxerInfo->Speed());
    Show(stamina, Stamina, boxerInfo->Stamina());
    Show(health, Health, boxerInfo->Health());
}

// Bar and marker share one fraction, so they stay together. A value of 333 puts both at a third;
// 1200 is clamped to 1, while the label still reads 1200.
void GymAdapter::Show(const AttributeWidgets& widgets, BoxerInfo::AttributeType attribute, float value) const {
    // What he wears can take him past the end of the bar.
    const float share = Clamp01(value / fullBar);
    const int price = boxerInfo->GetUpdateCount(attribute);
    if (widgets.bar) widgets.bar->fillAmount = share;
    if (widgets.marker) widgets.marker->relativeOffset.x = share;
    if (widgets.value) widgets.value->text = Invariant::ToString(value);
    // A price of zero or less means that no further point is for sale. A price of 5 reads "5/+1".
    if (widgets.cost) widgets.cost->text = price <= 0 ? "Max" : std::to_string(price) + "/+1";
    if (widgets.costIcon) SetIcon(*widgets.costIcon, boxerInfo->GetUpdateCurrency(attribute));
}

// The caller's sprite keeps its former picture for an unknown currency, so a reused icon may still
// show the last one set.
void GymAdapter::SetIcon(Sprite& sprite, const std::string& currency) {
    if (currency == KorvanSqlite::CURRENCY_COINS) sprite.SetSpriteName("coin_01");
    if (currency == KorvanSqlite::CURRENCY_BUCKS) sprite.SetSpriteName("money_01");
}

// The shop hides the panel, and sells a card that changes the prices.
void GymAdapter::OnEnable() {
    SetInfo();
}

void GymAdapter::OnUpdate() {
    // The counts are read at each update, so a change to the preferences shows without a call to
    // SetInfo.
    const KorvanPref& pref = KorvanPref::GetInstance();
    if (reflexbagLeft) reflexbagLeft->text = std::to_string(pref.gymReflexbagCount.Get());
    if (squatLeft) squatLeft->text = std::to_string(pref.gymSquatCount.Get());
    if (sandbagLeft) sandbagLeft->text = std::to_string(pref.gymSandbagCount.Get());
}

} // namespace Zembra::Korvan
