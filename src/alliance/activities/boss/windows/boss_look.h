#pragma once

#include "tables/rows.h"

namespace legions {

class Image;
class TextureLoader;
class UIText;
class UI_HeroCardCutter;

/// The parts of a window that show a boss: his portrait, name, difficulty and the frame of its colour.
struct BossLook {
    TextureLoader& portrait;
    UI_HeroCardCutter& cutter;
    UIText& name;
    UIText& difficulty;
    Image& frame;
};

/// Shows the boss of that type. A difficulty the game does not know leaves the frame as it was.
void showBoss(const g_alliance_boss_type& boss, const BossLook& look);

}  // namespace legions
