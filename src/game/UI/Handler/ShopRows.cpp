// The ways into and out of the shop, its tabs, and the rewarded videos.

#include "framework/Devs/Dev.h"
#include "game/Commands/ShopCommands.h"
#include "game/Data/PrefKeys.h"
#include "game/Platform/Platform.h"
#include "game/SceneScripts/MenuHints.h"
#include "game/SceneScripts/ShopScripts.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/UI/Handler/UIHandlerTitle.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "host/time/Time.h"
#include "host/ui/HitArea.h"

namespace Zembra::Korvan {
namespace {

/// The values of the preference "IsWP".
enum HiddenPanel { noPanel, customizationPanel, gymPanel };

bool Exists(std::string_view name) {
    return !!SceneObject::Find(name);
}

/// Answers whether it was there.
bool HideIfShown(std::string_view name) {
    const Ref<SceneObject> object = SceneObject::Find(name);
    if (object) object->SetActive(false);
    return !!object;
}

void SetRegisteredActive(std::string_view name, bool active) {
    if (const Ref<SceneObject> object = SceneObjectPool::GetInstance().Find(name)) object->SetActive(active);
}

// The profile's scene

void HideProfilePanels() {
    if (HideIfShown("profilecustomizationpanel")) Prefs::SetInt(PrefKeys::IsWP, customizationPanel);
    if (HideIfShown(R::SceneObject::gympanel)) Prefs::SetInt(PrefKeys::IsWP, gymPanel);
    SetNamingAlpha(0);
}

void RestoreProfilePanels() {
    SetNamingAlpha(1);
    if (const Ref<SceneObject> naming = SceneObject::Find(R::SceneObject::chooseyourfighterpanel)) {
        KorvanUIHandler::Needed(naming->FindChild("mainblack"), "mainblack").SetActive(true);
    }
    const int hidden = Prefs::GetInt(PrefKeys::IsWP);
    if (hidden == noPanel) return;
    Prefs::SetInt(PrefKeys::IsWP, noPanel);
    const Ref<SceneObject> panel =
        KorvanUIHandler::UnderRoot(hidden == gymPanel ? R::SceneObject::gympanel : "profilecustomizationpanel");
    // The mark is a preference, so it may have been left by another scene, or by a run that ended in the shop.
    if (!panel) return;
    panel->SetActive(true);
    // What these offer may have been bought meanwhile.
    for (const char* popup : {"gympanel04", "gympanel05", "back06"}) HideIfShown(popup);
}

// The selection's scene

/// The standings are up beside the player's boxer.
void ShowBoxersBesideStandings(bool show) {
    if (!Exists("utilspanel") || !Exists(R::SceneObject::rankspanel) || !Exists(R::SceneObject::selectboxerpanel)) {
        return;
    }
    for (const char* model : {R::SceneObject::player1, R::SceneObject::player2}) SetRegisteredActive(model, show);
}

void HideSelectionPanels() {
    if (HideIfShown("finalstatspanel")) KorvanUIHandler::finalstatspanelFlag = true;
    ShowBoxersBesideStandings(false);
    if (!Exists("utilspanel") && Exists(R::SceneObject::selectboxerpanel) && HideIfShown(R::SceneObject::rankspanel)) {
        KorvanUIHandler::ranandseleFlag = true;
    }
}

void RestoreSelectionPanels() {
    ShowBoxersBesideStandings(true);
    if (std::exchange(KorvanUIHandler::finalstatspanelFlag, false)) SetRegisteredActive("finalstatspanel", true);
    // The script rankpanelAndselect hides the selection's controls behind the standings again.
    if (std::exchange(KorvanUIHandler::ranandseleFlag, false)) SetRegisteredActive(R::SceneObject::rankspanel, true);
}

void OpenShop() {
    TapTutorial::taptutorial = 1;
    KorvanUIHandler::Usurp(KorvanUIEpic::CharacterName::Shop);
    Commander::GetInstance().Execute<ShopSpecials>();
    HideProfilePanels();
    HideSelectionPanels();
    if (HideIfShown(R::SceneObject::careermappanel)) Platform::HideAdsBanner();
}

/// From the shop or a currency screen; the player may have gone from one to the other.
void LeaveShop(UIEvent& backButton) {
    if (Exists("Bangkok")) {
        backButton.GetComponent<HitArea>()->SetEnabled(false);
        startbtncollider::GetOrCreate(&KorvanUIHandler::Needed("_UI_Shop"))->startbc();
    }
    TapTutorial::taptutorial = 0;
    KorvanUIHandler::Suppress();
    HideIfShown("moreenergy");
    RestoreProfilePanels();
    RestoreSelectionPanels();
    if (Exists(R::SceneObject::careermappanel)) Platform::ShowAdsBanner_left();
}

/// Answers whether a video was ready. Its end pays the reward.
bool ShowVideo(Platform::VideoReward reward) {
    if (!Platform::IsVideoAdsReady()) return false;
    Platform::VideoAdsType = reward;
    Platform::ShowVideoAds();
    return true;
}

void ShowVideoForEnergy() {
    Dev::Log::D("调用广告  ", Time::Now());
    if (ShowVideo(Platform::VideoReward::Energy)) UIHandlerTitle::CloseEnergyPopups();
}

/// The shop lies in `Global`, which these scenes place.
const WidgetRows rows{
    {R::Scene::KorvanMainMenu, R::Scene::KorvanSelectBoxer, R::Scene::KorvanBoxer},
    {
        {{"btn12"}, OpenShop},
        {{"btn_special"}, Runs<ShopSpecials>()},
        {{"btn_rings"}, Runs<ShopRings>()},
        {{"btn11ss", "btn11bucks"}, LeaveShop},
        {{"adsbacken"}, ShowVideoForEnergy},
        {{"adsback"}, [] { ShowVideo(Platform::VideoReward::Bucks); }},
        {{"adsbackcoin"}, [] { ShowVideo(Platform::VideoReward::Coins); }},
    },
};

} // namespace
} // namespace Zembra::Korvan
