/*
 * Small commands behind the menus, most of which pass one flag or request on to the settings, the
 * camera or the platform.
 */
#include "game/Commands/MenuCommands.h"

#include "framework/Android/AppHelper.h"
#include "game/Data/KorvanPref.h"
#include "game/UI/Widgets/UIKorvanToggle.h"
#include "game/Utils/R.h"
#include "host/app/Engine.h"
#include "host/render/Camera.h"

namespace Zembra::Korvan {

void OptionsShow::Run() {
    // Closing needs no work, since the toggles are set from the settings at each opening.
    if (!show) return;
    const KorvanPref& pref = KorvanPref::GetInstance();
    goPool->FindComponent<UIKorvanToggle>("MusicToggle")->SetState(pref.musicOn);
    goPool->FindComponent<UIKorvanToggle>("SoundToggle")->SetState(pref.soundOn);
    goPool->FindComponent<UIKorvanToggle>("NotificationToggle")->SetState(pref.notificationOn);
}

void CareerShow::Run() {
    // True switches the blur on, so the flag tells whether the menu is shown, not whether the bout
    // is sharp.
    SceneObject::Find(R::SceneObject::playing_camera)->GetComponent<BlurEffect>()->SetEnabled(show);
}

void TutorialReward::Run() {
    KorvanPref::GetInstance().tutorialReward = true;
}

void Quit::Run() {
    Engine::Current().RequestQuit();
}

void NotificationShow::Run() {
    KorvanPref::GetInstance().notificationOn = show;
}

void Rate::Run() {
    AppHelper::Rate(KORVAN_PACKAGE_ID);
}

} // namespace Zembra::Korvan
