#include "simulation/legion/battle_legion_data.h"

#include <fmt/format.h>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows/battle.h"

namespace legions {
namespace {

std::string behaviourScript(int prof) {
    if (BattleLegion::IsMelee(prof)) return "legion_melee.lua";
    if (BattleLegion::IsRanged(prof)) return "legion_ranged.lua";
    if (BattleLegion::IsMedic(prof)) return "legion_medic.lua";
    BattleDebug::error(fmt::format("Invalid prof:{}", prof));
    return "INVALID";
}

ScriptArguments skillArguments(BattleLegion& legion, const cs_battle_skill& skill) {
    const auto number = FP::Number::fromRaw;
    return {number(skill.fp_targetValue1),
            number(skill.fp_targetValue2),
            &legion,
            static_cast<int>(skill.id),
            int{skill.level},
            int{skill.rarity},
            number(skill.fp_c1),
            number(skill.fp_c2),
            number(skill.fp_c3),
            number(skill.fp_c4),
            number(skill.fp_c5),
            number(skill.fp_n1),
            number(skill.fp_n2),
            number(skill.fp_n3)};
}

}  // namespace

BattleLegionData::BattleLegionData(BattleField& field, const cs_battle_legion_info& info)
    : info_(info), initFunc_legion_(field.seDoScript("legion/" + behaviourScript(info.prof))) {
    for (const std::string& script : info.soldier_ability_scripts) {
        initFunc_soldierAbilities_.push_back(field.seDoScript("soldier_ability/" + script));
    }
    for (const cs_battle_skill& skill : info.skills)
        skillInitFuncs_.push_back(field.seDoScript("skill/" + skill.script));
    preloadModels(field);
}

void BattleLegionData::preloadModels(BattleField& field) const {
    IBattleStage& stage = *field.listeners().stage;
    stage.loadModel(getHeroModelName());
    stage.loadSpriteModel(getSoldierModelName());
    const std::string flag = fmt::format("flag_faction_{}", info_.faction);
    stage.loadSpriteModel(flag, "flag_faction", flag);

    const g_battle_unit_model* model = g_battle_unit_model_k.find(getHeroModelName());
    if (!model) return BattleDebug::error("g_battle_unit_model has no row " + getHeroModelName());
    for (const std::string& effect : {model->effect_normalAtk1, model->effect_normalAtk2}) {
        if (!effect.empty()) stage.loadVFX(effect);
    }
}

void BattleLegionData::runInitialisers(BattleLegion& legion) const {
    initFunc_legion_.call({&legion});
    for (const ScriptFunc& ability : initFunc_soldierAbilities_) ability.call({&legion});
    for (std::size_t i = 0; i < skillInitFuncs_.size(); ++i) {
        skillInitFuncs_[i].call(skillArguments(legion, info_.skills[i]));
    }
}

void BattleLegionData::releaseScripts() {
    initFunc_legion_.unref();
    initFunc_soldierAbilities_.clear();
    skillInitFuncs_.clear();
}

}  // namespace legions
