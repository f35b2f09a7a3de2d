// The pop-ups that the screen flow shows.

#include "framework/UI/UISwitcher.h"
#include "game/UI/UIEpic/Characters.h"

namespace Zembra::Korvan {
namespace {

class AchieveCharc : public KorvanUIMinister {
public:
    AchieveCharc() : KorvanUIMinister(CharacterName::Achieve, "achievementspanel01") {}

    void Assist(AbsUIEpic&, AbsUIDominator*) override {
        UISwitcher::GetInstance().ShowPopup(outer);
        DialogIn();
    }

    void Retire(AbsUIEpic&, AbsUIDominator*) override {
        DialogOut([] { UISwitcher::GetInstance().HidePopup(outer); });
    }

private:
    static constexpr const char* outer = "achievementspanel";
};

/// Its outer panel stays parked off the screen; the dialog is anchored to the screen itself.
class DailyBonusCharc : public KorvanUIMinister {
public:
    DailyBonusCharc() : KorvanUIMinister(CharacterName::DailyBonus, "dailybonuspanel01") {}

    void Assist(AbsUIEpic&, AbsUIDominator*) override {
        SetActive(true);
        DialogIn();
    }

    void Retire(AbsUIEpic&, AbsUIDominator*) override {
        DialogOut([] { SetActive(false); });
    }

private:
    static void SetActive(bool active) {
        KorvanUIEpic::OffsetActive("dailybonuspanel", active, KorvanUIEpic::sAnchorOffsetInvisible);
    }
};

} // namespace

AbsUIEpic::Ministers MakePopups() {
    return MakeCharacters<AbsUIEpic::Ministers, AchieveCharc, DailyBonusCharc>();
}

} // namespace Zembra::Korvan
