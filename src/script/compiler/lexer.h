#pragma once

#include "script/files/load_info.h"
#include "script/vm/runtime.h"

namespace legions::lua {

/// A token of one character is that character; the others follow the last character.
enum TokenKind : int {
    AND = 0x10000,
    BREAK,
    DO,
    ELSE,
    ELSEIF,
    END,
    FALSE_WORD,
    FOR,
    FUNCTION,
    GOTO,
    IF,
    IN,
    LOCAL,
    NIL,
    NOT,
    OR,
    REPEAT,
    RETURN,
    THEN,
    TRUE_WORD,
    UNTIL,
    WHILE,
    CONCAT,
    DOTS,
    EQ,
    GE,
    LE,
    NE,
    DBCOLON,
    NUMBER,
    STRING,
    NAME,
    END_OF_SOURCE
};

/// How messages show a kind of token.
std::string describeToken(int kind);

struct Token {
    int kind = END_OF_SOURCE;
    TValue value;  ///< of a number, string or name
};

/// Cuts a source into tokens, with one token of look-ahead.
class LLex {
public:
    LLex(Runtime& runtime, ILoadInfo& source, LuaString* chunkName);

    const Token& token() const { return token_; }
    void next();
    const Token& lookAhead();

    int line() const { return line_; }
    /// The line of the last token consumed.
    int lastLine() const { return lastLine_; }
    LuaString* chunkName() const { return chunkName_; }
    Heap& heap() const { return runtime_.heap; }

    /// Ends the compilation with a syntax error at the current line.
    [[noreturn]] void fail(std::string_view message) const;

private:
    Token scan();
    void skipBlanksAndComments();
    void skipComment();
    Token scanSymbol();
    Token scanBracket();
    Token scanDots();
    Token scanNumber();
    Token scanName();
    Token scanQuotedString();
    void scanEscape();
    char16_t scanHexEscape();
    char16_t scanDecimalEscape();
    /// Keeps a bracket and the equals signs after it, and gives their number.
    std::size_t keepBracketLevel();
    /// Reads from the second opening bracket to past the closing ones; `text_` becomes what lies between.
    void scanLongText(std::size_t level);

    void advance() { current_ = source_.read(); }
    /// Adds the current character to the token's text.
    void keep();
    bool keepIf(std::u16string_view candidates);
    bool skipIf(char16_t expected);
    bool atLineBreak() const { return current_ == u'\n' || current_ == u'\r'; }
    void skipLineBreak();
    void skipSpace();
    [[noreturn]] void failInToken(std::string_view message) const;

    Runtime& runtime_;
    ILoadInfo& source_;
    LuaString* chunkName_;
    char16_t current_;
    int line_ = 1;
    int lastLine_ = 1;
    Token token_;
    std::optional<Token> ahead_;
    std::u16string text_;
};

}  // namespace legions::lua
