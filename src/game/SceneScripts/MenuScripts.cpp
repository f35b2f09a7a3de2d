// The menus' smallest scripts: each keeps one thing in step with another.

#include "game/Data/KorvanPref.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/UIEpic/KorvanUIEpic.h"
#include "game/Utils/R.h"
#include "host/core/Screen.h"
#include "host/time/Time.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {

/// Shows the "on" or the "off" object of each setting. Any of them may be left out.
class musicAndsound : public Component {
public:
    Ref<SceneObject> musicOn, musicOff, soundOn, soundOff, ENOn, ENOff, DTOn, DTOff;

    void Describe(Fields& fields) override {
        fields("musicOn", musicOn)("musicOff", musicOff)("soundOn", soundOn)("soundOff", soundOff);
        fields("ENOn", ENOn)("ENOff", ENOff)("DTOn", DTOn)("DTOff", DTOff);
    }

private:
    // Late, because showing a panel activates both objects of each pair.
    void OnLateUpdate() override {
        const KorvanPref& pref = KorvanPref::GetInstance();
        Show(pref.musicOn, musicOn, musicOff);
        Show(pref.soundOn, soundOn, soundOff);
        Show(pref.energyOn, ENOn, ENOff);
        Show(pref.notificationOn, DTOn, DTOff);
    }

    static void Show(bool setting, const Ref<SceneObject>& on, const Ref<SceneObject>& off) {
        if (on) on->SetActiveRecursively(setting);
        if (off) off->SetActiveRecursively(!setting);
    }
};

/// Offers the tutorial's gift once only. Having got this far counts as having done the tutorial bout, but not as having
/// a profile: a player who leaves now still has his gift to take and his boxer to name.
class giftok : public Component {
    void OnStart() override {
        for (const char* key : {PrefKeys::tutorialGiftTaken, PrefKeys::newtutorialProfile, PrefKeys::tutorialProfile}) {
            if (Prefs::GetInt(key) == 1) Owner().SetActiveRecursively(false);
        }
        Prefs::SetInt(PrefKeys::newtutorialPlaying, 1);
    }
};

/// Hides its object from a player who has done the tutorial bout.
class IsOvertutorialPlaying : public Component {
    void OnStart() override {
        if (Prefs::GetInt(PrefKeys::tutorialPlaying) == 1 || Prefs::GetInt(PrefKeys::newtutorialPlaying) == 1) {
            Owner().SetActiveRecursively(false);
        }
    }
};

/// Gives "UI_Tutorial" a screen flow after a few seconds, unless it has one.
class chooseaddEpic : public Component {
    static constexpr double delay = 3;

    void OnStart() override { started = Time::Now(); }

    void OnUpdate() override {
        if (Time::Now() - started <= delay) return;
        if (const Ref<SceneObject> holder = SceneObject::Find(R::SceneObject::UI_Tutorial)) {
            holder->GetOrAddComponent<KorvanUIEpic>();
        }
    }

    double started = 0;
};

/// Lets `Gym` win where both start active.
class MainAndGym : public Component {
public:
    Ref<SceneObject> Mainmenu, Gym;

    void Describe(Fields& fields) override { fields("Mainmenu", Mainmenu)("Gym", Gym); }

private:
    void OnStart() override {
        if (Mainmenu->IsActive() && Gym->IsActive()) Mainmenu->SetActive(false);
    }
};

/// Switches off the cameras that would draw over the rate pop-up during a tutorial.
class RateOk : public Component {
    void OnStart() override {
        const Ref<SceneObject> tutorial = SceneObject::Find(R::SceneObject::UI_Tutorial);
        if (!tutorial) return;
        for (const auto& camera : {tutorial->FindChild("Camera"), SceneObject::Find("GlobalCamera")}) {
            if (camera) camera->SetActive(false);
        }
    }
};

/// Moves an anchor on the one tablet screen that needs it.
class screennow : public Component {
public:
    Ref<Anchor> flag;

    void Describe(Fields& fields) override { fields("flag", flag); }

private:
    static constexpr int tabletWidth = 2048;
    static constexpr int tabletHeight = 1536;
    static constexpr Vec2 tabletOffset{0.7f, 0.4479167f};

    void OnStart() override {
        if (Screen::PixelWidth() == tabletWidth && Screen::PixelHeight() == tabletHeight) {
            flag->relativeOffset = tabletOffset;
        }
    }
};

/// Starts `Second` as active as `First` is.
class btn101 : public Component {
public:
    Ref<SceneObject> First, Second;

    void Describe(Fields& fields) override { fields("First", First)("Second", Second); }

private:
    void OnStart() override { Second->SetActive(First->IsActive()); }
};

class fight01 : public btn101 {};

/// The same for `second` and all below it.
class selectpanel : public Component {
public:
    Ref<SceneObject> first, second;

    void Describe(Fields& fields) override { fields("first", first)("second", second); }

private:
    void OnStart() override { second->SetActiveRecursively(first->IsActive()); }
};

/// Leaves its object's size to others.
class closeStretch : public Component {
    void OnStart() override { GetComponent<Stretch>()->SetEnabled(false); }
};

/// A marker.
class MZ : public Component {};

namespace {
const Registered<musicAndsound, giftok, IsOvertutorialPlaying, chooseaddEpic, MainAndGym, RateOk, screennow, btn101,
                 fight01, selectpanel, closeStretch, MZ>
    registered;
}

} // namespace Zembra::Korvan
