#pragma once

#include "game/Data/BoxerInfo.h"
#include "host/ui/Anchor.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Shows the player's attributes with the price of their next point, and how many of each exercise are left.
/// A widget that the layout leaves out is skipped.
class GymAdapter : public Component {
public:
    struct AttributeWidgets {
        Ref<Sprite> bar;
        Ref<Anchor> marker; ///< Moves along the bar.
        Ref<Label> value, cost;
        Ref<Sprite> costIcon;
    };

    std::shared_ptr<BoxerInfo> boxerInfo;
    AttributeWidgets power, resistance, speed, stamina, health;
    Ref<Label> reflexbagLeft, squatLeft, sandbagLeft;

    void Describe(Fields& fields) override;

    /// Shows `boxerInfo`, if there is one.
    void SetInfo();
    /// Leaves the sprite alone for what is neither "Coins" nor "Bucks".
    static void SetIcon(Sprite& sprite, const std::string& currency);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show(const AttributeWidgets& widgets, BoxerInfo::AttributeType attribute, float value) const;
};

} // namespace Zembra::Korvan
