/*
 * Gets through tutorials by reading labels. LearnUntil pauses, tests its condition and lets Obey
 * do one thing, over and over. Obey tries the lesson keys first, then the punches in orders, then
 * the tap meter.
 */
#include "players/Pupil.h"

#include "players/Gestures.h"

namespace Zembra::Korvan::Pupil {
namespace {

constexpr double readingSeconds = 1.2;
constexpr int mostReadings = 100;

constexpr const char* lessonKeys[] = {"dodge01_tutorial", "inv_dodge02_tutorial", "clinch_tutorial", "ragefire_tutor"};

// Obey takes the first row whose words appear in a visible label, so the order matters if two rows
// fit.
constexpr struct {
    const char* words;
    Blow blow;
    Hand hand;
} orders[] = {{"Slide right to", Blow::Hook, Hand::Left},
              {"Slide left to", Blow::Hook, Hand::Right},
              {"Slide up to", Blow::Uppercut, Hand::Right},
              {"Tap screen", Blow::Jab, Hand::Right},
              {"Touch to", Blow::Jab, Hand::Right}};

// Waits up to 8 s for the meter, then drums until its label goes, for 200 taps or about 33 s at
// most.
void FillMeter(Seat& seat) {
    constexpr int mostTaps = 200;
    const auto showsMeter = [] { return Seat::Sees("Tap fast"); };
    seat.WaitUntil("the meter", showsMeter, 8);
    for (int taps = 0; taps < mostTaps && showsMeter(); ++taps) Drum(*seat.game);
}

} // namespace

bool Obey(Seat& seat) {
    for (const char* key : lessonKeys) {
        if (!Seat::CanPress(key)) continue;
        seat.Click(key);
        return true;
    }
    for (const auto& [words, blow, hand] : orders) {
        if (!Seat::Sees(words)) continue;
        Throw(*seat.game, blow, hand);
        return true;
    }
    if (!Seat::Sees("Tap rapidly")) return false;
    FillMeter(seat);
    return true;
}

void LearnUntil(Seat& seat, const std::string& what, const std::function<bool()>& holds) {
    // A hundred readings of 1.2 s make two minutes. The pause comes before the test, so a lesson
    // that opens within it is not overlooked.
    for (int readings = 0; readings < mostReadings; ++readings) {
        seat.game->Step(readingSeconds);
        if (holds()) return;
        Obey(seat);
    }
    throw std::runtime_error("The lessons did not lead to " + what + ".");
}

// A missing tutorial_text reads as empty too, and so counts as the end.
void FinishLessons(Seat& seat) {
    LearnUntil(seat, "their end", [] { return Seat::TextOf("tutorial_text").empty(); });
}

void NameBoxer(Seat& seat) {
    seat.Click("nameframe100");
    seat.game->Type("Rookie");
    seat.Click("next02");
}

} // namespace Zembra::Korvan::Pupil
