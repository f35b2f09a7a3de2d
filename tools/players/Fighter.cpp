#include "players/Fighter.h"

#include "game/Boxer/BoxerController.h"
#include "game/Game/KorvanGameInfo.h"
#include "players/Gestures.h"

namespace Zembra::Korvan {
namespace {

constexpr double secondsBetweenGlances = 0.1;
constexpr double longestBout = 3600;
/// A reaction comes up to this much later than his best, and he drops one that he could not make in as long again.
constexpr double reactionSpread = 0.08;

/// The opponent's rhythm, from the start of a wind-up: his swing is over, and he may soon begin the next.
constexpr double swingSeconds = 0.8, openingEnd = 1;
/// With this much in the gauge, waiting for an opening wastes stamina.
constexpr float restedStamina = 0.65f;

/// What he has learnt of each punch: the share of the gauge that it needs, and when the arm is back.
struct Habit {
    Blow blow;
    float stamina;
    double seconds;
};
constexpr Habit habits[] = {{Blow::Jab, 0.15f, 0.5}, {Blow::Hook, 0.3f, 0.7}, {Blow::Uppercut, 0.5f, 0.8}};

std::optional<Vec2> PointOf(const InterfaceView& view, std::string_view key) {
    const auto button = Seat::Topmost(view.buttons, key);
    return button ? std::optional(button->point) : std::nullopt;
}

float FillOf(const InterfaceView& view, std::string_view gauge) {
    return Seat::Topmost(view.sprites, gauge).value_or(InterfaceView::Image{}).fill;
}

int SecondsOf(const InterfaceView& view, std::string_view clock) {
    int minutes = 0, seconds = 0;
    if (const auto label = Seat::Topmost(view.labels, clock))
        std::sscanf(label->text.c_str(), "%d:%d", &minutes, &seconds);
    return 60 * minutes + seconds;
}

/// By the two figures for power, which the screen before the bout compares.
bool CanWinClinch() {
    constexpr float leastAdvantage = 1.2f;
    const BoxerController& own = *KorvanGameInfo::GetInstance().player1BoxerController;
    return own.boxerInfo->Power() >= leastAdvantage * own.opponent->boxerInfo->Power();
}

} // namespace

BoutResult Fighter::Fight() {
    glances = {Look()};
    dodgeAt.reset();
    BoutResult result;
    const double start = Time::RealNow();
    double handFreeAt = 0;
    int clock = 0;
    for (; !glances.front().isOver; Watch()) {
        const Glance& seen = glances.front();
        const double now = Time::RealNow();
        if (now - start > longestBout) throw std::runtime_error("The bout never ended.");

        if (now >= handFreeAt && seen.isTapGame) {
            Drum(*seat.game);
        } else if (now >= handFreeAt && seen.isFighting && Box(seen)) {
            handFreeAt = now + 1 / Between(leastGesturesPerSecond, mostGesturesPerSecond);
        } else {
            seat.game->RunFrame();
        }
        if (!seen.isFighting) continue;
        result.seconds += std::max(std::exchange(clock, seen.clock) - seen.clock, 0);
        result.healthLeft = seen.health;
    }
    seat.game->Step(reactionSeconds);
    result.won = Seat::SpriteOf("youwin_title") == "title_win";
    result.wentTheDistance = Seat::Sees("By Decision");
    return result;
}

Fighter::Glance Fighter::Look() {
    const InterfaceView view = Driver::Look();
    Glance glance{.time = Time::RealNow(),
                  .isTapGame = Seat::Topmost(view.labels, "meter/advice").has_value(),
                  .isOver = PointOf(view, "btn100").has_value(),
                  .clock = SecondsOf(view, "fightpanel03/time"),
                  .health = FillOf(view, "bg01/health/fill"),
                  .stamina = FillOf(view, "bg01/stamina/fill"),
                  .dodgeKey = PointOf(view, "inv_dodge02"),
                  .rageKey = PointOf(view, "ragefire01"),
                  .clinchKey = PointOf(view, "clinch")};
    glance.isFighting = glance.dodgeKey && !glance.isTapGame;
    return glance;
}

void Fighter::Watch() {
    const double now = Time::RealNow();
    if (now - glances.back().time >= secondsBetweenGlances) glances.push_back(Look());
    while (glances.size() > 1 && now - glances[1].time >= reactionSeconds) glances.pop_front();
    if (glances.front().isFighting) WatchForWindUp();
}

/// The clip that the opponent plays stands for the picture of him. A jab lands before anybody can answer it.
void Fighter::WatchForWindUp() {
    using namespace BoxerUtils;
    const BoxerController& opponent = *KorvanGameInfo::GetInstance().player2BoxerController;
    if (!IsAttack(opponent.lastStrategy) || lastWindUp == opponent.lastStrategyTime) return;
    lastWindUp = opponent.lastStrategyTime;
    const bool isJab = IsOneOf(High(opponent.lastStrategy), Strategy::attack_jab_left, Strategy::attack_jab_right);
    if (!isJab && Between(0, 1) < style.alertness)
        dodgeAt = Time::RealNow() + reactionSeconds + Between(0, reactionSpread);
}

bool Fighter::Box(const Glance& seen) {
    if (dodgeAt) return Time::RealNow() >= *dodgeAt && Dodge(*seen.dodgeKey);
    if (const std::optional<Vec2> key = seen.clinchKey && CanWinClinch() ? seen.clinchKey : seen.rageKey) {
        seat.game->Tap(*key);
        glances.front().clinchKey = glances.front().rageKey = std::nullopt;
        return true;
    }
    return Punch(seen.stamina);
}

bool Fighter::Dodge(Vec2 key) {
    const double lateBy = Time::RealNow() - *std::exchange(dodgeAt, std::nullopt);
    if (lateBy > reactionSpread || Time::Now() < balancedAt) return false;
    seat.game->Tap(key);
    balancedAt = lastWindUp + swingSeconds;
    return true;
}

bool Fighter::Punch(float stamina) {
    // With a full gauge a light punch would waste what it regains meanwhile.
    const bool isRested = style.isPatient && stamina > restedStamina;
    const Habit& habit = isRested ? habits[std::size(habits) - 1] : habits[nextHabit];
    if (style.isPatient) {
        const double sinceWindUp = Time::Now() - lastWindUp;
        const bool isOpening = sinceWindUp > openingEnd ? isRested : sinceWindUp > reactionSeconds;
        if (!isOpening || stamina < habit.stamina || Time::Now() < balancedAt) return false;
    }
    Throw(*seat.game, habit.blow, whims() % 2 == 0 ? Hand::Left : Hand::Right);
    balancedAt = Time::Now() + habit.seconds;
    nextHabit = whims() % std::size(habits);
    return true;
}

double Fighter::Between(double least, double most) {
    return std::uniform_real_distribution(least, most)(whims);
}

} // namespace Zembra::Korvan
