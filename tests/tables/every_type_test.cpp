/*
 * Sends a made-up record of each type through its JSON form, its bytes and its generated codec,
 * and expects the same bytes and text back. Filler builds the JSON from the type's field list; the
 * recoder of everyType then reads and writes the bytes with the type's own code.
 */
#include "tables/every_type.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "protocol/catalogue/record_json.h"

namespace legions {
namespace {

using Json = nlohmann::ordered_json;

/// Makes records in which neighbouring fields differ, so that a swapped or skipped field shows.
class Filler {
public:
    Json record(const RecordInfo& type) {
        Json json = Json::object();
        for (const FieldInfo& field : type.fields) {
            json[std::string(field.name)] = field.isList ? Json::array({value(field), value(field)}) : value(field);
        }
        return json;
    }

private:
    Json value(const FieldInfo& field) {
        // Runs from 1 to 120 and then starts again, so it is never 0 and fits the narrowest kind,
        // negated or not.
        next_ = next_ % 120 + 1;
        switch (field.kind) {
            case FieldKind::Record: return record(*field.record);
            case FieldKind::Bool: return next_ % 2 == 0;
            case FieldKind::String: return std::to_string(next_);
            case FieldKind::Bytes: return Json::array({next_, 255});
            case FieldKind::F32: return next_ + 0.5;
            // Lies above what a signed 64-bit number holds, so a detour through one would show.
            case FieldKind::U64: return UINT64_MAX - next_;
            case FieldKind::I8:
            case FieldKind::I16:
            case FieldKind::I32:
            case FieldKind::I64: return -next_;
            default: return next_;
        }
    }

    int next_ = 0;
};

// The JSON form works from the field lists and the records from their generated code, so each checks the other.
TEST(EveryType, SurvivesARoundTripAndNoticesAMissingByte) {
    const std::vector<Recoder> types = everyType();
    ASSERT_GE(types.size(), 975u);
    for (const auto& [type, recode] : types) {
        SCOPED_TRACE(type->name);
        const std::string json = Filler().record(*type).dump();
        const Bytes bytes = encodeJsonText(*type, json);
        Bytes again;
        ASSERT_TRUE(recode(bytes, again));
        ASSERT_EQ(again, bytes);
        ASSERT_EQ(decodeJsonText(*type, again), json);
        // Without its last byte the record must not count as complete.
        ASSERT_FALSE(recode(std::span(bytes).first(bytes.size() - 1), again));
        ASSERT_FALSE(recode({}, again));
        // The failed read of nothing still wrote its output, so again now holds a fresh record's
        // bytes.
        ASSERT_EQ(again, encodeJsonText(*type, "{}")) << "a fresh record is not all zero";
    }
}

}  // namespace
}  // namespace legions
