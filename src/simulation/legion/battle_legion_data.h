#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/containers/kept_blocks.h"
#include "protocol/messages/battle_setup.h"
#include "simulation/scripting/script_func.h"
#include "simulation/simulation_fwd.h"

namespace legions {

/// A legion record made ready for battle: its scripts are loaded and its models preloaded.
class BattleLegionData {
public:
    /// `info` is part of the field's record.
    BattleLegionData(BattleField& field, const cs_battle_legion_info& info);
    /// The data of a legion that copies another mid-battle: the same record and files, whose scripts run again for
    /// it, so that it keeps its own script state.
    BattleLegionData(BattleField& field, const BattleLegionData& original);

    /// A legion that joins mid-battle gets its data from the blocks that the thread keeps.
    static void* operator new(std::size_t size) { return keptBlocks::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { keptBlocks::give(block, size); }

    const cs_battle_legion_info& info() const { return info_; }
    const std::string& getHeroModelName() const { return info_.hero_info.model; }
    const std::string& getSoldierModelName() const { return info_.soldier_info.model; }

    /// Runs the initialisers of the legion script, of the soldier abilities and of the skills for `legion`.
    void runInitialisers(BattleLegion& legion) const;
    void releaseScripts();
    /// Keeps room for the data of `legions` that join later.
    static void keepRoom(KeptRoom& room, std::size_t legions);

private:
    /// The script files of a record, named once for it and for every copy of it.
    struct ScriptFiles {
        std::string legion;
        std::vector<std::string> soldierAbilities;
        std::vector<std::string> skills;
    };

    BattleLegionData(BattleField& field, const cs_battle_legion_info& info, std::shared_ptr<const ScriptFiles> files);
    static std::shared_ptr<const ScriptFiles> filesOf(const cs_battle_legion_info& info);
    void preloadModels(BattleField& field) const;

    const cs_battle_legion_info& info_;
    std::shared_ptr<const ScriptFiles> files_;
    ScriptFunc initFunc_legion_;
    /// The soldier abilities' initialisers, then one for each skill of the record; empty where a file failed to load.
    std::vector<ScriptFunc, KeptAllocator<ScriptFunc>> initFuncs_;
};

}  // namespace legions
