#pragma once

#include "host/reflect/Json.h"

#include <memory>

namespace Zembra::inline Host {

/// What surrounds the game on a phone: adverts, rating, notifications and the life cycle. It is called by method name.
class Activity {
public:
    /// The name of the message that carries a life-cycle text such as "onStop".
    static constexpr std::string_view lifecycleMessage = "Handle";

    virtual ~Activity() = default;

    /// The desktop's, unless it has been replaced; null when it was replaced by none.
    static Activity* Current();
    static void Replace(std::unique_ptr<Activity> activity);

    /// Answers null for a method without a result. Throws for a method that the activity does not have.
    virtual Json Call(std::string_view method, const std::vector<Json>& arguments = {}) = 0;
    /// Once a frame, after the input: the time for what the activity sends of itself.
    virtual void Step() {}

    /// Sends a message to the game: every component on an active object hears it in `OnMessage`.
    static void Send(std::string_view name, std::string_view text);
};

} // namespace Zembra::inline Host
