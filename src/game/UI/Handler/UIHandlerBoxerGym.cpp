// The boxer scene's handler: the gym panel, with its paid training and the way to the exercises.

#include "framework/Devs/Dev.h"
#include "framework/Stores/StoreEvent.h"
#include "framework/UI/UIToaster.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Commands/GymCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Game/SoundManager.h"
#include "game/Tutorials/KorvanTutorialManager.h"
#include "game/UI/Handler/UIHandlerBoxer.h"
#include "game/UI/Handler/UIHandlerProfile.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

/// From the middle of the screen, in shares of it: the panel covers the half where he otherwise stands.
constexpr float boxerBesideGymPanel = -0.26f;

// Ties an attribute's button to the training it buys and to the attribute that sets the price.
struct AttributeButton {
    std::string_view widget;
    const char* trainingName;
    BoxerInfo::AttributeType attribute;
};

constexpr AttributeButton attributeButtons[] = {
    {"addexp01", PaymentTraining::TN_POWER, BoxerInfo::AttributeType::Power},
    {"addexp02", PaymentTraining::TN_RESISTANCE, BoxerInfo::AttributeType::Resistance},
    {"addexp03", PaymentTraining::TN_SPEED, BoxerInfo::AttributeType::Speed},
    {"addexp04", PaymentTraining::TN_STAMINA, BoxerInfo::AttributeType::Stamina},
    {"addexp05", PaymentTraining::TN_HEALTH, BoxerInfo::AttributeType::Health},
};

struct ExerciseButton {
    std::string_view widget;
    ExerciseType exercise;
};

constexpr ExerciseButton exerciseButtons[] = {{"training01", ExerciseType::Sandbag},
                                              {"training02", ExerciseType::Squat},
                                              {"training03", ExerciseType::ReflexBag}};

// True only while each exercise still has its full count. With an allowance of 3, counts of 3, 3
// and 3 give true, and 3, 2 and 3 give false.
bool IsAllowanceUntouched() {
    return std::ranges::all_of(exerciseButtons, [](const ExerciseButton& button) {
        return GymManager::Count(button.exercise).Get() == KorvanPref::GetInstance().coefTrainingTimes.Get();
    });
}

} // namespace

void UIHandlerBoxer::Gym() {
    Dev::Log::D("Gym");
    uiSwitcher->Show(R::SceneObject::gympanel);
    uiSwitcher->HidePopup(UIHandlerProfile::skillPopup);
    uiSwitcher->HidePopup(UIHandlerProfile::punchPopup);

    Camera::Main()->lensShift.x = boxerBesideGymPanel;
    // The tutorial comes up on each opening of the panel for as long as this preference reads 0.
    if (Prefs::GetInt(PrefKeys::T_GymEnd) == 0) KorvanTutorialManager::GetInstance().GymTutorial();
}

bool UIHandlerBoxer::HandleGymWidget(const std::string& name) {
    for (const auto& [widget, trainingName, attribute] : attributeButtons) {
        if (widget != name) continue;
        const BoxerInfo& info = *gymAdapter->boxerInfo;
        // Currency and price are asked of the boxer at the moment of the click. Pt puts the
        // trained player into the same BoxerInfo, so the next click is priced from him.
        Pt({trainingName, 1, info.GetUpdateCurrency(attribute), info.GetUpdateCount(attribute)});
        return false;
    }
    for (const auto& [widget, exercise] : exerciseButtons) {
        if (widget != name) continue;
        // This has to come before Gym(exercise), which lowers a count and so ends the untouched
        // state that is tested here.
        if (IsAllowanceUntouched()) Commander::GetInstance().Execute<GymCheck>();
        Gym(exercise);
        return true;
    }
    return false;
}

void UIHandlerBoxer::Pt(const PaymentTraining& training) {
    if (training.currencyCount <= 0) return; // The attribute is at its cap.
    // The event names the currency that fell short. UIHandlerOutOfCurrency listens for it and
    // opens the matching screen; nothing has been paid at this point.
    if (!GymManager::PaymentEnough(training)) {
        return StoreEvent::Post(StoreEventType::CurrencyNotEnough, training.currency);
    }
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_purchased_new);
    const std::shared_ptr<Player> player = KorvanSqlite::GetInstance().GetPlayer();
    GymManager::PayAndTraining(player, training);
    // The trained player replaces the boxer in the adapter's record before SetInfo, which would
    // otherwise show the values from before the training. CurrencyUpdate goes out last, once the
    // payment is done.
    gymAdapter->boxerInfo->boxer = player;
    gymAdapter->SetInfo();
    StoreEvent::Post(StoreEventType::CurrencyUpdate);
}

void UIHandlerBoxer::Gym(ExerciseType exercise) {
    // The count is tested before anything changes, so a refused exercise costs nothing and only
    // raises a toast.
    if (!CanGym(exercise)) return CannotGym(exercise);
    // The training is used up on leaving, not on finishing. A count of 1 becomes 0 here, and the
    // next click on that exercise ends in CannotGym.
    GymManager::Count(exercise) -= 1;
    const auto param = std::make_shared<KorvanGymSceneParam>();
    // UIHandlerGym reads this parameter when it is created and sets its scene up from it.
    param->exerciseType = exercise;
    KorvanScenes::Load(R::Scene::KorvanGym, param, *this);
    // The gym's done button compares this number with its limit to decide whether the note on the
    // refill is shown.
    KorvanAchievement::GetInstance().dailyTraining += 1;
}

void UIHandlerBoxer::CannotGym(ExerciseType exercise) {
    UIToaster::UIToastEvent toast;
    toast.content = EnumName(exercise) + std::string(" times are used!");
    EventManager::GetInstance().Post<UIToaster::UIToastEvent>(toast);
}

} // namespace Zembra::Korvan
