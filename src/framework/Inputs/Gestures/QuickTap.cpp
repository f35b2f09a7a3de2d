/*
 * Moves a tap meter in two stages: taps and decay change a clamped target, then each frame the
 * score closes part of its gap to that target and is compared with both ends.
 */
#include "framework/Inputs/Gestures/QuickTap.h"

#include "host/time/Time.h"

#include <algorithm>

namespace Zembra {
namespace {

const Registered<QuickTap> registered;

constexpr double fullShare = 0.99;
constexpr double emptyShare = 0.01;

} // namespace

void QuickTap::Describe(Fields& fields) {
    fields("isRunning", isRunning)("initScore", initScore)("dstScore", dstScore);
    fields("increaseScoreStep", increaseScoreStep)("decreaseScoreStep", decreaseScoreStep);
    fields("decreaseTimeStep", decreaseTimeStep);
}

void QuickTap::StartTap() {
    isRunning = true;
    Init();
}

void QuickTap::OnTap() {
    if (isRunning) Increase();
}

void QuickTap::Increase(float score) {
    targetScore = std::min(dstScore, targetScore + score);
}

void QuickTap::Decrease(float score) {
    targetScore = std::max(0.0f, targetScore - score);
}

void QuickTap::OnUpdate() {
    // The frame in which a pause begins still covers game time, but must decide nothing.
    if (!isRunning || Time::Scale() == 0) return;
    // With the default steps and a frame of 0.02 s the share is 2 * 0.02 * 5 = 0.2, so a score of
    // 0 under a target of 50 rises to 10, and the target then decays by 0.1 to 49.9.
    currentScore = std::min(dstScore, Lerp(currentScore, targetScore, 2 * Time::Delta() * decreaseScoreStep));
    Decrease(Time::Delta() * decreaseTimeStep * decreaseScoreStep);

    const double score = currentScore;
    const double most = dstScore;
    if (score >= fullShare * most) {
        onFullScore();
    } else if (score <= emptyShare * most) {
        onEmptyScore();
    }
}

} // namespace Zembra
