/*
 * Picks the sprites and numbers that hero cards have in common. The functions keep no state: each
 * reads the hero and the tables and writes straight into the images and texts passed in.
 */
#include "heroes/cards/card_art.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"

namespace legions::CardArt {
namespace {

/// The look of the cards that stand for no rarity of their own.
const std::string kColorful = "colorful";

}  // namespace

// The colour word completes the sprite's name: prefix "small_card_" with colorful set gives
// "small_card_colorful".
void showRarity(Image& image, std::string_view prefix, const HeroState& hero, bool colorful) {
    const std::string& color = colorful ? kColorful : hero.rarityStat().color;
    image.setSprite(Sprite::named(fmt::format("{}{}", prefix, color)));
}

void showFaction(Image& image, const HeroState& hero) {
    image.setActive(hero.isNormal());
    // The faction is looked up for normal heroes only; for others the image is already hidden and
    // keeps its old sprite.
    if (hero.isNormal()) image.setSprite(Sprite::named(g_faction_k.at(hero.heroStat().faction).icon));
}

void showSoldierType(Image& image, const HeroState& hero) {
    image.setActive(hero.isNormal());
    if (hero.isNormal()) image.setSprite(Sprite::named(HeroUtil::GetHeroSoldierIcon(hero)));
}

void showNatures(const HeroState& hero, const std::vector<Ref<UIText>>& texts, const std::vector<Ref<Image>>& bars) {
    const auto most = static_cast<float>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_baseattr_max));
    // The shorter list sets the count. Nature types are numbered from 1, so the position in the
    // lists decides which nature a text and bar show.
    for (size_t i = 0; i < std::min(texts.size(), bars.size()); ++i) {
        const float value = HeroUtil::GetHeroBaseAttr(hero, static_cast<E_g_hero_nature_type>(i + 1));
        // The text drops the fraction while the bar keeps it: 50.6 of a maximum of 200 reads 50
        // and fills 0.253.
        texts[i]->setText(static_cast<int>(value));
        bars[i]->setFillAmount(value / most);
    }
}

// Each call builds a separate state from the table row, so the id must be one that the table has.
HeroPtr displayHero(uint16_t heroId) {
    return std::make_shared<HeroState>(g_hero_k.at(heroId));
}

}  // namespace legions::CardArt
