#pragma once

#include <array>

#include "script/lua_state.h"

namespace legions::lua {

/// Matches a pattern against a text by backtracking. Its depth and its steps are bounded, by the same figures on every
/// device, so a runaway pattern ends in a script error. Both views must stay valid.
class PatternMatcher {
public:
    /// Offsets in the text, from 0.
    struct Match {
        std::size_t begin;
        std::size_t end;
    };

    PatternMatcher(ILuaState& lua, std::u16string_view text, std::u16string_view pattern);

    /// Takes a leading "^" as an anchor, not as a character, and tells whether there was one.
    bool takeAnchor();

    /// The first match that begins at `from` or, without an anchor, later.
    std::optional<Match> search(std::size_t from);

    /// The captures of the last match; the whole match stands in for the first when the pattern has none.
    void pushCapture(int index, Match match);
    int pushCaptures(Match match);
    bool hasCaptures() const { return captureCount_ > 0; }

private:
    static constexpr std::size_t noMatch = std::u16string_view::npos;
    static constexpr int maxCaptures = 32;

    /// The first item of a pattern where an attempt at a unit that the item does not match can only fail.
    struct Lead {
        std::size_t item;
        std::size_t end;
    };

    struct Capture {
        enum class State { Open, Closed, Position } state;
        std::size_t begin;
        std::size_t end;
    };

    /// None when the pattern begins otherwise, or with an item that may match nothing.
    std::optional<Lead> leadingItem();
    /// The first place from `begin` on where the leading item fits, or the end of the text, spending for the places
    /// passed what the search would.
    std::size_t passUnfitting(std::size_t begin, const Lead& lead);

    // `at` is an offset in the text and `item` one in the pattern. Each gives where its match ends, or noMatch.
    std::size_t matchRest(std::size_t at, std::size_t item);
    std::size_t matchItems(std::size_t at, std::size_t item);
    std::size_t openCapture(std::size_t at, std::size_t item);
    std::size_t closeCapture(std::size_t at, std::size_t item);
    std::size_t matchLongest(std::size_t at, std::size_t item, std::size_t itemEnd);
    /// As `matchLongest` for an item that must match at least once.
    std::size_t matchSome(std::size_t at, std::size_t item, std::size_t itemEnd);
    /// Matches the rest of the pattern after a run that ends at `reach`, giving back its units one by one, down to
    /// a run that ends at `shortest`.
    std::size_t matchRestAfterRun(std::size_t reach, std::size_t shortest, std::size_t rest);
    /// The end of the units from `at` on that the item matches, as `matchesSingle` would find it one by one.
    std::size_t longestRun(std::size_t at, std::size_t item, std::size_t itemEnd);
    std::size_t matchShortest(std::size_t at, std::size_t item, std::size_t itemEnd);
    /// These three match one item of the forms %b, %f and %1, and move `item` past it.
    std::size_t matchBalanced(std::size_t at, std::size_t& item);
    std::size_t matchFrontier(std::size_t at, std::size_t& item);
    std::size_t matchBackReference(std::size_t at, std::size_t& item);

    /// The end of the character, class or set that starts at `item`.
    std::size_t endOfSingle(std::size_t item);
    bool matchesSingle(std::size_t at, std::size_t item, std::size_t itemEnd);
    /// As `matchesSingle`, without counting the step.
    bool fits(std::size_t at, std::size_t item, std::size_t itemEnd) const;
    bool isInSet(char16_t unit, std::size_t item, std::size_t itemEnd) const;
    char16_t patternAt(std::size_t item) const { return item < pattern_.size() ? pattern_[item] : u'\0'; }
    void spend(std::size_t steps);

    ILuaState& lua_;
    std::u16string_view text_;
    std::u16string_view pattern_;
    bool anchored_ = false;
    int depth_ = 0;
    std::size_t stepsLeft_;
    int captureCount_ = 0;
    /// Found at the first attempt, since the pattern may be malformed and only an attempt may say so.
    std::optional<std::optional<Lead>> lead_;
    std::array<Capture, maxCaptures> captures_;
};

}  // namespace legions::lua
