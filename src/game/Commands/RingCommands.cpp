/*
 * Runs the choice of the ring and of the rounds for quick play. `SelectScene` opens the panel, the
 * step commands move the carousel or one of the two round settings, and `SelectScenePlay` reads
 * where they stand. It stores the result for the bout and hands over to the choice of boxers. The
 * selection itself lives in the widgets until then.
 */
#include "framework/Events/EventManager.h"
#include "game/Commands/SelectionCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/UI/Adapter/CareerAdapter.h"
#include "game/UI/Adapter/SceneAdapter.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

constexpr int secondsPerMinute = 60;

SceneAdapter& Rings(SceneObjectPool& pool) {
    return *pool.FindComponent<SceneAdapter>("Scene");
}

UIGallery& RingCarousel(SceneObjectPool& pool) {
    return *pool.FindComponent<UIGallery>("scene_uigallery");
}

} // namespace

void SelectScene::HideBoxerPopups() {
    for (const char* popup : {R::SceneObject::championshippanel01, R::SceneObject::lock01, R::SceneObject::lock02}) {
        UISwitcher::GetInstance().HidePopup(popup);
    }
}

void SelectScene::Run() {
    HideBoxerPopups();
    RingCarousel(*goPool).InitItems();
    uiSwitcher->Show(R::SceneObject::selectringpanel);
}

void SelectScenePlay::Run() {
    const SceneAdapter& rings = Rings(*goPool);
    // A locked ring leaves before anything is stored, so the earlier settings stay. Without a
    // current ring the command goes on with what `Shown` returns.
    if (const std::shared_ptr<Scene> ring = rings.Current(); ring && ring->Locked) {
        return KorvanUIHandler::SceneLocked(ring);
    }

    KorvanSceneParam::Get<KorvanPlayingSceneParam>(R::Scene::KorvanPlaying)->scene = rings.Shown();
    KorvanPref& pref = KorvanPref::GetInstance();
    pref.roundCount = rings.roundCount.Current();
    // The setting counts minutes and the preference seconds: 3 becomes 180.
    pref.roundTime = static_cast<float>(rings.roundTime.Current() * secondsPerMinute);
    Commander::GetInstance().Execute<SelectBoxerQuickPlay>();
}

void SelectSceneBack::Run() {
    KorvanScenes::LoadMainMenu(Commander::GetInstance());
}

void SelectSceneNext::Run() {
    Step(RingCarousel(*goPool));
}

void RoundCountNext::Run() {
    Step(Rings(*goPool).roundCount);
}

void RoundTimeNext::Run() {
    Step(Rings(*goPool).roundTime);
}

void UnlockScene::Run() {
    Rings(*goPool).Reset();
}

void UnlockCareer::Run() {
    goPool->FindComponent<CareerAdapter>("Career")->Reset();
}

} // namespace Zembra::Korvan
