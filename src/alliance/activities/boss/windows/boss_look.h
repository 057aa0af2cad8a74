#pragma once

#include <memory>

#include "tables/rows.h"

namespace legions {

class Fields;
class Image;
class Sprite;
class TextureLoader;
class UIText;
class UI_HeroCardCutter;

/// The frame pictures of the five difficulties, from the easiest, as a window's template gives them.
struct DifficultyFrames {
    std::shared_ptr<Sprite> white, green, blue, purple, gold;

    void describe(Fields& f);
};

/// The parts of a window that show a boss: his portrait, name, difficulty and the frame of its colour.
struct BossLook {
    TextureLoader& portrait;
    UI_HeroCardCutter& cutter;
    UIText& name;
    UIText& difficulty;
    Image& frame;
    const DifficultyFrames& frames;
};

/// Shows the boss of that type. A difficulty the game does not know leaves the frame as it was.
void showBoss(const g_alliance_boss_type& boss, const BossLook& look);

}  // namespace legions
