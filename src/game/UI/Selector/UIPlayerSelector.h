#pragma once

#include "framework/UI/AbsListSelector.h"
#include "game/Data/BoxerInfo.h"

namespace Zembra::Korvan {

/// One side's list of boxers on the selection screen: "UIPlayer1" carries the player's, "UIPlayer2" the opponent's.
class UIPlayerSelector : public AbsListSelector<BoxerInfo> {
public:
    int playerIndex = 0;

    void Describe(Fields& fields) override { fields("playerIndex", playerIndex); }

    /// Lists the opponents, from the last unlocked one,
    void quick();
    /// or from the one before him.
    void adaptpopp();
    /// Reads the list of all boxers afresh.
    void adaptp();
    /// Shows the listed boxers of that `No` as unlocked, without storing it.
    void adaptopponent(int no);

private:
    void OnCreate() override { adaptp(); }
};

} // namespace Zembra::Korvan
