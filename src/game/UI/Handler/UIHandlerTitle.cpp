#include "game/UI/Handler/UIHandlerTitle.h"

#include "framework/Events/EventManager.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "framework/Times/DatePrefs.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/PrefKeys.h"
#include "game/Data/Purchase.h"
#include "game/Platform/Platform.h"
#include "game/SceneScripts/MenuHints.h"
#include "game/SceneScripts/ShopScripts.h"
#include "game/Utils/R.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerTitle> registered;

using Currency = UIHandlerCurrency::Currency;

constexpr int refillBucks = 5;
/// It lies over every screen of its scene.
constexpr const char* energyPopup = "moreenergy";

/// A copy of the pop-up that a scene may register for one of its screens. Those of the screens that start bouts also
/// answer a start without energy.
struct EnergyCopy {
    const char* popup;
    std::vector<const char*> screen; ///< The objects by which that screen is known.

    bool Applies() const {
        return SceneObjectPool::GetInstance().Find(popup) &&
               std::ranges::all_of(screen, [](const char* name) { return !!SceneObject::Find(name); });
    }
};

const EnergyCopy energyCopies[] = {
    {"moreenergyboxer", {R::SceneObject::selectboxerpanel}},
    {"moreenergyfin", {"finalstatspanel"}},
    {"gymmoreenergy", {R::SceneObject::gympanel}},
    {"careermapmoreenergy", {R::SceneObject::careermappanel}},
    {"optionsmoreenergy", {R::SceneObject::optionspanel}},
    {"moreenergy1", {"titlepanelss", "Gym"}},
    {"moreenergy2", {"titlepanelbucks", "Gym"}},
    {"moreenergy3", {"titlepanelbucks", R::SceneObject::selectboxerpanel}},
    {"moreenergy4", {"titlepanelss"}},
};

void Hide(std::string_view name) {
    if (const Ref<SceneObject> object = SceneObjectPool::GetInstance().Find(name)) object->SetActiveRecursively(false);
}

void OpenCurrencyScreen(Currency currency) {
    TapTutorial::taptutorial = 1;
    UIHandlerTitle::BuyCurrency(currency);
    if (SceneObject::Find(R::SceneObject::careermappanel)) Platform::HideAdsBanner();
    SetNamingAlpha(0);
}

void OfferEnergy() {
    TapTutorial::taptutorial = 1;
    // The first copy that applies stands in for the common one: two would dim the screen twice.
    const auto* copy = std::ranges::find_if(energyCopies, &EnergyCopy::Applies);
    UIHandlerTitle::OpenEnergyPopup(copy == std::end(energyCopies) ? energyPopup : copy->popup);
}

/// Without the bucks, or with nothing to fill, the pop-up just stays.
void RefillEnergy() {
    Platform::HideAdsBanner();
    TapTutorial::taptutorial = 0;
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    KorvanPref& pref = KorvanPref::GetInstance();
    if (db.GetBucks() < refillBucks || pref.energyCurrent == pref.energyMax) return;
    Purchase::Settle(db, [&] {
        db.DecreaseBucks(refillBucks);
        pref.energyCurrent = pref.energyMax;
        DatePrefs::Set(PrefKeys::energytime, DateTime::Now());
    });
    UIHandlerTitle::CloseEnergyPopups();
}

} // namespace

bool UIHandlerTitle::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& name = uiEvent.Name();
    if (name == "btn21" || name == "btn22") {
        OpenCurrencyScreen(name == "btn22" ? Currency::Coins : Currency::Bucks);
    } else if (name == "btnenerger") {
        OfferEnergy();
    } else if (name == "closeenergy") {
        CloseEnergyPopups();
    } else if (name == "btnenergy") {
        RefillEnergy();
    } else {
        return false;
    }
    return true;
}

void UIHandlerTitle::BuyCurrency(Currency currency) {
    EventManager::GetInstance().Post<UIHandlerCurrency::CurrencyEvent>({{}, currency});
}

void UIHandlerTitle::OpenEnergyPopup(std::string_view name) {
    Platform::ShowAdsBanner();
    openmoreen = true;
    SceneObjectPool::GetInstance().Find(name)->SetActiveRecursively(true);
}

void UIHandlerTitle::CloseEnergyPopups() {
    Platform::HideAdsBanner();
    TapTutorial::taptutorial = 0;
    openmoreen = false;
    Hide(energyPopup);
    for (const EnergyCopy& copy : energyCopies) Hide(copy.popup);
}

} // namespace Zembra::Korvan
