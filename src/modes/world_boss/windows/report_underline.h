#pragma once

#include <string_view>

namespace legions {

class Label;

/// The parts of a report line that place its underline: the text before its first tag, and the text of its first
/// tagged segment, up to the first closing tag. A line without a tag is all `before`, with nothing underlined.
struct UnderlinedSegment {
    std::string_view before;
    std::string_view underlined;
};
UnderlinedSegment underlinedSegment(std::string_view text);

/// The width of a plain text's characters, as the label's font, size and style lay them out on one line; trailing
/// spaces count.
float charactersWidth(const Label& label, std::string_view text);

}  // namespace legions
