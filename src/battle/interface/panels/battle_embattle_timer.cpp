/*
 * Splits a number of seconds into three digit sprites; a negative one shows as zero.
 */
#include "battle/interface/panels/battle_embattle_timer.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"

namespace legions {
namespace {

void showDigit(Image& image, int digit) {
    image.setSprite(Sprite::named(fmt::format("digit_{}", digit)));
}

}  // namespace

LEGIONS_COMPONENT(Battle_EmBattle_Timer);

void Battle_EmBattle_Timer::describe(Fields& f) {
    f.field("m_Minute", m_Minute_);
    f.field("m_Second1", m_Second1_);
    f.field("m_Second2", m_Second2_);
}

void Battle_EmBattle_Timer::init(int seconds) {
    seconds = std::max(seconds, 0);
    // 125 seconds give 2, 0 and 5. From ten minutes on only the last digit of the minutes is left:
    // 605 shows as 0:05.
    showDigit(*m_Minute_, seconds / 60 % 10);
    showDigit(*m_Second1_, seconds % 60 / 10);
    showDigit(*m_Second2_, seconds % 10);
}

}  // namespace legions
