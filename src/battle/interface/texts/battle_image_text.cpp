/*
 * Spells strings and numbers as a row of sprite images, one for each character. Images are copied
 * from a template when a text needs more of them and are kept for later texts. The number class
 * turns its stored value into digits and hands them to the base class.
 */
#include "battle/interface/texts/battle_image_text.h"

#include <algorithm>

#include "base/text/unicode.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas/image.h"
#include "resources/caches/sprite_database.h"

namespace legions {

LEGIONS_COMPONENT(BattleImageText);
LEGIONS_COMPONENT(BattleImageNumber);

void BattleImageText::describe(Fields& f) {
    f.required("m_TextDB", m_TextDB_);
    f.field("prefix", prefix_);
    f.field("img", img_);
}

void BattleImageText::init(std::string_view text) {
    // Split into code points, so that a character of several UTF-8 bytes takes one image.
    const std::u32string characters = toUtf32(text);
    while (imgs_.size() < characters.size()) imgs_.emplace_back(copyOf(*img_, &node()));
    for (std::size_t i = 0; i < imgs_.size(); ++i) {
        const auto sprite =
            i < characters.size() ? m_TextDB_->find(prefix_ + toUtf8(characters.substr(i, 1))) : nullptr;
        // After "1234", the text "56" leaves images 2 and 3 without a sprite and inactive.
        imgs_[i]->setSprite(sprite);
        imgs_[i]->setEnabled(sprite != nullptr);
        imgs_[i]->setActive(i < characters.size());
    }
}

void BattleImageNumber::init(std::int64_t number, bool isLeft) {
    number_ = number;
    Refresh(isLeft);
}

void BattleImageNumber::Refresh(bool isLeft) {
    std::string digits = std::to_string(number_);
    // The sign moves too: -12 becomes "21-".
    if (isLeft) std::ranges::reverse(digits);
    BattleImageText::init(digits);
}

}  // namespace legions
