// The energy counter of a title bar.

#include "framework/Times/DatePrefs.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Handler/UIHandlerTitle.h"
#include "game/Utils/R.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

#include <fmt/core.h>

namespace Zembra::Korvan {

/// Shows the energy and gives it back by the wall clock, also for the time that the game was closed. What is stored
/// is the moment at which the energy is full, so a counter must be live wherever a point is spent, to put that off.
class energer : public Component {
public:
    Ref<Sprite> btn; ///< Offers more energy; hidden at full energy.
    Ref<Label> txt;
    Ref<Label> txenergytime;
    Ref<SceneObject> moreenergy; ///< The pop-up, which it closes when nobody asked for it. May be left out.

    void Describe(Fields& fields) override {
        fields("btn", btn)("txt", txt)("txenergytime", txenergytime)("moreenergy", moreenergy);
    }

private:
    static constexpr int minutesForPoint = KorvanPref::minutesForEnergyPoint;

    /// A missing or unreadable moment lies in the past, so that the energy comes back.
    static DateTime FullAt() { return DatePrefs::Get(PrefKeys::energytime, DateTime(2020, 11, 5, 19, 47, 51)); }

    void OnStart() override {
        energy = pref.energyCurrent;
        f1 = SceneObject::Find(R::SceneObject::selectboxerpanel) && SceneObject::Find(R::SceneObject::selectringpanel);
    }

    // Late, because showing a screen activates its button again.
    void OnLateUpdate() override {
        if (pref.energyCurrent < energy) PutOffRefill();
        if (pref.energyCurrent < pref.energyMax) Regenerate();
        energy = pref.energyCurrent;

        txt->text = fmt::format("{}/{}", energy, pref.energyMax.Get());
        if (energy < pref.energyMax) {
            btn->SetEnabled(true);
        } else {
            btn->Owner().SetActive(false);
        }
        if (moreenergy && !(UIHandlerTitle::openmoreen && btn->Owner().IsActive())) moreenergy->SetActive(false);
    }

    void PutOffRefill() const {
        if (pref.energyCurrent == pref.energyMax - 1) {
            DatePrefs::Set(PrefKeys::energytime, DateTime::Now().AddMinutes(minutesForPoint));
        } else if (!f1) {
            DatePrefs::Set(PrefKeys::energytime, FullAt().AddMinutes(minutesForPoint));
        }
    }

    void Regenerate() {
        const TimeSpan limited = std::max(FullAt() - DateTime::Now(), TimeSpan());
        txenergytime->text =
            fmt::format("+1 Wait   00:{:02}:{:02}", limited.Minutes() % minutesForPoint, limited.Seconds());
        const int byTheClock = pref.energyMax - static_cast<int>(std::ceil(limited.TotalMinutes() / minutesForPoint));
        if (byTheClock > pref.energyCurrent) pref.energyCurrent = byTheClock;
    }

    /// The count that any counter saw last; only the first to see a point go acts on it.
    static inline int energy = 0;

    KorvanPref& pref = KorvanPref::GetInstance();
    bool f1 = false; ///< It stands on a screen over the choice of a ring, whose own counter is still live.
};

/// Shows its sprite once energy has been spent.
class maincareeren : public Component {
public:
    Ref<Sprite> icon;

    void Describe(Fields& fields) override { fields("icon", icon); }

private:
    void OnUpdate() override {
        const KorvanPref& pref = KorvanPref::GetInstance();
        if (pref.energyCurrent < pref.energyMax) icon->SetEnabled(true);
    }
};

namespace {
const Registered<energer, maincareeren> registered;
}

} // namespace Zembra::Korvan
