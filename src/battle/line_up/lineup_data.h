#pragma once

#include <vector>

#include "base/events/hook.h"
#include "heroes/heroes_fwd.h"
#include "protocol/messages/competition.h"
#include "protocol/records_fwd.h"
#include "ui/windows/open_data.h"

namespace legions {

class HintSystem;

enum class LineupType { Mine, Other, RichManPK };

/// Opens "UI_Lineup".
struct LineupData : OpenData {
    /// The player's own attacking line-up.
    LineupData();
    /// Another player's.
    explicit LineupData(const std::vector<cs_hero_full_info>& heroes);
    /// That of a contestant on whom one can bet.
    LineupData(cs_rich_man_pk_player player, cs_rich_man_pk_ba ba, bool isPrepare);

    LineupType Type = LineupType::Mine;
    /// In saved order, with null for an empty place.
    std::vector<HeroPtr> BattleArray;
    cs_rich_man_pk_player RichManPkPlayer;
    cs_rich_man_pk_ba RichManPkBa;
    bool IsPrepare = false;
};

namespace LineupHooks {
/// The red dot that says that one of the player's heroes can be improved.
LEGIONS_HOOK(heroHint, std::shared_ptr<HintSystem>(const HeroState&));
}  // namespace LineupHooks

}  // namespace legions
