/*
 * Fills the placeholders of a text from typed arguments. The scan copies plain characters and
 * passes what stands between braces to fill(), which finds the argument, has it print itself by
 * its kind and pads the result. Filled-in text is not scanned again, so braces inside an argument
 * stay as they are.
 */
#include "base/text/format_text.h"

#include <algorithm>

#include "base/failure.h"
#include "base/text/number_format.h"
#include "base/text/strings.h"
#include "base/text/unicode.h"

namespace legions {
namespace {

// A positive width pads in front and a negative one behind: "ab" gets three spaces before it at 5
// and after it at -5. Text longer than the width stays whole.
std::string padded(std::string text, int64_t width) {
    constexpr int64_t widest = 1000;
    // Clamped before std::abs, because the smallest int64_t has no positive counterpart.
    const auto gap = std::max<int64_t>(std::abs(std::clamp(width, -widest, widest)) - utf16Length(text), 0);
    return text.insert(width < 0 ? text.size() : 0, gap, ' ');
}

std::string fill(std::string_view placeholder, std::span<const FormatArg> arguments, std::string_view format) {
    const size_t colon = placeholder.find(':');
    // Only the part before the colon is split, so a comma inside the pattern does no harm. Without
    // a colon, substr takes the whole placeholder.
    const std::vector<std::string> head = split(placeholder.substr(0, colon), ',');
    const auto index = parseInteger(head[0]);
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        fail("no argument for {{{}}} in \"{}\"", placeholder, format);
    }
    const std::string text = arguments[*index].toString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    return head.size() > 1 ? padded(text, parseInteger(head[1]).value_or(0)) : text;
}

}  // namespace

std::string FormatArg::toString(std::string_view pattern) const {
    switch (kind_) {
        case Kind::Text: break;
        case Kind::Truth: return whole_ ? "True" : "False";
        case Kind::Signed: return formatInteger(whole_, pattern);
        // The constructor stored the value as signed; the cast back restores it, even above the
        // signed maximum.
        case Kind::Unsigned: return formatUnsigned(static_cast<uint64_t>(whole_), pattern);
        case Kind::Float: return formatFloat(static_cast<float>(real_), pattern);
        case Kind::Double: return formatDouble(real_, pattern);
        case Kind::Date: {
            const DateTime date = DateTime::fromUnix(whole_);
            return pattern.empty() ? date.format() : date.format(pattern);
        }
    }
    return text_;
}

std::string formatTextWith(std::string_view format, std::span<const FormatArg> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        // Tested before placeholders, so "{{0}}" comes out as {0}. A single closing brace falls
        // through to the last branch and is copied.
        if ((letter == '{' || letter == '}') && at + 1 < format.size() && format[at + 1] == letter) {
            text += format[++at];
        } else if (letter == '{') {
            const size_t end = format.find('}', at);
            if (end == format.npos) fail("unclosed placeholder in \"{}\"", format);
            text += fill(format.substr(at + 1, end - at - 1), arguments, format);
            // The loop's own step then moves past the closing brace.
            at = end;
        } else {
            text += letter;
        }
    }
    return text;
}

}  // namespace legions
