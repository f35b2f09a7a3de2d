/*
 * Plays one sitting of the career by pressing its way from scene to scene, and keeps the progress
 * in a record that the caller owns. The first sitting goes through the tutorials; later ones
 * collect rewards, train and buy gear before the bouts. Steps that start at the menu rely on
 * `ReachMenu`, which waits for the scene and clears the popups. The record decides which
 * championship comes next, and a screen that disagrees with it ends the sitting with an exception.
 */
#include "players/Contender.h"

#include "game/Utils/R.h"
#include "players/Pupil.h"
#include "players/Shopper.h"

#include <numeric>

namespace Zembra::Korvan {

using namespace R::Scene;

/// By then the daily bonus has opened, if it is going to.
constexpr double secondsForPopups = 4;

// A title counts at exactly ten wins, so `FightInCareer` must stop at the tenth.
int CareerRecord::Titles() const {
    return static_cast<int>(std::ranges::count(championships, winsForTitle, &Tally::wins));
}

int CareerRecord::Bouts() const {
    return std::accumulate(championships.begin(), championships.end(), 0,
                           [](int sum, const Tally& each) { return sum + each.bouts; });
}

void Contender::PlaySitting() {
    // The count rises before anything is played: if the tutorials throw, the next sitting with
    // this record goes straight to the menu.
    if (record.sittings++ == 0) {
        LearnTheRopes();
    } else {
        ReachMenu();
        Shopper::ClaimAchievements(seat);
        Train();
        ReachMenu();
        Shopper::BuyGear(seat);
    }
    ReachMenu();
    FightInCareer();
}

void Contender::LearnTheRopes() {
    Pupil::LearnUntil(seat, "the gift", [] { return Seat::CanPress("btn_tutorialgift"); });
    seat.Click("btn_tutorialgift");
    Pupil::NameBoxer(seat);
    Pupil::FinishLessons(seat);
    seat.Click("profilenextbtn");
}

void Contender::ReachMenu() {
    seat.WaitForScene(KorvanMainMenu);
    seat.WaitUntil("the menu", [] { return Seat::CanPress("btn_mm_career") || Seat::CanPress("close_dailybonus"); });
    seat.game->Step(secondsForPopups);
    // The first of these claims every day of the daily bonus that waits; only one that waits has its own button.
    for (const char* button : {"closeDailyBonus", "day1", "day2", "day3", "day4", "day5", "day6", "day7",
                               "close_dailybonus", "close_limited"}) {
        if (Seat::CanPress(button)) seat.Press(button);
    }
}

void Contender::Train() {
    seat.Click("btn_mm_gym");
    seat.WaitForScene(KorvanBoxer);
    Pupil::FinishLessons(seat);
    // Points first: every point that an exercise gives makes the next one dearer.
    Shopper::BuyTraining(seat);
    for (const char* exercise : {"training01", "training02", "training03"}) {
        seat.game->Step(Seat::settlingSeconds);
        if (Seat::CanPress(exercise)) gymnast.Exercise(exercise);
    }
    seat.Click("btn11gym");
}

void Contender::FightInCareer() {
    const int titles = record.Titles();
    seat.Press("btn_mm_career");
    for (int page = 0; page < titles; ++page) seat.Press("arrows01");
    seat.Click("career_next");
    seat.WaitForScene(KorvanSelectBoxer);
    seat.game->Step(Seat::settlingSeconds);
    // After two titles the arrow has been pressed twice, and the sprite must be career_title_3.
    if (Seat::SpriteOf("careerleve") != fmt::format("career_title_{}", titles + 1))
        throw std::runtime_error("The career map led to another championship.");

    Tally& championship = record.championships.at(titles);
    // Energy that is spent at the start is an error, while in the loop it just ends the sitting.
    // The slash matters: "10/10" does not begin with "0/".
    if (Seat::TextOf("energyCount").starts_with("0/")) throw std::runtime_error("His energy has not come back.");
    while (record.Titles() == titles && !Seat::TextOf("energyCount").starts_with("0/")) FightNextBout(championship);
}

void Contender::FightNextBout(Tally& championship) {
    // With 3 wins the text must begin with "4/"; the slash keeps 1 from matching 10.
    if (!Seat::TextOf("txt20").starts_with(fmt::format("{}/", championship.wins + 1)))
        throw std::runtime_error("The game and he disagree on how many he has beaten.");
    // Read before the click, which leads to another scene.
    const std::string opponent = Seat::TextOf("namepanel02/name");
    seat.Click("fight01");
    seat.WaitForScene(KorvanPlaying);
    const BoutResult result = fighter.Fight();
    championship.Add(result);
    if (onBout) onBout(opponent, result);

    // The loop in `FightInCareer` reads the energy and the next bout's number from the selection
    // scene, so each bout has to end there.
    seat.Press("btn100");
    if (Seat::CanPress("close_rate")) seat.Click("close_rate");
    seat.WaitForScene(KorvanSelectBoxer);
    seat.Press("ranknext");
}

} // namespace Zembra::Korvan
