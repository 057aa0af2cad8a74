#pragma once

#include "protocol/catalogue/record_info.h"
#include "protocol/codec/streams.h"
#include "protocol/records.h"
#include "protocol/records_fwd.h"
#include "tables/rows.h"
#include "tables/rows_fwd.h"

namespace legions {

/// Runs the codec of a type that is chosen at run time.
struct Recoder {
    const RecordInfo* type;
    /// Reads a fresh record and gives the bytes of what it then holds; the result is that of the read.
    bool (*recode)(std::span<const std::uint8_t> input, Bytes& output);
};

template <class T>
bool recodeAs(std::span<const std::uint8_t> input, Bytes& output) {
    T record;
    const bool complete = codec::decode(input, record);
    output = codec::encode(record);
    return complete;
}

template <class... Types>
struct RecodersOf {
    static void appendTo(std::vector<Recoder>& all) {
        all.insert(all.end(), {Recoder{&Types::recordInfo(), recodeAs<Types>}...});
    }
};

inline std::vector<Recoder> everyType() {
    std::vector<Recoder> all;
    ProtocolRecordTypes<RecodersOf>::appendTo(all);
    TablesRecordTypes<RecodersOf>::appendTo(all);
    return all;
}

}  // namespace legions
