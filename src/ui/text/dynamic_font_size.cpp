/*
 * Fits a label's font size by measuring its text at one size after another, from MaxFontSize down,
 * and sets the first that fits. Measuring works on a copy of the label's settings, so the label
 * itself changes once, at the end.
 */
#include "ui/text/dynamic_font_size.h"

#include <algorithm>

#include "base/math/rounding.h"
#include "engine/templates/fields.h"
#include "engine/text/label.h"

namespace legions {
namespace {

constexpr int largestCandidate = 59;

TextSettings unfitted(TextSettings settings, int fontSize) {
    settings.fontSize = fontSize;
    settings.bestFit = settings.truncate = false;
    return settings;
}

}  // namespace

LEGIONS_COMPONENT(DynamicFontSize);

void DynamicFontSize::describe(Fields& f) {
    f.field("MinFontSize", MinFontSize);
    f.field("MaxFontSize", MaxFontSize);
    f.field("Step", Step);
}

Label& DynamicFontSize::label() const {
    return node().get<Label>();
}

void DynamicFontSize::onCreate() {
    label().onTextChanged.subscribe(this, &DynamicFontSize::DynamicSetFontSize);
}

void DynamicFontSize::onEnable() {
    DynamicSetFontSize();
}

void DynamicFontSize::DynamicSetFontSize() {
    int size = MaxFontSize;
    while (IsOverflow(label().text(), size)) {
        const int next = GetFontSizeLessthanCurrent(size);
        // Getting the same size back means that none smaller is left, so the text keeps it
        // although it overflows.
        if (next == size) break;
        size = next;
    }
    label().setFontSize(size);
}

int DynamicFontSize::GetFontSizeLessthanCurrent(int current) const {
    if (current == -1) current = label().fontSize();
    if (Step == 0) return current;
    // MaxFontSize itself is tried first, multiple or not. From 25 with a Step of 4 come 24, 20 and
    // 16, the last at the default minimum.
    for (int size = std::min({current - 1, MaxFontSize, largestCandidate}); size >= std::max(MinFontSize, 1); --size) {
        if (size % Step == 0) return size;
    }
    return current;
}

bool DynamicFontSize::IsOverflow(std::string_view text, int fontSize) const {
    const TextSettings settings = unfitted(label().settings(), fontSize);
    const Vec2 room = label().rect().currentSize();
    const TextLayout layout = label().measure(text, settings, room);
    return settings.wrap ? std::ssize(layout.lines) > GetCompCanFillTextLineCount(fontSize) : room.x < layout.size.x;
}

int DynamicFontSize::GetCompCanFillTextLineCount(int fontSize) const {
    TextSettings settings = unfitted(label().settings(), fontSize);
    settings.wrap = false;
    const float lineHeight = label().measure("饕餮", settings, {100, 100}).size.y;
    // A room 50 high with lines of 24 holds 2. The minimum of 1 keeps a single line from counting
    // as overflow in a low room.
    return std::max(1, floorToInt(label().rect().currentSize().y / lineHeight));
}

}  // namespace legions
