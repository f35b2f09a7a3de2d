#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Zembra::inline Devs {

/// Base of the framework's own errors.
class DevException : public std::runtime_error {
public:
    explicit DevException(const std::string& message, std::exception_ptr cause = nullptr)
        : std::runtime_error(message), inner(std::move(cause)) {}

    std::exception_ptr inner; ///< The error that led to this one, if any.
};

} // namespace Zembra::inline Devs
