/*
 * Checks the per-thread store of freed memory blocks, which hands a block out again to the next
 * request of its size, along with the KeptRoom and KeptAllocator built on it. The tests use
 * different sizes so that blocks kept by one do not upset the counts of another.
 */
#include "base/containers/kept_blocks.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>
#include <vector>

namespace legions {
namespace {

// Sizes that nothing else in this program keeps, so that every count starts where the test leaves it.
constexpr std::size_t oddSize = 3008;
constexpr std::size_t nextSize = oddSize + 16;

TEST(KeptBlocks, AFreedBlockServesTheNextOfItsSizeOnly) {
    void* block = keptBlocks::take(oddSize);
    const std::size_t before = keptBlocks::kept(oddSize);
    keptBlocks::give(block, oddSize);
    EXPECT_EQ(keptBlocks::kept(oddSize), before + 1);
    // A few bytes less is the same size of block; a size past it is not.
    EXPECT_EQ(keptBlocks::kept(oddSize - 8), before + 1);
    EXPECT_EQ(keptBlocks::kept(nextSize), 0u);

    void* other = keptBlocks::take(nextSize);
    EXPECT_NE(other, block);
    // A request for 3000 bytes is served by the kept block of 3008, since both come to the same
    // length.
    EXPECT_EQ(keptBlocks::take(oddSize - 8), block);
    keptBlocks::give(block, oddSize);
    keptBlocks::give(other, nextSize);
}

TEST(KeptBlocks, ReservingMakesUpTheCountOnceAndOversizedBlocksAreNotKept) {
    keptBlocks::reserve(oddSize + 32, 3);
    // Reserving tops up to a count and does not add to it: after 3, asking for 2 leaves 3.
    keptBlocks::reserve(oddSize + 32, 2);
    EXPECT_EQ(keptBlocks::kept(oddSize + 32), 3u);
    std::vector<void*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(keptBlocks::take(oddSize + 32));
    EXPECT_EQ(keptBlocks::kept(oddSize + 32), 0u);
    for (void* block : taken) keptBlocks::give(block, oddSize + 32);

    constexpr std::size_t oversized = keptBlocks::largest + 1;
    keptBlocks::give(keptBlocks::take(oversized), oversized);
    keptBlocks::reserve(oversized, 2);
    EXPECT_EQ(keptBlocks::kept(oversized), 0u);
}

TEST(KeptBlocks, EachThreadKeepsWhatItFrees) {
    void* block = keptBlocks::take(oddSize + 48);
    std::size_t keptThere = 0;
    std::thread([&] {
        keptBlocks::give(block, oddSize + 48);
        keptThere = keptBlocks::kept(oddSize + 48);
    }).join();
    // The block was taken here but freed there, so it is kept by the thread that freed it. The
    // join makes the count ready to read.
    EXPECT_EQ(keptThere, 1u);
    EXPECT_EQ(keptBlocks::kept(oddSize + 48), 0u);
}

TEST(KeptRoom, CountsOfOneSizeAddUpBeforeTheyAreKept) {
    KeptRoom room;
    room.add(oddSize + 80, 2);
    // 3080 and 3088 bytes share one length, so 2 and 3 make 5; reserving a second time adds
    // nothing.
    room.add(oddSize + 72, 3);  // the same length of block
    room.add(keptBlocks::largest + 1, 5);
    room.reserve();
    room.reserve();
    EXPECT_EQ(keptBlocks::kept(oddSize + 80), 5u);
}

TEST(KeptAllocator, AListGivesItsBlocksBackAsItGrowsAndGoes) {
    using Entry = std::array<char, oddSize + 64>;
    {
        std::vector<Entry, KeptAllocator<Entry>> list(1);
        list.front()[0] = 'a';
        // The list already has room for one, so nothing is reallocated and no block is freed.
        list.reserve(1);
        EXPECT_EQ(keptBlocks::kept(sizeof(Entry)), 0u);
    }
    EXPECT_EQ(keptBlocks::kept(sizeof(Entry)), 1u);
    // The new list takes the block that the first one gave back, which brings the count to 0
    // again.
    std::vector<Entry, KeptAllocator<Entry>> again(1);
    EXPECT_EQ(keptBlocks::kept(sizeof(Entry)), 0u);
}

}  // namespace
}  // namespace legions
