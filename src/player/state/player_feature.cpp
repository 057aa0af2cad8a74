/*
 * Holds the steps that build a player and runs them in a fixed order. PlayerStep constructors
 * register them, the first use sorts them, and runAll gives each the player and the snapshot.
 * While a step runs, noteRead records which other types it reads. A separate map finds the
 * resource source of a type.
 */
#include "player/state/player_feature.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace legions {
namespace {

struct Step {
    PlayerStep::Entry entry;
    PlayerStep::Run run;
};

std::vector<Step>& steps() {
    // A local static exists from its first use, so steps can register from other files' static
    // initializers in any order.
    static std::vector<Step> all;
    return all;
}

bool runsBefore(const PlayerStep::Entry& a, const PlayerStep::Entry& b) {
    // The name settles ties within a place, so the order does not hang on which file registered
    // first.
    return std::tie(a.place, a.name) < std::tie(b.place, b.name);
}

// Sorted when the first player is built: every step has registered by then.
const std::vector<Step>& sortedSteps() {
    // Runs once; a step registered later would stay unsorted at the end.
    static const bool sorted = [] {
        std::ranges::sort(steps(), runsBefore, &Step::entry);
        return true;
    }();
    (void)sorted;
    return steps();
}

const std::string* running = nullptr;  ///< The name of the step running, during a build.

std::vector<PlayerStep::Read>& reads() {
    static std::vector<PlayerStep::Read> all;
    return all;
}

std::map<E_g_res_type, const ResourceSource*>& sources() {
    static std::map<E_g_res_type, const ResourceSource*> all;
    return all;
}

}  // namespace

PlayerStep::PlayerStep(StatePlace place, std::string name, Run run) {
    steps().push_back({{place, std::move(name)}, std::move(run)});
}

void PlayerStep::runAll(PlayerState& player, const cs_player_state& snapshot) {
    reads().clear();
    // The destructor clears running even when a step throws.
    struct Done {
        ~Done() { running = nullptr; }
    } done;
    for (const Step& step : sortedSteps()) {
        running = &step.entry.name;
        step.run(player, snapshot);
    }
}

std::vector<PlayerStep::Entry> PlayerStep::order() {
    std::vector<Entry> entries;
    for (const Step& step : sortedSteps()) entries.push_back(step.entry);
    return entries;
}

void PlayerStep::sort(std::vector<Entry>& entries) {
    std::ranges::sort(entries, runsBefore);
}

const std::vector<PlayerStep::Read>& PlayerStep::readsOfLastBuild() {
    return reads();
}

void PlayerStep::noteRead(const std::type_info& type) {
    if (running == nullptr) return;
    std::string read = readableName(type);
    // A step's reads of its own type are left out.
    if (read != *running) reads().push_back({*running, std::move(read)});
}

ResourceSource::ResourceSource(E_g_res_type type, Amount amount, Store store) : amount(amount), store(store) {
    // The map keeps only the address, and a later source of the same type replaces the earlier
    // one.
    sources()[type] = this;
}

const ResourceSource* ResourceSource::find(E_g_res_type type) {
    const auto found = sources().find(type);
    return found == sources().end() ? nullptr : found->second;
}

}  // namespace legions
