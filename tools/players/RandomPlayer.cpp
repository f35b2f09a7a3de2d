/*
 * Plays the game at random and throws when its state goes wrong. Play and FindWayHome loop over
 * single acts: Type fills an open entry, or else ActOnWhim or MakeForHome picks something to do,
 * and Check follows each act. Aim chooses buttons by leaning and by earlier presses, and taps end
 * in Lift, which notes payments. The shared coverage thus both records the run and steers it. All
 * random choices draw from the one dice, so an added draw changes those that follow.
 */
#include "players/RandomPlayer.h"

#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"
#include "host/core/Screen.h"
#include "host/scene/SceneLoader.h"
#include "host/ui/HitArea.h"
#include "host/ui/TextEntry.h"
#include "players/Gestures.h"

#include <span>

namespace Zembra::Korvan {
namespace {

constexpr double longestWayHome = 1800;
constexpr double longestSlowMotion = 30;
constexpr double longestClockShift = 400 * 24 * 3600.0;

// Among them are an empty and a blank name, quotes, letters beyond ASCII, markup with format
// marks, and a very wide word.
constexpr const char* names[] = {
    "Rookie", "", " ", "O'Neil\"); --", "Żółć 拳王", "[ff0000]{0}%s\\n", "WWWWWWWWWWWWWWWWWWWW"};

/// Any press of these leads out of a screen or through it.
constexpr const char* waysOn[] = {"btn01",   "btn100", "btn11",          "close",
                                  "gym_btn", "next02", "profilenextbtn", "ranknext"};
constexpr const char* fightKeys[] = {"dodge01", "inv_dodge02", "clinch", "ragefire"};

/// How keen he is on the buttons that begin thus, against the others: bouts and exercises lie several screens deep.
constexpr std::pair<const char*, double> leanings[] = {
    {"fight0", 30}, {"training0", 20}, {"career_next", 10}, {"btn_ss_next", 5}, {"btn_mm_", 3},         {"btn02", 0.1},
    {"btn03", 0.1}, {"btn11", 0.5},    {"btn2", 0.3},       {"adsback", 0.1},   {"btn_quit_yes", 0.002}};

// Driver points are shares of the screen with y growing downwards, while the input wants y growing
// upwards. On a screen of 1000 by 500, (0.25, 0.1) becomes (250, 450).
Vec2 InUnits(Vec2 point) {
    return Vec2(point.x, 1 - point.y) * Screen::Size();
}

// Gives the rows of a list one common name, so that they share a press count: "List/Item012"
// becomes "Item". A name with a small first letter, such as "btn100", stays whole. Without a
// slash, rfind gives npos, and npos + 1 is 0, so the whole path is the name.
std::string WidgetOf(const InterfaceView::Target& button) {
    std::string name = button.path.substr(button.path.rfind('/') + 1);
    // The rows of a list differ in a number of three digits.
    const bool isRow = name.size() > 3 && std::isupper(name[0]) && std::isdigit(name[name.size() - 3]);
    return isRow ? name.substr(0, name.size() - 3) : name;
}

std::string NameOf(const InterfaceView::Target& button) {
    return SceneLoader::CurrentName() + "/" + WidgetOf(button);
}

// The first prefix that fits decides, and a button that none fits weighs 1.
double LeaningTo(const InterfaceView::Target& button) {
    const std::string name = WidgetOf(button);
    const auto* found = std::ranges::find_if(leanings, [&](const auto& each) { return name.starts_with(each.first); });
    return found == std::end(leanings) ? 1 : found->second;
}

/// The buttons on the screen whose names begin with one of these.
std::vector<InterfaceView::Target> ButtonsAmong(std::span<const char* const> prefixes) {
    // The order of the view is kept, which EnterCareer relies on to find the topmost button.
    std::vector<InterfaceView::Target> buttons = Driver::Look().buttons;
    std::erase_if(buttons, [&](const auto& button) {
        return std::ranges::none_of(prefixes, [name = WidgetOf(button)](auto each) { return name.starts_with(each); });
    });
    return buttons;
}

bool ShowsLesson() {
    return !Seat::TextOf("tutorial_text").empty();
}

bool IsInRingOrGym() {
    return SceneLoader::CurrentName() == R::Scene::KorvanPlaying || SceneLoader::CurrentName() == R::Scene::KorvanGym;
}

/// The pause panel, the help, or a board of results is waiting for him.
bool IsHalted() {
    return !ButtonsAmong(waysOn).empty();
}

bool IsInAction() {
    return IsInRingOrGym() && !IsHalted();
}

} // namespace

// The two numbers are weights for menus and for action, and need not add up to anything. In menus
// they sum to 111, so a click has a chance of 60 / 111, about 54 %. In action they sum to 105, and
// boxing has 60 / 105, about 57 %.
const RandomPlayer::Whim RandomPlayer::whims[] = {
    {"click", &RandomPlayer::Click, 60, 15},
    {"double click", &RandomPlayer::DoubleClick, 10, 3},
    {"two buttons", &RandomPlayer::ClickTwo, 10, 3},
    {"tap", &RandomPlayer::TapAnywhere, 3, 5},
    {"two fingers", &RandomPlayer::ClickBoth, 6, 3},
    {"drag", &RandomPlayer::Drag, 8, 5},
    {"hold", &RandomPlayer::Hold, 3, 5},
    {"box", &RandomPlayer::Box, 2, 60},
    {"back key", &RandomPlayer::GoBack, 4, 2},
    {"focus loss", &RandomPlayer::LoseFocus, 1, 1},
    {"onStop", &RandomPlayer::Minimise, 1, 1},
    {"clock jump", &RandomPlayer::ShiftClock, 1, 1},
    {"wait", &RandomPlayer::Dawdle, 2, 1},
};

void RandomPlayer::Play(double seconds) {
    // Check stands in the loop's last clause, so it also runs after the act that quits the game or
    // uses up the time.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !seat.game->HasQuit(); Check()) {
        if (!Type()) ActOnWhim();
    }
}

void RandomPlayer::FindWayHome() {
    // Both buttons must take a press, so a main menu covered by a pop-up does not count as home.
    const auto isHome = [] { return Seat::CanPress("btn_mm_career") && Seat::CanPress("btn_mm_quickplay"); };
    for (const double end = Time::RealNow() + longestWayHome; !isHome() && !seat.game->HasQuit(); Check()) {
        if (Time::RealNow() > end) throw std::runtime_error("There is no way on to the main menu.");
        if (!Type()) MakeForHome();
    }
    if (!seat.game->HasQuit()) EnterCareer();
}

// Presses on until the main menu is left. A btn_lockedcareer that takes a press also ends this
// without an error, since the way goes no further.
void RandomPlayer::EnterCareer() {
    constexpr int mostPresses = 10;
    constexpr const char* way[] = {"close", "btn_mm_career", "career_next"};
    for (int presses = 0; SceneLoader::CurrentName() == R::Scene::KorvanMainMenu; ++presses, Check()) {
        if (Seat::CanPress("btn_lockedcareer")) return;
        if (presses == mostPresses) throw std::runtime_error("The main menu does not lead to the career.");
        // The last button is the topmost, as in Seat::Topmost, so a pop-up's close comes before
        // the menu beneath it.
        if (const auto buttons = ButtonsAmong(way); !buttons.empty()) Press(buttons.back());
        seat.game->Step(2 * Seat::settlingSeconds);
    }
}

void RandomPlayer::ActOnWhim() {
    const bool isInAction = IsInAction();
    // About one act in 67 begins a spell of 10 to 90 s in which he does nothing but box. Single
    // blows among other whims would seldom bring a bout to its end. A new draw during a spell
    // replaces its end.
    if (isInAction && Chance(0.015)) absorbedUntil = Time::RealNow() + Between(10, 90);
    if (isInAction && Time::RealNow() < absorbedUntil) return Box();

    std::vector<double> weights;
    for (const Whim& whim : whims) weights.push_back(isInAction ? whim.inAction : whim.inMenus);
    // The distribution scales the weights itself and yields an index into whims.
    const Whim& whim = whims[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(dice)];
    coverage.whims.Add(whim.name);
    (this->*whim.act)();
    seat.game->Step(Magnitude(0.005, 1));
}

void RandomPlayer::MakeForHome() {
    if (IsInAction()) return Box();
    const std::vector<InterfaceView::Target> buttons = ButtonsAmong(waysOn);
    if (!buttons.empty() && Chance(0.7)) {
        Press(buttons[dice() % buttons.size()]);
    } else {
        // In all, 70 % of the acts press a way on, 21 % click some button and 9 % tap anywhere.
        // With no way on in sight, the last two share all acts at 70 to 30.
        Chance(0.7) ? Click() : TapAnywhere();
    }
    seat.game->Step(Seat::settlingSeconds);
}

bool RandomPlayer::Type() {
    // An open entry is passed over three times in ten. Otherwise he would type for ever and never
    // press the button that leads on.
    if (!TextEntry::Current() || Chance(0.3)) return false;
    seat.game->Type(names[dice() % std::size(names)]);
    return true;
}

void RandomPlayer::Click() {
    Tap(Aim());
}

void RandomPlayer::DoubleClick() {
    // Aimed at once only, so the second tap hits whatever has come to that point within 0.15 s.
    const Vec2 point = Aim();
    Tap(point);
    seat.game->Step(Between(0, 0.15));
    Tap(point);
}

/// The second was aimed at before the first had its effect.
void RandomPlayer::ClickTwo() {
    const Vec2 second = Aim();
    Click();
    seat.game->Step(Between(0, 0.1));
    Tap(second);
}

/// Both fingers lift in one frame.
void RandomPlayer::ClickBoth() {
    // The other finger has the number 1 and is fed straight to the input, which is why its point
    // needs InUnits. The capture aims before either finger goes down.
    const auto otherFinger = [position = InUnits(Aim())](FingerEvent::Phase phase) {
        Input::Feed({phase, 1, position, Time::RealNow()});
    };
    otherFinger(FingerEvent::Phase::Down);
    seat.game->Down(Aim());
    otherFinger(FingerEvent::Phase::Up);
    seat.game->Up();
}

void RandomPlayer::TapAnywhere() {
    Tap(Anywhere());
}

void RandomPlayer::Drag() {
    const Vec2 from = Chance(0.5) ? Aim() : Anywhere();
    seat.game->Swipe(from, Anywhere());
}

/// Something else may happen while the finger is down.
void RandomPlayer::Hold() {
    const Vec2 point = Aim();
    seat.game->Down(point);
    // The finger is still down here, so going back or losing focus interrupts a press.
    if (Chance(0.3)) Chance(0.5) ? GoBack() : LoseFocus();
    seat.game->Step(Magnitude(0.05, 2));
    Lift(point);
}

void RandomPlayer::Box() {
    // While the meter shows, only drumming counts, and Drum does its own waiting.
    if (Seat::Sees("Tap fast")) return Drum(*seat.game);
    const std::vector<InterfaceView::Target> keys = ButtonsAmong(fightKeys);
    if (!keys.empty() && Chance(0.2)) {
        Press(keys[dice() % keys.size()]);
    } else {
        // The remainder runs from 0 to 2 and covers the three values of Blow. A fourth would need
        // a larger divisor.
        Throw(*seat.game, static_cast<Blow>(dice() % 3), Chance(0.5) ? Hand::Left : Hand::Right);
    }
    seat.game->Step(Between(0, 0.8));
}

void RandomPlayer::Press(const InterfaceView::Target& button) {
    // These buttons did not come through Aim, which does the counting otherwise.
    coverage.buttonsSeen.Add(NameOf(button));
    coverage.buttonsPressed.Add(NameOf(button));
    Tap(button.point);
}

void RandomPlayer::Tap(Vec2 point) {
    seat.game->Down(point);
    Lift(point);
}

void RandomPlayer::Lift(Vec2 point) {
    // The widget, the scene and the purse are read before the finger lifts, because lifting it may
    // change all three. A fall in coins or bucks is then booked on the widget that was hit, or on
    // "scene/" when there was none.
    const Ref<HitArea> hit = Interface::HitAt(InUnits(point));
    const std::string name = SceneLoader::CurrentName() + "/" + (hit ? hit->Owner().Name() : "");
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    const int coins = database.GetCoins(), bucks = database.GetBucks();
    seat.game->Up();
    if (database.GetCoins() < coins || database.GetBucks() < bucks) coverage.payments.Add(name);
}

void RandomPlayer::GoBack() {
    seat.game->Key("Escape");
}

void RandomPlayer::LoseFocus() {
    seat.game->SetFocus(false);
    seat.game->Step(Magnitude(0.005, 2));
    seat.game->SetFocus(true);
}

/// No frame runs meanwhile.
void RandomPlayer::Minimise() {
    // Focus goes first and returns last, around the pause, the stop and their counterparts. The
    // wall clock jumps in between by a second up to a day, as if the player had been away.
    seat.game->SetFocus(false);
    for (const char* message : {"onPause", "onStop"}) seat.game->SendLifecycle(message);
    Time::ShiftWall(Magnitude(1, 24 * 3600));
    for (const char* message : {"onStart", "onResume"}) seat.game->SendLifecycle(message);
    seat.game->SetFocus(true);
}

void RandomPlayer::ShiftClock() {
    const double seconds = Magnitude(60, longestClockShift);
    // Three jumps in ten go backwards. Their size runs from a minute to 400 days.
    Time::ShiftWall(Chance(0.3) ? -seconds : seconds);
}

void RandomPlayer::Dawdle() {
    seat.game->Step(Between(1, 6));
}

void RandomPlayer::Check() {
    if (!Faults::All().empty()) throw std::runtime_error("The game recorded a fault: " + Faults::All().front());
    CheckBalances();

    const double now = Time::RealNow();
    // Books each second begun since the last check on the present scene. With countedUntil at 12
    // and now at 14.3 it adds three and stops at 15, so a check at 14.9 adds nothing.
    for (; countedUntil < now; ++countedUntil) coverage.secondsInScenes.Add(SceneLoader::CurrentName());
    // Slowed time is accepted in the ring and the gym while a panel or a lesson explains it.
    // Elsewhere, timeSoundAt stays put, and after 30 s of that the run fails.
    if (Time::Scale() == 1 || (IsInRingOrGym() && (IsHalted() || ShowsLesson()))) timeSoundAt = now;
    if (now - timeSoundAt > longestSlowMotion)
        throw std::runtime_error(fmt::format("The time scale stays at {}.", Time::Scale()));
}

void RandomPlayer::CheckBalances() {
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    const KorvanPref& pref = KorvanPref::GetInstance();
    const std::array<int, 6> balances{database.GetCoins(),  database.GetBucks(),    pref.energyCurrent,
                                      pref.gymSandbagCount, pref.gymReflexbagCount, pref.gymSquatCount};
    // Testing the smallest covers all six. Zero is allowed.
    if (std::ranges::min(balances) < 0) {
        throw std::runtime_error(
            fmt::format("Of coins, bucks, energy and trainings, one is negative: {}.", fmt::join(balances, ", ")));
    }
}

// Picks a button with a chance that falls as its presses add up. A "fight0" button pressed 29
// times weighs 30 / (1 + 29) = 1, as much as an ordinary one that is still untouched. The choice
// counts as a press at once, whatever gesture the caller makes of it.
Vec2 RandomPlayer::Aim() {
    const std::vector<InterfaceView::Target> buttons = Driver::Look().buttons;
    if (buttons.empty()) return Anywhere();

    std::vector<double> weights;
    for (const InterfaceView::Target& button : buttons) {
        coverage.buttonsSeen.Add(NameOf(button));
        weights.push_back(LeaningTo(button) / (1 + coverage.buttonsPressed.CountOf(NameOf(button))));
    }
    const auto& chosen = buttons[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(dice)];
    coverage.buttonsPressed.Add(NameOf(chosen));
    return chosen.point;
}

Vec2 RandomPlayer::Anywhere() {
    return {Between(0, 1), Between(0, 1)};
}

double RandomPlayer::Between(double least, double most) {
    return std::uniform_real_distribution(least, most)(dice);
}

// Draws evenly between the logarithms, so short spans are as common as long ones: of
// Magnitude(0.005, 2), half fall below 0.1. The lower bound must be above zero.
double RandomPlayer::Magnitude(double least, double most) {
    return std::exp(Between(std::log(least), std::log(most)));
}

} // namespace Zembra::Korvan
