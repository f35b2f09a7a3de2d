#pragma once

#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "journeys/Journey.h"

namespace Zembra::Korvan {

/// A journey of a player who is past his first bout and every tutorial.
class ShopJourney : public Journey {
protected:
    static KorvanSqlite& Db() { return KorvanSqlite::GetInstance(); }

    /// What the specials at these places of the shop cost together.
    static int PriceOf(std::initializer_list<std::size_t> specials) {
        int sum = 0;
        for (const std::size_t place : specials) sum += Db().GetShopSpectials().at(place)->NumCurrency;
        return sum;
    }

    /// Starts in `scene`, or as the game does; `prepare` comes last.
    static LaunchOptions Veteran(std::string scene, std::function<void()> prepare = {}) {
        return {.scene = std::move(scene), .dailyBonus = true, .prepare = [prepare] {
                    using namespace PrefKeys;
                    for (const Key done : {TapFight, TapHere, ProfileEnd, profilenextbtn, "T_GymEnd"})
                        Prefs::SetInt(done, 1);
                    if (prepare) prepare();
                }};
    }

    /// Clicks each in turn, and lets the screen come to rest.
    void Press(std::initializer_list<std::string> names) {
        for (const std::string& name : names) Seat::Press(name, 15);
    }

    /// Waits out the intro and closes the daily bonus, which opens by itself, unclaimed.
    void ReachMenu() { Press({"close_dailybonus"}); }

    /// "coins bucks" as the topmost title bar shows them.
    static std::string Balances() { return TextOf("coinsCount") + " " + TextOf("cashCount"); }
};

} // namespace Zembra::Korvan
