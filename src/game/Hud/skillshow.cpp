#include "game/Hud/skillshow.h"

#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerController.h"

namespace Zembra::Korvan {
namespace {

const Registered<skillshow> registered;

constexpr int protectedSeconds = 20;
constexpr float boostedBelowHealth = 0.4f;

} // namespace

void skillshow::Describe(Fields& fields) {
    fields("SK1", SK1)("icon1", icon1)("fram1", fram1)("txt1", txt1);
    fields("SK2", SK2)("icon2", icon2)("fram2", fram2)("txt2", txt2);
}

void skillshow::OnStart() {
    Dev::Log::D("this : ", Whereabouts());
    timer = &Timer::GetInstance("_TimerGame");
}

void skillshow::OnUpdate() {
    Show("player1", *SK1, *icon1, *fram1, *txt1);
    Show("player2", *SK2, *icon2, *fram2, *txt2);
}

void skillshow::Show(const char* boxerName, SceneObject& indicator, Sprite& icon, Sprite& frame, Label& text) const {
    const Ref<SceneObject> object = SceneObject::Find(boxerName);
    const Ref<BoxerController> boxer = object ? object->GetComponent<BoxerController>() : nullptr;
    const bool isReady = boxer && boxer->boxerInfo;
    const int secondsLeft = protectedSeconds - static_cast<int>(timer->totalTime);
    const bool isProtected = isReady && boxer->HasSkill("Skill_5") && secondsLeft > 0;
    const bool isBoosted =
        isReady && boxer->HasSkill("Skill_3") && boxer->boxerInfo->HealthPercent() < boostedBelowHealth;
    const bool isShown = isProtected || isBoosted;

    if (indicator.IsActiveSelf() != isShown) indicator.SetActiveRecursively(isShown);
    icon.SetEnabled(isShown);
    frame.SetEnabled(isShown);
    text.SetEnabled(isProtected);
    if (isShown) icon.SetSpriteName(isProtected ? "skill_05" : "skill_03");
    if (isProtected) text.text = std::to_string(secondsLeft);
}

} // namespace Zembra::Korvan
