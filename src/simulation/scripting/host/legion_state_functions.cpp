/*
 * Lets scripts put legions into states such as stun, provocation or ambush, and read or raise
 * their stage and tenacity. Stun and provocation go through requestState and so wait out a
 * legion's own update, while a dance is switched to directly. Functions that take a LivingLegion
 * turn dead legions away, and the others leave that question to the legion.
 */
#include <algorithm>

#include "simulation/field/battle_field.h"
#include "simulation/scripting/host/host_binder.h"
#include "simulation/scripting/host/host_functions.h"

namespace legions {
namespace {

using FP::Number;
using Text = const std::string&;

/// Registers a function whose refusal is logged as its bare name.
template <class Function>
void addTerse(const HostBinder& api, const char* name, Function function) {
    api.add(name, name, std::move(function));
}

void registerStates(const HostBinder& api) {
    api.add("bl_isStun", [](BattleLegion& bl) { return bl.isStuning(); });
    api.add("bl_stun", [](LivingLegion bl, Number time, ScriptName heroVfx, ScriptName clustersVfx, bool showIcon) {
        requestState(*bl.legion, SwitchState_Stun{time, heroVfx, clustersVfx, showIcon});
    });
    addTerse(api, "bl_provoke", [](BattleLegion& provoker, BattleLegion& provoked, Number time) {
        // The request holds the provoker's address and may wait in the provoked legion's cache, so
        // the provoker object must outlive that wait.
        requestState(provoked, SwitchState_Provoked{&provoker, time});
    });
    addTerse(api, "bl_getProvoker", [](BattleLegion& bl) { return bl.provoker(); });
    addTerse(api, "bl_dance", [](BattleLegion& bl, Number time, ScriptFunc onEnd) {
        // In the middle of an update the answer is false and nothing is cached, so onEnd is
        // dropped and the script has to ask again.
        return !bl.isUpdatingState() && bl.switchState(SwitchState_Dance{time, std::move(onEnd)});
    });
    addTerse(api, "bl_ambush", [](BattleLegion& bl, Number time, ScriptFunc onSprung) {
        return bl.ambush_enter(time, std::move(onSprung));
    });
    api.add("bl_seeThrough", [](bool isOffensive, BattleLine& line) { line.seeThrough(isOffensive); });
}

void registerGrowth(const HostBinder& api) {
    addTerse(api, "bl_getStage", [](BattleLegion& bl) -> int { return bl.info().stage; });
    addTerse(api, "bl_doesHavePassiveSkillOfType", [](BattleLegion& bl, int type) {
        // An active skill of the same type does not count, and a legion without skills gives
        // false.
        return std::ranges::any_of(bl.info().skills,
                                   [&](const cs_battle_skill& skill) { return !skill.isActive && skill.type == type; });
    });
    addTerse(api, "bl_tenacity_unlock",
             [](LivingLegion bl, Number initial, Number perSecond) { bl->tenacity_unlock(initial, perSecond); });
    addTerse(api, "bl_tenacity_add", [](LivingLegion bl, Number amount) { bl->updateTenacity(amount); });
    addTerse(api, "bl_tenacity_getCurrent", [](BattleLegion& bl) { return bl.tenacity(); });
}

}  // namespace

void registerLegionStateFunctions(ScriptEnvironment& environment) {
    const HostBinder api(environment);
    registerStates(api);
    registerGrowth(api);
}

}  // namespace legions
