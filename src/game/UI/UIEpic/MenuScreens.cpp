// The screens of the main menu's scene.

#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Commands/MenuCommands.h"
#include "game/Commands/PopupCommands.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Game/SoundManager.h"
#include "game/UI/UIEpic/Characters.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

/// Also the first screen of the profile's scene, which has no such panel: there it is only where the shop returns to.
class MainMenuCharac : public KorvanUIDominator {
public:
    MainMenuCharac() : KorvanUIDominator(CharacterName::MainMenu, R::SceneObject::mainmenupanel) {}

    bool HasPanel() const override {
        return SceneLoader::CurrentName() == R::Scene::KorvanMainMenu ||
               SceneObjectPool::GetInstance().Find(PanelName());
    }

    void Usurp(AbsUIEpic& epic, AbsUIDominator* usurped) override {
        if (usurped) return KorvanUIDominator::Usurp(epic, usurped);

        KorvanSceneParam::Get(R::Scene::KorvanMainMenu);
        UISwitcher& switcher = UISwitcher::GetInstance();
        switcher.Show(PanelName());
        switcher.HidePopup(R::SceneObject::achievementspanel);
        switcher.HidePopup(R::SceneObject::limitedtimeofferpanel);
        if (const Ref<SceneObject> energyPopup = SceneObject::Find("moreenergy")) energyPopup->SetActive(false);
        SoundManager::GetInstance().PlayMusic(R::Sound::m_startmenu);
        Commander::GetInstance().Execute<HelpShow>(false);
        Commander::GetInstance().Execute<QuitShow>(false);
    }
};

/// A screen that runs `Show(true)` as it is entered, and `Show(false)` as the player goes back from it.
template <class Show>
class AnnouncedCharac : public KorvanUIDominator {
public:
    void Usurp(AbsUIEpic& epic, AbsUIDominator* usurped) override {
        Commander::GetInstance().Execute<Show>(true);
        KorvanUIDominator::Usurp(epic, usurped);
    }

    void Suppressed(AbsUIEpic& epic, AbsUIDominator* suppresser) override {
        Commander::GetInstance().Execute<Show>(false);
        KorvanUIDominator::Suppressed(epic, suppresser);
    }

protected:
    using KorvanUIDominator::KorvanUIDominator;
};

struct OptionsCharac : AnnouncedCharac<OptionsShow> {
    OptionsCharac() : AnnouncedCharac(CharacterName::Options, R::SceneObject::optionspanel) {}
};

struct CareerMapCharac : AnnouncedCharac<CareerShow> {
    CareerMapCharac() : AnnouncedCharac(CharacterName::CareerMap, R::SceneObject::careermappanel) {}
};

} // namespace

AbsUIEpic::Oppositions MakeMenuScreens() {
    return MakeCharacters<AbsUIEpic::Oppositions, MainMenuCharac, OptionsCharac, CareerMapCharac>();
}

} // namespace Zembra::Korvan
