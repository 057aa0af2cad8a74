/*
 * Finds, iterates over and replaces pattern matches, with the matching itself left to
 * PatternMatcher. Offsets count from 0 with an exclusive end inside, and are turned into positions
 * from 1 for the script. The matcher keeps the captures of its last match, so they must be pushed
 * before the next search. Loops over several matches go on at the end of a match, or one unit past
 * its begin if it was empty, as they would otherwise find it forever.
 */
#include <algorithm>

#include "script/libraries/pattern_matcher.h"
#include "script/libraries/string_functions.h"
#include "script/text/characters.h"
#include "script/text/conversions.h"

namespace legions::lua {
namespace {

using Match = PatternMatcher::Match;

/// The arguments that `find` and `match` share.
struct Search {
    // The initialisers use one another, so text and pattern must stay declared before the offset
    // and the matcher.
    explicit Search(ILuaState& lua)
        : text(lua.L_CheckUnits(1)),
          pattern(lua.L_CheckUnits(2)),
          from(std::max<std::int64_t>(absolutePosition(lua.L_OptInt(3, 1), text), 1) - 1),
          matcher(lua, text, pattern) {
        matcher.takeAnchor();
    }

    std::optional<Match> plain() const {
        // This searches for the whole pattern, including a "^" that the matcher took as an anchor.
        // An empty pattern is found at the offset itself, so from position 2 of "abc" the script
        // gets 2 and 1.
        const std::size_t begin = text.find(pattern, from);
        if (begin == text.npos) return std::nullopt;
        return Match{begin, begin + pattern.size()};
    }

    std::u16string_view text;
    std::u16string_view pattern;
    std::size_t from;
    PatternMatcher matcher;
};

int notFound(ILuaState& lua) {
    lua.PushNil();
    return 1;
}

/// Its upvalues are the text, the pattern and the offset at which to go on.
int nextMatch(ILuaState& lua) {
    const int offset = ILuaAPI::UpvalueIndex(3);
    // A new matcher is made for each step, as the closure keeps just the strings and the offset.
    // No anchor is taken here, so a leading "^" does not tie the match to the offset.
    PatternMatcher matcher(lua, *lua.ToUnits(ILuaAPI::UpvalueIndex(1)), *lua.ToUnits(ILuaAPI::UpvalueIndex(2)));
    const auto match = matcher.search(lua.ToInteger(offset));
    if (!match) return 0;
    // The offset is stored before the captures are pushed, so that they are on top as the results.
    // An empty match at 2 stores 3.
    lua.PushInteger(static_cast<int>(std::max(match->end, match->begin + 1)));
    lua.Replace(offset);
    return matcher.pushCaptures(*match);
}

/// Builds the result of `gsub`, whose third argument is the replacement.
class Substitution {
public:
    /// A replacement that is a string or a number is read once: a match calls nothing that could change it.
    Substitution(ILuaState& lua, std::u16string_view text, PatternMatcher& matcher)
        : lua_(lua),
          text_(text),
          matcher_(matcher),
          form_(lua.IsString(replacement) ? lua.ToUnits(replacement) : std::nullopt) {}

    void replace(Match match) {
        // Matches must come in ascending order without overlap, or this length would wrap around.
        // For "a-b" with the match 1 to 2, "a" is copied here, and "b" follows with the final
        // rest.
        result_ += text_.substr(copied_, match.begin - copied_);
        copied_ = match.end;
        const std::u16string_view matched = text_.substr(match.begin, match.end - match.begin);
        form_ ? appendTemplate(*form_, match, matched) : appendLookedUp(match, matched);
    }

    void pushResult() { lua_.PushUnits(result_.append(text_.substr(copied_))); }

    static constexpr int replacement = 3;

private:
    void append(std::u16string_view piece) { checkStringLength(result_.append(piece).size()); }

    void appendTemplate(std::u16string_view form, Match match, std::u16string_view matched) {
        for (std::size_t i = 0; i < form.size(); ++i) {
            // The second test also steps past the "%", so the branches below see the character
            // after it. For a "%" at the end, i equals the size and the error is raised before the
            // form is read there.
            if (form[i] != u'%' || form.substr(++i).starts_with(u'%')) {
                append(form.substr(i, 1));
            } else if (i == form.size() || !isDecimalDigit(form[i])) {
                lua_.L_Error("invalid use of '%' in replacement string");
            } else if (form[i] == u'0') {
                append(matched);
            } else {
                // Captures are numbered from 0 in the matcher, so "%1" asks for 0.
                matcher_.pushCapture(digitValue(form[i]) - 1, match);
                append(*lua_.ToUnits(-1));
                lua_.Pop(1);
            }
        }
    }

    void appendLookedUp(Match match, std::u16string_view matched) {
        if (lua_.IsTable(replacement)) {
            matcher_.pushCapture(0, match);
            lua_.GetTable(replacement);
        } else {
            lua_.PushValue(replacement);
            lua_.Call(matcher_.pushCaptures(match), 1);
        }
        // Both branches leave one value on top. With nil or false the matched text stays as it
        // was; another value that is neither string nor number, such as true, raises.
        const auto value = lua_.ToBoolean(-1) ? lua_.ToUnits(-1) : matched;
        if (!value) lua_.L_Error("invalid replacement value (a {0})", lua_.L_TypeName(-1));
        append(*value);
        lua_.Pop(1);
    }

    ILuaState& lua_;
    std::u16string_view text_;
    PatternMatcher& matcher_;
    /// The units of a replacement that is a string or a number; none for a table or a function.
    std::optional<std::u16string_view> form_;
    std::size_t copied_ = 0;
    std::u16string result_;
};

}  // namespace

int stringFind(ILuaState& lua) {
    Search search(lua);
    // Without any of these characters a pattern stands for itself, so a direct search finds the
    // same place.
    const bool isPlain = lua.ToBoolean(4) || search.pattern.find_first_of(u"^$*+?.([%-") == search.pattern.npos;
    const auto match = isPlain ? search.plain() : search.matcher.search(search.from);
    if (!match) return notFound(lua);
    lua.PushInteger(static_cast<int>(match->begin) + 1);
    // An exclusive end from 0 equals an inclusive one from 1: the match 1 to 3 gives 2 and 3.
    lua.PushInteger(static_cast<int>(match->end));
    return 2 + (search.matcher.hasCaptures() ? search.matcher.pushCaptures(*match) : 0);
}

int stringMatch(ILuaState& lua) {
    Search search(lua);
    const auto match = search.matcher.search(search.from);
    return match ? search.matcher.pushCaptures(*match) : notFound(lua);
}

int stringGmatch(ILuaState& lua) {
    // Checked here so that a bad argument raises at this call and not at the first step of the
    // loop.
    lua.L_CheckUnits(1);
    lua.L_CheckUnits(2);
    lua.SetTop(2);
    lua.PushInteger(0);
    lua.PushHostClosure(nextMatch, 3);
    return 1;
}

int stringGsub(ILuaState& lua) {
    constexpr int replacement = Substitution::replacement;
    const std::u16string_view text = lua.L_CheckUnits(1);
    PatternMatcher matcher(lua, text, lua.L_CheckUnits(2));
    // An empty pattern can match before each unit and at the end, so "abc" allows 4 matches.
    int limit = lua.L_OptInt(4, static_cast<int>(text.size()) + 1);
    lua.L_ArgCheck(lua.IsString(replacement) || lua.IsTable(replacement) || lua.IsFunction(replacement), replacement,
                   "string/function/table expected");
    // An anchored pattern is replaced once at most: "^a" in "aaa" must not match again at the next
    // offset.
    if (matcher.takeAnchor()) limit = std::min(limit, 1);

    Substitution substitution(lua, text, matcher);
    int count = 0;
    for (std::size_t from = 0; count < limit; ++count) {
        const auto match = matcher.search(from);
        if (!match) break;
        substitution.replace(*match);
        from = std::max(match->end, match->begin + 1);
    }
    substitution.pushResult();
    lua.PushInteger(count);
    return 2;
}

}  // namespace legions::lua
