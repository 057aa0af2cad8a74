// Replaces the test program's operator new, so that a heap bound (support/base/heap_bound.h) can hold. Every form but
// the aligned ones is replaced, so that whatever the standard library or the sanitizer's runtime allocates with one
// form is freed by its own: the aligned forms keep theirs, whose delete operators free them. Under the address
// sanitizer the blocks still come from its malloc, which checks their bounds, their use after free and their leaks.

#include <malloc.h>

#include <cstdlib>
#include <new>

#include "support/base/heap_bound.h"

void* operator new(std::size_t size) {
    legions::heap::admit(size);
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    legions::heap::took(malloc_usable_size(block));
    return block;
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    legions::heap::gave(malloc_usable_size(block));
    std::free(block);
}

void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}
