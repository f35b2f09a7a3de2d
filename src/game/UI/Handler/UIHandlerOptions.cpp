/*
 * Turns clicks on the options panel into changed settings. `OnHandleAction` finds a method by the
 * name of the clicked widget; for music, sound and notifications that method flips a toggle, and
 * `OnStateChange`, attached in `OnStart`, writes the new state to `KorvanPref`. `Show` goes the
 * other way and loads the toggles from `KorvanPref`. The credits have a small handler of their
 * own, opened and closed by the `CreditsShow` command.
 */
#include "game/UI/Handler/UIHandlerOptions.h"

#include "framework/Devs/Dev.h"
#include "game/Commands/PopupCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/R.h"

#include <map>

namespace Zembra::Korvan {

/// Closes the credits.
class UIHandlerCredits : public UIHandler {
public:
    bool OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) override {
        if (uiEvent.Name() != "close_credits") return false;
        Close();
        return true;
    }

private:
    void OnStart() override { Close(); }
    static void Close() { Commander::GetInstance().Execute<CreditsShow>(false); }
};

namespace {

const Registered<UIHandlerOptions, UIHandlerCredits> registered;

constexpr const char* optionsPanel = R::SceneObject::optionspanel;

} // namespace

void UIHandlerOptions::Describe(Fields& fields) {
    fields("lastPanel", lastPanel)("music", music)("sound", sound)("notification", notification)("energy", energy);
}

void UIHandlerOptions::OnStart() {
    uiSwitcher->HidePopup(optionsPanel);
    // `energy` is left out because `Energy` changes its setting directly, without going through
    // `OnStateChange`.
    for (const auto& toggle : {music, sound, notification}) {
        toggle->onStateChange.Add({this, &UIHandlerOptions::OnStateChange});
    }
}

bool UIHandlerOptions::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    using Self = UIHandlerOptions;
    // A switch answers on its row and on each of its halves.
    static const std::map<std::string, void (Self::*)()> actions{
        {"btn_music", &Self::Music},     {"bg101", &Self::Music},
        {"bg102", &Self::Music},         {"btn_sound", &Self::Sound},
        {"bg103", &Self::Sound},         {"bg104", &Self::Sound},
        {"btn_EF", &Self::Energy},       {"bg105", &Self::Energy},
        {"bg106", &Self::Energy},        {"btn_notification", &Self::Notification},
        {"bg107", &Self::Notification},  {"bg108", &Self::Notification},
        {"btn_credits", &Self::Credits},
    };
    const auto action = actions.find(uiEvent.Name());
    if (action == actions.end()) return false;
    (this->*action->second)();
    return true;
}

void UIHandlerOptions::OnStateChange(UIKorvanToggle& toggle) {
    KorvanPref& pref = KorvanPref::GetInstance();
    // One callback serves three toggles, so the sender is recognised by its address.
    if (&toggle == music.Get()) pref.musicOn = toggle.state;
    if (&toggle == sound.Get()) pref.soundOn = toggle.state;
    if (&toggle == notification.Get()) pref.notificationOn = toggle.state;
}

void UIHandlerOptions::Music() {
    Dev::Log::D("<color=#cccfff> music更改</color>");
    // The toggle flips first, so the test below reads the new state: a click while music is on
    // leaves `state` false and stops the music.
    music->Toggle();
    if (music->state) return SoundManager::GetInstance().PlayMusic(R::Sound::m_startmenu);
    Dev::Log::D("stop music !! ");
    SoundManager::GetInstance().StopAllMusic();
}

void UIHandlerOptions::Sound() {
    sound->Toggle();
    if (sound->state) return;
    Dev::Log::D("stop sound ！！ ");
    SoundManager::GetInstance().StopAllEffect();
}

void UIHandlerOptions::Energy() {
    KorvanPref& pref = KorvanPref::GetInstance();
    pref.energyOn = !pref.energyOn;
}

void UIHandlerOptions::Credits() {
    Commander::GetInstance().Execute<CreditsShow>(true);
}

void UIHandlerOptions::Show() {
    // The panel's own name is never remembered, or a second `Show` while the options are open
    // would make `Hide` return to the options. With no current panel, the earlier `lastPanel` is
    // kept.
    if (uiSwitcher->current && uiSwitcher->current->Name() != optionsPanel) lastPanel = uiSwitcher->current->Name();
    uiSwitcher->Show(optionsPanel);
    // The pause panel changes `musicOn` and `soundOn` without touching these toggles, so they are
    // loaded afresh at each opening.
    const KorvanPref& pref = KorvanPref::GetInstance();
    music->SetState(pref.musicOn);
    sound->SetState(pref.soundOn);
    notification->SetState(pref.notificationOn);
    energy->SetState(pref.energyOn);
}

void UIHandlerOptions::Hide() {
    uiSwitcher->Hide(optionsPanel);
    uiSwitcher->Show(lastPanel);
}

} // namespace Zembra::Korvan
