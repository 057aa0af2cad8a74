/*
 * Draws one boss into the parts a window lends through BossLook, and binds the five frame pictures
 * from the window's template. Texts and pictures come from two rows, the boss type's and its
 * hero's, while the frame is found by matching the difficulty's key against a fixed list.
 */
#include "alliance/activities/boss/windows/boss_look.h"

#include <array>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/templates/fields.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/ui_hero_card_cutter.h"
#include "resources/loaders/graphic_loaders.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// The difficulties' keys, from the easiest, in the order of the frames.
constexpr std::array<std::string_view, 5> kDifficulties{
    "ui_alliance_boos_difficulty_1", "ui_alliance_boos_difficulty_2", "ui_alliance_boos_difficulty_3",
    "ui_alliance_boos_difficulty_4", "ui_alliance_boos_difficulty_5"};

}  // namespace

void DifficultyFrames::describe(Fields& f) {
    f.field("m_Color_White", white);
    f.field("m_Color_Green", green);
    f.field("m_Color_Blue", blue);
    f.field("m_Color_Purple", purple);
    f.field("m_Color_Gold", gold);
}

void showBoss(const g_alliance_boss_type& boss, const BossLook& look) {
    const g_hero& hero = g_hero_k.at(boss.boss_hero_id);
    look.portrait.SetPath("UI/HeroPortrait_7201013/" + hero.icon);
    look.cutter.Cut(hero);
    // The boss type's own name goes first; an empty one falls back to the hero's.
    look.name.setText(boss.boss_name.empty() ? hero.name1 : boss.boss_name);
    look.difficulty.setText(boss.difficulty);
    // Must keep the order of kDifficulties, as one index serves both: the key ending in 3 stands
    // at index 2 and takes the blue frame.
    const std::array frames{look.frames.white, look.frames.green, look.frames.blue, look.frames.purple,
                            look.frames.gold};
    for (size_t i = 0; i < kDifficulties.size(); ++i)
        if (kDifficulties[i] == boss.difficulty) look.frame.setSprite(frames[i]);
}

}  // namespace legions
