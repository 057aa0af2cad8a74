/*
 * Turns template text into typed values; each parser either fills the value it is given or throws
 * with the bad text quoted. The scalar overloads are the base: parseNumbers runs the float one on
 * each word, and the vector and curve parsers build on that. Whole numbers and enums go through
 * one shared function each, which the header's templates call and cast to the field's own type.
 */
#include "engine/templates/field_values.h"

#include "base/failure.h"
#include "base/text/strings.h"
#include "engine/object/component.h"

namespace legions {
namespace {

template <class T>
T orFail(std::optional<T> value, std::string_view text, std::string_view expected) {
    // The dereference below relies on fail throwing here.
    if (!value) fail("\"{}\" is not {}", text, expected);
    return *value;
}

std::vector<float> parseNumbers(std::string_view text, std::string_view separators) {
    std::vector<float> numbers;
    for (const std::string& word : splitWords(text, separators)) parseField(word, numbers.emplace_back());
    return numbers;
}

template <class Vector>
void parseVector(std::string_view text, Vector& value) {
    const std::vector<float> numbers = parseNumbers(text, " ,");
    // Empty text gives no numbers and is refused here, so the modulo below never divides by zero.
    // For a Vec3, "2" becomes 2 2 2, because i % 1 is 0 each time, while "1 2" throws.
    if (numbers.size() != 1 && std::ssize(numbers) != Vector::length()) {
        fail("\"{}\" is not 1 or {} numbers", text, Vector::length());
    }
    for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i % numbers.size()];
}

}  // namespace

void parseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false") fail("\"{}\" is neither true nor false", text);
    value = text == "true";
}

void parseField(std::string_view text, float& value) {
    value = orFail(parseFloat(text), text, "a number");
}

void parseField(std::string_view text, double& value) {
    value = orFail(parseDouble(text), text, "a number");
}

void parseField(std::string_view text, std::string& value) {
    value = text;
}

void parseField(std::string_view text, Color& value) {
    value = orFail(Color::parse(text), text, "a colour");
}

void parseField(std::string_view text, Vec2& value) {
    parseVector(text, value);
}

void parseField(std::string_view text, Vec3& value) {
    parseVector(text, value);
}

void parseField(std::string_view text, Vec4& value) {
    parseVector(text, value);
}

void parseField(std::string_view text, Curve& value) {
    std::vector<Curve::Key> keys;
    bool hasSlopes = false;
    for (const std::string& word : splitWords(text)) {
        std::vector<float> numbers = parseNumbers(word, ":");
        if (numbers.size() != 2 && numbers.size() != 4) fail("\"{}\" is not time:value or time:value:in:out", word);
        // Equal times pass, so two keys may stand at one moment.
        if (!keys.empty() && numbers[0] < keys.back().time) fail("the key \"{}\" goes back in time", word);
        hasSlopes |= numbers.size() == 4;
        // Two-number keys get zero slopes. In "0:0 1:1:2:2" the second key sets hasSlopes, so the
        // first one is used with slopes 0 and 0.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    value = hasSlopes ? Curve{keys} : Curve::linear(keys);
}

int64_t parseWholeField(std::string_view text, int64_t lowest, uint64_t highest) {
    const int64_t value = orFail(parseInteger(text), text, "a whole number");
    // The plain > would turn a negative value into a huge unsigned one: for int8_t, -1 would count
    // as above 127. cmp_greater compares the true values.
    if (value < lowest || std::cmp_greater(value, highest)) fail("{} is not from {} to {}", value, lowest, highest);
    return value;
}

int64_t parseEnumField(std::string_view text, const EnumInfo& names) {
    // The exact spelling goes first, so names that differ only in case stay distinct; after that
    // the first member that matches without case wins.
    if (const auto exact = names.valueOf(text)) return *exact;
    std::vector<std::string> all;
    for (const EnumInfo::Member& member : names.members()) {
        if (toLower(member.name) == toLower(text)) return member.value;
        all.push_back(member.name);
    }
    return orFail(parseInteger(text), text, "one of " + join(all, ", "));
}

void FieldValue<Binding>::copy(const Binding& from, Binding& to, const Counterparts& counterparts) {
    // This also copies the original's target, so the counterpart must be put in afterwards.
    to = from;
    FieldValue<Ref<Component>>::copy(from.target, to.target, counterparts);
}

}  // namespace legions
