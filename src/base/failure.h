#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>

namespace legions {

[[noreturn]] void throwFormatted(fmt::string_view format, fmt::format_args arguments);

/// Throws a std::runtime_error with a formatted message.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<const Args&...> format, const Args&... arguments) {
    throwFormatted(format, fmt::make_format_args(arguments...));
}

/// Logs the exception being handled as an error. Only for use in a catch block.
void logCurrentException(std::string_view where);

/// The boundary around hooks and callbacks: an exception is logged and the caller goes on. False when one was thrown.
template <class Action>
bool guarded(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        logCurrentException(where);
        return false;
    }
}

/// A type's name for messages, without our namespace.
std::string readableName(const std::type_info& type);

}  // namespace legions
