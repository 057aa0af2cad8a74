#pragma once

// The JSON form of a record: an object keyed by field name in which absent fields keep their starting values.
// Integers are exact, enumerations are numbers (names are accepted), byte arrays are arrays of numbers, and a float
// that is no number is "nan", "inf" or "-inf".

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>

#include "protocol/catalogue/record_info.h"
#include "protocol/codec/streams.h"

namespace legions {

/// Input that is no record of the wanted type; the message names the field.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Writes the record that `json` describes. Throws RecordError.
void encodeJson(const RecordInfo& type, const nlohmann::ordered_json& json, codec::IWriter& writer);
/// Reads one record. Throws RecordError.
nlohmann::ordered_json decodeJson(const RecordInfo& type, codec::IReader& reader);

/// The same between JSON text and bytes. `indent` is -1 for one line.
Bytes encodeJsonText(const RecordInfo& type, std::string_view text);
std::string decodeJsonText(const RecordInfo& type, std::span<const std::uint8_t> bytes, int indent = -1);

/// For logs and tools. Throws RecordError when the record exceeds one of its maxima.
template <codec::Record T>
std::string toJson(const T& record) {
    return decodeJsonText(T::recordInfo(), codec::encode(record));
}

/// Throws RecordError.
template <codec::Record T>
T fromJson(std::string_view text) {
    T record{};
    if (!codec::decode(encodeJsonText(T::recordInfo(), text), record)) throw RecordError("a maximum is exceeded");
    return record;
}

}  // namespace legions
