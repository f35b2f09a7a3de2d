/*
 * Reads the screen and acts on it for the other players. Waits go through WaitUntil, which runs
 * frames until a condition holds or throws. The static questions take a fresh look at the screen
 * at each call and run no frame, so their answers hold only until the next one.
 */
#include "players/Seat.h"

#include "host/prefs/Prefs.h"
#include "host/scene/SceneLoader.h"

#include <utility>

namespace Zembra::Korvan {

void Seat::SkipTutorials() {
    for (const char* flag : {"newtutorialPlaying", "newtutorialProfile", "T_HpSt", "T_Punch", "ProfileEnd", "T_GymEnd",
                             "T_gymSandbag", "T_gymReflexBag", "T_gymDeepSquat"})
        Prefs::SetInt(flag, 1);
}

void Seat::WaitUntil(const std::string& what, const std::function<bool()>& holds, double seconds) {
    // The limit is in frames' worth of game driving, not in time on a real clock. A condition that
    // already holds costs no frame.
    for (double waited = 0; !holds(); waited += Driver::frameSeconds) {
        if (waited > seconds) throw std::runtime_error("Waited in vain for " + what + ".");
        game->RunFrame();
    }
}

void Seat::WaitForScene(const std::string& scene, double seconds) {
    WaitUntil(
        scene, [&] { return SceneLoader::CurrentName() == scene && !SceneLoader::IsLoading(); }, seconds);
}

void Seat::Click(const std::string& name, double seconds) {
    constexpr float restingDrift = 0.002f;
    std::optional<InterfaceView::Target> last;
    // At rest means found in two looks in a row, a frame apart, and moved by less than 0.002 of
    // the screen. If the button vanishes, last becomes empty and the comparison starts anew.
    const auto isAtRest = [&] {
        const auto before = std::exchange(last, Topmost(Driver::Look().buttons, name));
        return before && last && glm::distance(before->point, last->point) < restingDrift;
    };
    WaitUntil("the button " + name, isAtRest, seconds);
    // The wait ended without throwing, so last holds a button.
    game->Tap(last->point);
}

void Seat::Press(const std::string& name, double seconds) {
    Click(name, seconds);
    game->Step(settlingSeconds);
}

// Thirty drags of 0.2 make six screen heights. The grip needs a y of at least 0.2, or the finger
// would leave the screen. Not finding the widget is no error here; a Click that follows would
// throw.
void Seat::ScrollTo(std::string_view name, Vec2 grip) {
    constexpr int mostDrags = 30;
    constexpr Vec2 drag{0, -0.2f};
    for (int drags = 0; drags < mostDrags && !CanPress(name); ++drags) {
        game->Down(grip);
        game->Move(grip + drag);
        game->Step(settlingSeconds / 2); // A finger that rests does not fling the list.
        game->Up();
    }
}

bool Seat::CanPress(std::string_view name) {
    return Topmost(Driver::Look().buttons, name).has_value();
}

bool Seat::Sees(std::string_view text) {
    return std::ranges::any_of(Driver::Look().labels,
                               [text](const auto& label) { return label.text.find(text) != std::string::npos; });
}

std::string Seat::TextOf(std::string_view name) {
    // A missing label and one without text both give an empty string, so callers cannot tell them
    // apart.
    return Topmost(Driver::Look().labels, name).value_or(InterfaceView::Text{}).text;
}

std::string Seat::SpriteOf(std::string_view name) {
    return Topmost(Driver::Look().sprites, name).value_or(InterfaceView::Image{}).sprite;
}

std::string Seat::DescribeScreen() {
    const InterfaceView view = Driver::Look();
    std::string text = "scene: " + SceneLoader::CurrentName() + "\nlabels:";
    for (const auto& label : view.labels) text += " \"" + label.text + "\"";
    text += "\nbuttons:";
    // Only the last part of each path is listed, which is enough of a name for Click.
    for (const auto& button : view.buttons) text += " " + button.path.substr(button.path.rfind('/') + 1);
    return text;
}

} // namespace Zembra::Korvan
