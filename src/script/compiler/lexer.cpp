/*
 * Cuts Lua source into tokens on demand, one UTF-16 unit at a time. next() takes the waiting
 * look-ahead token or has one scanned, and the scanner is chosen by the first character after
 * blanks and comments. `current_` holds the unit not yet consumed, and peeking at the source shows
 * the one behind it. The scanners share `text_`, which holds a token's spelling only until the
 * next scan, so values are made from it before returning.
 */
#include "script/compiler/lexer.h"

#include <algorithm>
#include <limits>

#include "base/text/unicode.h"
#include "script/text/characters.h"
#include "script/text/conversions.h"
#include "script/vm/errors.h"

namespace legions::lua {
namespace {

constexpr char16_t EOZ = ILoadInfo::EOZ;

/// In the order of TokenKind.
constexpr std::u16string_view spellings[] = {
    u"and", u"break", u"do",  u"else", u"elseif", u"end",    u"false",  u"for",      u"function", u"goto",   u"if",
    u"in",  u"local", u"nil", u"not",  u"or",     u"repeat", u"return", u"then",     u"true",     u"until",  u"while",
    u"..",  u"...",   u"==",  u">=",   u"<=",     u"~=",     u"::",     u"<number>", u"<string>", u"<name>", u"<eof>"};
// Catches a missing or extra spelling, but not two in the wrong order.
static_assert(std::size(spellings) == END_OF_SOURCE - AND + 1);

// The entries in angle brackets serve messages only: names hold no brackets, and symbols are
// looked up with two characters at most.
std::optional<int> tokenSpelled(std::u16string_view text) {
    const auto* found = std::ranges::find(spellings, text);
    if (found == std::end(spellings)) return std::nullopt;
    return AND + static_cast<int>(found - spellings);
}

}  // namespace

std::string describeToken(int kind) {
    const std::string text =
        kind < AND ? toUtf8(std::u16string(1, static_cast<char16_t>(kind))) : toUtf8(spellings[kind - AND]);
    // Kinds from NUMBER on are descriptions and go without quotes: `<name>`, but `'+'` and
    // `'while'`.
    return kind >= NUMBER ? text : fmt::format("'{}'", text);
}

LLex::LLex(Runtime& runtime, ILoadInfo& source, LuaString* chunkName)
    : runtime_(runtime), source_(source), chunkName_(chunkName), current_(source.read()) {}

void LLex::next() {
    // Saved before a scan can move `line_` over the breaks ahead of the new token.
    lastLine_ = line_;
    token_ = lookAhead();
    ahead_.reset();
}

const Token& LLex::lookAhead() {
    // Repeated calls give the same token until next() takes it.
    if (!ahead_) ahead_ = scan();
    return *ahead_;
}

void LLex::fail(std::string_view message) const {
    throwError(runtime_, LUA_ERRSYNTAX, fmt::format("{0}:{1}: {2}", chunkName_->utf8(), line_, message));
}

void LLex::failInToken(std::string_view message) const {
    fail(fmt::format("{}:{}", message, toUtf8(text_)));
}

void LLex::keep() {
    text_ += current_;
    advance();
}

bool LLex::keepIf(std::u16string_view candidates) {
    if (candidates.find(current_) == candidates.npos) return false;
    keep();
    return true;
}

bool LLex::skipIf(char16_t expected) {
    if (current_ != expected) return false;
    advance();
    return true;
}

void LLex::skipLineBreak() {
    // `\r\n` and `\n\r` count as one break, while `\n\n` counts as two.
    const char16_t partner = current_ == u'\n' ? u'\r' : u'\n';
    advance();
    skipIf(partner);
    if (++line_ == std::numeric_limits<int>::max()) failInToken("chunk has too many lines");
}

void LLex::skipSpace() {
    while (isIn(current_, Space)) atLineBreak() ? skipLineBreak() : advance();
}

Token LLex::scan() {
    skipBlanksAndComments();
    // Comes after the comments, since a long comment leaves its content in `text_`.
    text_.clear();
    if (current_ == EOZ) return {END_OF_SOURCE};
    if (current_ == u'"' || current_ == u'\'') return scanQuotedString();
    if (current_ == u'[') return scanBracket();
    if (current_ == u'.') return scanDots();
    if (isDecimalDigit(current_)) return scanNumber();
    if (isIn(current_, Letter) || current_ == u'_') return scanName();
    return scanSymbol();
}

void LLex::skipBlanksAndComments() {
    // A lone minus must stay unread for scanSymbol(), hence the peek. Blanks and comments may
    // alternate, so both are tried again after each comment.
    for (skipSpace(); current_ == u'-' && source_.peek() == u'-'; skipSpace()) skipComment();
}

void LLex::skipComment() {
    advance();
    advance();
    // scanLongText() cuts its delimiters by position, so the text has to start with the bracket.
    text_.clear();
    if (current_ == u'[') {
        // `--[==` without a second bracket is an ordinary comment, and the rest of the line is
        // skipped below.
        const std::size_t level = keepBracketLevel();
        if (current_ == u'[') return scanLongText(level);
    }
    while (current_ != EOZ && !atLineBreak()) advance();
}

Token LLex::scanSymbol() {
    keep();
    // Tries the pair without consuming its second half: `<=` becomes LE, while `<a` gives '<' and
    // leaves the letter. Unknown characters also pass as tokens of themselves.
    const auto pair = tokenSpelled(text_ + current_);
    if (!pair) return {text_[0]};
    advance();
    return {*pair};
}

Token LLex::scanBracket() {
    const std::size_t level = keepBracketLevel();
    if (current_ != u'[') {
        // A plain `[` is a token, but `[=` can only begin a long string.
        if (level > 0) failInToken("invalid long string delimiter");
        return {'['};
    }
    scanLongText(level);
    return {STRING, heap().string(text_)};
}

std::size_t LLex::keepBracketLevel() {
    keep();
    std::size_t level = 0;
    while (keepIf(u"=")) ++level;
    return level;
}

void LLex::scanLongText(std::size_t level) {
    // For `[==[ab]==]` the level is 2 and each delimiter takes 4 units, so 2 of the 10 units
    // remain.
    const std::size_t delimiter = level + 2;
    keep();
    // A line break straight after the opening bracket is not part of the text.
    if (atLineBreak()) skipLineBreak();
    for (;;) {
        if (current_ == EOZ) failInToken("unfinished long string/comment");
        if (level == 0 && current_ == u'[' && source_.peek() == u'[') failInToken("nesting of [[...]] is deprecated");
        if (atLineBreak()) {
            // Line breaks are stored as `\n`, however the source writes them.
            text_ += u'\n';
            skipLineBreak();
        } else if (current_ != u']') {
            keep();
        } else if (keepBracketLevel() == level && keepIf(u"]")) {
            break;
        }
    }
    text_ = text_.substr(delimiter, text_.size() - 2 * delimiter);
}

Token LLex::scanDots() {
    // `.5` is a numeral, so the digit is looked for before the dot is consumed.
    if (isDecimalDigit(source_.peek())) return scanNumber();
    advance();
    if (!skipIf(u'.')) return {'.'};
    return {skipIf(u'.') ? DOTS : CONCAT};
}

/// Takes in exponents and hexadecimal digits too, so that the error shows the whole numeral.
Token LLex::scanNumber() {
    const bool hexadecimal = keepIf(u"0") && keepIf(u"xX");
    for (;;) {
        // A sign belongs to the numeral only after an exponent letter: `1e-5` is one token. In
        // hexadecimal `e` is a digit, so `0xe+1` ends before the plus.
        if (keepIf(hexadecimal ? u"Pp" : u"Ee")) keepIf(u"+-");
        if (!isHexDigit(current_) && current_ != u'.') break;
        keep();
    }
    const auto number = parseNumber(text_);
    if (!number) fail("malformed number: " + toUtf8(text_));
    return {NUMBER, *number};
}

Token LLex::scanName() {
    while (isIn(current_, Letter | Digit) || current_ == u'_') keep();
    if (const auto reserved = tokenSpelled(text_)) return {*reserved};
    return {NAME, heap().string(text_)};
}

Token LLex::scanQuotedString() {
    const char16_t quote = current_;
    keep();
    // Escaped quotes are consumed by scanEscape(), so they never reach this test.
    while (!skipIf(quote)) {
        if (current_ == EOZ || atLineBreak()) failInToken("unfinished string");
        skipIf(u'\\') ? scanEscape() : keep();
    }
    // The opening quote was kept for error messages and is dropped here; the closing one was never
    // added.
    return {STRING, heap().string(std::u16string_view(text_).substr(1))};
}

// At the end of the source it adds nothing and returns, leaving scanQuotedString() to report the
// unfinished string.
void LLex::scanEscape() {
    constexpr std::u16string_view letters = u"abfnrtv\\\"'";
    // Matched to the letters by position: `n` is at index 3 in both, so the two orders must agree.
    constexpr std::u16string_view meanings = u"\a\b\f\n\r\t\v\\\"'";
    if (const std::size_t letter = letters.find(current_); letter != letters.npos) {
        text_ += meanings[letter];
        advance();
    } else if (atLineBreak()) {
        text_ += u'\n';
        skipLineBreak();
    } else if (skipIf(u'z')) {
        skipSpace();
    } else if (skipIf(u'x')) {
        text_ += scanHexEscape();
    } else if (isDecimalDigit(current_)) {
        text_ += scanDecimalEscape();
    } else if (current_ != EOZ) {
        failInToken("invalid escape sequence");
    }
}

// Takes exactly two digits: `\x41` gives 4 * 16 + 1 = 65.
char16_t LLex::scanHexEscape() {
    int value = 0;
    for (int digit = 0; digit < 2; ++digit, advance()) {
        if (!isHexDigit(current_)) failInToken("hexadecimal digit expected");
        value = value * 16 + digitValue(current_);
    }
    return static_cast<char16_t>(value);
}

// Takes three digits at most, so `\0651` is character 65 followed by the digit 1.
char16_t LLex::scanDecimalEscape() {
    int value = 0;
    for (int digit = 0; digit < 3 && isDecimalDigit(current_); ++digit, advance())
        value = value * 10 + digitValue(current_);
    if (value > 255) failInToken("decimal escape too large");
    return static_cast<char16_t>(value);
}

}  // namespace legions::lua
