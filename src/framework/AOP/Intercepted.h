#pragma once

#include "framework/AOP/Message.h"

namespace Zembra::inline Aop {

/// Runs a call between its handlers' steps; both kinds of step go in the handlers' order. It catches nothing.
class AopMessageSink {
public:
    std::vector<std::unique_ptr<IMessageHandler>> messageHandlers;

    ReturnMessage SyncProcessMessage(const CallMessage& message) const;
    /// Hands the result to `reply`, ahead of the post-steps.
    MessageCtrl AsyncProcessMessage(const CallMessage& message,
                                    const std::function<void(const ReturnMessage&)>& reply) const;
};

/// Base of a class whose calls pass through handlers, of which each object has its own. Its members say so themselves:
///
///     int Score() { return Get("Score", score, AopPrefAttribute{"score", 10}); }
///     void SetScore(int value) { Set("Score", score, value, AopPrefAttribute{"score", 10}); }
///     void Greet(int times) { Call("Greet", {times}, [&] { ... }, AopMethodAttribute{"polite"}); }
template <std::derived_from<IMessageHandler>... Handlers>
class Intercepted {
public:
    Intercepted() { (sink.messageHandlers.push_back(std::make_unique<Handlers>()), ...); }
    virtual ~Intercepted() = default;

protected:
    /// `body` answers nothing, or one of the types of `AopValue`.
    template <class Body, class... Attributes>
    AopValue Call(std::string method, std::vector<AopValue> args, Body body, Attributes... attributes) {
        const auto call = [&]() -> AopValue {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                return {};
            } else {
                return body();
            }
        };
        const CallMessage message{Types::FullName(typeid(*this)), method, args, {std::any(attributes)...}, call};
        return sink.SyncProcessMessage(message).value;
    }

    template <class T, class... Attributes>
    T Get(const std::string& property, const T& field, Attributes... attributes) {
        const auto read = [&] { return field; };
        return std::get<T>(Call("get_" + property, {}, read, attributes...));
    }

    template <class T, class... Attributes>
    void Set(const std::string& property, T& field, const std::type_identity_t<T>& value, Attributes... attributes) {
        const auto write = [&] { field = value; };
        Call("set_" + property, {value}, write, attributes...);
    }

private:
    AopMessageSink sink;
};

} // namespace Zembra::inline Aop
