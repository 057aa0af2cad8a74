/*
 * Checks small helpers for collections, enums, sorting, file digests and node paths, and the
 * moment at which a worker's result becomes visible. Most tests call static helpers and compare
 * what comes back, including which bad inputs throw, which are logged and which quietly give a
 * default. The last two groups use the engine fixture, since they need nodes or frames.
 */
#include <gmock/gmock.h>

#include "base/system/files.h"
#include "core/util/class_util.h"
#include "core/util/collection_util.h"
#include "core/util/node_util.h"
#include "core/util/sort_util.h"
#include "core/util/system_util.h"
#include "core/util/workers.h"
#include "engine/object/node.h"
#include "engine/runtime/engine.h"
#include "support/base/expected_error.h"
#include "support/base/folders.h"
#include "support/engine/engine_fixture.h"
#include "tables/enums.h"

namespace legions {
namespace {

using testing::ElementsAre;

TEST(Collections, AMissIsLoggedOnlyWhereItIsAFault) {
    using namespace CollectionUtil;
    // Both ends are included: 3, 4 and 5. Index 3 is therefore one past the last element and gives
    // 0 without an error, while -1 below is logged.
    const std::vector<int> list = Seq(3, 5);
    // Two keys are packed into one, the first in the upper 32 bits, so this entry is found under 1
    // and 2.
    std::map<uint64_t, int> map{{(1ULL << 32) + 2, 9}};
    EXPECT_EQ(GetValue(list, 3), 0);
    EXPECT_EQ(GetValueOrDefault(map, 7), 0);
    EXPECT_EQ(GetValueDK(map, 1, 2), 9);
    // With true the entry is also taken out of the map, so the next line no longer finds it.
    EXPECT_EQ(GetValueOrDefaultDK(map, 1, 2, true), 9);
    EXPECT_FALSE(ContainsDK(map, 1, 2));

    const ExpectedError index("index -1 out of range");
    const ExpectedError key("key 7 not found");
    EXPECT_EQ(GetValue(list, -1) + GetValue(map, 7), 0);
}

TEST(Collections, SequencesAndSelections) {
    using namespace CollectionUtil;
    // The values wrap at 256, so 256 and 257 become 0 and 1.
    EXPECT_THAT(SeqUInt8(254, 257), ElementsAre(254, 255, 0, 1));
    EXPECT_TRUE(Seq(3, 2).empty());
    // An end one below the start gives an empty sequence; anything further below, as here, throws.
    EXPECT_THROW(Seq(3, 1), std::runtime_error);
    // The results are 1, 0, 3 and 0; true leaves out the zeros.
    EXPECT_THAT(Select(Seq(1, 4), [](int n) { return n % 2 * n; }, true), ElementsAre(1, 3));
    const std::map<int, int> map{{1, 10}, {2, 20}, {3, 30}};
    // 20 and 30 both match, and the first in key order is returned.
    EXPECT_EQ(FindValue(map, [](int value) { return value > 10; }), 20);
    EXPECT_THAT(FindAllValues(map, [](int key, int) { return key != 2; }), ElementsAre(10, 30));
    EXPECT_THROW(RandomOne(std::vector<int>()), std::out_of_range);
}

TEST(Enumerations, AreWalkedByValueAndParsedByNameOrNumber) {
    using E = E_g_find_resource;
    std::vector<std::pair<E, int>> walked;
    ClassUtil::EnumForeachIndex<E>([&](E value, int at) { walked.emplace_back(value, at); }, {E::pata, E::hero});
    // Left-out values still use up a position, which is why the count jumps from 0 to 2.
    EXPECT_THAT(walked, ElementsAre(std::pair(E::energy, 0), std::pair(E::exp, 2), std::pair(E::money, 3)));
    EXPECT_EQ(ClassUtil::ParseEnum<E>("pata"), E::pata);
    EXPECT_EQ(ClassUtil::ParseEnum<E>("5"), static_cast<E>(5));
    // Names must match in upper and lower case.
    EXPECT_THROW(ClassUtil::ParseEnum<E>("Pata"), std::runtime_error);
    EXPECT_THROW(ClassUtil::Parse<int8_t>(E::pata), std::runtime_error);
}

// A sortable item with a level and a name, the two kinds the sorting test compares by.
struct Thing : IComItemInfo, ISortable<Thing> {
    Thing(uint8_t level, std::string name) : level(level), name(std::move(name)) {}

    CommonInfo GetCommonInfo(CommonInfoType type) const override {
        return type == CommonInfoType::level ? CommonInfo(level) : CommonInfo(name);
    }
    // The levels are widened to int before the subtraction, so 3 - 5 is -2 and does not wrap.
    int Compare(const Thing& other, CommonInfoType) const override { return level - other.level; }

    uint8_t level;
    std::string name;
};

TEST(Sorting, GoesKindByKindWithNullFirst) {
    Thing low(3, "z"), apple(5, "apple"), banana(5, "Banana");
    std::vector<Thing*> things{&apple, &low, nullptr, &banana};
    SortUtil::Sort(things, SortOrder::Descending, {CommonInfoType::level, CommonInfoType::name});
    // Null stays in front even in descending order. Banana comes before apple because case is
    // ignored: by character code, B is below a and the two would be swapped.
    EXPECT_THAT(things, ElementsAre(nullptr, &banana, &apple, &low));
    SortUtil::SortTemp(things, SortOrder::Ascending, {CommonInfoType::level});
    // Banana and apple have the same level and keep the order the previous sort left them in.
    EXPECT_THAT(things, ElementsAre(nullptr, &low, &banana, &apple));

    EXPECT_EQ(SortUtil::SortIfNull(nullptr, &low, SortOrder::Descending), 1);
    // An empty value ranks below a number. Values of different kinds, as in the next check, cannot
    // be compared and throw.
    EXPECT_EQ(SortUtil::CompareOrder({}, 1.0f, SortOrder::Ascending), -1);
    EXPECT_THROW(SortUtil::CompareOrder(true, 1.0f, SortOrder::Ascending), std::runtime_error);
}

TEST(FileDigests, CoverTheWholeFileOrNothing) {
    const TemporaryFolder folder;
    // A missing file gives no digest, which keeps it apart from an empty file, since that has a
    // digest of its own.
    EXPECT_EQ(SystemUtil::GetFileMD5(folder.path() / "a"), std::nullopt);
    // A million bytes, so that a digest of just the beginning of the file would not match.
    writeFile(folder.path() / "a", std::string(1'000'000, 'a'));
    EXPECT_EQ(SystemUtil::GetFileMD5(folder.path() / "a"), "7707d6ae4e027c70eea2a935c2296f21");
}

using NodeHelpers = EngineFixture;

TEST_F(NodeHelpers, PathsEndAtTheStopAndAnglesTurnClockwise) {
    Node& b = Node::create("B", &Node::create("A"));
    Node& c = Node::create("C", &b);
    EXPECT_EQ(PathUtil::GetPath(c), "A/B/C");
    // The stop node is part of the path. One that is not above the start, as in the next check,
    // throws.
    EXPECT_EQ(PathUtil::GetPath(c, &b), "B/C");
    EXPECT_THROW(PathUtil::GetPath(b, &c), std::runtime_error);
    // Clockwise takes (1, 0) to (0, -1); the tolerance covers the rounding of the sine.
    EXPECT_NEAR(ExtMethods::Rotate({1, 0}, 90).y, -1, 1e-6);
}

using WorkerResults = EngineFixture;

// A worker that is done before the frame that started it looks again, as on an idle machine, is seen no sooner than
// one that is done later, as on a busy one: what follows from it comes in the next frame either way, so that a run of
// the game takes the same course on any machine.
TEST_F(WorkerResults, AJobsEndIsSeenFromTheFrameAfterItBeganWhateverTheMachinesSpeed) {
    const Job<int> job([] { return 7; });
    // Makes sure that the work is finished, so the check below can fail only if the end is shown
    // too early. It is an ASSERT because a job still running would make that check pass for the
    // wrong reason.
    ASSERT_TRUE(Workers::waitUntilIdle(std::chrono::minutes(1)));
    EXPECT_FALSE(job.isDone()) << "a job done within its first frame is seen in that frame on a fast machine only";
    Engine::frame(1.0 / 30);
    EXPECT_TRUE(job.isDone());
}

}  // namespace
}  // namespace legions
