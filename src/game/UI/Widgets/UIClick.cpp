#include "game/UI/Widgets/UIClick.h"

#include "host/ui/HitArea.h"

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
    DoAction();
    // A copy, because a listener may bind the row anew.
    onClick(std::any(obj));
}

} // namespace Zembra::Korvan
