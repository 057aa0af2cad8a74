#include "script/text/text_units.h"

#include <gtest/gtest.h>

#include "base/text/unicode.h"

namespace legions {
namespace {

TEST(TextUnits, ConvertAsTheUnicodeFunctionsDo) {
    const std::string texts[] = {
        "", "plain ASCII ~\x7f", "剑 and 弓", "\xF0\x9F\x97\xA1", "bad \xC3 byte", "\xED\xA0\x80"};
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

}  // namespace
}  // namespace legions
