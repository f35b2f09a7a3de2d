#pragma once

namespace Zembra::Korvan {

/// Whether the bout is at one of its big moments: a rage punch, a knock-down or the count that follows it. Notices
/// and hints keep off the screen meanwhile, so that nothing covers the fight or the gauges. False outside a bout.
bool IsBigMomentRunning();

} // namespace Zembra::Korvan
