/*
 * Builds the result by eating the format from the front. The main loop copies plain characters; at
 * a "%" it has the view shortened past flags, width and precision, which leaves the conversion
 * letter in front. That letter stays in the view, because the loop's own step removes the last
 * character of whatever was handled. The code relies on L_Error, and on L_ArgCheck when its check
 * fails, not returning.
 */
#include <algorithm>

#include "base/text/unicode.h"
#include "script/libraries/string_functions.h"
#include "script/text/characters.h"
#include "script/text/conversions.h"

namespace legions::lua {
namespace {

constexpr std::u16string_view flags = u"-+ #0";
constexpr std::u16string_view digits = u"0123456789";

/// Removes the leading run of those characters and gives its length.
std::size_t skipRun(std::u16string_view& text, std::u16string_view characters) {
    // When the whole text is made of such characters the search gives npos, which the minimum
    // turns into the size. With the digits, "12d" gives 2 and leaves "d".
    const std::size_t length = std::min(text.find_first_not_of(characters), text.size());
    text.remove_prefix(length);
    return length;
}

/// Flags, width and precision are checked, and have no effect.
void skipModifiers(ILuaState& lua, std::u16string_view& format) {
    // Zero counts as a flag here, so "%005d" has two flags and the width 5. Six flags in a row
    // raise; a shorter run passes even with repeats.
    if (skipRun(format, flags) > flags.size()) lua.L_Error("invalid format (repeat flags)");
    std::size_t longest = skipRun(format, digits);
    if (format.starts_with(u'.')) {
        format.remove_prefix(1);
        longest = std::max(longest, skipRun(format, digits));
    }
    if (longest > 2) lua.L_Error("invalid format (width of precision too long)");
}

void appendAscii(std::u16string& text, std::string_view ascii) {
    for (const char character : ascii) text += character;
}

void appendQuoted(std::u16string& text, std::u16string_view value) {
    text += u'"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char16_t unit = value[i];
        if (unit == u'"' || unit == u'\\' || unit == u'\n') {
            text += {u'\\', unit};
        } else if (isIn(unit, Control)) {
            // A digit right after the escape would be read as part of it, so unit 1 before a "5"
            // becomes \0015, but \1 before a letter.
            const bool digitFollows = i + 1 < value.size() && isDecimalDigit(value[i + 1]);
            appendAscii(text, fmt::format("\\{:0{}}", static_cast<int>(unit), digitFollows ? 3 : 1));
        } else {
            text += unit;
        }
    }
    text += u'"';
}

int nonNegativeArgument(ILuaState& lua, int argument) {
    const int value = lua.L_CheckInteger(argument);
    lua.L_ArgCheck(value >= 0, argument, "not a non-negative number is proper range");
    return value;
}

/// `conversion` is one letter, or empty at the end of the format.
void appendArgument(ILuaState& lua, std::u16string& text, std::u16string_view conversion, int argument) {
    switch (conversion.empty() ? u'\0' : conversion.front()) {
        case u'c': text += static_cast<char16_t>(lua.L_CheckInteger(argument)); break;
        case u'd':
        case u'i': appendAscii(text, std::to_string(lua.L_CheckInteger(argument))); break;
        case u'u': appendAscii(text, std::to_string(nonNegativeArgument(lua, argument))); break;
        case u'o': appendAscii(text, fmt::format("{:o}", nonNegativeArgument(lua, argument))); break;
        case u'x': appendAscii(text, fmt::format("{:x}", nonNegativeArgument(lua, argument))); break;
        case u'X': appendAscii(text, fmt::format("{:X}", nonNegativeArgument(lua, argument))); break;
        case u'e':
        case u'E':
        case u'f':
        case u'g':
        // The letter is not passed on, so these five conversions give the same text for the same
        // number.
        case u'G': appendNumber(text, lua.L_CheckNumber(argument)); break;
        case u'q': appendQuoted(text, lua.L_CheckUnits(argument)); break;
        case u's': text += lua.L_CheckUnits(argument); break;
        default: lua.L_Error("invalid option '{0}' to 'format'", toUtf8(conversion));
    }
}

}  // namespace

int stringFormat(ILuaState& lua) {
    std::u16string_view format = lua.L_CheckUnits(1);
    std::u16string text;
    for (int argument = 1; !format.empty(); format.remove_prefix(1)) {
        if (format.front() != u'%') {
            text += format.front();
            continue;
        }
        format.remove_prefix(1);
        if (format.starts_with(u'%')) {
            text += u'%';
            continue;
        }
        ++argument;
        lua.L_ArgCheck(argument <= lua.GetTop(), argument, "no value");
        skipModifiers(lua, format);
        // At the end of the format the conversion is empty, which raises the invalid option error
        // before the loop can remove a character that is not there.
        appendArgument(lua, text, format.substr(0, 1), argument);
        // Checked after each conversion, since one argument may add far more than the format's own
        // length.
        checkStringLength(text.size());
    }
    lua.PushUnits(text);
    return 1;
}

}  // namespace legions::lua
