#pragma once

#include <string>
#include <vector>

#include "protocol/messages/battle_setup.h"
#include "simulation/scripting/script_func.h"
#include "simulation/simulation_fwd.h"

namespace legions {

/// A legion record made ready for battle: its scripts are loaded and its models preloaded.
class BattleLegionData {
public:
    /// `info` is part of the field's record.
    BattleLegionData(BattleField& field, const cs_battle_legion_info& info);

    const cs_battle_legion_info& info() const { return info_; }
    const std::string& getHeroModelName() const { return info_.hero_info.model; }
    const std::string& getSoldierModelName() const { return info_.soldier_info.model; }

    /// Runs the initialisers of the legion script, of the soldier abilities and of the skills for `legion`.
    void runInitialisers(BattleLegion& legion) const;
    void releaseScripts();

private:
    void preloadModels(BattleField& field) const;

    const cs_battle_legion_info& info_;
    ScriptFunc initFunc_legion_;
    std::vector<ScriptFunc> initFunc_soldierAbilities_;
    /// One for each skill of the record; empty where the file failed to load.
    std::vector<ScriptFunc> skillInitFuncs_;
};

}  // namespace legions
