/*
 * Shows the daily bonus pop-up when its achievement event arrives, and pays a day when its button
 * is clicked. A button's place in the table is the index of its day, which goes through Claim to
 * the reward command and on to the rising coin text. The pop-up starts hidden, and the adapter is
 * filled from the database each time before it is shown.
 */
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "game/Commands/RewardCommands.h"
#include "game/Data/KorvanSqlite.h"
#include "game/SceneScripts/CoinRise.h"
#include "game/UI/Adapter/UIDailyBonusAdapter.h"
#include "game/UI/Handler/UIHandler.h"
#include "game/UI/Widgets/Tweeners.h"

namespace Zembra::Korvan {
namespace {

constexpr const char* popup = "dailybonuspanel";

struct DayButton {
    std::string_view name;
    const char* riseText;
    const char* logLine;
};

// The order matters, because the position gives the day: "day3" stands at index 2. The amounts
// here are only the text that rises.
constexpr DayButton dayButtons[] = {{"day1", "100", "111111111111111"}, {"day2", "150", "22222222222222"},
                                    {"day3", "200", "3333333333333"},   {"day4", "250", "4444444444444"},
                                    {"day5", "300", "55555555555"},     {"day6", "350", "666666666666"},
                                    {"day7", "700", "77777777777"}};
constexpr int lastDay = std::ssize(dayButtons) - 1;

} // namespace

/// The claim buttons of the daily bonus. It also opens the pop-up when a new day is unlocked.
class UIHandlerDailyBonus : public UIHandler {
public:
    Ref<UIDailyBonusAdapter> dailyBonusAdapter;

    void Describe(Fields& fields) override { fields("dailyBonusAdapter", dailyBonusAdapter); }

    bool OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) override {
        const auto* button = std::ranges::find(dayButtons, uiEvent.Name(), &DayButton::name);
        if (button == std::end(dayButtons)) return false;
        Dev::Log::D(button->logLine);
        Claim(static_cast<int>(button - dayButtons), uiEvent);
        return true;
    }

    /// Pays every day that waits, and leaves the pop-up as it is. A layout reaches it by the message "Reward".
    static void Reward() { KorvanDailyBonus().Reward(); }

    void OnMessage(const NamedMessage& message) override {
        if (message.name == "Reward") Reward();
    }

private:
    void OnCreate() override {
        UIHandler::OnCreate();
        // Hidden before OnStart registers the listener, so this cannot close a pop-up that an
        // event has opened.
        Close();
    }

    void OnStart() override {
        EventManager::GetInstance().Register<AbsAchievementEvent>({this, &UIHandlerDailyBonus::OnAchievementEvent});
    }

    void OnAchievementEvent(const AbsAchievementEvent& event) {
        Dev::Log::D("就是ni");
        // The listener hears the events of other achievements too, and the key picks out the daily
        // bonus.
        if (event.GetKey() == KorvanDailyBonus::KEY) Show();
    }

    void Show() {
        dailyBonusAdapter->Set(KorvanSqlite::GetInstance().SelectAll<DailyBonus>());
        Dev::Log::D("每日奖励： ", dailyBonusAdapter->dailyBonus.size(), " days");
        uiSwitcher->ShowPopup(popup);
    }

    void Close() { uiSwitcher->HidePopup(popup); }

    static void Claim(int index, UIEvent& button) {
        // A click on a day that is not available is still handled, but pays nothing.
        if (KorvanDailyBonus().GetDailyState(index) != KorvanDailyBonus::DailyState::Available) return;
        // Days one to six show coins, the seventh only if the gloves are already owned. This is
        // read before the command runs: if the reward brought the gloves, asking afterwards would
        // give the wrong answer.
        const bool paysCoins = index != lastDay || KorvanSqlite::GetInstance().Own(KorvanDailyBonus::gloves);
        Commander::GetInstance().Execute<DailyBonusReward>(button, index);
        // The panels are numbered from 1, so index 6 lets "700" rise on "uppanel7".
        if (paysCoins) raise(index + 1, dayButtons[index].riseText);
    }

    /// Lets the day's coin and amount rise and fade.
    static void raise(int day, const char* text) {
        const Ref<uppanel> fader = SceneObject::Find("uppanel" + std::to_string(day))->GetComponent<uppanel>();
        // The text is in place before the fader and the tween are switched on.
        fader->addtxtup->text = text;
        fader->SetEnabled(true);
        fader->coinup->GetComponent<TweenAnchor>()->SetEnabled(true);
    }
};

namespace {
const Registered<UIHandlerDailyBonus> registered;
}

} // namespace Zembra::Korvan
