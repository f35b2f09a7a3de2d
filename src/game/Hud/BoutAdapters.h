#pragma once

#include "game/Data/BoxerInfo.h"
#include "game/Data/RoundStats.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Base of what shows the two boxers of the bout's scene parameter.
class BoutAdapter : public Component {
public:
    std::shared_ptr<BoxerInfo> player1Info, player2Info;

protected:
    /// An override calls this one first.
    void OnStart() override;
};

/// Keeps the names and gauges of the fight panel up to date. The bout starts with that panel hidden.
class PlayingPanelAdapter : public BoutAdapter {
public:
    struct BoxerInfoUI {
        Ref<Label> uiPlayerName;
        Ref<Sprite> uiPlayerHealth, uiPlayerStamina, uiPlayerAnger;

        void Show(const BoxerInfo& info) const;
        void Describe(Fields& fields);
    };

    BoxerInfoUI player1UI, player2UI;

    void Describe(Fields& fields) override { fields("player1UI", player1UI)("player2UI", player2UI); }

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Composes both portraits, once.
class BoxerIconAdapter : public BoutAdapter {
public:
    struct BoxerIconUI {
        Ref<Sprite> head, hair, beard, moustache;

        void Show(const Boxer& boxer) const;
        void Describe(Fields& fields) { fields("head", head)("hair", hair)("beard", beard)("moustache", moustache); }
    };

    BoxerIconUI player1UI, player2UI;

    void Describe(Fields& fields) override { fields("player1UI", player1UI)("player2UI", player2UI); }

private:
    void OnStart() override;
};

/// Shows the current round's punches.
class RoundStatsAdapter : public BoutAdapter {
public:
    /// A figure lower than the opponent's goes to its "Low" label. Those, `ko` and `nation` may be left out.
    struct RoundStatsViewHolder {
        Ref<Label> name, thrown, landed, percent, thrownLow, landedLow, percentLow, ko;
        Ref<Sprite> nation;

        void Describe(Fields& fields);
    };

    RoundStatsViewHolder player1Stats, player2Stats;

    /// Does nothing without `stats` or `playerInfo`.
    static void SetView(const RoundStatsViewHolder& viewHolder, const PlayerStats* stats,
                        const PlayerStats* opponentStats, const BoxerInfo* playerInfo);

    void Describe(Fields& fields) override { fields("player1Stats", player1Stats)("player2Stats", player2Stats); }

private:
    void OnUpdate() override;
};

} // namespace Zembra::Korvan
