/*
 * Gathers the hooks as their listings are constructed and reports on request those that nothing
 * fills at that moment. The report filters the list, sorts it by header and writes one section for
 * each kind of filler.
 */
#include "base/events/hook.h"

#include <algorithm>
#include <iterator>

#include "base/containers/sort.h"

namespace legions {
namespace {

// Made on first use, because listings in other source files may be constructed before this file's
// own statics.
std::vector<HookListing::Entry>& entries() {
    static std::vector<HookListing::Entry> listed;
    return listed;
}

std::string_view fromSources(std::string_view file) {
    // Searches from the end, so "/src/game/src/base/a.h" gives "base/a.h"; a path without "src/"
    // stays whole.
    const size_t sources = file.rfind("src/");
    return sources == std::string_view::npos ? file : file.substr(sources + 4);
}

}  // namespace

HookListing::HookListing(const HookBase& hook, const char* file) {
    entries().push_back({&hook, fromSources(file)});
}

const std::vector<HookListing::Entry>& HookListing::all() {
    return entries();
}

std::string HookListing::unfilled() {
    std::vector<Entry> empty;
    std::ranges::copy_if(entries(), std::back_inserter(empty),
                         [](const Entry& entry) { return !entry.hook->filled(); });
    // Brings the hooks of one header together, so that a section names each header once; within a
    // header they keep the order of listing.
    stableSort(empty, [](const Entry& a, const Entry& b) { return a.header < b.header; });

    std::string listing;
    const auto list = [&](HookFiller filler, std::string_view title) {
        const auto count = std::ranges::count(empty, filler, [](const Entry& entry) { return entry.hook->filler(); });
        listing += std::string(title) + " (" + std::to_string(count) + "):\n";
        std::string_view header;
        for (const Entry& entry : empty) {
            if (entry.hook->filler() != filler) continue;
            if (entry.header != header)
                listing += std::string(header.empty() ? "" : "\n") + "  " + std::string(header = entry.header) + ":";
            listing += std::string(" ") + entry.hook->name();
        }
        // Ends the last header's line; a section without hooks is just its title with a count of
        // 0.
        if (count) listing += "\n";
    };
    list(HookFiller::game, "Hooks that wait for the feature that is to fill them");
    list(HookFiller::platform, "Hooks that only a platform fills, which this client has not");
    list(HookFiller::tests, "Hooks that only tests fill");
    list(HookFiller::listeners, "Notices that nothing hears");
    return listing;
}

}  // namespace legions
