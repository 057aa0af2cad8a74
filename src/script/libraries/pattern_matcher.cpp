#include "script/libraries/pattern_matcher.h"

#include "script/text/characters.h"
#include "script/vm/scoped_value.h"

namespace legions::lua {
namespace {

constexpr int maxDepth = 200;
/// Enough for any pattern that is quadratic in a few thousand units, or linear in any number.
constexpr std::size_t baseSteps = 100'000'000;
constexpr std::size_t stepsPerUnit = 64;

/// Out of the way of the matching loops, which it would otherwise burden with its unwinding.
[[noreturn, gnu::noinline]] void refusePrintableClass() {
    throw NotImplementedError("the pattern class %g");
}

/// The classes that a lower-case ASCII letter names after "%"; none for the letters that name other tests or none.
constexpr std::array<std::uint8_t, 26> lettersClasses = [] {
    std::array<std::uint8_t, 26> classes{};
    classes[u'a' - u'a'] = Letter;
    classes[u'c' - u'a'] = Control;
    classes[u'd' - u'a'] = Digit;
    classes[u'l' - u'a'] = LowerCase;
    classes[u'p' - u'a'] = Punctuation;
    classes[u's' - u'a'] = Space;
    classes[u'u' - u'a'] = UpperCase;
    classes[u'w' - u'a'] = Letter | Digit;
    return classes;
}();

/// The classes that "%" followed by a lower-case letter names, or 0 for any other name.
int lowerCaseClasses(char16_t name) {
    return name >= u'a' && name <= u'z' ? lettersClasses[name - u'a'] : 0;
}

/// `matchesEscape` for the names that are not lower-case class letters.
bool matchesOtherEscape(char16_t unit, char16_t name) {
    const char16_t lowerCaseName = toLower(name);
    const int classes = lowerCaseName >= u'a' && lowerCaseName <= u'z' ? lettersClasses[lowerCaseName - u'a'] : 0;
    bool inside = false;
    if (classes != 0) {
        inside = isIn(unit, classes);
    } else if (lowerCaseName == u'x') {
        inside = isHexDigit(unit);
    } else if (lowerCaseName == u'z') {
        inside = unit == 0;
    } else if (lowerCaseName == u'g') {
        refusePrintableClass();
    } else {
        return unit == name;
    }
    return inside != isIn(name, UpperCase);
}

/// Whether the unit matches "%" followed by `name`. The matching loops ask it of nearly every unit, most often for
/// an item such as %d or %w whose lower-case letter names a class; that case is inlined into them, through a table.
[[gnu::always_inline]] inline bool matchesEscape(char16_t unit, char16_t name) {
    if (const int classes = lowerCaseClasses(name); classes != 0) return isIn(unit, classes);
    return matchesOtherEscape(unit, name);
}

}  // namespace

PatternMatcher::PatternMatcher(ILuaState& lua, std::u16string_view text, std::u16string_view pattern)
    : lua_(lua), text_(text), pattern_(pattern), stepsLeft_(baseSteps + stepsPerUnit * text.size()) {}

bool PatternMatcher::takeAnchor() {
    anchored_ = pattern_.starts_with(u'^');
    if (anchored_) pattern_.remove_prefix(1);
    return anchored_;
}

std::optional<PatternMatcher::Match> PatternMatcher::search(std::size_t from) {
    for (std::size_t begin = from; begin <= text_.size(); ++begin) {
        captureCount_ = 0;
        if (!lead_) lead_ = leadingItem();
        if (*lead_ && !anchored_) begin = passUnfitting(begin, **lead_);
        if (const std::optional<Lead>& lead = *lead_; lead && !fits(begin, lead->item, lead->end)) {
            // What the attempt would have spent, so that a pattern runs out of steps where it did: a step for the
            // pattern, one for the capture before the item if any, and one for each unit of the item.
            spend(1 + lead->end);
        } else if (const std::size_t end = matchRest(begin, 0); end != noMatch) {
            return Match{begin, end};
        }
        if (anchored_) break;
    }
    return std::nullopt;
}

std::size_t PatternMatcher::passUnfitting(std::size_t begin, const Lead& lead) {
    std::size_t at = begin;
    const int classes = pattern_[lead.item] == u'%' ? lowerCaseClasses(pattern_[lead.item + 1]) : 0;
    if (classes != 0) {
        while (at < text_.size() && !isIn(text_[at], classes)) ++at;
    } else {
        while (at < text_.size() && !fits(at, lead.item, lead.end)) ++at;
    }
    // As the search spends for each place that it passes over; matching touches nothing, so it may spend at the end.
    spend((at - begin) * (1 + lead.end));
    return at;
}

std::optional<PatternMatcher::Lead> PatternMatcher::leadingItem() {
    // One capture may open first: its attempt ends where its first item fails, as the pattern's does.
    const std::size_t item = pattern_.starts_with(u'(') && patternAt(1) != u')' ? 1 : 0;
    if (item >= pattern_.size()) return std::nullopt;
    const char16_t head = pattern_[item];
    const char16_t name = patternAt(item + 1);
    if (head == u'(' || head == u')' || (head == u'$' && item + 1 == pattern_.size())) return std::nullopt;
    if (head == u'%' && (name == u'b' || name == u'f' || isDecimalDigit(name))) return std::nullopt;
    const std::size_t end = endOfSingle(item);
    const char16_t repetition = patternAt(end);
    // These may match nothing, so an attempt can succeed where the item fails.
    if (repetition == u'*' || repetition == u'-' || repetition == u'?') return std::nullopt;
    return Lead{item, end};
}

void PatternMatcher::spend(std::size_t steps) {
    if (steps > stepsLeft_ || depth_ > maxDepth) lua_.L_Error("pattern too complex");
    stepsLeft_ -= steps;
}

std::size_t PatternMatcher::matchRest(std::size_t at, std::size_t item) {
    const ScopedValue deeper(depth_, depth_ + 1);
    spend(1);
    return matchItems(at, item);
}

/// Loops over the items that can match in one way only, and recurses where there is a choice to take back.
std::size_t PatternMatcher::matchItems(std::size_t at, std::size_t item) {
    while (at != noMatch && item < pattern_.size()) {
        const char16_t head = pattern_[item];
        if (head == u'(') return openCapture(at, item + 1);
        if (head == u')') return closeCapture(at, item + 1);
        if (head == u'$' && item + 1 == pattern_.size()) return at == text_.size() ? at : noMatch;
        if (const char16_t name = patternAt(item + 1);
            head == u'%' && (name == u'b' || name == u'f' || isDecimalDigit(name))) {
            at = name == u'b'   ? matchBalanced(at, item)
                 : name == u'f' ? matchFrontier(at, item)
                                : matchBackReference(at, item);
            continue;
        }
        const std::size_t itemEnd = endOfSingle(item);
        const char16_t repetition = patternAt(itemEnd);
        if (repetition == u'*') return matchLongest(at, item, itemEnd);
        if (repetition == u'-') return matchShortest(at, item, itemEnd);
        if (repetition == u'+') return matchSome(at, item, itemEnd);
        const bool matches = matchesSingle(at, item, itemEnd);
        if (repetition == u'?') {
            if (const std::size_t end = matches ? matchRest(at + 1, itemEnd + 1) : noMatch; end != noMatch) return end;
            item = itemEnd + 1;
        } else {
            at = matches ? at + 1 : noMatch;
            item = itemEnd;
        }
    }
    return at;
}

std::size_t PatternMatcher::openCapture(std::size_t at, std::size_t item) {
    if (captureCount_ == maxCaptures) lua_.L_Error("too many captures");
    const bool isPosition = patternAt(item) == u')';
    captures_[captureCount_++] = {isPosition ? Capture::State::Position : Capture::State::Open, at, at};
    const std::size_t end = matchRest(at, item + isPosition);
    if (end == noMatch) --captureCount_;
    return end;
}

std::size_t PatternMatcher::closeCapture(std::size_t at, std::size_t item) {
    int index = captureCount_ - 1;
    while (index >= 0 && captures_[index].state != Capture::State::Open) --index;
    if (index < 0) lua_.L_Error("invalid pattern capture");
    Capture& capture = captures_[index];
    capture = {Capture::State::Closed, capture.begin, at};
    const std::size_t end = matchRest(at, item);
    if (end == noMatch) capture.state = Capture::State::Open;
    return end;
}

std::size_t PatternMatcher::matchLongest(std::size_t at, std::size_t item, std::size_t itemEnd) {
    return matchRestAfterRun(longestRun(at, item, itemEnd), at, itemEnd + 1);
}

std::size_t PatternMatcher::matchSome(std::size_t at, std::size_t item, std::size_t itemEnd) {
    // The run spends for its first unit what trying that unit alone would.
    const std::size_t reach = longestRun(at, item, itemEnd);
    return reach == at ? noMatch : matchRestAfterRun(reach, at + 1, itemEnd + 1);
}

std::size_t PatternMatcher::matchRestAfterRun(std::size_t reach, std::size_t shortest, std::size_t rest) {
    for (;; --reach) {
        const std::size_t end = matchRest(reach, rest);
        if (end != noMatch || reach == shortest) return end;
    }
}

std::size_t PatternMatcher::longestRun(std::size_t at, std::size_t item, std::size_t itemEnd) {
    std::size_t reach = at;
    if (const int classes = pattern_[item] == u'%' ? lowerCaseClasses(pattern_[item + 1]) : 0; classes != 0) {
        while (reach < text_.size() && isIn(text_[reach], classes)) ++reach;
    } else {
        while (fits(reach, item, itemEnd)) ++reach;
    }
    // Matching touches nothing, so the steps of every unit tried, the failing one too, can be spent at its end.
    spend((reach - at + 1) * (itemEnd - item));
    return reach;
}

std::size_t PatternMatcher::matchShortest(std::size_t at, std::size_t item, std::size_t itemEnd) {
    for (;; ++at) {
        const std::size_t end = matchRest(at, itemEnd + 1);
        if (end != noMatch || !matchesSingle(at, item, itemEnd)) return end;
    }
}

std::size_t PatternMatcher::matchBalanced(std::size_t at, std::size_t& item) {
    item += 4;
    if (item > pattern_.size()) lua_.L_Error("malformed pattern (missing arguments to '%b')");
    const char16_t opener = pattern_[item - 2];
    const char16_t closer = pattern_[item - 1];
    if (at == text_.size() || text_[at] != opener) return noMatch;
    for (int open = 1; ++at < text_.size(); spend(1)) {
        open += text_[at] == closer ? -1 : text_[at] == opener ? 1 : 0;
        if (open == 0) return at + 1;
    }
    return noMatch;
}

std::size_t PatternMatcher::matchFrontier(std::size_t at, std::size_t& item) {
    const std::size_t set = item + 2;
    if (patternAt(set) != u'[') lua_.L_Error("missing '[' after '%f' in pattern");
    item = endOfSingle(set);
    spend(item - set);
    const char16_t before = at > 0 ? text_[at - 1] : u'\0';
    const char16_t after = at < text_.size() ? text_[at] : u'\0';
    return !isInSet(before, set, item) && isInSet(after, set, item) ? at : noMatch;
}

std::size_t PatternMatcher::matchBackReference(std::size_t at, std::size_t& item) {
    const int number = digitValue(pattern_[item + 1]);
    item += 2;
    if (number < 1 || number > captureCount_ || captures_[number - 1].state == Capture::State::Open) {
        lua_.L_Error("invalid capture index %{0}", number);
    }
    const Capture& capture = captures_[number - 1];
    const std::u16string_view captured = text_.substr(capture.begin, capture.end - capture.begin);
    spend(captured.size() + 1);
    return capture.state == Capture::State::Closed && text_.substr(at).starts_with(captured) ? at + captured.size()
                                                                                             : noMatch;
}

std::size_t PatternMatcher::endOfSingle(std::size_t item) {
    if (pattern_[item] == u'%') {
        if (item + 1 == pattern_.size()) lua_.L_Error("malformed pattern (ends with '%')");
        return item + 2;
    }
    if (pattern_[item] != u'[') return item + 1;
    const std::size_t firstMember = item + (patternAt(item + 1) == u'^' ? 2 : 1);
    for (std::size_t member = firstMember; member < pattern_.size(); member += pattern_[member] == u'%' ? 2 : 1) {
        if (pattern_[member] == u']' && member > firstMember) return member + 1;
    }
    lua_.L_Error("malformed pattern (missing ']')");
}

bool PatternMatcher::matchesSingle(std::size_t at, std::size_t item, std::size_t itemEnd) {
    spend(itemEnd - item);
    return fits(at, item, itemEnd);
}

bool PatternMatcher::fits(std::size_t at, std::size_t item, std::size_t itemEnd) const {
    if (at == text_.size()) return false;
    switch (pattern_[item]) {
        case u'.': return true;
        case u'%': return matchesEscape(text_[at], pattern_[item + 1]);
        case u'[': return isInSet(text_[at], item, itemEnd);
        default: return pattern_[item] == text_[at];
    }
}

bool PatternMatcher::isInSet(char16_t unit, std::size_t item, std::size_t itemEnd) const {
    std::u16string_view members = pattern_.substr(item + 1, itemEnd - item - 2);
    const bool negated = members.starts_with(u'^');
    for (members.remove_prefix(negated); !members.empty();) {
        const bool isEscape = members.size() >= 2 && members[0] == u'%';
        const bool isRange = !isEscape && members.size() >= 3 && members[1] == u'-';
        if (isEscape ? matchesEscape(unit, members[1]) : members[0] <= unit && unit <= members[isRange ? 2 : 0])
            return !negated;
        members.remove_prefix(isRange ? 3 : isEscape ? 2 : 1);
    }
    return negated;
}

void PatternMatcher::pushCapture(int index, Match match) {
    if (index > 0 && index >= captureCount_) lua_.L_Error("invalid capture index");
    const Capture capture = hasCaptures() ? captures_[index] : Capture{Capture::State::Closed, match.begin, match.end};
    if (capture.state == Capture::State::Open) lua_.L_Error("unfinished capture");
    if (capture.state == Capture::State::Position) return lua_.PushInteger(static_cast<int>(capture.begin) + 1);
    lua_.PushUnits(text_.substr(capture.begin, capture.end - capture.begin));
}

int PatternMatcher::pushCaptures(Match match) {
    const int count = std::max(captureCount_, 1);
    lua_.L_CheckStack(count, "too many captures");
    for (int index = 0; index < count; ++index) pushCapture(index, match);
    return count;
}

}  // namespace legions::lua
