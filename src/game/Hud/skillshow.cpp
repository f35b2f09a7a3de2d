/*
 * Refreshes both boxers' skill indicators every frame from the state of their controllers. One
 * routine serves either side and looks its boxer up by name each time, so a boxer may come or go
 * between frames.
 */
#include "game/Hud/skillshow.h"

#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerController.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

const Registered<skillshow> registered;

} // namespace

void skillshow::Describe(Fields& fields) {
    fields("SK1", SK1)("icon1", icon1)("fram1", fram1)("txt1", txt1);
    fields("SK2", SK2)("icon2", icon2)("fram2", fram2)("txt2", txt2);
}

void skillshow::OnStart() {
    Dev::Log::D("this : ", Whereabouts());
}

void skillshow::OnUpdate() {
    Show(R::SceneObject::player1, *SK1, *icon1, *fram1, *txt1);
    Show(R::SceneObject::player2, *SK2, *icon2, *fram2, *txt2);
}

void skillshow::Show(const char* boxerName, SceneObject& indicator, Sprite& icon, Sprite& frame, Label& text) {
    const Ref<SceneObject> object = SceneObject::Find(boxerName);
    const Ref<BoxerController> boxer = object ? object->GetComponent<BoxerController>() : nullptr;
    const int secondsLeft = boxer ? boxer->ShieldSecondsLeft() : 0;
    const bool isProtected = secondsLeft > 0;
    // Protection wins over the boost: 3 seconds left show "skill_05" with the text "3"; none left
    // and a desperate boxer show "skill_03" without text. A missing boxer hides everything.
    const bool isShown = isProtected || (boxer && boxer->IsDesperate());

    // Switches the whole subtree, so it runs only on a change.
    if (indicator.IsActiveSelf() != isShown) indicator.SetActiveRecursively(isShown);
    icon.SetEnabled(isShown);
    frame.SetEnabled(isShown);
    text.SetEnabled(isProtected);
    if (isShown) icon.SetSpriteName(isProtected ? "skill_05" : "skill_03");
    if (isProtected) text.text = std::to_string(secondsLeft);
}

} // namespace Zembra::Korvan
