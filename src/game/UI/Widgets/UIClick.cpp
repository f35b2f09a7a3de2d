#include "game/UI/Widgets/UIClick.h"

#include "host/core/Faults.h"
#include "host/scene/SceneLoader.h"
#include "host/ui/HitArea.h"

#include <fmt/core.h>

namespace Zembra::Korvan {
namespace {

const Registered<UIClick> registered;

} // namespace

void UIClick::OnCreate() {
    if (!GetComponent<HitArea>()) Owner().AddComponent<Button>();
    GetComponent<HitArea>()->clicked.Add({this, &UIClick::ButtonClick});
}

void UIClick::Bind(std::any record, Callback<const std::any&> listener) {
    obj = std::move(record);
    ClearListener();
    onClick.Add(std::move(listener));
}

void UIClick::ButtonClick() {
    const bool isTaken = DoAction();
    // A copy, because a listener may bind the row anew.
    onClick(std::any(obj));
    // Other buttons may rightly do nothing, or be heard by a handler that lets their own action follow; a way back
    // must lead somewhere.
    if (isTaken || !onClick.IsEmpty() || GetComponent<HitArea>()->backKey != HitArea::BackKey::Back) return;
    Faults::Record(fmt::format("scene {} has nothing that takes the way back \"{}\": it wants a row of WidgetRows",
                               SceneLoader::CurrentName(), Name()));
}

} // namespace Zembra::Korvan
