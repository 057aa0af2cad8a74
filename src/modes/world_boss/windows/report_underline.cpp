/*
 * Splits a report line at its first tag and measures text on one line. The segments are views into
 * the caller's text, which must outlive them.
 */
#include "modes/world_boss/windows/report_underline.h"

#include "engine/text/label.h"

namespace legions {

UnderlinedSegment underlinedSegment(std::string_view text) {
    const size_t open = text.find('<');
    if (open == std::string_view::npos) return {.before = text};
    const size_t start = text.find('>', open);
    if (start == std::string_view::npos) return {.before = text.substr(0, open)};
    const size_t end = text.find("</", start + 1);
    const std::string_view rest = text.substr(start + 1);
    // For "a<b>cd</b>", open is 1, start 3 and end 6, so before is "a" and underlined takes 6 - 3
    // - 1 = 2 characters, "cd".
    return {.before = text.substr(0, open),
            .underlined = end == std::string_view::npos ? rest : rest.substr(0, end - start - 1)};
}

float charactersWidth(const Label& label, std::string_view text) {
    TextSettings settings = label.settings();
    // Wrapping or fitting would change the measured width.
    settings.wrap = false;
    settings.bestFit = false;
    constexpr float kRoom = 1e6F;
    float width = 0;
    for (const PlacedCharacter& character : label.measure(text, settings, {kRoom, kRoom}).characters) {
        width += character.advance;
    }
    return width;
}

}  // namespace legions
