#pragma once

/// Reaches an object's event by its member: `RemoveEvent(timer, &Timer::onTimeUp)`. The object is given by any kind
/// of pointer, and may be absent.
namespace Zembra::inline Cs::DelegateHelper {

/// The event's handlers in the order they were added.
template <class Pointer, class Event, class Owner>
auto GetObjectEventList(const Pointer& object, Event Owner::*event) {
    return object ? ((*object).*event).Listeners() : Event().Listeners();
}

/// Leaves the event without handlers.
template <class Pointer, class Event, class Owner>
void RemoveEvent(const Pointer& object, Event Owner::*event) {
    if (object) ((*object).*event).Clear();
}

} // namespace Zembra::inline Cs::DelegateHelper
