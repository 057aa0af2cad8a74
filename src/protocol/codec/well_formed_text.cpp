#include "protocol/codec/well_formed_text.h"

#include <utf8.h>

#include "base/text/unicode.h"

namespace legions::codec {

namespace {

/// Without a branch in the loop, so that it is checked many bytes at a time.
bool isAscii(std::string_view text) {
    unsigned char highBits = 0;
    for (const char c : text) highBits |= static_cast<unsigned char>(c);
    return highBits < 0x80;
}

}  // namespace

std::string wellFormedText(std::string_view text) {
    // Most texts are ASCII, which is well-formed, and checked far faster than character by character.
    if (isAscii(text) || utf8::is_valid(text.begin(), text.end())) return std::string(text);
    return toUtf8(toUtf32(text));
}

}  // namespace legions::codec
