/*
 * Sells items, rings, boxers and championships through `Purchase::Pay`, and reports each outcome
 * through `Announce`. The overloads differ in what a payment brings along: a boxer refreshes both
 * selectors, and a championship unlocks a boxer and switches the advertising banner. These steps
 * come before the announcement, so listeners run after them.
 */
#include "framework/Devs/Dev.h"
#include "framework/Stores/StoreEvent.h"
#include "game/Data/Purchase.h"
#include "game/Platform/Platform.h"
#include "game/UI/Selector/UIPlayerSelector.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

/// Tells the listener, and then the event bus, how a purchase went.
bool Announce(bool isPaid, const std::string& currency, PropsListener* listener) {
    if (listener) Guard("purchase listener", [&] { isPaid ? listener->OnBuySuccess() : listener->OnBuyFail(); });
    if (isPaid) {
        StoreEvent::Post(StoreEventType::CurrencyUpdate);
    } else {
        StoreEvent::Post(StoreEventType::CurrencyNotEnough, currency);
    }
    return isPaid;
}

Ref<UIPlayerSelector> SelectorOn(std::string_view objectName) {
    const Ref<SceneObject> object = SceneObject::Find(objectName);
    // Null when the scene has no such object, so a boxer can also be bought where no selector is
    // shown.
    return object ? object->GetComponent<UIPlayerSelector>() : nullptr;
}

/// The second to fifth championships come with their first boxer.
std::optional<int> BoxerThatComesWith(const Career& career) {
    constexpr int lastCareer = 5;
    constexpr int firstBoxer = 2;
    constexpr int boxersInCareer = 10;
    if (career.No < 2 || career.No > lastCareer) return std::nullopt;
    // Championship 2 gives boxer 12, championship 3 gives 22 and championship 5 gives 42.
    return firstBoxer + (career.No - 1) * boxersInCareer;
}

} // namespace

// Each keeps a copy of the currency: a listener may drop the row.

bool KorvanSqlite::Buy(Props& prop, PropsListener* listener, const std::function<void()>& alsoStore) {
    const std::string currency = prop.Currency;
    return Announce(Purchase::Pay(*this, currency, prop, alsoStore), currency, listener);
}

bool KorvanSqlite::Buy(Scene& ring, PropsListener* listener) {
    const std::string currency = ring.Currency;
    return Announce(Purchase::Pay(*this, currency, ring), currency, listener);
}

bool KorvanSqlite::Buy(Boxer& boxer, PropsListener* listener) {
    const std::string currency = boxer.Currency;
    const int no = boxer.No;
    const bool isPaid = Purchase::Pay(*this, currency, boxer);
    // The player's side is refreshed first, then the opponent's side is given the number of the
    // bought boxer.
    if (isPaid) {
        if (const auto playerSide = SelectorOn(R::SceneObject::UIPlayer1)) playerSide->adaptp();
        if (const auto opponentSide = SelectorOn(R::SceneObject::UIPlayer2)) opponentSide->adaptopponent(no);
    }
    return Announce(isPaid, currency, listener);
}

bool KorvanSqlite::Buy(Career& career, PropsListener* listener) {
    const std::string currency = career.Currency;
    // The unlocking is handed to `Pay` as its extra write instead of being done after it.
    // Championship 1 brings no boxer, and a number without a row is passed over.
    const bool isPaid = Purchase::Pay(*this, currency, career, [&] {
        const std::optional<int> no = BoxerThatComesWith(career);
        if (const std::shared_ptr<Boxer> boxer = no ? GetBoxer(*no) : nullptr) {
            boxer->Locked = false;
            InsertOrUpdate(boxer);
        }
    });
    isPaid ? Platform::ShowAdsBanner_left() : Platform::HideAdsBanner();
    // The result is already in `isPaid`, so the returned one is not used.
    Announce(isPaid, currency, listener);
    if (!isPaid) Dev::Log::D("NotEnough");
    return isPaid;
}

} // namespace Zembra::Korvan
