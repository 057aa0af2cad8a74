#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "protocol/catalogue/catalogue.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/records.h"
#include "protocol/records_fwd.h"
#include "support/base/folders.h"

namespace legions {
namespace {

using Json = nlohmann::ordered_json;
using Recode = bool (*)(std::span<const std::uint8_t> input, Bytes& output);

template <class T>
bool recodeAs(std::span<const std::uint8_t> input, Bytes& output) {
    T record;
    const bool complete = codec::decode(input, record);
    output = codec::encode(record);
    return complete;
}

template <class... Types>
struct RecodersOf {
    static std::map<std::string_view, Recode> byName() { return {{Types::recordInfo().name, recodeAs<Types>}...}; }
};

Bytes fromHex(const std::string& digits) {
    Bytes bytes;
    for (size_t at = 0; at + 1 < digits.size(); at += 2) bytes.push_back(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

const RecordInfo& recordNamed(std::string_view name) {
    for (const RecordInfo* type : protocolRecords())
        if (type->name == name) return *type;
    throw std::out_of_range(std::string(name));
}

/// The bytes that peers and stored files rely on, record by record: each form gives a record's fields by name, in a
/// record whose neighbouring fields all differ, and the bytes they make. A field moved, renamed, widened or left out
/// changes them. Nested records keep their starting values there, since each has a form of its own.
Json wireForms() {
    std::ifstream file(checkoutFolder() / "tests/protocol/wire/wire_forms.json");
    return Json::parse(file);
}

TEST(WireForms, EachRecordHasTheBytesOfItsFieldsInOrderAndReadsBackWhole) {
    const auto recoders = ProtocolRecordTypes<RecodersOf>::byName();
    const Json families = wireForms();
    ASSERT_FALSE(families.empty());
    for (const Json& family : families) {
        SCOPED_TRACE(family["family"].get<std::string>());
        for (const Json& form : family["forms"]) {
            const auto name = form["record"].get<std::string>();
            SCOPED_TRACE(name);
            const auto digits = form["bytes"].get<std::string>();
            const Bytes expected = fromHex(digits);
            try {
                EXPECT_EQ(toHex(encodeJsonText(recordNamed(name), form["fields"].dump())), digits);
            } catch (const RecordError& error) {
                ADD_FAILURE() << error.what();
            }

            Bytes again;
            EXPECT_TRUE(recoders.at(name)(expected, again));
            EXPECT_EQ(toHex(again), digits);
            EXPECT_FALSE(recoders.at(name)(std::span(expected).first(expected.size() - 1), again));
        }
    }
}

}  // namespace
}  // namespace legions
