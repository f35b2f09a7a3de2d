/*
 * Puts the player's preferences in front of the base class's playback: each override forwards its
 * call only while sound, or music, is switched on, and otherwise drops it. GetInstance finds or
 * builds the single manager on first use.
 */
#include "game/Game/SoundManager.h"

#include "framework/Res/ResManager.h"
#include "game/Data/KorvanPref.h"

namespace Zembra::Korvan {
namespace {

const Registered<SoundManager> registered;

bool IsSoundOn() {
    return KorvanPref::GetInstance().soundOn;
}

} // namespace

SoundManager& SoundManager::GetInstance() {
    if (const Ref<SoundManager> existing = Existing().As<SoundManager>()) return *existing;
    Ref<SceneObject> holder = SceneObject::Find(R::SceneObject::_SoundManager);
    if (!holder) {
        holder = ResManager::Instantiate(R::Resources::Prefabs____SoundManager);
        // The lookup above goes by this name, so the new object must carry it to be found again.
        holder->SetName(R::SceneObject::_SoundManager);
    }
    // Covers a holder that lacks the component.
    return *holder->GetOrAddComponent<SoundManager>();
}

void SoundManager::PlayMusic(std::string_view name) {
    if (KorvanPref::GetInstance().musicOn) AbsSoundManager::PlayMusic(name);
}

void SoundManager::PlayEffect(std::string_view name) {
    if (IsSoundOn()) AbsSoundManager::PlayEffect(name);
}

void SoundManager::PlayEffect(std::string_view name, float delay) {
    if (IsSoundOn()) AbsSoundManager::PlayEffect(name, delay);
}

void SoundManager::PlayEffectQueue(const std::vector<std::string>& names) {
    if (IsSoundOn()) AbsSoundManager::PlayEffectQueue(names);
}

void SoundManager::PlayEffectTake(std::string_view name, std::string_view kind) {
    if (IsSoundOn()) AbsSoundManager::PlayEffectTake(name, kind);
}

void SoundManager::CheckAndPlay() {
    // Goes through the override, so with music off nothing starts, and a later call can still
    // start it.
    if (!IsPlaying(R::Sound::m_startmenu)) PlayMusic(R::Sound::m_startmenu);
}

} // namespace Zembra::Korvan
