// The scripts of the main menu's reward buttons and their pop-ups. Those that hide something do so in their late step,
// because coming back to the menu activates all of it.

#include "framework/Async/Handler.h"
#include "framework/CS/Invariant.h"
#include "game/Commands/RewardCommands.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Adapter/UIDailyBonusAdapter.h"
#include "game/UI/UIEpic/KorvanUIEpic.h"
#include "host/prefs/Prefs.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

/// 0 for a text that is no number.
int NumberOn(const Label& label) {
    return Invariant::ParseInt(label.text).value_or(0);
}

void ShowBadge(Sprite& badge, Label& count, bool shown) {
    badge.Owner().SetActive(shown);
    badge.SetEnabled(shown);
    count.SetEnabled(shown);
}

bool HasFought() {
    return Prefs::GetInt(PrefKeys::TapFight) != 0;
}

/// Straight from the preference: the bonus logs each reading of its states.
long WaitingDays() {
    return std::ranges::count(Invariant::Split(Prefs::GetString("DailyBonusEvent_daily"), ','), "Available");
}

} // namespace

/// Counts the days that wait to be claimed.
class dailybonusnum : public Component {
public:
    Ref<Label> num;
    Ref<Sprite> nubframedb;

    void Describe(Fields& fields) override { fields("num", num)("nubframedb", nubframedb); }

private:
    void OnLateUpdate() override {
        const long n = WaitingDays();
        num->text = std::to_string(n);
        ShowBadge(*nubframedb, *num, n > 0);
    }
};

/// Offers to claim the waiting days at once only while more than one waits: one alone has its own button.
class claimall : public Component {
public:
    Ref<SceneObject> button;

    void Describe(Fields& fields) override { fields("button", button); }

private:
    void OnLateUpdate() override { button->SetActive(WaitingDays() > 1); }
};

/// Shows the achievements' badge while it counts any.
class achievementCount : public Component {
public:
    Ref<Label> achievetxt;
    Ref<Sprite> txtandpicture;

    void Describe(Fields& fields) override { fields("achievetxt", achievetxt)("txtandpicture", txtandpicture); }

private:
    void OnLateUpdate() override { ShowBadge(*txtandpicture, *achievetxt, NumberOn(*achievetxt) != 0); }
};

/// Opens the daily bonus once in a run if a day waits: after the intro, or after the player's first bout.
class dailyfirstbonus : public Component {
public:
    Ref<Label> num; ///< The badge's.
    Ref<SceneObject> logofirst, daybonus;

    void Describe(Fields& fields) override { fields("num", num)("logofirst", logofirst)("daybonus", daybonus); }

private:
    static constexpr float delay = 0.1f;

    void OnUpdate() override {
        if (!first || !HasFought() || NumberOn(*num) <= 0) return;
        if (logofirst->IsActive() && Prefs::GetInt(PrefKeys::FirstFight) != 1) return;
        first = false;
        Prefs::SetInt(PrefKeys::FirstFight, 0);
        Handler::GetInstance().HandleDelay({this, [this] { Open(); }}, delay);
    }

    // By the screen flow, because a dialog that has been closed is scaled to nothing.
    void Open() const {
        if (!daybonus->IsActive()) KorvanUIEpic::GetInstance()->Assist(KorvanUIEpic::CharacterName::DailyBonus);
    }

    static inline bool first = true;
};

/// Builds both pop-ups, unseen, as the menu starts.
class initachanddai : public Component {
public:
    Ref<Panel> achieve, daily;

    void Describe(Fields& fields) override { fields("achieve", achieve)("daily", daily); }

private:
    void OnStart() override {
        achieve->alpha = daily->alpha = 0;
        KorvanUIEpic::GetInstance()->Assist(KorvanUIEpic::CharacterName::DailyBonus);
        KorvanUIEpic::GetInstance()->Assist(KorvanUIEpic::CharacterName::Achieve);
    }

    void OnUpdate() override {
        for (const Ref<Panel>& popup : {achieve, daily}) {
            popup->Owner().SetActiveRecursively(false);
            popup->alpha = 1;
        }
        SetEnabled(false);
    }
};

/// Keeps the daily bonus and the limited offer from a player who has not fought yet.
class btndailyandlimi : public Component {
public:
    Ref<SceneObject> btndaily, btnlimi;

    void Describe(Fields& fields) override { fields("btndaily", btndaily)("btnlimi", btnlimi); }

private:
    void OnLateUpdate() override {
        btndaily->SetActive(HasFought());
        if (!HasFought()) btnlimi->SetActive(false);
    }
};

/// Keeps the button of an offer that is over out of sight.
class isShowLimited : public Component {
public:
    Ref<SceneObject> limited;

    void Describe(Fields& fields) override { fields("limited", limited); }

private:
    void OnLateUpdate() override {
        if (Prefs::GetInt(PrefKeys::isShowLimited, 1) == 0) limited->SetActive(false);
    }
};

/// Starts the last day as coins for a player who has the gloves, ahead of the days' first drawing.
class haveG : public Component {
public:
    Ref<Sprite> gloves, coin01;
    Ref<Label> txt, title;

    void Describe(Fields& fields) override { fields("gloves", gloves)("txt", txt)("coin01", coin01)("title", title); }

private:
    static constexpr int coins = 700;

    void OnStart() override {
        if (!KorvanSqlite::GetInstance().Own(KorvanDailyBonus::gloves)) return;
        UIDailyBonusAdapter::ShowCoinsPrize(*gloves, *title, *coin01, *txt, coins);
    }
};

namespace {
const Registered<dailybonusnum, claimall, achievementCount, dailyfirstbonus, initachanddai, btndailyandlimi,
                 isShowLimited, haveG>
    registered;
}

} // namespace Zembra::Korvan
