#include "simulation/scripting/host/host_binder.h"
#include "simulation/scripting/host/host_functions.h"

namespace legions {
namespace {

using FP::Number;
using Text = const std::string&;

/// The functions of buffs and those of debuffs differ only in these.
struct Family {
    bool isBenefic;
    const char* add;
    const char* setStatMod;
    const char* resetLifeTime;
    const char* remove;
    const char* removeAll;
    const char* setStatModWithoutName;
    const char* removeWithoutName;
};

constexpr Family buffs{true,
                       "bl_addBuff",
                       "bl_setBuffStatMod",
                       "bl_resetBuffLifeTime",
                       "bl_removeBuff",
                       "bl_removeBuffs",
                       "Set buff stat mod name is Empty!",
                       "Remove buff name is Empty!"};
constexpr Family debuffs{false,
                         "bl_addDebuff",
                         "bl_setDebuffStatMod",
                         "bl_resetDebuffLifeTime",
                         "bl_removeDebuff",
                         "bl_removeDebuffs",
                         "Set debuff stat mod name is Empty!",
                         "Remove debuff name is Empty!"};

/// Registers a function whose refusal of its legion says "bl is invalid.". Whether a dead legion is refused too is
/// said by the function's parameter: `LivingLegion` refuses it, `BattleLegion&` lets the function act on it, so that
/// the states of a fallen legion can still be cleared or read.
template <class Function>
void addStateFunction(const HostBinder& api, const char* name, Function function) {
    api.add(name, fmt::format("{}: bl is invalid.", name), std::move(function));
}

/// What is wrong with the arguments of a new state, or nothing.
std::string faultOf(const std::string* textKey, const std::string* name, BattleStateID id) {
    if (!textKey) return "textKey Is Null";
    if (!name) return "name Is Null";
    return isEnumerator(id) ? "" : fmt::format("battleStateId is invalid. {}", static_cast<int>(id));
}

/// A name that may be nil, which reads as the empty text.
std::string nameOrEmpty(const std::string* name) {
    return name ? *name : std::string();
}

// A state's texts name it, its key, its effect and where that goes: they come again at every cast, and are converted
// once a battle.
bool addState(const Family& family, BattleLegion& legion, ScriptStackOp& in) {
    BattleState state;
    state.battleStateId = static_cast<BattleStateID>(in.get_int());
    const std::string* textKey = in.get_name();
    state.rarity = static_cast<std::uint8_t>(in.get_int());
    const std::string* name = in.get_name();
    state.lifeTime = in.get_Number();
    const std::optional<StatID> stat = in.get_StatID(true);
    state.statMod = in.get_Number();
    state.tag = nameOrEmpty(in.get_name());
    state.onRemoved = in.get_ScriptFunc();
    state.vfx_name = nameOrEmpty(in.get_name());
    state.vfx_fixDir = in.get_bool();
    state.vfx_target = nameOrEmpty(in.get_name());
    state.vfx_height = nameOrEmpty(in.get_name());
    state.isBenefic = family.isBenefic;

    const std::string fault = faultOf(textKey, name, state.battleStateId);
    if (!fault.empty()) BattleDebug::error(fmt::format("{}: {}", family.add, fault));
    if (!fault.empty() || !stat) return false;
    state.textKey = *textKey;
    state.name = *name;
    state.statId = *stat;
    return legion.addBattleState(std::move(state));
}

void registerFamily(const HostBinder& api, const Family& family) {
    addStateFunction(api, family.add,
                     [&family](LivingLegion bl, ScriptStackOp& rest) { return addState(family, *bl.legion, rest); });
    addStateFunction(api, family.setStatMod, [&family](LivingLegion bl, ScriptName name, StatOrNone stat, Number mod) {
        if (!checkName(*bl.legion, name, family.setStatModWithoutName)) return;
        bl->setBattleStateStatMod(name, family.isBenefic, stat.id, mod);
    });
    addStateFunction(api, family.resetLifeTime, [&family](BattleLegion& bl, ScriptName name, Number lifeTime) {
        if (!checkName(bl, name, fmt::format("{} name is Empty!", family.resetLifeTime))) return;
        bl.resetBattleStateLifeTime(name, family.isBenefic, lifeTime);
    });
    addStateFunction(api, family.remove, [&family](BattleLegion& bl, ScriptName name) {
        if (checkName(bl, name, family.removeWithoutName)) bl.removeBattleState(name, family.isBenefic);
    });
    addStateFunction(api, family.removeAll, [&family](BattleLegion& bl) { bl.removeBattleStates(family.isBenefic); });
}

}  // namespace

void registerBuffFunctions(ScriptEnvironment& environment) {
    const HostBinder api(environment);
    registerFamily(api, buffs);
    registerFamily(api, debuffs);
    api.add("bl_getTag",
            [](BattleLegion* bl, const OptionalText& tag) { return bl && tag && bl->getBattleStateTag(*tag); });
    addStateFunction(api, "bl_removeHarmfulStates", [](BattleLegion& bl) {
        if (bl.isProvoked()) bl.provokedTimerResetToZero();
        if (bl.isStuning()) bl.stunTimerResetToZero();
        if (bl.activeSkillClosedTimer() > Number::N0) bl.removeActiveSkillClosedTimer();
    });
    addStateFunction(api, "bl_buffsStatModForeach", [](BattleLegion& bl, bool isBenefic, const ScriptFunc& visit) {
        bl.battleStatesStatModForeach(isBenefic, visit);
    });
}

}  // namespace legions
