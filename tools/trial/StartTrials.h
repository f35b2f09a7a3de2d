#pragma once

#include "trial/WrongState.h"

#include <cstddef>
#include <cstdint>

/// Kills and full disks in the midst of a start: one that puts the set of copies back, and one that makes a new set.
/// After each, a start with room must find exactly what the veteran had at one of his starts, nothing taken twice, lost
/// or had for free. See docs/trials.md.
namespace Zembra::Korvan {

/// SIGKILLs `kills` starts at random moments between their beginning and the main menu, half of them starts that
/// restore and half starts that make a set. Prints what it counted, and answers the number that did harm.
int KillStarts(std::uint64_t seed, std::size_t kills);

/// Runs the start that restores and the start that makes a set on a disk with room for N more bytes, for N from 0 to
/// all that they write, every `step` bytes; with a `step` of 0, sixteen budgets spread over that range. Answers the
/// number of budgets that did harm.
int SweepStartBudgets(std::int64_t step);

/// Cases of `damage`: a claim, then a harmed file beside the set, and the restore that must neither pay it twice nor
/// lose it; and a newer set that disagrees with its list.
std::vector<WrongState> StartFindings();

} // namespace Zembra::Korvan
