/*
 * Encodes JSON into a record's bytes, field by field in the order of the record's table, whatever
 * order the JSON has. `encodeJson` refuses unknown names, `encodeField` deals with lists, and
 * `encodeValue` picks the `convert` overload for the field's type or goes back to `encodeJson` for
 * a nested record. A field left out is still written, with its starting value, because the bytes
 * have no way to mark a gap.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "protocol/catalogue/field_kinds.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/codec/protocol_writer.h"

namespace legions {
namespace {

using codec::ProtocolWriter;
using Json = nlohmann::ordered_json;

// Simple values are quoted in the message; objects and arrays are named by type only, which keeps
// it short.
[[noreturn]] void refuse(const Json& json, std::string_view why) {
    throw RecordError(fmt::format("{} {}", json.is_primitive() ? json.dump() : json.type_name(), why));
}

// Reads through the 64-bit type that the JSON number holds, so a large unsigned value is not taken
// for a negative one. For a `uint8_t`, 300 is refused with "300 is out of range (0 to 255)", and
// 1.0 is refused as no integer.
template <std::integral T>
void convert(const Json& json, T& value) {
    if (!json.is_number_integer()) refuse(json, "is not an integer");
    const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                : std::in_range<T>(json.get<std::int64_t>());
    using Limits = std::numeric_limits<T>;
    if (!fits) refuse(json, fmt::format("is out of range ({} to {})", Limits::min(), Limits::max()));
    value = json.get<T>();
}

void convert(const Json& json, float& value) {
    if (json == "nan" || json == "inf" || json == "-inf") {
        value = std::stof(json.get<std::string>());
        return;
    }
    if (!json.is_number()) refuse(json, "is not a number");
    value = json.get<float>();
    // A number too large for a float is refused here; one that is no finite number at all is left to the rules of
    // the place that holds it, which name that place.
    if (std::isinf(value) && std::isfinite(json.get<double>())) refuse(json, "is out of range");
}

// As a plain function this is preferred to the template above, for which `bool` would qualify too.
void convert(const Json& json, bool& value) {
    if (!json.is_boolean()) refuse(json, "is neither true nor false");
    value = json.get<bool>();
}

void convert(const Json& json, std::string& value) {
    if (!json.is_string()) refuse(json, "is not a string");
    value = json.get<std::string>();
}

void convert(const Json& json, Bytes& value) {
    if (!json.is_array()) refuse(json, "is not an array of bytes");
    // Each entry goes through the integer conversion for a byte, so 256 or -1 is refused. `value`
    // must start empty, as entries are appended.
    for (const Json& byte : json) convert(byte, value.emplace_back());
}

Json memberValue(const EnumInfo& values, const Json& name) {
    const auto value = values.valueOf(name.get<std::string>());
    if (!value) refuse(name, "is not a member of the field's enumeration");
    return *value;
}

/// A null `json` stands for the starting value.
void encodeValue(const FieldInfo& field, const Json* json, codec::IWriter& writer) {
    if (field.record) {
        // A missing record is encoded as an object without members, so each field in it takes its
        // own starting value.
        static const Json noFields = Json::object();
        return encodeJson(*field.record, json ? *json : noFields, writer);
    }
    visitPlainKind(field.kind, [&](auto value) {
        // Names work only where the field has an enumeration; the member's number then passes the
        // same range check as a plain one.
        if (json && field.values && json->is_string()) {
            convert(memberValue(*field.values, *json), value);
        } else if (json) {
            // An explicit JSON null arrives here and is refused by `convert`; only an absent field
            // gets the starting value.
            convert(*json, value);
        }
        ProtocolWriter::write(writer, value);
    });
}

void encodeField(const FieldInfo& field, const Json* json, codec::IWriter& writer) {
    if (!field.isList) return encodeValue(field, json, writer);
    if (!json) return ProtocolWriter::writeDynSize(writer, 0);
    if (!json->is_array()) refuse(*json, "is not an array");
    ProtocolWriter::writeDynSize(writer, json->size());
    for (const Json& entry : *json) encodeValue(field, &entry, writer);
}

}  // namespace

void encodeJson(const RecordInfo& type, const Json& json, codec::IWriter& writer) {
    if (!json.is_object()) refuse(json, "is not an object");
    // Unknown names are looked for before any field of this record is written, so a misspelt one
    // is reported and not silently replaced by a starting value.
    for (const auto& [name, value] : json.items()) {
        if (!type.find(name)) throw RecordError(fmt::format("{} has no field {}", type.name, name));
    }
    for (const FieldInfo& field : type.fields) {
        const auto given = json.find(field.name);
        try {
            encodeField(field, given == json.end() ? nullptr : &*given, writer);
        } catch (const RecordError& error) {
            throw RecordError(fmt::format("{}: {}", field.name, error.what()));
        }
    }
}

Bytes encodeJsonText(const RecordInfo& type, std::string_view text) {
    Bytes bytes;
    codec::ByteWriter writer(bytes);
    try {
        encodeJson(type, Json::parse(text), writer);
    } catch (const Json::exception& error) {
        // Malformed text is reported as a `RecordError` too, so it reaches the caller in the same
        // form as a wrong value.
        throw RecordError(error.what());
    }
    return bytes;
}

}  // namespace legions
