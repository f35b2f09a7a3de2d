/*
 * Picks which of two main menu hints is active and decides when their layer can be seen.
 * MainMenuTutorial chooses at start from two preferences, hides both hints while the career map
 * panel is found, and chooses again once it is gone. TapTutorial works on the layer alone: each
 * update it switches the layer by the current screen, a shared static flag and three pop-ups.
 */
#include "game/SceneScripts/MenuHints.h"

#include "game/Data/PrefKeys.h"
#include "game/UI/UIEpic/KorvanUIEpic.h"
#include "game/Utils/R.h"
#include "host/core/Log.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {

/// Points a new player at the career until he has fought, and then at the gym until he has been there.
class MainMenuTutorial : public Component {
public:
    Ref<SceneObject> UI_T; ///< The hint layer.
    Ref<SceneObject> TapFight, TapHere;
    Ref<TapTutorial> Mainmenu;

    void Describe(Fields& fields) override {
        fields("UI_T", UI_T)("TapFight", TapFight)("TapHere", TapHere)("Mainmenu", Mainmenu);
    }

private:
    void OnStart() override {
        CarryOverOldKeys();
        // The old keys come first, because the choice reads two of the preferences they may set.
        if (ChooseHint()) return;
        UI_T->SetActive(false);
        // Were this left enabled, its next update with nothing over the menu would switch the
        // layer back on.
        Mainmenu->SetEnabled(false);
    }

    void OnUpdate() override {
        if (SceneObject::Find(R::SceneObject::careermappanel)) {
            TapFight->SetActive(false);
            TapHere->SetActive(false);
            hiddenForCareerMap = true;
        } else if (std::exchange(hiddenForCareerMap, false)) {
            // The result can be ignored: with both preferences set nothing is switched, and the
            // hints stay hidden as the career map left them.
            ChooseHint();
        }
    }

    static void CarryOverOldKeys() {
        if (Prefs::GetInt("T_GymMainFinal") == 1) Prefs::SetInt(PrefKeys::T_GymEnd, 1);
        if (Prefs::GetInt("T_ProfileDiy5") == 1) {
            Prefs::SetInt(PrefKeys::ProfileEnd, 1);
            Prefs::SetInt(PrefKeys::profilenextbtn, 1);
        }
        for (const auto& [old, current] : {std::pair("pref_bool_gymOnce", PrefKeys::TapHere),
                                           std::pair("pref_bool_playedOnce", PrefKeys::TapFight)}) {
            if (Prefs::Has(old)) Prefs::SetInt(current, Prefs::GetInt(old));
        }
    }

    /// False when both have been followed.
    bool ChooseHint() const {
        // With TapFight 0 the first hint shows, whatever TapHere holds; with 1 and 0 the second
        // shows; with 1 and 1 neither object is touched.
        const bool hasFought = Prefs::GetInt(PrefKeys::TapFight) != 0;
        if (hasFought && Prefs::GetInt(PrefKeys::TapHere) != 0) return false;
        TapFight->SetActive(!hasFought);
        TapHere->SetActive(hasFought);
        return true;
    }

    static inline bool hiddenForCareerMap = false;
};

namespace {
const Registered<TapTutorial, MainMenuTutorial> registered;
}

void TapTutorial::Describe(Fields& fields) {
    fields("UI_T", UI_T)("limitedtimeofferpanel", limitedtimeofferpanel)("dailybonuspanel", dailybonuspanel);
    fields("achievementspanel", achievementspanel);
}

void TapTutorial::OnStart() {
    taptutorial = 0;
    HostLog::Write("taptutorial" + std::to_string(taptutorial));
}

void TapTutorial::OnUpdate() {
    // No screen is current after a move to a name that no screen bears, which is a fault of its own.
    const AbsUIDominator* screen = KorvanUIEpic::GetInstance()->potentate;
    bool covered = taptutorial == 1 || !screen || screen->GetName() != KorvanUIEpic::CharacterName::MainMenu;
    for (const auto& popup : {limitedtimeofferpanel, dailybonuspanel, achievementspanel}) {
        // A pop-up that was left out counts as closed.
        covered |= popup && popup->IsActive();
    }
    UI_T->SetActive(!covered);
}

} // namespace Zembra::Korvan
