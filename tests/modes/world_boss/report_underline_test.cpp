/*
 * Feeds underlinedSegment tagged, untagged and broken text and checks the part before the first
 * tag and the part inside it.
 */
#include "modes/world_boss/windows/report_underline.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

TEST(ReportUnderline, TheFirstTaggedSegmentIsUnderlinedAfterTheTextBeforeIt) {
    struct Case {
        std::string_view text, before, underlined;
    };
    // A tag that is never closed underlines the rest of the text, while one without its closing
    // bracket ends the part before it and underlines nothing.
    for (const Case& c : {
             Case{"At 9:05 you dealt <color=#e0b457>The Iron Butcher</color> a blow of 905.", "At 9:05 you dealt ",
                  "The Iron Butcher"},
             Case{"<b>first</b> then <i>second</i>", "", "first"},
             Case{"no tag at all", "no tag at all", ""},
             Case{"an <b>unclosed segment", "an ", "unclosed segment"},
             Case{"a broken <tag", "a broken ", ""},
         }) {
        const UnderlinedSegment segment = underlinedSegment(c.text);
        EXPECT_EQ(segment.before, c.before) << c.text;
        EXPECT_EQ(segment.underlined, c.underlined) << c.text;
    }
}

}  // namespace
}  // namespace legions
