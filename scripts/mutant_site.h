#pragma once

// Included by every file of the mutants' copy of the sources that holds a refusal (scripts/mutants.py rewrites each
// refusal into a call of these). A refusal that refuses is written once a process to the file that LEGIONS_MUTANT_LOG
// names, by its place "path:line"; the one that LEGIONS_MUTANT names lets everything through, as if it were not
// written. Neither variable set, every refusal does what it does in the sources.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <set>
#include <string>

// A refusal at the end of a function that returns a value is followed by nothing once it may be let through.
#pragma clang diagnostic ignored "-Wreturn-type"

namespace legions_mutant {

inline bool switchedOff(const char* site) {
    static const char* const off = std::getenv("LEGIONS_MUTANT");
    return off != nullptr && std::strcmp(off, site) == 0;
}

/// Appends the place to the log at once, so that a test that crashes later has told it.
inline void record(const char* site) {
    static const char* const log = std::getenv("LEGIONS_MUTANT_LOG");
    if (log == nullptr) return;
    static std::mutex mutex;
    static std::set<std::string> told;
    const std::lock_guard lock(mutex);
    if (!told.insert(site).second) return;
    const std::string line = std::string(site) + "\n";
    const int file = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) return;
    if (write(file, line.data(), line.size()) < 0) std::abort();
    close(file);
}

/// The refusal at the place is about to refuse: whether it still does.
inline bool refuses(const char* site) {
    record(site);
    return !switchedOff(site);
}

/// A check's condition: false only where it refuses and still does.
inline bool allows(const char* site, bool allowed) {
    return allowed || !refuses(site);
}

/// A row that a check requires: told when it is missing. Without the check it would be dereferenced, so it is never
/// switched off.
template <class Row>
const Row* row(const char* site, const Row* found) {
    if (found == nullptr) record(site);
    return found;
}

/// A number that a check requires to fit a narrower type: cut to it, as without the check, where that is switched off.
template <class Narrow>
std::uint64_t fits(const char* site, std::uint64_t number) {
    if (number <= std::numeric_limits<Narrow>::max() || refuses(site)) return number;
    return static_cast<Narrow>(number);
}

}  // namespace legions_mutant

/// A list's check, whose refusal is told and, where switched off, swallowed.
#define LEGIONS_MUTANT_LIST(site, ...)                     \
    ({                                                     \
        try {                                              \
            requireList(__VA_ARGS__);                      \
        } catch (const ::legions::localserver::Refusal&) { \
            if (::legions_mutant::refuses(site)) throw;    \
        }                                                  \
    })
