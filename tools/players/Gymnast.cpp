/*
 * Exercise opens the gym scene, obeys its lessons and lets Answer run frames until a marker nears
 * its circle, then throws the punch that its sprite asks for. The answered set keeps a marker from
 * being punched again while it is still on the panel.
 */
#include "players/Gymnast.h"

#include "game/Utils/R.h"
#include "host/ui/Sprite.h"
#include "players/Gestures.h"
#include "players/Pupil.h"

namespace Zembra::Korvan {
namespace {

/// He aims a little ahead of the circle, and misses his aim by up to 0.15 s either way.
constexpr float earliestLead = 70, latestLead = -14;

Blow BlowOf(const std::string& symbol) {
    if (symbol == "marker_tap") return Blow::Jab;
    return symbol == "marker_up" ? Blow::Uppercut : Blow::Hook;
}

} // namespace

bool Gymnast::Answer(float lead, bool withProperHand) {
    for (; SceneObject::Find("exercisepanel"); seat.game->RunFrame()) {
        const float circle = SceneObject::Find("left_lane/target")->Position().y;
        for (const Ref<SceneObject>& marker : SceneObject::Find("exercisepanel")->Children()) {
            const bool isDue = marker->Name().ends_with("(Clone)") && marker->Position().y <= circle + lead;
            // The set holds bare addresses. The insertion both asks and notes, and happens only
            // for a marker that is due.
            if (!isDue || !answered.insert(marker.Get()).second) continue;
            // A marker at x = -50 gets the left hand, or the right one when withProperHand is
            // false.
            const Hand hand = (marker->Position().x < 0) == withProperHand ? Hand::Left : Hand::Right;
            Throw(*seat.game, BlowOf(marker->GetComponent<Sprite>()->SpriteName()), hand);
            return true;
        }
    }
    return false;
}

void Gymnast::Exercise(const std::string& button) {
    constexpr int mostSquatTaps = 300;
    seat.Click(button);
    seat.WaitForScene(R::Scene::KorvanGym);
    Pupil::FinishLessons(seat);

    Forget();
    // Each marker gets its own lead, from 70 / 280 = 0.25 s before the circle to 14 / 280 = 0.05 s
    // past it.
    while (Answer(std::uniform_real_distribution(latestLead, earliestLead)(whims))) {
    }
    // Running out of taps, after some 50 s, is no error here: Press throws if gym_btn still stays
    // away.
    for (int taps = 0; taps < mostSquatTaps && !Seat::CanPress("gym_btn"); ++taps) Drum(*seat.game);

    seat.Press("gym_btn");
    if (Seat::CanPress("btn_notificationguide")) seat.Click("btn_notificationguide");
    seat.WaitForScene(R::Scene::KorvanBoxer);
}

} // namespace Zembra::Korvan
