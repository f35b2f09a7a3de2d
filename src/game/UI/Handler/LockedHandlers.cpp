/*
 * Offers a locked boxer, championship or ring for its price and buys it when the player agrees. An
 * event brings the item in; OnLocked() keeps it, fills in its name and hands its price columns to
 * Open(). A later click reaches OnHandleAction(), which goes through OK() to the subclass's Buy(),
 * and that passes the handler itself to KorvanSqlite as the listener. OnBuySuccess() then runs the
 * matching unlock command.
 */
#include "game/UI/Handler/LockedHandlers.h"

#include "framework/Events/EventManager.h"
#include "game/Commands/SelectionCommands.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/SoundManager.h"
#include "game/Platform/Platform.h"

namespace Zembra::Korvan {
namespace {
const Registered<UIHandlerLockedBoxer, UIHandlerLockedCareer, UIHandlerLockedScene> registered;
}

void LockedHandler::Open(const Excel::Json::PriceColumns& cost) {
    uiSwitcher->ShowPopup(popup);
    price->text = std::to_string(cost.NumCurrency);
    const bool inCoins = cost.Currency == KorvanSqlite::CURRENCY_COINS;
    // A price of 500 in coins shows "500" with the coins sprite enabled and the bucks sprite
    // disabled. A currency that is neither of the two leaves both sprites as they were.
    if (inCoins || cost.Currency == KorvanSqlite::CURRENCY_BUCKS) {
        coins->SetEnabled(inCoins);
        bucks->SetEnabled(!inCoins);
    }
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_locked);
}

void LockedHandler::Close() {
    uiSwitcher->HidePopup(popup);
    // ChooseRing() puts up a banner along with its offer, so closing takes that away too. A caller
    // that wants a banner afterwards has to show it after this call.
    Platform::HideAdsBanner();
}

void LockedHandler::OK() {
    Buy();
    Close();
}

// A boxer

void UIHandlerLockedBoxer::Describe(Fields& fields) {
    LockedHandler::Describe(fields);
    fields("boxerName", boxerName);
}

void UIHandlerLockedBoxer::OnStart() {
    uiSwitcher->HidePopup(popup);
    EventManager::GetInstance().Register<LockedBoxerEvent>({this, &UIHandlerLockedBoxer::OnLocked});
}

void UIHandlerLockedBoxer::OnLocked(const LockedBoxerEvent& event) {
    // The copy shares ownership of the boxer until the next offer replaces it; closing the pop-up
    // does not clear it. The event must carry a boxerInfo with its boxer set, since both are
    // dereferenced here.
    lockedBoxerEvent = event;
    boxerName->text = event.boxerInfo->Name();
    Open(*event.boxerInfo->boxer);
}

bool UIHandlerLockedBoxer::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    if (uiEvent.Name() == "close_lockedboxer") {
        Close();
    } else if (uiEvent.Name() == "btn_lockedboxer") {
        OK();
    } else {
        return false;
    }
    return true;
}

void UIHandlerLockedBoxer::Buy() {
    if (lockedBoxerEvent.boxerInfo) KorvanSqlite::GetInstance().Buy(*lockedBoxerEvent.boxerInfo->boxer, this);
}

void UIHandlerLockedBoxer::OnBuySuccess() {
    Commander::GetInstance().Execute<UnlockPlayer>();
}

// A championship

void UIHandlerLockedCareer::Describe(Fields& fields) {
    LockedHandler::Describe(fields);
    fields("careerName", careerName);
}

void UIHandlerLockedCareer::OnStart() {
    EventManager::GetInstance().Register<LockedCareerEvent>({this, &UIHandlerLockedCareer::OnLocked});
}

void UIHandlerLockedCareer::OnLocked(const LockedCareerEvent& event) {
    career = event.career;
    careerName->text = career->Name;
    Open(*career);
}

bool UIHandlerLockedCareer::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    // The buy button acts here and then still gets the answer false; only the close button is
    // answered with true.
    if (uiEvent.Name() == "btn_lockedcareer") OK();
    if (uiEvent.Name() != "close_lockedcareer") return false;
    Close();
    // Has to follow Close(), which hides the banner.
    Platform::ShowAdsBanner_left();
    return true;
}

void UIHandlerLockedCareer::Buy() {
    if (career) KorvanSqlite::GetInstance().Buy(*career, this);
}

void UIHandlerLockedCareer::OnBuySuccess() {
    Commander::GetInstance().Execute<UnlockCareer>();
}

// A ring

void UIHandlerLockedScene::Describe(Fields& fields) {
    LockedHandler::Describe(fields);
    fields("sceneName", sceneName);
}

void UIHandlerLockedScene::OnStart() {
    uiSwitcher->HidePopup(popup);
    EventManager::GetInstance().Register<LockedSceneEvent>({this, &UIHandlerLockedScene::OnLocked});
}

void UIHandlerLockedScene::OnLocked(const LockedSceneEvent& event) {
    scene = event.scene;
    sceneName->text = scene->Name;
    Open(*scene);
}

bool UIHandlerLockedScene::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    if (uiEvent.Name() == "btn_lockedring") OK();
    if (uiEvent.Name() != "close_lockedring") return false;
    Close();
    return true;
}

void UIHandlerLockedScene::Buy() {
    // Null until the first offer arrives, and then there is nothing to buy.
    if (scene) KorvanSqlite::GetInstance().Buy(*scene, this);
}

void UIHandlerLockedScene::OnBuySuccess() {
    Commander::GetInstance().Execute<UnlockScene>();
}

} // namespace Zembra::Korvan
