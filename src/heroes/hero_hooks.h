#pragma once

#include "base/events/hook.h"
#include "heroes/heroes_fwd.h"
#include "heroes/model/line_up_kind.h"
#include "protocol/records_fwd.h"

/// What the hero model asks of the features that build on it.
namespace legions::HeroHooks {

/// The template ids of the heroes in the player's offensive line-up, whose relations count.
LEGIONS_HOOK(offensiveHeroIds, TemplateIds(const PlayerState&));

/// Whether the hero stands in the player's line-up of this kind, as the line-ups last marked their heroes.
LEGIONS_HOOK(inLineUp, bool(const PlayerState&, uint64_t heroGuid, LineUpKind kind));

/// The global buffs of the titles that the player wears.
LEGIONS_HOOK(TitleGloablBuffIdL, std::vector<uint32_t>(const PlayerState&));

/// What is left of a hero on the present expedition; null when it has not fought there.
LEGIONS_HOOK(expeditionInfo, const cs_expedition_player_hero*(uint64_t heroGuid));

/// The player has got the first hero of this id, for which there may be a timed gift to offer.
LEGIONS_HOOK(firstOfItsKind, void(PlayerState&, uint16_t heroId));

}  // namespace legions::HeroHooks
