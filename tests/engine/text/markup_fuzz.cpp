// Reads and lays out any bytes as markup. Once escaped, they must read as the plain text that they are.

#include <algorithm>
#include <cstdlib>

#include "engine/text/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legions;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StyledText styled = parseMarkup(text);
    const TextLayout layout = layOutText(styled, {.bestFit = true, .minSize = 18}, {90, 60});
    if (layout.lines.back().end != styled.characters.size()) std::abort();

    const StyledText inert = parseMarkup(escapeMarkup(text));
    const auto code = &StyledCharacter::code;
    if (!std::ranges::equal(inert.characters, parsePlainText(text).characters, {}, code, code)) std::abort();
    return 0;
}
