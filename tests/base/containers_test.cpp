/*
 * Checks the base containers, the stable sort and the conversions from float to integer on small
 * fixed data, each test on its own. InlineList gets the closest look, because its entries lie in
 * the list itself up to its room and on the heap beyond it, and copying, moving and growing must
 * hold in both states.
 */
#include <gmock/gmock.h>

#include "base/containers/collection_lak.h"
#include "base/containers/inline_list.h"
#include "base/containers/limit_length_list.h"
#include "base/containers/multi_key_dictionary.h"
#include "base/math/random.h"
#include "base/math/rounding.h"
#include "support/base/expected_error.h"

namespace legions {
namespace {

using testing::ElementsAre;

TEST(StableSort, KeepsEqualItemsInOrderAndSurvivesAnyComparator) {
    std::vector<int> items{31, 12, 35, 11, 20};
    // Only the tens are compared, so 12 and 11 are equal and stay in that order, as do 31 and 35.
    stableSort(items, [](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(items, ElementsAre(12, 11, 20, 31, 35));
    Random random(1);
    // This comparator contradicts itself; the sort need only return with every item still there,
    // which the plain sort after it proves.
    stableSort(items, [&](int, int) { return random.value() < 0.5f; });
    stableSort(items);
    EXPECT_THAT(items, ElementsAre(11, 12, 20, 31, 35));
}

TEST(CollectionLAK, KeepsKeysAndPositionsInStep) {
    CollectionLAK<int, std::string> all;
    for (const int key : {5, 3, 9}) all.Add(key, std::to_string(key));
    EXPECT_THROW(all.Add(3, "again"), std::runtime_error);
    all.SortValues(std::less<>{});
    EXPECT_THAT(all.Values(), ElementsAre("3", "5", "9"));
    EXPECT_TRUE(all.Remove(5));
    EXPECT_FALSE(all.Remove(5));
    // The keys went in as 5, 3, 9 and were sorted along with their values to 3, 5, 9; with 5
    // removed, position 1 must hold key 9.
    EXPECT_EQ(all.At(1).Key, 9);
    EXPECT_EQ(all.GetValueOrDefault(5), "");
    // GetValueOrDefault() is quiet about a missing key, while Item() reports an error and still
    // returns an empty value.
    const ExpectedError missing("key 7 not found");
    EXPECT_EQ(all.Item(7), "");
}

struct Slot {
    std::uint8_t kind{};
    std::uint64_t guid{};
    bool operator==(const Slot&) const = default;
};
using Slots = InlineList<Slot, 2>;

TEST(InlineList, GrowsBeyondItsRoomAndKeepsEveryEntry) {
    Slots slots{{1, 10}};
    slots.emplace_back(Slot{2, 20});
    // Two entries fill the room exactly, so the next push_back is the first that has to grow.
    EXPECT_EQ(slots.capacity(), 2u);
    slots.push_back(slots.front());  // an entry of its own, while growing moves the entries
    slots.push_back({4, 40});
    EXPECT_THAT(slots, ElementsAre(Slot{1, 10}, Slot{2, 20}, Slot{1, 10}, Slot{4, 40}));
    EXPECT_GT(slots.capacity(), 2u);
    slots.resize(6);
    EXPECT_EQ(slots.back(), Slot{});
    slots.resize(1);
    EXPECT_THAT(slots, ElementsAre(Slot{1, 10}));
    // The bound is the size, now 1, and not the capacity, which is larger.
    EXPECT_THROW(slots.at(1), std::out_of_range);
}

TEST(InlineList, CopiesAndMovesLeaveEachListItsOwnEntries) {
    for (const std::size_t count : {1u, 2u, 5u}) {  // inline, full, on the heap
        SCOPED_TRACE(count);
        Slots original;
        for (std::uint8_t kind = 1; kind <= count; ++kind) original.push_back({kind, kind * 10u});
        const Slots before = original;

        Slots copy = original;
        // With five entries on the heap, a copy that shared its block would show this write in the
        // original.
        copy.front().guid = 99;
        EXPECT_EQ(original, before);

        Slots moved = std::move(original);
        EXPECT_EQ(moved, before);
        EXPECT_TRUE(original.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty and usable
        // The emptied list must take new entries without writing into what was moved out of it.
        original.push_back({7, 70});
        EXPECT_EQ(moved, before);

        Slots assigned{{9, 90}};
        assigned = moved;
        EXPECT_EQ(assigned, before);
        assigned = std::move(copy);
        EXPECT_EQ(assigned.front().guid, 99u);
        EXPECT_EQ(assigned.size(), count);
    }
    std::vector<Slots> many(1, Slots{{1, 10}});
    for (int i = 0; i < 40; ++i) many.push_back(many.back());  // a reallocation moves the lists, their room with them
    for (const Slots& each : many) EXPECT_THAT(each, ElementsAre(Slot{1, 10}));
}

TEST(InlineList, ErasesAndInsertsInPlace) {
    Slots slots{{1, 10}, {2, 20}, {3, 30}, {4, 40}};
    // Erasing returns the entry that followed: with kind 2 gone, that is kind 3.
    EXPECT_EQ(slots.erase(slots.begin() + 1)->kind, 3);
    EXPECT_EQ(erase_if(slots, [](const Slot& slot) { return slot.kind == 4; }), 1u);
    EXPECT_EQ(slots.insert(slots.begin(), {0, 0})->kind, 0);
    EXPECT_THAT(slots, ElementsAre(Slot{0, 0}, Slot{1, 10}, Slot{3, 30}));
    EXPECT_EQ(std::ranges::find(slots, 3, &Slot::kind) - slots.begin(), 2);
    slots.erase(slots.begin(), slots.end());
    EXPECT_TRUE(slots.empty());
}

TEST(LimitLengthList, DropsTheOldestOrTheNewest) {
    using List = LimitLengthList<int>;
    // Both hold three: on the fourth item one drops 1 to make room, while the other turns 4 away.
    List recent(List::LimitMode::RemoveFirst, 3);
    List first(List::LimitMode::DoNotAdd, 3);
    for (const int item : {1, 2, 3, 4}) {
        recent.Add(item);
        first.Add(item);
    }
    EXPECT_THAT(std::vector(recent.begin(), recent.end()), ElementsAre(2, 3, 4));
    EXPECT_THAT(std::vector(first.begin(), first.end()), ElementsAre(1, 2, 3));
}

TEST(MultiKeyDictionary, AskingCreatesNothing) {
    MultiKeyDictionary<int, int, int> map;
    // Looking up must not insert the outer key, as map[1] does further down.
    EXPECT_FALSE(map.ContainsKey(1, 2));
    EXPECT_TRUE(map.empty());
    map[1][2] = 3;
    EXPECT_TRUE(map.ContainsKey(1, 2));
}

TEST(Rounding, SaturatesAndBreaksTies) {
    // A tie goes to 2 here but away from zero in roundHalfAway(), so the two are not
    // interchangeable. Values out of range stop at the nearest limit, and NaN gives 0.
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundHalfAway(-2.5f), -3);
    EXPECT_EQ(toInteger(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(toInteger<uint8_t>(-1.0f), 0);
    EXPECT_EQ(toInteger(std::nanf("")), 0);
}

}  // namespace
}  // namespace legions
