/*
 * Draws a hero's card from its table row alone, without the player's own hero. The starting rarity
 * picks the frame, the rim, the name's colour and the number of stars.
 */
#include "player/cells/reward_hero_card.h"

#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(RewardHeroCard);

void RewardHeroCard::describe(Fields& f) {
    f.field("frame", frame_);
    f.field("rim", rim_);
    f.field("portrait", portrait_);
    f.field("profession", profession_);
    f.field("heroName", name_);
    f.field("stars", stars_);
}

void RewardHeroCard::Initialize(uint16_t heroId) {
    const g_hero& hero = g_hero_k.at(heroId);
    frame_->setSprite(Sprite::find(fmt::format("frame_rarity_{}", hero.init_rarity)));
    rim_->setSprite(Sprite::find(fmt::format("rim_rarity_{}", hero.init_rarity)));
    portrait_->setSprite(Sprite::find(hero.icon));
    profession_->setSprite(Sprite::find("prof_" + enumName(E_g_profession{hero.prof})));
    // A profession without a sprite hides its image, and a later hero that has one shows it again.
    profession_->setActive(profession_->sprite() != nullptr);
    name_->setText(StringUtil::ToColor(StringUtil::GetHeroFullName(heroId), hero.init_rarity));
    // Both branches are set, so a reused card loses surplus stars: at rarity 3 the first three of
    // five are on.
    for (size_t i = 0; i < stars_.size(); ++i) stars_[i]->setActive(i < hero.init_rarity);
}

}  // namespace legions
