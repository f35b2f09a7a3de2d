#include "game/Game/RagePunchs/RagePunchHandler.h"

#include "game/Boxer/BoxerController.h"
#include "game/Data/PrefKeys.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan::RagePunchs {

using enum Strategy;

void RagePunchHandler::DoRagePunch() {
    Prefs::SetInt(PrefKeys::RagePunch, number);
    boxerController->RagePunch({this, &RagePunchHandler::RageEffect}, combination);
}

class RagePunch_1 : public RagePunchHandler {
public:
    RagePunch_1() : RagePunchHandler(1, {attack_hook_left}) {}
};

/// Leaves the opponent dizzy for A seconds.
class RagePunch_2 : public RagePunchHandler {
public:
    RagePunch_2() : RagePunchHandler(2, {attack_jab_left, attack_hook_right_down}) {}

private:
    void RageEffect() override { boxerController->opponent->Dizzness(ragePunch->A); }
};

/// Sets his stamina to the share A, also when he had more.
class RagePunch_3 : public RagePunchHandler {
public:
    RagePunch_3() : RagePunchHandler(3, {attack_jab_right, attack_jab_right, attack_hook_left}) {}

private:
    void RageEffect() override { boxerController->boxerInfo->SetStaminaPercent(ragePunch->A); }
};

/// Gives him back the share A of his health.
class RagePunch_4 : public RagePunchHandler {
public:
    RagePunch_4() : RagePunchHandler(4, {attack_jab_left, attack_jab_left, attack_uppercut_right}) {}

private:
    void RageEffect() override {
        BoxerInfo& model = *boxerController->boxerInfo;
        model.SetHealthPercent(model.HealthPercent() + ragePunch->A);
    }
};

namespace {
const Registered<RagePunch_1, RagePunch_2, RagePunch_3, RagePunch_4> registered;
}

} // namespace Zembra::Korvan::RagePunchs
