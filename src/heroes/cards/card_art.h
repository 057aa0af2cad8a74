#pragma once

// What the hero cards share.

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class Image;
class UIText;

namespace CardArt {

/// `prefix` and the colour word of the hero's rarity, or "colorful".
void showRarity(Image& image, std::string_view prefix, const HeroState& hero, bool colorful);
void showFaction(Image& image, const HeroState& hero);
void showSoldierType(Image& image, const HeroState& hero);

/// Force, intelligence, morality, leadership and luck, as numbers and bars.
void showNatures(const HeroState& hero, const std::vector<Ref<UIText>>& texts, const std::vector<Ref<Image>>& bars);

/// A hero as the table has it, which belongs to nobody.
HeroPtr displayHero(uint16_t heroId);

}  // namespace CardArt
}  // namespace legions
