// Two bytes choose a record or row type; the rest is decoded as one.

#include <cstdlib>

#include "tables/every_type.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legions;
    static const std::vector<Recoder> types = everyType();
    if (size < 2) return 0;
    const Recoder& type = types[(data[0] | data[1] << 8) % types.size()];

    Bytes first;
    type.recode({data + 2, size - 2}, first);
    // What was read writes and reads back alike, unless mended UTF-8 has outgrown a maximum.
    Bytes second;
    if (type.recode(first, second) && first != second) std::abort();
    return 0;
}
