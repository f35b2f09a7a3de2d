/*
 * Draws the daily bonus rows and a badge with the number of days that can be claimed. Set keeps
 * the list and has a worker read the items; the result comes back to Draw, which takes fresh day
 * states and draws day by day. The items matter only for the last day, whose prize turns from
 * gloves to coins for a player who has them. SetCount works apart from this path and needs no
 * earlier Set.
 */
#include "game/UI/Adapter/UIDailyBonusAdapter.h"

#include "framework/CS/ZembraThreadHandler.h"
#include "framework/Devs/Dev.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Widgets/UIRes.h"
#include "game/Utils/Res.h"
#include "host/prefs/Prefs.h"
#include "host/ui/Anchor.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

const Registered<UIDailyBonusAdapter> registered;

constexpr std::size_t lastDay = 6;
constexpr Vec2 amountBesideCoin{0.594203f, 0.7391304f};

template <class C>
C& Part(const SceneObject& view, std::string_view path) {
    return *view.FindChild(path)->GetComponent<C>();
}

/// The gloves stay on show for the rest of the day on which they were paid.
bool PaysCoins(const DailyBonus& day, const Rows<Props>& props) {
    // Owning the gloves is not enough to switch to coins: while the stored dbday equals today's
    // date, the last day still shows the gloves.
    return KorvanSqlite::Own(day.Reward, props) &&
           Prefs::GetString(PrefKeys::dbday, "32") != DateTime::Today().ToString();
}

} // namespace

void UIDailyBonusAdapter::Describe(Fields& fields) {
    fields("available", available)("unavailable", unavailable)("itemViews", itemViews)("guide", guide);
    fields("countBg", countBg)("countLabel", countLabel)("panel", panel);
}

void UIDailyBonusAdapter::Set(Rows<DailyBonus> list) {
    Dev::Log::D("@@@@@@@@@@@@@@@@@@@@");
    // The list is stored before the worker starts, because Draw reads it from the member. If Set
    // is called again meanwhile, a late result of the first call draws the newer list.
    dailyBonus = std::move(list);
    const auto draw = [this](const std::optional<Rows<Props>>& props) {
        // Without a result nothing is drawn, and the panel is not enabled.
        if (props) Draw(*props);
    };
    ZembraThreadHandler::GetInstance().Run([&db = KorvanSqlite::GetInstance()] { return db.SelectAll<Props>(); },
                                           {this, draw});
}

void UIDailyBonusAdapter::Draw(const Rows<Props>& props) {
    // Read now, so that a slow job cannot bring back a day that has been paid meanwhile.
    const KorvanDailyBonus::DailyStates states = KorvanDailyBonus().GetDailyStates();
    // The shortest of the three lists sets the limit, so no index runs past the days, the views or
    // the states.
    for (std::size_t i = 0; i < std::min({dailyBonus.size(), itemViews.size(), states.size()}); ++i) {
        Guard("daily bonus row", [&] { DrawDay(i, states[i], props); });
    }
    panel->SetEnabled(true);
}

void UIDailyBonusAdapter::DrawDay(std::size_t index, DailyState state, const Rows<Props>& props) {
    const SceneObject& view = *itemViews[index];
    const DailyBonus& day = *dailyBonus[index];
    const std::string number = std::to_string(index + 1);
    const bool claimable = state == DailyState::Available;
    // This is one object for all the days, so each pass overwrites the one before and the last day
    // drawn decides. The loop in Draw must therefore keep its ascending order.
    Owner().SetActiveRecursively(claimable);

    Part<Label>(view, "txt02").text = "Day " + number;
    Part<Sprite>(view, "sign01").SetEnabled(state == DailyState::Rewarded);
    // Opening the pop-up activates all of it, so the button's widgets are switched as well as its object.
    const Ref<SceneObject> button = view.FindChild("day" + number);
    button->SetActiveRecursively(claimable);
    button->GetComponent<Sprite>()->SetEnabled(claimable);
    Part<Label>(*button, "day1txt").SetEnabled(claimable);

    Sprite& picture = Part<Sprite>(view, "coin21");
    Label& amount = Part<Label>(view, "txt01");
    Sprite& coin = Part<Sprite>(view, "coin01");
    picture.color = state == DailyState::Unavailable ? unavailable : available;
    // Indexes 0 to 5 are plain coin days: index 0 shows coin_02 and index 5 shows coin_07. Index 6
    // is the last day, with coins or gloves.
    if (index < lastDay) {
        UIRes::Show(picture, "UI/Public_12.coin_0" + std::to_string(index + 2));
        amount.text = std::to_string(day.nAlterReward);
    } else if (PaysCoins(day, props)) {
        ShowCoinsPrize(picture, amount, coin, *guide, day.nAlterReward);
    } else {
        UIRes::Show(picture, "UI/Public_12.glove_105");
        amount.text = "Pro Gloves";
        amount.GetComponent<Anchor>()->relativeOffset.x = 0.5f;
        coin.SetEnabled(false);
        guide->text = Utils::Res::Str::DailyBonus::Glove;
    }
}

void UIDailyBonusAdapter::ShowCoinsPrize(Sprite& picture, Label& amount, Sprite& coin, Label& guide, int coins) {
    // The same widgets may have shown the gloves before, so the coin is enabled again and the
    // amount moved back beside it, not just the text changed.
    UIRes::Show(picture, "UI/Public_12.coin_07");
    amount.text = std::to_string(coins);
    amount.GetComponent<Anchor>()->relativeOffset = amountBesideCoin;
    coin.SetEnabled(true);
    guide.text = Utils::Res::Str::DailyBonus::Coins;
}

void UIDailyBonusAdapter::SetCount(KorvanDailyBonus* bonus) {
    // A null bonus counts as 0 and so takes the same way to a hidden badge as a bonus with no day
    // available.
    const auto count = bonus ? std::ranges::count(bonus->GetDailyStates(true), DailyState::Available) : 0;
    countLabel->text = std::to_string(count);
    countLabel->SetEnabled(count > 0);
    countBg->SetEnabled(count > 0);
}

} // namespace Zembra::Korvan
