#pragma once

#include "battle/formation/screen/battle_embattle.h"
#include "guide/forced/step_info.h"

/// The steps of the tutorials on the formation screen, which must be open. A box is one of the player's.
namespace legions::forceGuide {

using Box = Battle_Embattle_BoxInfo;

Box& slot(int id);

/// A tap on the box, which opens the picker at that hero, and a tap on the hero's card.
Steps placeHero(Box& box, uint16_t heroId, const std::string& textKey, Vec2 tipPosition);

/// Without a text key there is no tip.
StepInfo dragHero(Box& from, Box& to, const std::string& textKey = {}, Vec2 tipPosition = {0, 0});

/// A tip that leaves the field in sight.
StepInfo remark(const std::string& textKey, Vec2 position);

}  // namespace legions::forceGuide
