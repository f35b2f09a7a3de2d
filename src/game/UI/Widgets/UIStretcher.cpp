/*
 * Turns a widget's size on the design screen into settings for a `Stretch`. `OnCreate` and
 * `SetScale` both go through `Set`, which writes all the settings anew from the fields. With
 * `scale` on, the size comes from `GetRelativeSize`; otherwise the given `relativeSize` and
 * `container` are used.
 */
#include "game/UI/Widgets/UIStretcher.h"

#include "host/core/Screen.h"
#include "host/render/Camera.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIStretcher> registered;

} // namespace

void UIStretcher::SetScale(bool value) {
    scale = value;
    Set();
}

void UIStretcher::Set() {
    // An existing stretch is reused, so repeated calls do not pile up components.
    uiStretch = Owner().GetOrAddComponent<Stretch>();
    uiStretch->camera = uiCamera;
    uiStretch->style = Stretch::Style::Both;
    uiStretch->runOnlyOnce = runOnlyOnce;
    uiStretch->relativeSize = scale ? GetRelativeSize() : relativeSize;

    // A stretch measures by the screen when its container is the camera.
    const Ref<Camera> camera = uiCamera ? uiCamera : Owner().GetComponentInParents<Camera>();
    const Ref<SceneObject> screen = camera ? &camera->Owner() : nullptr;
    uiStretch->container = scale ? screen : container;
}

Vec2 UIStretcher::GetRelativeSize() {
    // On a 1600 by 720 screen with an 800 by 480 design, growth is 2 and 1.5. `Min` picks the
    // height, so both become 1.5: a 400 by 240 widget grows to 600 by 360, which is 0.375 and 0.5
    // of the screen.
    Vec2 growth = Screen::Size() / Vec2(origScreenWidth, origScreenHeight);
    // Equal growth counts as `Height`, which gives the same result as `Width` would.
    if (scaleType == ScaleType::Min) scaleType = growth.x < growth.y ? ScaleType::Width : ScaleType::Height;
    if (scaleType == ScaleType::Width) growth.y = growth.x;
    if (scaleType == ScaleType::Height) growth.x = growth.y;
    return Vec2(width, height) * growth / Screen::Size();
}

void UIStretcher::OnCreate() {
    Set();
    // Comes after `Set`, since the stretch must have its settings before this component goes; the
    // stretch itself stays.
    if (runOnlyOnce) Destroy();
}

void UIStretcher::Describe(Fields& fields) {
    fields("scale", scale)("scaleType", scaleType)("uiCamera", uiCamera)("runOnlyOnce", runOnlyOnce);
    fields("width", width)("height", height)("origScreenWidth", origScreenWidth)("origScreenHeight", origScreenHeight);
    fields("relativeSize", relativeSize)("container", container);
}

} // namespace Zembra::Korvan
