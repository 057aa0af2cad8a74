#pragma once

#include <cstddef>
#include <new>
#include <string>

namespace legions {

/// While it lives, what the program holds of the heap may grow by at most its bound: a test that plants a value past a
/// rule, with the rule widened, would otherwise grow with the value (a shop of a hundred million goods took 18.6 GB
/// before the kernel killed the test without a word). The allocation that passes the bound throws `HeapBoundPassed`,
/// which names what the bound is for, such as the value planted; should the code catch that and grow on, the program
/// ends once it has taken a little more, with the same words. One bound holds at a time: one made while another holds
/// leaves it be.
///
/// The test programs' operator new counts what they hold (tests/support/runner/heap_counting.cpp), in every build.
class HeapBound {
public:
    HeapBound(std::size_t bytes, std::string what);
    ~HeapBound();
    HeapBound(const HeapBound&) = delete;
    HeapBound& operator=(const HeapBound&) = delete;

    /// Names anew what the bound is for.
    void isFor(const std::string& what);

    /// What the program's operator new holds now.
    static std::size_t held();

private:
    std::size_t bytes_;
    bool holds_ = false;
};

struct HeapBoundPassed : std::bad_alloc {
    const char* what() const noexcept override;
};

/// What the counting operator new tells the bound.
namespace heap {
/// Before an allocation of so many bytes: throws `HeapBoundPassed` past the bound.
void admit(std::size_t bytes);
void took(std::size_t bytes);
void gave(std::size_t bytes);
}  // namespace heap

}  // namespace legions
