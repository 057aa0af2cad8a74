#include "base/containers/kept_blocks.h"

#include <array>

namespace legions {
namespace keptBlocks {
namespace {

/// Blocks go by 16 bytes, the alignment that operator new gives.
constexpr std::size_t step = 16;
constexpr std::size_t sizes = largest / step;

struct Free {
    Free* next;
};

/// Trivially destructible, so that a block given back while the thread's other objects are destroyed still finds
/// it; `released` then says that the thread keeps nothing any more.
struct Lists {
    std::array<Free*, sizes> first;
    std::array<std::size_t, sizes> count;
    bool released;
};

thread_local Lists lists{};

struct Release {
    ~Release() {
        for (std::size_t i = 0; i < sizes; ++i) {
            while (Free* block = lists.first[i]) {
                lists.first[i] = block->next;
                ::operator delete(block, (i + 1) * step);
            }
            lists.count[i] = 0;
        }
        lists.released = true;
    }
};

/// Made with the first block that the thread takes or keeps, and so destroyed before any object made earlier that takes
/// one later: `released` sends those blocks straight back.
void releaseAtThreadEnd() {
    thread_local Release release;
}

std::size_t indexOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / step;
}

std::size_t roundedUp(std::size_t size) {
    return (indexOf(size) + 1) * step;
}

}  // namespace

void* take(std::size_t size) {
    if (size > largest) return ::operator new(size);
    const std::size_t index = indexOf(size);
    if (Free* block = lists.first[index]) {
        lists.first[index] = block->next;
        --lists.count[index];
        return block;
    }
    releaseAtThreadEnd();
    return ::operator new(roundedUp(size));
}

void give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > largest || lists.released) return ::operator delete(block, size > largest ? size : roundedUp(size));
    // A thread may keep a block that another took, before it takes any itself.
    releaseAtThreadEnd();
    const std::size_t index = indexOf(size);
    lists.first[index] = new (block) Free{lists.first[index]};
    ++lists.count[index];
}

void reserve(std::size_t size, std::size_t count) {
    if (size > largest) return;
    releaseAtThreadEnd();
    while (kept(size) < count) give(::operator new(roundedUp(size)), size);
}

std::size_t kept(std::size_t size) {
    return size > largest ? 0 : lists.count[indexOf(size)];
}

}  // namespace keptBlocks

static_assert(keptBlocks::largest / 16 == keptBlocks::sizes);

void KeptRoom::add(std::size_t size, std::size_t count) {
    if (size <= keptBlocks::largest) counts_[keptBlocks::indexOf(size)] += count;
}

void KeptRoom::reserve() const {
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        if (counts_[i] != 0) keptBlocks::reserve((i + 1) * keptBlocks::step, counts_[i]);
    }
}

}  // namespace legions
