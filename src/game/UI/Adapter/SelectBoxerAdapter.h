#pragma once

#include "game/Data/BoxerInfo.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Shows one side's boxer: who he is, and how his attributes compare with his opponent's. An attribute in which he is
/// the weaker goes into its "Low" label. Any of the widgets may be absent.
class SelectBoxerAdapter : public Component {
public:
    Ref<Label> powerLabel, resistanceLabel, speedLabel, staminaLabel, healthLabel;
    Ref<Label> powerLabelLow, resistanceLabelLow, speedLabelLow, staminaLabelLow, healthLabelLow;
    Ref<Label> nameLabel, koLabel;
    Ref<Sprite> nation, Locked;

    const std::shared_ptr<BoxerInfo>& info() const { return boxerInfo; }
    const std::shared_ptr<BoxerInfo>& opponent() const { return opponentInfo; }
    void SetInfo(std::shared_ptr<BoxerInfo> info);
    void SetOpponent(std::shared_ptr<BoxerInfo> opponent);

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void Compare(float (BoxerInfo::*attribute)() const, const Ref<Label>& high, const Ref<Label>& low) const;

    std::shared_ptr<BoxerInfo> boxerInfo, opponentInfo;
    bool changed = true;
};

} // namespace Zembra::Korvan
