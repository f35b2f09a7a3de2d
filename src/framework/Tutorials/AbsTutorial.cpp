/*
 * Runs one step and hands over to the next, with the preference under the step's key deciding
 * whether its hooks run. A step already done goes straight to its end, which passes control down
 * the chain.
 */
#include "framework/Tutorials/AbsTutorial.h"

#include "framework/Tutorials/TutorialManager.h"
#include "host/prefs/Prefs.h"

namespace Zembra::inline Tutorials {

void AbsTutorial::StartTutorial() {
    if (GetDone()) return EndTutorial();
    tutorialManager->Register(this);
    tutorialManager->currentTutorial = this;
    OnTutorialStart();
}

void AbsTutorial::EndTutorial() {
    // Set before anything else, so a call made from `OnEnd` returns at once.
    if (std::exchange(hasEnded, true)) return;
    if (!GetDone()) {
        SetDone(1);
        tutorialManager->Unregister(this);
        OnEnd();
    }
    if (nextTutorial) {
        nextTutorial->StartTutorial();
    } else {
        tutorialManager->currentTutorial = nullptr;
    }
    Owner().Destroy();
}

std::string AbsTutorial::GetKey() const {
    // `typeid` sees the derived class, so steps of one class share a key.
    return KeyOf(typeid(*this));
}

std::string AbsTutorial::KeyOf(const std::type_info& step) {
    return "T_" + Types::ShortName(step);
}

void AbsTutorial::SetDone(int value) {
    Prefs::SetInt(GetKey(), value);
}

bool AbsTutorial::GetDone() const {
    return Prefs::GetInt(GetKey()) == 1;
}

} // namespace Zembra::inline Tutorials
