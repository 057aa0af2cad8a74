/*
 * Turns failures into exceptions and log lines, and type information into names fit to read.
 */
#include "base/failure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "base/containers/keyed_lookup.h"
#include "base/log.h"
#include "base/text/strings.h"

namespace legions {

void throwFormatted(fmt::string_view format, fmt::format_args arguments) {
    throw std::runtime_error(fmt::vformat(format, arguments));
}

void failNoEntry(std::string_view holder, std::string_view entry, std::string_view key) {
    throw std::out_of_range(fmt::format("{} has no {} with the key {}", holder, entry, key));
}

// Must be called while an exception is being handled, since a bare `throw` without one ends the
// program. Rethrowing it here lets one function sort out the types for every catch block.
void logCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& failure) {
        logError("exception in {}: {}", where, failure.what());
    } catch (...) {
        logError("unknown exception in {}", where);
    }
}

std::string readableName(const std::type_info& type) {
    // The buffer comes from malloc, hence the `free` below. A failed demangling gives null: the
    // raw name is used then, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    return replaceAll(replaceAll(name, "legions::", ""), "(anonymous namespace)::", "");
}

}  // namespace legions
