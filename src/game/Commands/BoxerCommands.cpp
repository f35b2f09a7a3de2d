/*
 * Runs the screen on which two boxers are chosen, for quick play and for the career. `SelectBoxer`
 * picks the set-up by the scene type; that fills the lists, dresses the models and sets the locks
 * of the two corners, `red` and `blue`. `PlayerChange` then alters one corner at a time, and
 * `SelectBoxerNext` gathers both boxers into the playing scene's parameter and loads it. The
 * commands share the scene parameter from `SelectionParam`, so a career that one of them fills in
 * is there for the others.
 */
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Commands/SelectionCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/PrefKeys.h"
#include "game/Platform/Platform.h"
#include "game/UI/Adapter/SelectBoxerAdapter.h"
#include "game/UI/Adapter/UIRankListAdapter.h"
#include "game/UI/Handler/LockedHandlers.h"
#include "game/UI/Handler/UIHandlerTitle.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/UI/Selector/UIPlayerSelector.h"
#include "game/UI/UIEpic/KorvanUIEpic.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

using BoxerPtr = std::shared_ptr<BoxerInfo>;

constexpr const char* selectionPanel = R::SceneObject::selectboxerpanel;
constexpr const char* careerView = R::SceneObject::championshippanel01;
constexpr int arrowCount = 8;

/// One half of the screen, by the names of its objects.
struct Corner {
    // This object carries both the selector and the adapter of the corner.
    const char* lists;
    // The opposite corner's `lists`, whose adapter is shown this corner's boxer as its opponent.
    const char* otherLists;
    const char* model;
    const char* camera;
    const char* lock;

    UIPlayerSelector& Selector() const { return Get<UIPlayerSelector>(lists); }
    InitializerBoxer& Model() const { return Get<InitializerBoxer>(model); }

    // Setting `boxerInfo` does more than dress the model: in a career, `SelectBoxerNext` takes the
    // fighters from there.
    void Dress(const BoxerPtr& boxer) const {
        Model().boxerInfo = boxer;
        Model().Init();
    }

    // A change in one corner touches both halves of the screen, since each shows its own boxer
    // against the other's.
    void Compare(const BoxerPtr& boxer) const {
        Get<SelectBoxerAdapter>(lists).SetInfo(boxer);
        Get<SelectBoxerAdapter>(otherLists).SetOpponent(boxer);
    }

    /// Answers whether its boxer is locked.
    bool OfferIfLocked() const {
        const BoxerPtr boxer = Selector().Current();
        // No boxer counts as not locked, so a caller that needs one must check for it separately,
        // as `SelectBoxerNext` does.
        if (!boxer || !boxer->boxer->Locked) return false;
        EventManager::GetInstance().Post<UIHandlerLockedBoxer::LockedBoxerEvent>({{}, boxer});
        Platform::ShowAdsBanner();
        return true;
    }

    // The result is dereferenced at once, so the named object must exist and carry the component.
    template <class T>
    static T& Get(const char* name) {
        return *SceneObjectPool::GetInstance().FindComponent<T>(name);
    }
};

constexpr Corner red{R::SceneObject::UIPlayer1, R::SceneObject::UIPlayer2, R::SceneObject::player1, "Player1Camera",
                     R::SceneObject::lock01};
// Mirrors `red`: the two list names change places, so that each corner reaches the other's
// adapter.
constexpr Corner blue{R::SceneObject::UIPlayer2, R::SceneObject::UIPlayer1, R::SceneObject::player2, "Player2Camera",
                      R::SceneObject::lock02};

bool IsCareer(SceneType type) {
    return type == SceneType::Career || type == SceneType::CareerLoop;
}

void SetPopup(UISwitcher& switcher, std::string_view name, bool show) {
    show ? switcher.ShowPopup(name) : switcher.HidePopup(name);
}

} // namespace

KorvanSelectBoxerParam& SelectionParam() {
    return *KorvanSceneParam::Get<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer);
}

// Answers whether the pop-up was opened. One unit is enough, being what `SelectBoxerNext` takes
// for a bout.
bool OfferEnergyIfSpent(std::string_view popupName) {
    if (KorvanPref::GetInstance().energyCurrent >= 1) return false;
    UIHandlerTitle::OpenEnergyPopup(popupName);
    return true;
}

// Both pop-ups are closed whatever the scene type; a type that is neither quick play nor career
// gets no further set-up.
void SelectBoxer::Run() {
    uiSwitcher->HidePopup(R::SceneObject::lockedboxerpanel);
    uiSwitcher->HidePopup(R::SceneObject::ringlockedpanel);
    if (SelectionParam().sceneType == SceneType::QuickPlay) Commander::GetInstance().Execute<SelectBoxerQuickPlay>();
    if (IsCareer(SelectionParam().sceneType)) Commander::GetInstance().Execute<SelectBoxerCareer>();
}

void SelectBoxerQuickPlay::Run() {
    goPool->Find(selectionPanel)->SetActiveRecursively(true);
    uiSwitcher->HidePopup(careerView);
    blue.Selector().quick();
    for (const Corner& corner : {red, blue}) {
        const BoxerPtr boxer = corner.Selector().Current();
        corner.Compare(boxer);
        corner.Dress(boxer);
        SetPopup(*uiSwitcher, corner.lock, boxer && boxer->boxer->Locked);
    }
}

void SelectBoxerCareer::Run() {
    uiSwitcher->Show(selectionPanel);
    uiSwitcher->ShowPopup(careerView);
    for (const Corner& corner : {red, blue}) uiSwitcher->HidePopup(corner.lock);
    // The numbers are padded to two digits: arrows01 to arrows08.
    for (int arrow = 1; arrow <= arrowCount; ++arrow) uiSwitcher->HidePopup(fmt::format("arrows{:02}", arrow));

    // A reference, so that the stand-by career assigned below stays in the scene parameter, where
    // the standings and `SelectBoxerNext` look for it.
    std::shared_ptr<Career>& career = SelectionParam().career;
    if (!career) career = KorvanSceneParam::GetDebugCareer();
    CareerManager championship(career);
    if (championship.NextOpponentIndex() < 0) championship.Reset(); // With nobody left to meet, it begins anew.
    championship.LoopForPlayer();
    championship.Update();

    const BoxerPtr opponent = championship.NextOpponent();
    // With nothing stored, the default equals the value asked for, so the models are dressed
    // unless some other value has been stored.
    if (opponent && Prefs::GetString(PrefKeys::openutilspanel, "career") == "career") {
        opponent->boxer->Locked = false;
        red.Dress(championship.playerInfo);
        blue.Dress(opponent);
    }
    // Outside the condition, so the lists are filled even when the models are left as they are.
    red.Compare(championship.playerInfo);
    blue.Compare(opponent);
}

void SelectBoxerCameraShow::Run() {
    for (const Corner& corner : {red, blue}) goPool->FindComponent<Camera>(corner.camera)->SetEnabled(show);
}

void SelectBoxerCareerShow::Run() {
    SetPopup(*uiSwitcher, careerView, show);
}

void SelectBoxerRankShow::Run() {
    // Only showing needs a career; hiding works without one.
    if (show && !SelectionParam().career) return;
    goPool->Find(R::SceneObject::rankspanel)->SetActiveRecursively(show);
    if (!show) return;

    Rows<CareerManager::StatInfo> standings;
    for (const CareerManager::StatInfo& line : CareerManager(SelectionParam().career).GetStatInfos()) {
        // The list takes rows of shared pointers, so each line is copied into an object of its
        // own.
        standings.push_back(std::make_shared<CareerManager::StatInfo>(line));
    }
    const Ref<UIRankListAdapter> list = goPool->FindComponent<UIRankListAdapter>("Ranks");
    list->SetItems(std::move(standings));
    list->Reset();
}

void SelectBoxerBack::Run() {
    const SceneType type = SelectionParam().sceneType;
    Dev::Log::D(EnumName(type));
    // In quick play the command ends here, with no fade and no change of scene.
    if (type != SceneType::FinalStats && !IsCareer(type)) return;

    const auto leaveWhenBlack = [](UICommandState state) {
        if (state == UICommandState::OnFinished) Commander::GetInstance().Execute<SelectSceneBack>();
    };
    // The scene is left only when the fade reports its end, so the change happens behind a black
    // screen.
    KorvanUIEpic::RunUICommand(R::SceneObject::black, UIEffects::blackIn, leaveWhenBlack);
}

void SelectBoxerNext::Run() {
    // The first locked corner ends the test, so when both are locked only red's offer is posted.
    if (red.OfferIfLocked() || blue.OfferIfLocked()) return;

    const KorvanSelectBoxerParam& selection = SelectionParam();
    const bool isCareer = IsCareer(selection.sceneType);
    // A career scene needs its career, and any other scene must be quick play.
    if (isCareer ? !selection.career : selection.sceneType != SceneType::QuickPlay) return;
    // A career's boxers come from the dressed models, because its opponent is set by the
    // championship and not by the selector.
    const BoxerPtr player = isCareer ? red.Model().boxerInfo : red.Selector().Current();
    const BoxerPtr opponent = isCareer ? blue.Model().boxerInfo : blue.Selector().Current();
    if (!player || !opponent) return;

    const auto bout = KorvanSceneParam::Get<KorvanPlayingSceneParam>(R::Scene::KorvanPlaying);
    bout->playingView = playingView;
    bout->player1Info = player;
    bout->player2Info = opponent;
    // `CareerLoop` is passed on as plain `Career`.
    bout->sceneType = isCareer ? SceneType::Career : SceneType::QuickPlay;
    if (isCareer) {
        bout->career = selection.career;
    } else {
        Dev::Log::D(player->ToString());
        Dev::Log::D(opponent->ToString());
    }
    // Taken after every early return, so a locked or missing boxer costs nothing.
    KorvanPref::GetInstance().energyCurrent -= 1;
    KorvanScenes::Load(R::Scene::KorvanPlaying, bout, Commander::GetInstance());
}

void UnlockBoxer1::Run() {
    red.OfferIfLocked();
}

void UnlockBoxer2::Run() {
    blue.OfferIfLocked();
}

void PlayerChange::Change(Side side, int step) {
    const Corner& corner = side == Side::Player1 ? red : blue;
    const BoxerPtr boxer = corner.Selector().Goto(corner.Selector().CurrentIndex() + step);
    // Without a boxer at the new position, the model, lists and lock stay as they were.
    if (!boxer) return;
    corner.Dress(boxer);
    corner.Compare(boxer);
    SetLockedIcon(*boxer, corner.lock);
}

void PlayerChange::SetLockedIcon(const BoxerInfo& boxerInfo, std::string_view iconName) {
    goPool->Find(iconName)->SetActiveRecursively(boxerInfo.boxer->Locked);
}

} // namespace Zembra::Korvan
