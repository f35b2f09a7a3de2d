#pragma once

#include "game/Achievements/KorvanDailyBonus.h"
#include "game/Data/RowLists.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Draws the seven days of the daily bonus, and the badge that counts those that wait. Its object is a bare holder,
/// active only while the last day is available.
class UIDailyBonusAdapter : public Component {
public:
    Color available = Colors::white; ///< The tint of a day's picture once the day is reached,
    Color unavailable{0.21568628f, 0.21568628f, 0.21568628f, 1}; ///< and before.
    std::vector<Ref<SceneObject>> itemViews;
    Ref<Label> guide;
    Ref<Sprite> countBg;
    Ref<Label> countLabel;
    Ref<Panel> panel; ///< Enabled after each drawing.

    Rows<DailyBonus> dailyBonus;

    /// Draws these days, once a worker has read the items. Days beyond the views are skipped.
    void Set(Rows<DailyBonus> list);
    /// Without a bonus the badge is hidden.
    void SetCount(KorvanDailyBonus* bonus);

    /// Makes the last day's view offer coins, to a player who has the gloves.
    static void ShowCoinsPrize(Sprite& picture, Label& amount, Sprite& coin, Label& guide, int coins);

    void Describe(Fields& fields) override;

private:
    using DailyState = KorvanDailyBonus::DailyState;

    void Draw(const Rows<Props>& props);
    void DrawDay(std::size_t index, DailyState state, const Rows<Props>& props);
};

} // namespace Zembra::Korvan
