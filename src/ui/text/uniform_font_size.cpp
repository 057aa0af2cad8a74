/*
 * Compares the shown labels with what was measured last, and on a difference measures each at the
 * original size and gives all of them the smallest result.
 */
#include "ui/text/uniform_font_size.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/templates/fields.h"
#include "engine/text/label.h"

namespace legions {

LEGIONS_COMPONENT(UniformFontSize);

void UniformFontSize::describe(Fields& f) {
    f.field("labels", labels);
    f.field("least", least);
}

std::vector<Ref<Label>> UniformFontSize::shownLabels() const {
    std::vector<Ref<Label>> shown = node().findAllDown<Label>();
    std::erase_if(shown, [this](const Ref<Label>& label) {
        return std::ranges::find(labels, label->node().name()) == labels.end();
    });
    return shown;
}

void UniformFontSize::lateUpdate() {
    const std::vector<Ref<Label>> shown = shownLabels();
    std::string measuring;
    // Only texts and widths count as a change; a new height alone does not start another
    // measurement.
    for (const Ref<Label>& label : shown)
        measuring += fmt::format("{}\n{}\n", label->text(), label->rect().currentSize().x);
    if (shown.empty() || measuring == measured_) return;
    measured_ = std::move(measuring);

    // Taken once, before the first shrinking. Read again later, it would be the shrunken size, and
    // the labels could not grow back for shorter texts.
    if (largest_ == 0) largest_ = shown.front()->fontSize();
    int size = largest_;
    for (const Ref<Label>& label : shown) {
        TextSettings settings = label->settings();
        settings.fontSize = largest_;
        const TextLayout fitted = label->measure(label->text(), settings, label->rect().currentSize());
        // The cast drops the fraction. From a largest size of 24, fitted sizes of 24, 19 and 17.8
        // give 17.
        size = std::min(size, static_cast<int>(fitted.fontSize));
    }
    // One that fits only below the least shrinks on its own, as a fitted label does.
    size = std::max(size, least);
    for (const Ref<Label>& label : shown) label->setFontSize(size);
}

}  // namespace legions
