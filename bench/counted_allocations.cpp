// Replaces the program's operator new, so that a benchmark can tell how many blocks a piece of work takes. Everything
// that the standard library allocates goes through it; the delete operators that the library has already free them.

#include "bench/counted_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations = 0;

void* counted(void* block) {
    if (block == nullptr) throw std::bad_alloc();
    allocations.fetch_add(1, std::memory_order_relaxed);
    return block;
}

}  // namespace

void* operator new(std::size_t size) {
    return counted(std::malloc(size == 0 ? 1 : size));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a whole, nonzero multiple of the alignment.
    return counted(std::aligned_alloc(align, size == 0 ? align : (size + align - 1) / align * align));
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

namespace legions {

std::size_t allocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace legions
