#include "support/base/heap_bound.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace legions {
namespace {

constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();
/// What the program may take past the bound once it has been passed, to tell the failure.
constexpr std::size_t kToTellIt = std::size_t{64} << 20;

std::atomic<std::size_t> heldBytes = 0;
std::atomic<std::size_t> boundBytes = kUnbounded;
std::atomic<bool> passed = false;
/// Of the last bound; they stay for an exception that is caught beyond the bound's scope.
char boundWords[512] = "";

[[noreturn]] void endPastTheBound() {
    static constexpr char ending[] = "the heap has grown on past its bound: ";
    [[maybe_unused]] auto written = ::write(STDERR_FILENO, ending, sizeof ending - 1);
    written = ::write(STDERR_FILENO, boundWords, std::strlen(boundWords));
    written = ::write(STDERR_FILENO, "\n", 1);
    ::_exit(EXIT_FAILURE);
}

}  // namespace

namespace heap {

/// Past the bound the allocation throws, and the bound moves on by what it takes to tell it; past that the program
/// ends.
void admit(std::size_t bytes) {
    const std::size_t bound = boundBytes.load(std::memory_order_relaxed);
    if (bound == kUnbounded || heldBytes.load(std::memory_order_relaxed) + bytes <= bound) return;
    if (passed.exchange(true)) endPastTheBound();
    boundBytes.store(bound + kToTellIt);
    throw HeapBoundPassed();
}

void took(std::size_t bytes) {
    heldBytes.fetch_add(bytes, std::memory_order_relaxed);
}

void gave(std::size_t bytes) {
    heldBytes.fetch_sub(bytes, std::memory_order_relaxed);
}

}  // namespace heap

HeapBound::HeapBound(std::size_t bytes, std::string what) : bytes_(bytes) {
    if (boundBytes.load() != kUnbounded) return;
    holds_ = true;
    isFor(what);
    passed = false;
    boundBytes.store(heldBytes.load() + bytes);
}

HeapBound::~HeapBound() {
    if (holds_) boundBytes.store(kUnbounded);
}

void HeapBound::isFor(const std::string& what) {
    if (!holds_) return;
    const std::string words = fmt::format("the heap passed its bound of {} MiB: {}", bytes_ >> 20, what);
    boundWords[words.copy(boundWords, sizeof boundWords - 1)] = '\0';
}

std::size_t HeapBound::held() {
    return heldBytes.load();
}

const char* HeapBoundPassed::what() const noexcept {
    return boundWords;
}

}  // namespace legions
