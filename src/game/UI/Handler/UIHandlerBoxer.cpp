/*
 * Runs the boxer scene from its start to its exit. OnStart loads the player's record, gives it to
 * the model and to the gym adapter, and InitSelectType then picks what opens from two preferences
 * and the scene's parameter. Clicks are told apart by widget name, and a name that no branch here
 * knows goes on to HandleGymWidget. Trying an item on changes the record that the model holds, and
 * EndTryOn puts the player's own back. Two flags carry state from one click to the next:
 * boxerinfoFlag while something is on trial, canchange while the category carousel may turn.
 */
#include "game/UI/Handler/UIHandlerBoxer.h"

#include "framework/Devs/Dev.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Commands/NamingCommands.h"
#include "game/Commands/PopupCommands.h"
#include "game/Commands/ProfileCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Adapter/BeltAdapter.h"
#include "game/UI/Adapter/UIProfileItemListAdapter.h"
#include "game/UI/Adapter/UIProfileListAdapter.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerBoxer> registered;

constexpr const char* model = R::SceneObject::player1;
constexpr float firstCategoryDelay = 0.4f;
constexpr int categorySettleFrames = 4;

template <class Command, class... Options>
void Execute(Options&&... options) {
    Commander::GetInstance().Execute<Command>(std::forward<Options>(options)...);
}

} // namespace

void UIHandlerBoxer::OnStart() {
    const std::shared_ptr<BoxerInfo> info = KorvanSqlite::GetInstance().GetPlayerInfo();
    Execute<InitBoxerInfo>(model, info);
    // SetInfo needs the boxer in place, and HandleGymWidget later dereferences this pointer to
    // price a training.
    gymAdapter->boxerInfo = info;
    gymAdapter->SetInfo();
    InitSelectType();
}

void UIHandlerBoxer::InitSelectType() {
    const int named = Prefs::GetInt(PrefKeys::tutorialProfile), newNamed = Prefs::GetInt(PrefKeys::newtutorialProfile);
    Dev::Log::D("<color=#cccfff>################</color>");
    Dev::Log::D("tutorialProfile:", named, "newtutorialProfile:", newNamed);
    // Either preference is enough: 0 and 1 lead to a panel, 0 and 0 to InitPlayerInfo. A scene
    // type other than Profile and Gym opens neither panel.
    if (named == 1 || newNamed == 1) {
        const SceneType sceneType = KorvanSceneParam::Get<KorvanBoxerSceneParam>(R::Scene::KorvanBoxer)->sceneType;
        if (sceneType == SceneType::Profile) Profile();
        if (sceneType == SceneType::Gym) Gym();
    } else {
        Execute<InitPlayerInfo>();
    }
    Execute<TutorialGiftShow>(!KorvanPref::GetInstance().tutorialReward);
}

bool UIHandlerBoxer::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& name = uiEvent.Name();
    if (name == "profilenextbtn") {
        Prefs::SetInt(PrefKeys::profilenextbtn, 1);
        Back();
    } else if (name == R::SceneObject::btn11profile || name == "btn11gym") {
        Back();
    } else if (name == "beltframe02") {
        Dev::Log::D(name);
        Execute<Profilebelt>();
    } else if (name == "arrowleft" || name == "arrowright") {
        name == "arrowleft" ? Execute<PunchLast>() : Execute<PunchNext>();
    } else if (name == "sarrowleft" || name == "sarrowright") {
        name == "sarrowleft" ? Execute<SkillLast>() : Execute<SkillNext>();
    } else if (name == "arrows2" || name == "inv_arrows3") {
        // "inv_arrows3" passes true and turns to the next category, "arrows2" passes false and
        // turns to the last one.
        ChangeCategory(name == "inv_arrows3");
    } else if (name.find("Props") != std::string::npos) {
        // The row itself is handed over, since its name cannot tell which list it belongs to.
        TryOn(uiEvent.Owner());
    } else {
        return HandleGymWidget(name);
    }
    return true;
}

void UIHandlerBoxer::Profile() {
    Dev::Log::D("Profile");
    uiSwitcher->Show("profilecustomizationpanel");
    if (const Ref<SceneObject> mainMenu = SceneObject::Find(R::SceneObject::mainmenupanel)) mainMenu->SetActive(false);
    InitStoreItem();
}

void UIHandlerBoxer::InitStoreItem() {
    // The choice of a category is queued behind ProfileInit, as a routine that can wait in
    // between.
    Commander::GetInstance().ExecuteCommandQueue(
        {std::make_shared<ProfileInit>(), std::make_shared<ResumableCommand>(this, Props0())});
}

Routine UIHandlerBoxer::Props0() {
    co_await Wait(firstCategoryDelay);
    // The first one, unless a quick player has turned the carousel already.
    Execute<ProfileChoose>(GetComponent<UIProfileListAdapter>()->CurrentIndex());
}

void UIHandlerBoxer::Back() {
    KorvanScenes::LoadMainMenu(*this);
}

void UIHandlerBoxer::ChangeCategory(bool next) {
    // The first click takes the flag; a second one during the settling finds false and is dropped.
    // DoSomeThingInDelay must run to its end, or the arrows stay dead.
    if (!std::exchange(canchange, false)) return;
    next ? Execute<ProfileNext>() : Execute<ProfileLast>();
    StartRoutine(DoSomeThingInDelay());
}

Routine UIHandlerBoxer::DoSomeThingInDelay() {
    for (int frame = 0; frame < categorySettleFrames; ++frame) co_await NextFrame();
    canchange = true;
}

void UIHandlerBoxer::TryOn(const SceneObject& row) {
    // The shop's rows have the same names.
    const std::shared_ptr<Props> item = GetComponent<UIProfileItemListAdapter>()->ItemOfRow(row);
    // Empty for a row that the item list does not own, and then nothing is tried on.
    if (!item) return;
    boxerinfoFlag = true;
    SceneObjectPool& goPool = SceneObjectPool::GetInstance();
    const Ref<InitializerBoxer> boxer = goPool.FindComponent<InitializerBoxer>(model);
    boxer->boxerInfo->SetProp(item);
    // Init comes after SetProp, so that it works on a record that already has the item.
    boxer->Init();
    if (BeltAdapter::IsBelt(*item)) goPool.FindComponent<BeltAdapter>("Belt")->tryiton(item->Icon);
}

void UIHandlerBoxer::EndTryOn() {
    // The exchange clears the flag, so a second call, or one with nothing on trial, does nothing.
    if (std::exchange(boxerinfoFlag, false)) Execute<InitBoxerInfo>(model, KorvanSqlite::GetInstance().GetPlayerInfo());
}

} // namespace Zembra::Korvan
