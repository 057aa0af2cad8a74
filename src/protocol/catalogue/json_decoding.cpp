/*
 * Decodes a record's bytes into JSON by walking its field table in order, since the bytes carry no
 * names. `decodeJson` and `decodeValue` call each other for nested records, all drawing on the
 * same reader, so each field must be read in full before the next.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "protocol/catalogue/field_kinds.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/codec/protocol_reader.h"

namespace legions {
namespace {

using codec::ProtocolReader;
using Json = nlohmann::ordered_json;

void require(bool wasRead) {
    if (!wasRead) throw RecordError("cut short or longer than its maximum");
}

/// With the fewest digits that tell the float apart: 0.1 rather than 0.10000000149011612.
Json floatJson(float value) {
    // JSON has no such number, so not-a-number and the infinities become strings, which the
    // encoder accepts back.
    if (std::isnan(value)) return "nan";
    const std::string digits = fmt::format("{}", value);
    if (std::isinf(value)) return digits;
    const double shortest = Json::parse(digits).get<double>();
    // Zero is left out because "-0" parses as an integer and would lose its sign; the plain cast
    // keeps it.
    const bool faithful = value != 0 && static_cast<float>(shortest) == value;
    return faithful ? shortest : static_cast<double>(value);
}

Json decodeValue(const FieldInfo& field, std::uint32_t maximum, codec::IReader& reader) {
    if (field.record) return decodeJson(*field.record, reader);
    return visitPlainKind(field.kind, [&]<class T>(T value) -> Json {
        if constexpr (std::is_arithmetic_v<T>) {
            require(ProtocolReader::read(reader, value));
        } else {
            require(ProtocolReader::read(reader, value, maximum));
        }
        if constexpr (std::is_same_v<T, float>) {
            return floatJson(value);
        } else {
            return value;
        }
    });
}

Json decodeField(const FieldInfo& field, codec::IReader& reader) {
    if (!field.isList) return decodeValue(field, field.maximum, reader);
    std::uint32_t count = 0;
    // The count is checked before any entry is read: with a maximum of 3, a count of 4 is refused
    // at once.
    require(ProtocolReader::readDynSize(reader, count) && count <= field.maximum);
    Json entries = Json::array();
    // For a list, `maximum` limits the entries, so it must not be applied to the length of each
    // string in it.
    for (; count > 0; --count) entries.push_back(decodeValue(field, codec::noMaximum, reader));
    return entries;
}

}  // namespace

Json decodeJson(const RecordInfo& type, codec::IReader& reader) {
    Json json = Json::object();
    for (const FieldInfo& field : type.fields) {
        try {
            json.emplace(std::string(field.name), decodeField(field, reader));
        } catch (const RecordError& error) {
            // Each level puts its field name in front, so a failure deep down reads as a path,
            // such as "outer: inner: cut short or longer than its maximum".
            throw RecordError(fmt::format("{}: {}", field.name, error.what()));
        }
    }
    return json;
}

std::string decodeJsonText(const RecordInfo& type, std::span<const std::uint8_t> bytes, int indent) {
    codec::ByteReader reader(bytes);
    return decodeJson(type, reader).dump(indent);
}

}  // namespace legions
