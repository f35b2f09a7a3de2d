#include "game/Tutorials/TourSteps.h"

#include "game/Data/PrefKeys.h"
#include "game/Utils/R.h"
#include "host/core/Screen.h"
#include "host/prefs/Prefs.h"
#include "host/ui/Geometry.h"
#include "host/ui/HitArea.h"
#include "host/ui/Label.h"
#include "host/ui/Outline.h"
#include "host/ui/Widget.h"

namespace Zembra::Korvan::Tutorials {
namespace {

/// Long enough to see what the green button did.
constexpr float purchaseSeconds = 0.5f;
constexpr Vec2 besideGymPanel{0.25f, 0.45f};
/// Around what a frame goes round, in interface units.
constexpr Vec2 frameMargin{14, 10};
constexpr Vec2 frameInset{4, 4};

/// During and after the tour, "next" is the only way out of the customisation.
void OfferNext(SceneObjectPool& goPool) {
    for (const char* name : {"profilenextbtn", "profilenexttxt"}) goPool.Find(name)->SetActive(true);
    for (const char* name : {R::SceneObject::btn11profile, "txt01"}) goPool.Find(name)->SetActive(false);
}

/// The slots lie within the customisation's first frame, and a pop-up of theirs would cover what the later ones
/// point at. So they take no press until the tour is over.
void LetSlotsTakePresses(SceneObjectPool& goPool, bool take) {
    const Ref<SceneObject> slots = goPool.Find("abilities");
    for (const char* slot : {"skill01", "ragepunch01", "ragepunch02", "ragepunch+", "ragepunch+1", "ragepunch++"}) {
        slots->FindChild(slot)->GetComponent<HitArea>()->SetEnabled(take);
    }
}

} // namespace

void TourStep::OnTutorialStart() {
    StartGuard();
    ListenForTaps();
    SetActive({overlay}, true);
    SetText(lessonLabel, stop.text);
    // A text that breaks its own lines shrinks to keep them.
    goPool->FindComponent<Label>(lessonLabel)->wrap = std::string_view(stop.text).find('\n') == std::string_view::npos;
    SetText(continueLabel, Texts::CONTINUE);
    Put(lessonLabel, stop.textPlace);
    SetActive({highlight}, stop.frame.has_value());
    if (stop.frame) JumpHighlight(stop.frame->offset, stop.frame->size);
}

void ProfileStep::OnTutorialStart() {
    TourStep::OnTutorialStart();
    OfferNext(*goPool);
    LetSlotsTakePresses(*goPool, false);
}

void TapGreen::OnTap(const Gesture&) {
    if (!IsGuarded()) EndTutorialDelay(purchaseSeconds);
}

void ProfileEnd::OnTutorialStart() {
    SetActive({overlay}, false);
    OfferNext(*goPool);
    LetSlotsTakePresses(*goPool, true);
    Prefs::SetInt(PrefKeys::ProfileEnd, 1);
}

void GymStep::OnTutorialStart() {
    TourStep::OnTutorialStart();
    SetActive({"tutorial_shield"}, true);
    Put(card, {besideGymPanel});
}

void NeedVip::OnTutorialStart() {
    GymStep::OnTutorialStart();
    const Ref<SceneObject> shopButton = SceneObject::Find("titlepanelgym")->FindChild("btn12");
    for (const Placed<Widget>& each : Outline::Current().Widgets()) {
        if (&each.area->Owner() != shopButton.Get()) continue;
        // The button lies in the corner, and its frame's outline must not go beyond the screen.
        const Rect screen = Grown(Rect{0, 0, Screen::Width(), Screen::Height()}, -frameInset);
        const Rect framed = Intersection(Grown(each.visible, frameMargin), screen);
        return JumpHighlight(framed.Center() / Screen::Size(), framed.Size() / Screen::Size());
    }
}

} // namespace Zembra::Korvan::Tutorials
