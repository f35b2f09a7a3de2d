#pragma once

namespace Zembra::inline Host {

/// Loading a scene takes and frees buffers of megabytes by the dozen. Reusing them is many times quicker than having
/// the system map fresh pages for each.
void KeepFreedMemory();

/// Has the system back the next stretch of the heap with memory, in the background. Touching fresh memory is the
/// largest cost of a scene's first textures, and this moves it into the time for which the loading picture stands.
/// It is a hint: where the system or the allocator does not take it, nothing changes.
void WarmHeap();

} // namespace Zembra::inline Host
