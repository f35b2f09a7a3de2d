#pragma once

#include "framework/Scenes/SceneLoading.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// The loading screen, which every scene change passes through. Whatever was asked for, it sends a new player to the
/// tutorial bout and then to the profile, until he has done both.
class UISceneLoading : public SceneLoading {
public:
    Ref<Sprite> uiProgress;
    float speed = 0.5f; ///< The share of what is left of the bar that fills in a second.

    void Describe(Fields& fields) override;

    /// Also switches the host log off, for good.
    bool LoadingHandled() override;

    void OnStartLoading() override { uiProgress->fillAmount = 0; }
    void OnProgressLoading(float loaded) override;
    void OnStopLoading() override { uiProgress->fillAmount = 1; }

private:
    void OnUpdate() override;

    float progress = 0;
};

} // namespace Zembra::Korvan
