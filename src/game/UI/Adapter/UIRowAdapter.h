#pragma once

#include "framework/UI/AbsListAdapter.h"
#include "game/UI/Widgets/UIStretcher.h"
#include "host/render/Camera.h"

namespace Zembra::Korvan {

/// What the carousel's and the scrolling list's adapters share.
template <class T>
class UIRowAdapter : public AbsListAdapter<T> {
public:
    Ref<Camera> uiCamera; ///< For the rows' anchors and stretches; by default the nearest above.

    void Describe(Fields& fields) override { fields("uiCamera", uiCamera); }

protected:
    /// The `C` at a path below a row. Throws when the object is missing.
    template <class C>
    static Ref<C> GetChild(const Ref<SceneObject>& view, std::string_view path) {
        return view->FindChild(path)->template GetComponent<C>();
    }

    /// Gives the camera to everything in a row that measures by one.
    static void SetChildCamera(const Ref<SceneObject>& view, const Ref<Camera>& camera) {
        SetChildAnchor(view, camera);
        SetChildStretch(view, camera);
        SetChildStretcher(view, camera);
    }
    static void SetChildAnchor(const Ref<SceneObject>& view, const Ref<Camera>& camera) {
        for (const Ref<Anchor>& each : view->GetComponentsInChildren<Anchor>()) each->camera = camera;
    }
    static void SetChildStretch(const Ref<SceneObject>& view, const Ref<Camera>& camera) {
        for (const Ref<Stretch>& each : view->GetComponentsInChildren<Stretch>()) each->camera = camera;
    }
    static void SetChildStretcher(const Ref<SceneObject>& view, const Ref<Camera>& camera) {
        for (const Ref<UIStretcher>& each : view->GetComponentsInChildren<UIStretcher>()) each->uiCamera = camera;
    }
};

} // namespace Zembra::Korvan
