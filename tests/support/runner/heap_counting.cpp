// Replaces the test program's operator new, so that a heap bound (support/base/heap_bound.h) can hold. Everything
// that the standard library allocates goes through it but the aligned forms, whose own delete operators free them.
// The address sanitizer brings its own.

#include <malloc.h>

#include <cstdlib>
#include <new>

#include "support/base/heap_bound.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEGIONS_HEAP_UNCOUNTED 1
#endif
#endif

#ifndef LEGIONS_HEAP_UNCOUNTED

namespace {

const bool counted = [] {
    legions::heap::isCounted();
    return true;
}();

}  // namespace

void* operator new(std::size_t size) {
    legions::heap::admit(size);
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    legions::heap::took(malloc_usable_size(block));
    return block;
}

void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    legions::heap::gave(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

#endif
