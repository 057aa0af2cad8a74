/*
 * Turns the text of templates into insets, lengths, alignments and pairs. Each parser splits its
 * text with `words`, picks a reading by the number of words and converts them one at a time. Text
 * that fits no reading ends in `refuse`, which throws, so no half-read value is returned.
 */
#include "engine/ui/layout/placement.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace legions {
namespace {

[[noreturn]] void refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

// Runs of separators count as one, so "4,, 8" gives two words. The results point into `text` and
// must not outlive it.
std::vector<std::string_view> words(std::string_view text) {
    constexpr std::string_view separators = " ,";
    std::vector<std::string_view> result;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last word `end` is `npos`; `substr` then stops at the end of the text, and the
        // next search finds nothing, which ends the loop.
        result.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return result;
}

float number(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" is refused, and so are an empty word, "inf" and
    // "nan".
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) refuse(word, "a number");
    return value;
}

Length length(std::string_view word) {
    if (word == "auto") return {Sizing::Hug, 0};
    // The lone star has to be handled before the weighted form, which would hand `number` an empty
    // word.
    if (word == "*") return {Sizing::Fill, 1};
    if (word.ends_with('*')) return {Sizing::Fill, number(word.substr(0, word.size() - 1))};
    return {Sizing::Fixed, number(word)};
}

}  // namespace

Insets parseInsets(std::string_view text) {
    const auto parts = words(text);
    if (parts.size() == 4) return {number(parts[0]), number(parts[1]), number(parts[2]), number(parts[3])};
    if (parts.size() != 1 && parts.size() != 2) refuse(text, "one, two or four numbers");
    const Vec2 pair = parsePair(text);
    // "8 4" becomes left 8, top 4, right 8, bottom 4; a single number comes back from `parsePair`
    // twice and so reaches all four edges.
    return {pair.x, pair.y, pair.x, pair.y};
}

std::array<Length, 2> parseLengths(std::string_view text) {
    const auto parts = words(text);
    if (parts.size() != 1 && parts.size() != 2) refuse(text, "one or two of: a number, auto, *, 2*");
    // With a single word, front and back are the same, so it counts for both axes.
    return {length(parts.front()), length(parts.back())};
}

Vec2 parseAlignment(std::string_view text) {
    static const std::pair<std::string_view, Vec2> points[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    for (const auto& [name, point] : points) {
        if (name == text) return point;
    }
    // `parsePair` would take a lone number for both axes, so the count is checked here first.
    if (words(text).size() != 2) refuse(text, "a place such as center, top or bottom-left, nor two fractions");
    return parsePair(text);
}

Vec2 parsePair(std::string_view text) {
    const auto parts = words(text);
    if (parts.size() != 1 && parts.size() != 2) refuse(text, "one or two numbers");
    return {number(parts.front()), number(parts.back())};
}

}  // namespace legions
