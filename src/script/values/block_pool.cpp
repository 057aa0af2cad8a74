/*
 * Refills empty free lists by carving blocks from slabs, and recycles larger blocks by exact size.
 * Slabs and kept large blocks return to the allocator only when the pool is destroyed.
 */
#include "script/values/block_pool.h"

#include <algorithm>
#include <utility>

namespace legions::lua {

BlockPool::~BlockPool() {
    for (void* slab : slabs_) ::operator delete(slab);
    for (const LargeBlock& kept : large_) ::operator delete(kept.block);
}

void* BlockPool::takeLarge(std::size_t bytes) {
    const auto kept =
        std::find_if(large_.begin(), large_.end(), [bytes](const LargeBlock& kept) { return kept.bytes == bytes; });
    if (kept == large_.end()) return ::operator new(bytes);
    // Read before the last entry overwrites this one.
    void* block = kept->block;
    *kept = large_.back();
    large_.pop_back();
    return block;
}

void* BlockPool::carve(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - rest_) < bytes) {
        fileRest();
        const std::size_t slabBytes = std::max(bytes, std::exchange(nextSlabBytes_, laterSlabBytes));
        slabs_.push_back(::operator new(slabBytes));
        rest_ = static_cast<std::byte*>(slabs_.back());
        end_ = rest_ + slabBytes;
    }
    return std::exchange(rest_, rest_ + bytes);
}

void BlockPool::fileRest() {
    // Needs a remainder that is a multiple of the grain, or the loop never ends: 400 bytes become
    // blocks of 256 and 144.
    while (rest_ != end_) {
        const auto kind = static_cast<std::uint8_t>(std::min<std::size_t>(end_ - rest_, largestStepped) / grain);
        give(std::exchange(rest_, rest_ + blockBytes(kind)), kind);
    }
}

}  // namespace legions::lua
