#pragma once

#include "base/events/hook.h"
#include "heroes/heroes_fwd.h"
#include "protocol/records_fwd.h"

/// What the hero model asks of the features that build on it.
namespace legions::HeroHooks {

/// The template ids of the heroes in the player's offensive line-up, whose relations count.
inline constinit Hook<TemplateIds(const PlayerState&)> offensiveHeroIds;

inline constinit Hook<bool(const PlayerState&, uint64_t heroGuid)> inRealTimePool;

/// The global buffs of the titles that the player wears.
inline constinit Hook<std::vector<uint32_t>(const PlayerState&)> TitleGloablBuffIdL;

/// What is left of a hero on the present expedition; null when it has not fought there.
inline constinit Hook<const cs_expedition_player_hero*(uint64_t heroGuid)> expeditionInfo;

/// The player has got the first hero of this id, for which there may be a timed gift to offer.
inline constinit Hook<void(PlayerState&, uint16_t heroId)> firstOfItsKind;

}  // namespace legions::HeroHooks
