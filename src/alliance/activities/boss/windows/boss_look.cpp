#include "alliance/activities/boss/windows/boss_look.h"

#include <array>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/ui_hero_card_cutter.h"
#include "resources/loaders/graphic_loaders.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

struct Frame {
    std::string_view difficulty;
    const char* sprite;
};

/// The five difficulties in the colours of the heroes' cards.
constexpr std::array<Frame, 5> kFrames{{{"ui_alliance_boos_difficulty_1", "general_cardframe_white"},
                                        {"ui_alliance_boos_difficulty_2", "general_cardframe_green"},
                                        {"ui_alliance_boos_difficulty_3", "general_cardframe_blue"},
                                        {"ui_alliance_boos_difficulty_4", "general_cardframe_purple"},
                                        {"ui_alliance_boos_difficulty_5", "general_cardframe_gold"}}};

}  // namespace

void showBoss(const g_alliance_boss_type& boss, const BossLook& look) {
    const g_hero& hero = g_hero_k.at(boss.boss_hero_id);
    look.portrait.SetPath("UI/HeroPortrait_7201013/" + hero.icon);
    look.cutter.Cut(hero);
    look.name.setText(boss.boss_name.empty() ? hero.name1 : boss.boss_name);
    look.difficulty.setText(boss.difficulty);
    for (const Frame& frame : kFrames)
        if (frame.difficulty == boss.difficulty) look.frame.setSprite(Sprite::named(frame.sprite));
}

}  // namespace legions
