/*
 * Checks the JSON form of records in both directions: fromJson starts from a default record and
 * fills in the fields given, toJson writes them out. Input that does not fit must throw a
 * RecordError that leads to the field.
 */
#include "protocol/catalogue/record_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/records.h"

namespace legions {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RecordJson, ValuesAreExactAndAbsentFieldsStartAsUsual) {
    // This is the largest 64-bit number; passing through a double would round it.
    EXPECT_EQ(toJson(fromJson<cs_ulong>(R"({"ul": 18446744073709551615})")), R"({"ul":18446744073709551615})");
    // JSON has no number for infinity, so it travels as a text.
    EXPECT_EQ(toJson(fromJson<cs_time_value>(R"({"inc_speed": 0.1, "audit_val": "-inf"})")),
              R"({"audit_ts":0,"audit_val":"-inf","max_val":0,"inc_speed":0.1})");
    EXPECT_EQ(fromJson<cs_player_state>("{}"), cs_player_state{});
    EXPECT_EQ(fromJson<cs_login_info>(R"({"channel": "qor"})").channel, cs_channel_type::qor);
    // A channel is read by its name but written as its number.
    EXPECT_THAT(toJson(cs_login_info{.channel = cs_channel_type::qor}), HasSubstr(R"("channel":7)"));
}

TEST(RecordJson, BadInputNamesTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {"[]", "array is not an object"},
        {R"({"m": []})", "cs_resource_list has no field m"},
        {R"({"l": 1})", "l: 1 is not an array"},
        {R"({"l": [{"type": 256}]})", "l: type: 256 is out of range (0 to 255)"},
        {R"({"l": [{"value": -1}]})", "value: -1 is out of range"},
        {R"({"l": [{"value": 1.5}]})", "value: 1.5 is not an integer"},
    };
    // Nested fields are named from the outside in, so "l: type:" is the type of an entry in l.
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { fromJson<cs_resource_list>(json); }, ThrowsMessage<RecordError>(HasSubstr(message)));
    }
    EXPECT_THROW(fromJson<cs_login_info>(R"({"channel": "nowhere"})"), RecordError);
    // The largest float is about 3.4e38, so this value does not fit.
    EXPECT_THROW(fromJson<cs_time_value>(R"({"inc_speed": 1e39})"), RecordError);
    // Six bytes fill the first number and half of the second, so the error must name the second,
    // dur.
    EXPECT_THAT([] { decodeJsonText(cs_timer::recordInfo(), Bytes(6)); }, ThrowsMessage<RecordError>(HasSubstr("dur")));
}

}  // namespace
}  // namespace legions
