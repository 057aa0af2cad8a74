/*
 * Evaluates arithmetic by recursive descent: sum calls product, product calls operand, and operand
 * calls sum again inside parentheses. The methods share one view of the text and shorten it from
 * the front as they read, so whatever is left tells the caller where the formula ended.
 */
#include "tools/content/rows/formula.h"

#include <cctype>
#include <cmath>

#include "base/failure.h"
#include "base/text/strings.h"

namespace legions {
namespace {

/// Consumes a formula from the front of a text.
class FormulaReader {
public:
    FormulaReader(std::string_view& text, const FormulaNames& names) : text_(text), names_(names) {}

    // Works from left to right: 10 - 4 - 3 gives 6 and then 3.
    double sum() {
        double value = product();
        while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
        return value;
    }

    // A minus belongs to the operand behind it and may be repeated, so --2 is 2.
    double operand() {
        if (take("-")) return -operand();
        if (!take("(")) return numberOrName();
        const double value = sum();
        if (!take(")")) fail("a formula lacks ')' before \"{}\"", text_);
        return value;
    }

private:
    double product() {
        double value = operand();
        while (const char sign = take("*/%")) {
            const double right = operand();
            if (sign != '*' && right == 0) fail("a formula divides by zero");
            // Division keeps its fraction, so 7 / 2 is 3.5, and a remainder takes the sign of the
            // left side: -7 % 3 is -1.
            value = sign == '*' ? value * right : sign == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    double numberOrName() {
        std::string word;
        for (; !text_.empty() && isWordChar(text_.front()); text_.remove_prefix(1)) word += text_.front();
        if (word.empty()) fail("a formula lacks a value before \"{}\"", text_);
        // A word may hold dots, so 1.5 and res_type.money are each read whole. Only what does not
        // parse as a number is looked up as a name.
        const auto number = parseDouble(word);
        return number ? *number : names_(word);
    }

    static bool isWordChar(unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '.'; }

    /// The next character if it is one of `signs`, otherwise 0.
    char take(std::string_view signs) {
        while (text_.starts_with(' ')) text_.remove_prefix(1);
        if (text_.empty() || signs.find(text_.front()) == std::string_view::npos) return 0;
        const char sign = text_.front();
        text_.remove_prefix(1);
        return sign;
    }

    std::string_view& text_;
    const FormulaNames& names_;
};

}  // namespace

double evaluateFormula(std::string_view formula, const FormulaNames& names) {
    const double value = FormulaReader(formula, names).sum();
    // The last search for a sign has skipped trailing spaces, so they do not count as left over.
    if (!formula.empty()) fail("\"{}\" is left over behind a formula", formula);
    return value;
}

std::string expandFormulas(std::string_view text, const FormulaNames& names) {
    std::string expanded;
    for (auto start = text.find("$("); start != std::string_view::npos; start = text.find("$(")) {
        expanded += text.substr(0, start);
        // Drops the text up to the $ but keeps the parenthesis for operand, which stops right
        // behind the matching one. "costs $(2*3) gold" becomes "costs 6 gold". Calling sum here
        // would take a minus behind the formula for a part of it.
        text.remove_prefix(start + 1);
        expanded += fmt::format("{:.12g}", FormulaReader(text, names).operand());
    }
    return expanded.append(text);
}

}  // namespace legions
