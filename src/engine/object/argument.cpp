/*
 * Reads text as a whole number, a real number or a truth value, and keeps the whole and real forms
 * of a number side by side.
 */
#include "engine/object/argument.h"

#include "base/math/rounding.h"
#include "base/text/strings.h"

namespace legions {

Argument Argument::parse(std::string_view text) {
    Argument argument(text);
    // Whole numbers are tried first, since a double cannot hold every large int64_t exactly.
    if (const auto whole = parseInteger(text)) {
        argument.setWhole(*whole);
    } else if (const auto real = parseDouble(text)) {
        argument.setReal(*real);
    } else if (text == "true" || text == "false") {
        // "true" counts as 1 and "false" as 0.
        argument.setWhole(text == "true");
    }
    return argument;
}

void Argument::setWhole(int64_t value) {
    isNumber_ = true;
    whole_ = value;
    real_ = static_cast<double>(value);
}

void Argument::setReal(double value) {
    isNumber_ = true;
    whole_ = toInteger<int64_t>(roundHalfEven(value));
    real_ = value;
}

void Argument::setText(std::string_view text) {
    isText_ = true;
    text_ = text;
}

}  // namespace legions
