// The tasks of a tournament's matches, judged by the battle that the match fought.
#include "localserver/features/modes/competition_tasks.h"

#include <algorithm>

#include "simulation/records/battle_records.h"

namespace legions::localserver {
namespace {

using Kind = E_g_competition_task_type;

/// How often one side released its heroes' active skills, by the battle's log.
size_t skillsReleased(const std::vector<cs_battle_event>& log) {
    return static_cast<size_t>(
        std::ranges::count(log, cs_battle_event_type::cast_active_skill, &cs_battle_event::type));
}

size_t deaths(const std::vector<cs_battle_event>& log) {
    return static_cast<size_t>(std::ranges::count(log, cs_battle_event_type::death, &cs_battle_event::type));
}

/// The battle's length in whole seconds, as the rankings show it.
uint32_t secondsOf(const cs_battle_result& result) {
    return result.frame_count / logicFramesPerSecond;
}

}  // namespace

bool competitionTaskMet(const g_competition_task& task, const cs_battle_field_info& battle,
                        const cs_battle_result& result) {
    // The heroes are the attackers' legions as the server made the battle, whatever the result says of them.
    const std::vector<cs_battle_legion_info>& heroes = battle.off_player.legions;
    switch (static_cast<Kind>(task.type)) {
        case Kind::skill_release_times: return skillsReleased(result.events_off) >= task.value1;
        case Kind::battle_dur: return secondsOf(result) <= task.value1;
        case Kind::death_number: return deaths(result.events_off) <= task.value1;
        case Kind::battle_dur_limit: return secondsOf(result) >= task.value1;
        case Kind::hero_count_limit: return heroes.size() <= task.value1;
        case Kind::def_skill_release_times: return skillsReleased(result.events_def) <= task.value1;
        case Kind::hero_type: {
            const auto ofClass = std::ranges::count(heroes, task.value1, &cs_battle_legion_info::prof);
            return static_cast<size_t>(ofClass) >= task.value2;
        }
    }
    return false;
}

}  // namespace legions::localserver
