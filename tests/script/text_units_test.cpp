/*
 * Holds the script side's text conversions to the results of the general Unicode functions, and
 * checks that a number still gets its own text when it is asked for again.
 */
#include "script/text/text_units.h"

#include <gtest/gtest.h>

#include "base/text/unicode.h"
#include "script/text/conversions.h"

namespace legions {
namespace {

TEST(TextUnits, ConvertAsTheUnicodeFunctionsDo) {
    const std::string texts[] = {
        "", "plain ASCII ~\x7f", "剑 and 弓", "\xF0\x9F\x97\xA1", "bad \xC3 byte", "\xED\xA0\x80"};
    // Starts filled and is used again for each text, so a conversion that appended, or did nothing
    // for an empty text, would show.
    std::u16string units = u"left over";
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        lua::unitsOf(text, units);
        EXPECT_EQ(units, toUtf16(text));
        EXPECT_EQ(lua::utf8Of(units), toUtf8(units));
    }
    const std::u16string loneSurrogate = u"a\xD800z";
    EXPECT_EQ(lua::utf8Of(loneSurrogate), toUtf8(loneSurrogate));
}

// The texts of numbers are kept for their next use; many numbers share each place, and must not take another's text.
TEST(NumberTexts, RepeatedNumbersKeepTheirOwnTexts) {
    // The second round meets whatever texts the first one left behind.
    for (int round = 0; round < 2; ++round) {
        for (std::int64_t raw = -20000; raw < 400000; raw += 997) {
            const FP::Number number = FP::Number::fromRaw(raw);
            std::u16string text = u"=";
            lua::appendNumber(text, number);
            const std::string expected = raw % 4096 == 0 ? std::to_string(raw / 4096) : number.ToString();
            ASSERT_EQ(text, u"=" + toUtf16(expected)) << raw;
        }
    }
}

}  // namespace
}  // namespace legions
