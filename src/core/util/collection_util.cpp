/*
 * Builds runs of consecutive integers, the byte form by narrowing the int form.
 */
#include "core/util/collection_util.h"

#include <numeric>

namespace legions::CollectionUtil {

std::vector<int> Seq(int start, int end) {
    // Counted in 64 bits so that distant ends cannot overflow; an end one below the start gives 0
    // and an empty list.
    const int64_t count = int64_t{end} - start + 1;
    if (count < 0) fail("no sequence runs from {} to {}", start, end);
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), int64_t{start});
    return numbers;
}

std::vector<uint8_t> SeqUInt8(int start, int end) {
    // The cast keeps the low eight bits, so 256 becomes 0.
    return Select(Seq(start, end), [](int number) { return static_cast<uint8_t>(number); });
}

}  // namespace legions::CollectionUtil
