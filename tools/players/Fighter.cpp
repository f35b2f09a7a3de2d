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

/// What he has learnt of each punch: the share of the gauge that it needs, and when the arm is back.
struct Habit {
    Blow blow;
    float stamina;
    double seconds;
};
constexpr Habit habits[] = {{Blow::Jab, 0.25f, 0.5}, {Blow::Hook, 0.4f, 0.65}, {Blow::Uppercut, 0.55f, 0.75}};

std::optional<Vec2> PointOf(const InterfaceView& view, std::string_view key) {
    const auto button = Seat::Topmost(view.buttons, key);
    return button ? std::optional(button->point) : std::nullopt;
}

float FillOf(const InterfaceView& view, std::string_view gauge) {
    return Seat::Topmost(view.sprites, gauge).value_or(InterfaceView::Image{}).fill;
}

} // namespace

BoutResult Fighter::Fight() {
    glances = {Look()};
    BoutResult result;
    const double start = Time::RealNow();
    double handFreeAt = 0;
    for (; !glances.front().isOver; Watch()) {
        const Glance& seen = glances.front();
        const double now = Time::RealNow();
        if (now - start > longestBout) throw std::runtime_error("The bout never ended.");

        if (now >= handFreeAt && seen.isTapGame) {
            Throw(*seat.game, Blow::Jab, Hand::Right);
            handFreeAt = now + 1 / tapsPerSecond - Driver::frameSeconds / 2;
        } else if (now >= handFreeAt && seen.isFighting && Box(seen)) {
            handFreeAt = now + 1 / Between(leastGesturesPerSecond, mostGesturesPerSecond);
        } else {
            seat.game->RunFrame();
        }
        if (!seen.isFighting) continue;
        result.seconds += Time::RealNow() - now;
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
    const bool swings =
        IsBetween(High(opponent.lastStrategy), Strategy::attack_hook_left, Strategy::attack_uppercut_right);
    if (!swings || std::exchange(lastWindUp, opponent.lastStrategyTime) == opponent.lastStrategyTime) return;
    if (Between(0, 1) < style.alertness) dodgeAt = Time::RealNow() + reactionSeconds + Between(0, reactionSpread);
}

bool Fighter::Box(const Glance& seen) {
    const double now = Time::RealNow();
    if (dodgeAt && now >= *dodgeAt) {
        const bool isInTime = now - *std::exchange(dodgeAt, std::nullopt) <= reactionSpread && now >= armBackAt;
        if (isInTime) seat.game->Tap(*seen.dodgeKey);
        return isInTime;
    }
    if (const std::optional<Vec2> key = seen.clinchKey ? seen.clinchKey : seen.rageKey) {
        seat.game->Tap(*key);
        return true;
    }
    return Punch(seen.stamina);
}

bool Fighter::Punch(float stamina) {
    const Habit& habit = habits[whims() % std::size(habits)];
    if (style.savesStamina && (stamina < habit.stamina || Time::RealNow() < armBackAt)) return false;
    Throw(*seat.game, habit.blow, whims() % 2 == 0 ? Hand::Left : Hand::Right);
    armBackAt = Time::RealNow() + habit.seconds;
    return true;
}

double Fighter::Between(double least, double most) {
    return std::uniform_real_distribution(least, most)(whims);
}

} // namespace Zembra::Korvan
