#include "game/Game/SoundManager.h"
#include "game/UI/Handler/UIHandler.h"
#include "game/Utils/R.h"
#include "host/render/Camera.h"

namespace Zembra::Korvan {

/// Gives every click its sound, and keeps the sound manager where the viewer is.
class UISoundManager : public UIHandler {
public:
    Ref<SceneObject> mainCamera; ///< By default the scene's main camera, if it has one.

    void Describe(Fields& fields) override { fields("mainCamera", mainCamera); }

    bool OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) override {
        soundManager->PlayEffect(uiEvent.Name() == R::SceneObject::fight01 ? R::Sound::fx_btn_fight
                                                                           : R::Sound::fx_button);
        return false;
    }

private:
    void OnStart() override {
        if (const Ref<Camera> camera = Camera::Main(); camera && !mainCamera) mainCamera = &camera->Owner();
        soundManager = &SoundManager::GetInstance();
    }

    void OnUpdate() override {
        if (!mainCamera) return;
        soundManager->Owner().SetPosition(mainCamera->Position());
        soundManager->Owner().SetRotation(mainCamera->Rotation());
    }

    Ref<SoundManager> soundManager;
};

namespace {
const Registered<UISoundManager> registered;
}

} // namespace Zembra::Korvan
