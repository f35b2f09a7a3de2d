/*
 * Swaps two objects about every half second, reading whose turn it is from fin1 and timing from
 * the latest swap.
 */
#include "game/SceneScripts/dianji.h"

#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<dianji> registered;

constexpr double secondsForEach = 0.5;

} // namespace

void dianji::OnUpdate() {
    if (Time::Now() - last >= secondsForEach) Show(!fin1->IsActiveSelf());
}

void dianji::Show(bool first) {
    fin1->SetActive(first);
    fin2->SetActive(!first);
    last = Time::Now();
}

} // namespace Zembra::Korvan
