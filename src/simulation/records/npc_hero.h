#pragma once

#include "protocol/messages/battle_setup.h"
#include "tables/rows_fwd.h"
#include "tables/rules/hero_rules.h"

namespace legions {

/// One legion of a computer-controlled army, as its row describes it. A missing table row throws.
class NpcHero {
public:
    explicit NpcHero(const g_battle_legions& row);

    const PropertyMap& heroPropDict() const { return propDict_; }
    /// The legion's record, with its power.
    cs_battle_legion_info csBattleLegionInfo() const;

private:
    const g_battle_legions& stat_;
    const g_hero& hero_;
    PropertyMap propDict_;
};

}  // namespace legions
