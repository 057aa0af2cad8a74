#include "battle/formation/panels/digit_row.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

LEGIONS_COMPONENT(DigitRow);

void DigitRow::describe(Fields& f) {
    f.field("digit", digit_);
}

void DigitRow::show(std::string_view characters) {
    while (images_.size() < characters.size()) images_.emplace_back(&addCell(node(), *digit_));
    for (size_t i = 0; i < images_.size(); ++i) {
        images_[i]->setActive(i < characters.size());
        if (i >= characters.size()) continue;
        images_[i]->setSprite(Sprite::named(characters[i] == '/' ? "xie" : std::string("digit_") + characters[i]));
    }
}

}  // namespace legions
