/*
 * Tests two pairs of preference flags before a load, answering true once it has loaded a tutorial
 * scene in place of the one asked for, and eases the bar by frame time.
 */
#include "game/UI/Loading/UISceneLoading.h"

#include "framework/Devs/Dev.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/PrefKeys.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<UISceneLoading> registered;

// Either key is enough: with 0 under the old one and 1 under the new, the step counts as done.
bool IsDone(PrefKeys::Key oldKey, PrefKeys::Key newKey) {
    return Prefs::GetInt(oldKey) != 0 || Prefs::GetInt(newKey) != 0;
}

} // namespace

void UISceneLoading::Describe(Fields& fields) {
    SceneLoading::Describe(fields);
    fields("uiProgress", uiProgress)("speed", speed);
}

bool UISceneLoading::LoadingHandled() {
    HostLog::SetEnabled(false);
    if (!IsDone(PrefKeys::tutorialPlaying, PrefKeys::newtutorialPlaying)) {
        Load(R::Scene::KorvanPlaying);
        return true;
    }
    if (!IsDone(PrefKeys::tutorialProfile, PrefKeys::newtutorialProfile)) {
        const auto param = std::make_shared<KorvanBoxerSceneParam>();
        param->sceneType = SceneType::Profile;
        SceneManager::GetInstance().SetSceneParams(R::Scene::KorvanBoxer, param);
        Load(R::Scene::KorvanBoxer);
        return true;
    }
    return false;
}

void UISceneLoading::OnProgressLoading(float loaded) {
    Dev::Log::D(loaded);
    uiProgress->fillAmount = loaded;
}

void UISceneLoading::OnUpdate() {
    // Adds a share of what is left: at speed 0.5 and frames of 0.1 s the bar goes 0, 0.05, 0.0975.
    // The clamp keeps a very long frame from taking it past 1.
    progress += (1 - progress) * glm::clamp(speed * Time::Delta(), 0.0f, 1.0f);
    uiProgress->fillAmount = progress;
}

} // namespace Zembra::Korvan
