#include "game/Game/SoundManager.h"
#include "game/UI/Handler/UIHandler.h"
#include "game/Utils/R.h"
#include "host/render/Camera.h"

namespace Zembra::Korvan {

/// Gives every click its sound, and keeps the sound manager where the viewer is. The manager is looked up at each use,
/// not kept: a click can come when the one there at this handler's start is gone.
class UISoundManager : public UIHandler {
public:
    Ref<SceneObject> mainCamera; ///< By default the scene's main camera, if it has one.

    void Describe(Fields& fields) override { fields("mainCamera", mainCamera); }

    bool OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) override {
        SoundManager::GetInstance().PlayEffect(uiEvent.Name() == R::SceneObject::fight01 ? R::Sound::fx_btn_fight
                                                                                         : R::Sound::fx_button);
        return false;
    }

private:
    void OnStart() override {
        if (const Ref<Camera> camera = Camera::Main(); camera && !mainCamera) mainCamera = &camera->Owner();
    }

    void OnUpdate() override {
        if (!mainCamera) return;
        SceneObject& holder = SoundManager::GetInstance().Owner();
        holder.SetPosition(mainCamera->Position());
        holder.SetRotation(mainCamera->Rotation());
    }
};

namespace {
const Registered<UISoundManager> registered;
}

} // namespace Zembra::Korvan
