#include "base/text/names.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>

#include "base/text/unicode.h"

namespace legions {
namespace {

/// Characters that Unicode classes as drawn, but that draw as nothing: they fill the empty places of a block of
/// script, or stand for an object that a text cannot hold.
constexpr char32_t kBraillePatternBlank = 0x2800;
constexpr char32_t kKhitanSmallScriptFiller = 0x16FE4;
constexpr char32_t kObjectReplacement = 0xFFFC;

/// The characters that the body font draws, first to last of each run, in order; the build lists them from the font.
constexpr std::pair<char32_t, char32_t> kDrawnRuns[] = {
#include "drawn_characters.inc"
};

bool isDrawn(char32_t c) {
    const auto after = std::ranges::upper_bound(kDrawnRuns, c, {}, &std::pair<char32_t, char32_t>::first);
    return after != std::begin(kDrawnRuns) && c <= std::prev(after)->second;
}

utf8proc_category_t categoryOf(char32_t c) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(c));
}

/// Ignored when drawn: Unicode's default-ignorable code points, such as zero-width characters and variation
/// selectors.
bool isIgnorable(char32_t c) {
    return utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->ignorable;
}

bool isCombiningMark(char32_t c) {
    const utf8proc_category_t category = categoryOf(c);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

/// A letter or a digit that shows: what a name is read by. A filler is classed as a letter, and draws nothing.
bool isLetterOrDigit(char32_t c) {
    if (isBlankCharacter(c) || isHiddenCharacter(c)) return false;
    switch (categoryOf(c)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_NL:
        case UTF8PROC_CATEGORY_NO: return true;
        default: return false;
    }
}

std::string composed(std::string_view name) {
    const std::string valid = toUtf8(toUtf32(name));
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
                                                 static_cast<utf8proc_ssize_t>(valid.size()), &result,
                                                 static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(result, &std::free);
    // Valid UTF-8 always maps; were it refused, the name is compared as it is.
    if (length < 0) return valid;
    return {reinterpret_cast<const char*>(result), static_cast<std::size_t>(length)};
}

}  // namespace

std::string canonicalName(std::string_view name) {
    std::u32string canonical;
    bool spaceBefore = false;
    for (const char32_t c : toUtf32(composed(name))) {
        if (categoryOf(c) == UTF8PROC_CATEGORY_ZS) {
            spaceBefore = true;
            continue;
        }
        if (spaceBefore && !canonical.empty()) canonical += U' ';
        spaceBefore = false;
        canonical += c;
    }
    return toUtf8(canonical);
}

bool sameName(std::string_view first, std::string_view second) {
    return canonicalName(first) == canonicalName(second);
}

bool isFillerCharacter(char32_t c) {
    const bool hangulFiller = isIgnorable(c) && categoryOf(c) == UTF8PROC_CATEGORY_LO;
    return hangulFiller || c == kBraillePatternBlank || c == kKhitanSmallScriptFiller;
}

bool isBlankCharacter(char32_t c) {
    return categoryOf(c) == UTF8PROC_CATEGORY_ZS || isFillerCharacter(c);
}

bool isHiddenCharacter(char32_t c) {
    if (isFillerCharacter(c)) return false;
    switch (categoryOf(c)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_CS:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_CN:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        default: return isIgnorable(c) || c == kObjectReplacement;
    }
}

bool showsNothing(std::string_view name) {
    return std::ranges::all_of(toUtf32(name), [](char32_t c) { return isBlankCharacter(c) || isHiddenCharacter(c); });
}

/// A combining mark that stands on no letter or digit: the first character, or one after a stop, a symbol or a blank,
/// which leave its marks to fall onto what stands beside them.
bool holdsAStrayMark(const std::u32string& characters) {
    bool onALetter = false;
    for (const char32_t c : characters) {
        if (!isCombiningMark(c)) {
            onALetter = isLetterOrDigit(c);
        } else if (!onALetter) {
            return true;
        }
    }
    return false;
}

bool leansOnItsNeighbour(std::string_view name) {
    const std::u32string characters = toUtf32(name);
    return holdsAStrayMark(characters) || std::ranges::none_of(characters, isLetterOrDigit);
}

bool holdsBlank(std::string_view name) {
    return std::ranges::any_of(toUtf32(name), isBlankCharacter);
}

bool holdsUndrawn(std::string_view name) {
    return !std::ranges::all_of(toUtf32(canonicalName(name)), isDrawn);
}

bool isDrawnCharacter(char32_t c) {
    return isDrawn(c);
}

bool holdsHidden(std::string_view name) {
    return std::ranges::any_of(toUtf32(name), isHiddenCharacter);
}

bool holdsHiddenOrFiller(std::string_view name) {
    return std::ranges::any_of(toUtf32(name), [](char32_t c) { return isHiddenCharacter(c) || isFillerCharacter(c); });
}

}  // namespace legions
