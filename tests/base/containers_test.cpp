#include <gmock/gmock.h>

#include "base/containers/collection_lak.h"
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
    stableSort(items, [](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(items, ElementsAre(12, 11, 20, 31, 35));
    Random random(1);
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
    EXPECT_EQ(all.At(1).Key, 9);
    EXPECT_EQ(all.GetValueOrDefault(5), "");
    const ExpectedError missing("key 7 not found");
    EXPECT_EQ(all.Item(7), "");
}

TEST(LimitLengthList, DropsTheOldestOrTheNewest) {
    using List = LimitLengthList<int>;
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
    EXPECT_FALSE(map.ContainsKey(1, 2));
    EXPECT_TRUE(map.empty());
    map[1][2] = 3;
    EXPECT_TRUE(map.ContainsKey(1, 2));
}

TEST(Rounding, SaturatesAndBreaksTies) {
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundHalfAway(-2.5f), -3);
    EXPECT_EQ(toInteger(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(toInteger<uint8_t>(-1.0f), 0);
    EXPECT_EQ(toInteger(std::nanf("")), 0);
}

}  // namespace
}  // namespace legions
