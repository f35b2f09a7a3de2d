// The pop-ups that the screen flow shows.

#include "framework/UI/UISwitcher.h"
#include "game/Commands/RewardCommands.h"
#include "game/UI/UIEpic/Characters.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

// Both pop-ups keep one order: the show command runs first, then the outer panel is brought up,
// then the dialog comes in. Retire sends the command with false at once but hands the hiding of
// the outer panel to DialogOut as a callback, so the dialog still has its panel when DialogOut is
// called.
class AchieveCharc : public KorvanUIMinister {
public:
    AchieveCharc() : KorvanUIMinister(CharacterName::Achieve, "achievementspanel01") {}

    void Assist(AbsUIEpic&, AbsUIDominator*) override {
        Commander::GetInstance().Execute<AchievementShow>(true);
        UISwitcher::GetInstance().ShowPopup(outer);
        DialogIn();
    }

    void Retire(AbsUIEpic&, AbsUIDominator*) override {
        Commander::GetInstance().Execute<AchievementShow>(false);
        // The lambda captures nothing, because `outer` is a static constant; it therefore does not
        // depend on this object still existing.
        DialogOut([] { UISwitcher::GetInstance().HidePopup(outer); });
    }

private:
    static constexpr const char* outer = R::SceneObject::achievementspanel;
};

/// Its outer panel stays parked off the screen; the dialog is anchored to the screen itself.
class DailyBonusCharc : public KorvanUIMinister {
public:
    DailyBonusCharc() : KorvanUIMinister(CharacterName::DailyBonus, "dailybonuspanel01") {}

    void Assist(AbsUIEpic&, AbsUIDominator*) override {
        Commander::GetInstance().Execute<DailyBonusShow>(true);
        SetActive(true);
        DialogIn();
    }

    void Retire(AbsUIEpic&, AbsUIDominator*) override {
        Commander::GetInstance().Execute<DailyBonusShow>(false);
        DialogOut([] { SetActive(false); });
    }

private:
    static void SetActive(bool active) {
        // The same off-screen offset is passed for showing and for hiding, so just the active flag
        // differs between the two calls.
        KorvanUIEpic::OffsetActive("dailybonuspanel", active, KorvanUIEpic::sAnchorOffsetInvisible);
    }
};

} // namespace

AbsUIEpic::Ministers MakePopups() {
    return MakeCharacters<AbsUIEpic::Ministers, AchieveCharc, DailyBonusCharc>();
}

} // namespace Zembra::Korvan
