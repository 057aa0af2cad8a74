/*
 * Eats a line from the front: each helper takes its word off the same string_view, and readWords
 * trims and repeats until nothing or a comment is left.
 */
#include "tools/content/rows/words.h"

#include <cctype>

#include "base/failure.h"
#include "base/text/strings.h"

namespace legions {
namespace {

char takeChar(std::string_view& text) {
    if (text.empty()) fail("a quote is not closed");
    const char taken = text.front();
    text.remove_prefix(1);
    return taken;
}

/// \n, \t, \" and \\ are escapes.
std::string takeQuoted(std::string_view& text) {
    text.remove_prefix(1);
    std::string value;
    for (char next = takeChar(text); next != '"'; next = takeChar(text)) {
        if (next == '\\') {
            next = takeChar(text);
            next = next == 'n' ? '\n' : next == 't' ? '\t' : next;
        }
        value += next;
    }
    return value;
}

std::string takeBare(std::string_view& text) {
    std::string value;
    int depth = 0;
    // White space ends the word only outside parentheses, so f(1, 2) is one word; a parenthesis
    // left open takes the rest of the line.
    while (!text.empty() && (depth > 0 || !std::isspace(static_cast<unsigned char>(text.front())))) {
        value += takeChar(text);
        depth += (value.back() == '(') - (value.back() == ')');
    }
    return value;
}

Word takeWord(std::string_view& text) {
    Word word;
    // The equals sign must come before any quote, parenthesis or blank: a=1 names the field a,
    // while f(a=1) is a value without a field.
    if (const auto end = text.find_first_of("=\"( \t"); end != std::string_view::npos && text[end] == '=') {
        word.field = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    if (text.starts_with("t\"")) {
        word.form = Word::Form::Text;
        // Only the t goes; takeQuoted drops the opening quote itself.
        text.remove_prefix(1);
    } else if (text.starts_with('"')) {
        word.form = Word::Form::Quoted;
    }
    word.value = word.form == Word::Form::Bare ? takeBare(text) : takeQuoted(text);
    return word;
}

}  // namespace

std::vector<Word> readWords(std::string_view line) {
    std::vector<Word> words;
    for (line = trim(line); !line.empty() && !line.starts_with('#'); line = trim(line)) {
        words.push_back(takeWord(line));
    }
    return words;
}

}  // namespace legions
