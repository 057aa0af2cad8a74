#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "script/values/heap.h"

namespace legions::lua {
namespace {

// Every size gets the smallest block that holds it: a block too small would be overrun, and the sizes on either side of
// the change from steps to powers of two are where that would go wrong.
TEST(BlockPool, EverySizeTakesTheSmallestBlockThatHoldsIt) {
    const struct {
        std::size_t bytes, blockBytes;
    } cases[] = {{1, 16},    {16, 16},    {17, 32},
                 {255, 256}, {256, 256},  {257, 512},
                 {512, 512}, {513, 1024}, {32 * 1024, 32 * 1024}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.bytes);
        EXPECT_EQ(BlockPool::blockBytes(BlockPool::sizeClass(each.bytes)), each.blockBytes);
    }
    EXPECT_EQ(BlockPool::sizeClass(32 * 1024 + 1), 0);
    for (std::size_t bytes = 2; bytes <= 32 * 1024; ++bytes) {
        const std::uint8_t kind = BlockPool::sizeClass(bytes);
        ASSERT_GE(BlockPool::blockBytes(kind), bytes);
        ASSERT_LT(BlockPool::blockBytes(kind - 1), bytes);
    }
}

// Blocks carved from the slabs must not overlap, also where a slab runs out and its rest is kept as smaller blocks.
TEST(BlockPool, BlocksDoNotOverlapAcrossSlabsAndAreReused) {
    BlockPool pool(4096);
    std::set<std::pair<std::byte*, std::byte*>> taken;
    const auto takeBytes = [&](std::size_t bytes) {
        auto* block = static_cast<std::byte*>(pool.takeBytes(bytes));
        std::memset(block, 0xAB, bytes);
        const auto [at, fresh] = taken.insert({block, block + bytes});
        EXPECT_TRUE(fresh);
        if (at != taken.begin()) EXPECT_LE(std::prev(at)->second, block);
        if (std::next(at) != taken.end()) EXPECT_LE(block + bytes, std::next(at)->first);
        return block;
    };
    for (const std::size_t bytes : {48, 3000, 700, 16, 5000, 240, 64 * 1024, 96}) takeBytes(bytes);
    // The rest of the first slab, cut into small blocks when the 5000 bytes did not fit, serves these first.
    for (int i = 0; i < 40; ++i) takeBytes(32);

    std::byte* freed = takeBytes(600);
    pool.giveBytes(freed, 600);
    taken.erase({freed, freed + 600});
    EXPECT_EQ(takeBytes(1000), freed);
    for (const auto& [block, end] : taken) pool.giveBytes(block, static_cast<std::size_t>(end - block));
}

// A block too large for the kinds, such as the array of a large table, is kept once given back and serves the next
// request of its own size only.
TEST(BlockPool, KeepsLargeBlocksForTheirOwnSize) {
    BlockPool pool(4096);
    constexpr std::size_t large = 64 * 1024;
    void* first = pool.takeBytes(large);
    void* second = pool.takeBytes(2 * large);
    pool.giveBytes(first, large);
    pool.giveBytes(second, 2 * large);
    void* other = pool.takeBytes(large + 16);
    EXPECT_NE(other, first);
    EXPECT_NE(other, second);
    EXPECT_EQ(pool.takeBytes(2 * large), second);
    EXPECT_EQ(pool.takeBytes(large), first);
    void* fresh = pool.takeBytes(large);
    EXPECT_NE(fresh, first);
    for (void* block : {first, fresh}) pool.giveBytes(block, large);
    pool.giveBytes(second, 2 * large);
    pool.giveBytes(other, large + 16);
}

}  // namespace
}  // namespace legions::lua
