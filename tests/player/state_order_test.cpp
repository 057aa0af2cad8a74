// The order in which the player's state is built from the snapshot.
#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "player/state/player_feature.h"
#include "support/game/journey.h"

namespace legions {
namespace {

std::vector<std::string> namesOf(const std::vector<PlayerStep::Entry>& entries) {
    std::vector<std::string> names;
    for (const PlayerStep::Entry& entry : entries) names.push_back(entry.name);
    return names;
}

using StateOrder = Journey;

// By place, not by the names that part states of one place: a state's place is derived from those it reads.
TEST_F(StateOrder, EveryStateReadWhileThePlayerIsBuiltHasAnEarlierPlace) {
    logIn();
    // Keyed by name, so two entries of one name would leave just the later place; the registry
    // test below checks that names are unique.
    std::map<std::string, StatePlace> places;
    for (const PlayerStep::Entry& entry : PlayerStep::order()) places[entry.name] = entry.place;
    const std::vector<PlayerStep::Read>& reads = PlayerStep::readsOfLastBuild();
    // With no reads recorded the loop would check nothing and the test would pass.
    ASSERT_FALSE(reads.empty());
    for (const auto& [reader, read] : reads) {
        ASSERT_TRUE(places.contains(read)) << read;
        // Strictly less: a state read from the same place fails, even if its name would sort it
        // earlier.
        EXPECT_LT(places.at(read), places.at(reader)) << reader << " reads " << read;
    }
}

TEST(StateOrderRegistry, TheOrderIsTheSameWhateverTheOrderOfRegistration) {
    const std::vector<PlayerStep::Entry> order = PlayerStep::order();
    std::vector<std::string> names = namesOf(order);
    // adjacent_find compares neighbours, so equal names must first be brought together.
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << "two steps of one name";

    std::vector<PlayerStep::Entry> reversed(order.rbegin(), order.rend());
    PlayerStep::sort(reversed);
    EXPECT_EQ(namesOf(reversed), namesOf(order));
    std::vector<PlayerStep::Entry> shuffled = order;
    // The fixed seed repeats the same shuffle on each run.
    std::ranges::shuffle(shuffled, std::mt19937(7));
    PlayerStep::sort(shuffled);
    EXPECT_EQ(namesOf(shuffled), namesOf(order));
}

TEST(StateOrderRegistry, StepsOfOnePlaceRunInTheOrderOfTheirNames) {
    // Place goes before name: sorting by name alone would give a, a, b.
    std::vector<PlayerStep::Entry> entries{{readsNoState, "b"}, {powerCounted, "a"}, {readsNoState, "a"}};
    PlayerStep::sort(entries);
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"a", "b", "a"}));
    // Two entries are named "a", so the names alone cannot tell which came last.
    EXPECT_EQ(entries.back().place, powerCounted);
}

}  // namespace
}  // namespace legions
