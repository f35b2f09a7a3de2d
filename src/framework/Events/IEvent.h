#pragma once

namespace Zembra::inline Events {

/// Marks a record that may be posted on the event bus.
struct IEvent {};

} // namespace Zembra::inline Events
