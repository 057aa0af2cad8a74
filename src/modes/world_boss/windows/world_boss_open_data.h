#pragma once

#include "modes/world_boss/world_boss_state.h"
#include "ui/windows/open_data.h"

namespace legions {

/// The open record of "UI_WorldBoss_KillBossBox": the boss whose kill reward it shows.
struct KillBossBoxData final : OpenData {
    KillBossBoxData() : sta(cs_worldBoss{}) {}
    explicit KillBossBoxData(const WorldBoss& boss) : sta(boss) {}
    WorldBoss sta;
};

}  // namespace legions
