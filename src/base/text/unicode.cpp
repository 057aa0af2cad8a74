/*
 * Converts between encodings by way of whole code points: UTF-8 comes in through toUtf32 and goes
 * out through appendUtf8. Both put the replacement character in place of what they cannot accept,
 * because the unchecked library calls do not test their input.
 */
#include "base/text/unicode.h"

#include <utf8.h>

#include <cstdint>
#include <iterator>

namespace legions {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code < 0xE000;
}

void appendUtf8(std::string& text, char32_t code) {
    utf8::unchecked::append(isSurrogate(code) || code > 0x10FFFF ? replacement : code, std::back_inserter(text));
}

int unitsOf(char32_t code) {
    return code > 0xFFFF ? 2 : 1;
}

}  // namespace

std::u32string toUtf32(std::string_view text) {
    std::u32string codes;
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(codes));
        if (invalid == text.end()) break;
        codes += replacement;
        // Steps over a single byte, so a sequence cut short, such as E2 82, gives one replacement
        // for each of its bytes.
        at = invalid + 1;
    }
    return codes;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : toUtf32(text)) {
        if (unitsOf(code) == 2) {
            // U+1F600 less 0x10000 is 0xF600, which gives D83D DE00. The subtraction does not
            // touch the low ten bits, so the second unit takes them straight from the code.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return units;
}

std::string toUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) appendUtf8(result, code);
    return result;
}

std::string toUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Only a complete pair is joined; a surrogate left alone goes on to appendUtf8, which
        // replaces it.
        if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((code & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        appendUtf8(result, code);
    }
    return result;
}

int utf16Length(std::string_view text) {
    return static_cast<int>(toUtf16(text).size());
}

std::string utf16Substring(std::string_view text, int first, int count) {
    std::string result;
    int64_t at = 0;
    for (const char32_t code : toUtf32(text)) {
        // Summed in 64 bits so that a large count cannot overflow. Two units from the start of
        // "a", U+1F600, "b" give only "a", for the pair would end at 3.
        if (at >= first && at + unitsOf(code) <= int64_t{first} + count) appendUtf8(result, code);
        at += unitsOf(code);
    }
    return result;
}

}  // namespace legions
