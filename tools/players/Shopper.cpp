/*
 * Plans purchases from the database and carries them out through the buttons on the screen. For
 * gear, a basket is filled in memory first, and the profile is opened just when something in it
 * has to change. Skills and points are checked against price and purse one by one, with the
 * balance read anew, so a press has to take effect before the next decision. Row numbers from the
 * database double as button numbers.
 */
#include "players/Shopper.h"

#include "game/Data/KorvanSqlite.h"
#include "game/Data/RowLists.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan::Shopper {
namespace {

constexpr int secondSlotBucks = 30;
/// Gear gives more than an attribute point that costs more coins than this.
constexpr int dearestPoint = 100;
/// He saves up rather than change his gear for less.
constexpr float leastGain = 4;
/// Power, stamina and health.
constexpr const char* pointButtons[] = {"addexp01", "addexp04", "addexp05"};

KorvanSqlite& Database() {
    return KorvanSqlite::GetInstance();
}

/// An item, and where the profile lists it.
struct Ware {
    std::string category;
    std::size_t row = 0;
    float worth = 0;
    int price = 0;
};

float WorthOf(const Props& item) {
    constexpr float resistanceWorth = 0.1f;
    return item.Power + item.Stamina + item.Health + resistanceWorth * item.Resistance;
}

/// What he means to wear, by category; it is new where it has a `category`.
std::map<std::string, Ware> ChooseGear() {
    const std::shared_ptr<BoxerInfo> player = Database().GetPlayerInfo();
    std::map<std::string, Ware> basket;
    std::vector<Ware> wares;
    for (const auto& category : Database().SelectAll<PropsType>()) {
        const Rows<Props> items = Database().GetProps(*category);
        for (std::size_t row = 0; row < items.size(); ++row) {
            const Props& item = *items[row];
            if (player->Equiped(item)) basket[category->Name].worth = WorthOf(item);
            if (item.Own || item.Currency == KorvanSqlite::CURRENCY_COINS)
                wares.push_back({category->Name, row, WorthOf(item), item.Own ? 0 : item.NumCurrency});
        }
    }

    // Each round makes the exchange with the highest gain per extra coin. Nothing is paid yet, so
    // replacing a chosen ware frees its price. With 100 coins and worn gear worth 10, a ware worth
    // 20 for 50 (10/50 = 0.2) beats one worth 26 for 100 (16/100 = 0.16); then the second costs 50
    // more for a gain of 6 and replaces the first. An exchange adds at least `leastGain` to its
    // category, so the loop ends.
    for (int coins = Database().GetCoins();;) {
        const auto extraCost = [&](const Ware& ware) { return ware.price - basket[ware.category].price; };
        const auto appeal = [&](const Ware& ware) {
            const float gain = ware.worth - basket[ware.category].worth;
            // Owned or cheaper wares have an extra cost of zero or less; the divisor of at least 1
            // avoids a division by zero and a negative appeal.
            return gain < leastGain || extraCost(ware) > coins ? 0 : gain / std::max(extraCost(ware), 1);
        };
        const Ware best = std::ranges::max(wares, {}, appeal);
        if (appeal(best) == 0) return basket;
        coins -= extraCost(best);
        basket[best.category] = best;
    }
}

/// Turns a carousel by its arrow until the condition holds.
void TurnUntil(Seat& seat, const char* arrow, const std::function<bool()>& holds) {
    constexpr int mostPages = 16;
    // After 16 presses it stops without an error, so the caller cannot take the condition for
    // granted.
    for (int page = 0; page < mostPages && !holds(); ++page) seat.Press(arrow);
}

void BuySkill(Seat& seat, const char* slot, const char* uid) {
    const std::shared_ptr<Skill> skill = FindRow(Database().GetSkills(), &Skill::UID, std::string(uid));
    if (!Seat::CanPress(slot) || Database().GetCoins() < skill->NumCurrency) return;
    // The buttons count from zero: `No` 10 is at Skill009.
    const std::string button = fmt::format("Skill{:03}/btn31", skill->No - 1);
    seat.Press(slot);
    TurnUntil(seat, "sarrowleft", [&] { return Seat::CanPress(button); });
    seat.Press(button);
    seat.Press("close_skill");
}

bool BuyPoint(Seat& seat, const std::string& button) {
    const int price = std::atoi(Seat::TextOf(button + "/label").c_str());
    // While the second slot can still be unlocked, its 30 bucks are held back: of 45 he may spend
    // 15.
    const int spareBucks = Database().GetBucks() - (Seat::CanPress("ragepunch++") ? secondSlotBucks : 0);
    const bool costsCoins = Seat::SpriteOf(button + "/currency") == "coin_01";
    // atoi gives 0 for a label without a number, which counts as not for sale.
    if (price == 0 || price > (costsCoins ? std::min(dearestPoint, Database().GetCoins()) : spareBucks)) return false;
    seat.Press(button);
    return true;
}

} // namespace

void BuyGear(Seat& seat) {
    std::map<std::string, Ware> basket = ChooseGear();
    // Looking up a category in ChooseGear creates its entry, so the basket also holds categories
    // where nothing changes.
    std::erase_if(basket, [](const auto& entry) { return entry.second.category.empty(); });
    if (basket.empty()) return;

    seat.Click("btn_mm_profile");
    seat.WaitForScene(R::Scene::KorvanBoxer);
    seat.game->Step(Seat::settlingSeconds);
    for (const auto& category : Database().SelectAll<PropsType>()) {
        const auto ware = basket.find(category->Name);
        if (ware == basket.end()) continue;
        TurnUntil(seat, "inv_arrows3", [&] { return Seat::TextOf("profiletypetitle") == category->Name; });
        const std::string button = fmt::format("Props{:03}/btn10", ware->second.row);
        seat.ScrollTo(button, {0.25f, 0.8f});
        seat.Press(button);
        if (Seat::SpriteOf(button) != "equipped_01") throw std::runtime_error("He paid for " + button + " in vain.");
    }
    seat.Click("btn11profile");
}

void BuyTraining(Seat& seat) {
    BuySkill(seat, "ragepunch+", wantedSkills[0]);
    if (Seat::CanPress("ragepunch++") && Database().GetBucks() >= secondSlotBucks) {
        seat.Press("ragepunch++");
        seat.Press("btn_unlock");
    }
    BuySkill(seat, "ragepunch+1", wantedSkills[1]);
    // count_if tries all three buttons in a round, whereas any_of would stop at the first sale and
    // let one attribute drain the purse. A round without a sale ends the loop.
    while (std::ranges::count_if(pointButtons, [&](const char* button) { return BuyPoint(seat, button); }) > 0) {
    }
}

void ClaimAchievements(Seat& seat) {
    const auto unclaimed = [] { return std::atoi(Seat::TextOf("achievetxt").c_str()); };
    if (unclaimed() == 0) return;
    seat.Press("btn_mm_achieve");
    for (int claims = unclaimed(); claims > 0; --claims) {
        seat.ScrollTo("btn_claim", {0.4f, 0.7f});
        seat.Press("btn_claim");
    }
    seat.Press("close_achievement");
}

} // namespace Zembra::Korvan::Shopper
