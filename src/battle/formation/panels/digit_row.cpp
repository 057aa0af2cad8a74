/*
 * Lays out a string as a row of sprites, reusing the images made by earlier calls. The row grows
 * to the longest string shown so far, and images beyond the current string are hidden, not
 * destroyed.
 */
#include "battle/formation/panels/digit_row.h"

#include "battle/formation/panels/embattle_image_presets.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

/// How far the next image follows this one.
float advanceOf(const Image& image) {
    const Battle_EmBattle_Image_Type* type = image.node().find<Battle_EmBattle_Image_Type>().get();
    return type ? type->offsetX() : UiRect::of(image).width();
}

}  // namespace

LEGIONS_COMPONENT(DigitRow);

void DigitRow::describe(Fields& f) {
    f.field("digit", digit_);
}

void DigitRow::show(std::string_view characters) {
    while (images_.size() < characters.size()) images_.emplace_back(&addCell(node(), *digit_));
    float x = 0;
    float width = 0;
    for (size_t i = 0; i < images_.size(); ++i) {
        Image& image = *images_[i];
        image.setActive(i < characters.size());
        if (i >= characters.size()) continue;
        image.setSprite(Sprite::named(characters[i] == '/' ? "xie" : std::string("digit_") + characters[i]));
        UiRect& rect = UiRect::of(image);
        rect.setAnchors({0, 0.5f}, {0, 0.5f});
        // The pivot share is added so that the image's left edge lands on x.
        rect.setAnchoredPosition(AxisX, x + rect.pivot().x * rect.width());
        // The last image counts with its full width, not its advance: two images 20 wide with an
        // advance of 16 give 16 + 20 = 36. An empty string gives 0.
        width = x + rect.width();
        x += advanceOf(image);
    }
    UiRect::of(node()).setWidth(width);
}

}  // namespace legions
