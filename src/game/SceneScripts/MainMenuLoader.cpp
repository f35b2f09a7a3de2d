/*
 * Starts the scene behind the main menu: a computer bout, a camera clip and, on the first entry in
 * a run, a timed intro. `OnCreate` swaps the still picture for the bout, and `OnStart` chooses
 * between the intro and the plain circling camera. The intro first parks the panels and hides the
 * tutorial hints, then queues delayed steps that share the `camera`, `logo` and `flash`
 * references. The scene must hold the objects looked up by name, since most are used without a
 * test.
 */
#include "framework/Async/Handler.h"
#include "framework/CS/Singleton.h"
#include "framework/Devs/Dev.h"
#include "game/Camera/CameraPlacers.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Widgets/Tweeners.h"
#include "game/Utils/R.h"
#include "host/animation/ClipPlayer.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Template.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {
namespace {

constexpr const char* flightClip = "beginning_01";
constexpr const char* circlingClip = "beginning_02";

/// The panels that slide in, and the relative offsets at which they wait.
constexpr std::pair<const char*, Vec2> parkedPanels[] = {
    {"mainmenupanel01", {0.5f, -0.1f}}, {"titlepanelmain", {0.5f, 1.1f}}, {"utilspanelmain", {-0.2f, 0.2895833f}}};

/// The intro's steps, in seconds from its start.
constexpr float logoAt = 7;
constexpr float flashAt = 8;
constexpr float panelsAt = 9;
constexpr float flashEndAt = 10;
constexpr float endAt = 11;

struct Allfirst : Singleton<Allfirst> {
    static Allfirst& Getinstance() { return GetInstance(); }

    // Kept in a singleton rather than in the loader, so that it outlasts a single visit to the
    // menu.
    bool comein = true; ///< The main menu has not been entered in this run.
};

} // namespace

/// Puts a bout of two computer boxers behind the main menu, and plays the intro the first time in a run.
class MainMenuLoader : public Component {
public:
    Ref<SceneObject> lowBg; ///< The still picture that the bout replaces.

    void Describe(Fields& fields) override { fields("lowBg", lowBg); }

private:
    void OnCreate() override {
        Dev::Log::D("high:", "True");
        Instantiate("Scene/AutoFight");
        lowBg->SetActiveRecursively(false);
    }

    void OnStart() override {
        if (Prefs::GetInt(PrefKeys::ProfileEnd) == 1) Prefs::SetInt(PrefKeys::profilenextbtn, 1);
        SceneObject::Find(R::SceneObject::playing_camera_holder)->GetComponent<Tracer>()->SetEnabled(false);
        camera = SceneObject::Find("CameraAnimation")->GetComponent<ClipPlayer>();
        // Reads and clears the flag in one step. Later visits end here, so the panels stay where
        // the layout puts them and `logo` and `flash` remain unset.
        if (!std::exchange(Allfirst::Getinstance().comein, false)) return camera->Play(circlingClip);

        for (const auto& [name, offset] : parkedPanels) {
            SceneObject::Find(name)->GetComponent<Anchor>()->relativeOffset = offset;
        }
        HoldHintsBack();
        camera->Play(flightClip);

        logo = SceneObject::Find("logofirst");
        flash = logo->FindChild("flash01");
        // The steps follow one another by time alone: logo at 7 seconds, flash at 8, panels at 9,
        // flash off at 10, logo off at 11. A changed constant must keep this order, because each
        // step relies on what the earlier ones left.
        At(logoAt, {this, &MainMenuLoader::ShowLogo});
        At(flashAt, {this, &MainMenuLoader::ShowFlash});
        At(panelsAt, {this, &MainMenuLoader::SlidePanelsIn});
        At(flashEndAt, {this, [this] { flash->SetActive(false); }});
        At(endAt, {this, [this] { logo->SetActive(false); }});
    }

    static void At(float seconds, Callback<> step) { Handler::GetInstance().HandleDelay(std::move(step), seconds); }

    void HoldHintsBack() {
        const Ref<SceneObject> hints = SceneObject::Find(R::SceneObject::tutorialpanel);
        if (!hints || !SceneObject::Find(R::SceneObject::UI_Tutorial)) return;
        for (const char* name : {"frame01", "frame02"}) {
            const Ref<SceneObject> hint = hints->FindChild(name);
            // Only a hint that was showing is hidden and brought back; one that was already
            // inactive must not appear at the end of the intro.
            if (!hint->IsActive()) continue;
            hint->SetActive(false);
            At(endAt, {this, [hint] { hint->SetActive(true); }});
        }
    }

    void ShowLogo() {
        // The flight clip gives way to the circling clip at a fixed time, not when it reports its
        // end, so `logoAt` has to suit the length of the flight.
        camera->Play(circlingClip);
        logo->GetComponent<AlphaTweener>()->SetEnabled(true);
        logo->GetComponent<ScaleTweener>()->SetEnabled(true);
    }

    void ShowFlash() {
        flash->GetComponent<TweenAnchor>()->SetEnabled(true);
        flash->GetComponent<Sprite>()->color = Colors::white;
    }

    void SlidePanelsIn() {
        // Uses the same table that parked the panels, so a panel added there is both parked and
        // slid in. Each one needs an `Anchor` and a `TweenAnchor`.
        for (const auto& panel : parkedPanels) {
            SceneObject::Find(panel.first)->GetComponent<TweenAnchor>()->SetEnabled(true);
        }
    }

    Ref<ClipPlayer> camera;
    Ref<SceneObject> logo;
    Ref<SceneObject> flash;
};

namespace {
const Registered<MainMenuLoader> registered;
}

} // namespace Zembra::Korvan
