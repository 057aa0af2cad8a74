#pragma once

#include "hegemony/model/hegemony_team.h"
#include "heroes/heroes_fwd.h"

/// A team's saved line-up, changed one place at a time through the hero picker; each change is saved at once.
namespace legions::hegemonyLineUp {

/// Whether the picker offers `candidate` to replace `replaced` (null to add a hero): never a hero of any team's
/// line-up or one that is not a normal hero, and a second of a kind already in this team only to take that kind's
/// own place.
bool HeroFilter(const HegemonyTeam& team, const HeroPtr& replaced, const HeroPtr& candidate);

/// Whether the line-up with `chosen` in the place of `replaced` stays within the cost that the player's level allows;
/// tells the player if not. Taking a hero out (no `chosen`) is always allowed.
bool CanSelect(const HegemonyTeam& team, const HeroPtr& replaced, const HeroPtr& chosen);

/// Picks a hero for the first empty place; nothing when the team holds as many heroes as the level allows.
void AddHero(const HegemonyTeamPtr& team);
/// Picks a hero for the place of `hero`, or takes him out unless he is the only one.
void ReplaceHero(const HegemonyTeamPtr& team, const HeroPtr& hero);

/// Saves the line-up and tells how it went; a line-up that its check refuses is only logged.
void SaveLineup(const HegemonyTeamPtr& team, const cs_ba& lineUp);

}  // namespace legions::hegemonyLineUp
