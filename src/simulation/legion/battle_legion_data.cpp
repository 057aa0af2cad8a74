/*
 * Turns a legion record into loaded scripts and preloaded models, and later runs those scripts'
 * initialisers on a legion. Abilities come before skills in loading and in running alike, so a
 * position in `initFuncs_` is enough to tell which skill a function belongs to. A copy for another
 * legion shares the file names but loads the scripts anew.
 */
#include "simulation/legion/battle_legion_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows/battle.h"

namespace legions {
namespace {

const char* behaviourScript(int prof) {
    if (BattleLegion::IsMelee(prof)) return "legion_melee.lua";
    if (BattleLegion::IsRanged(prof)) return "legion_ranged.lua";
    if (BattleLegion::IsMedic(prof)) return "legion_medic.lua";
    BattleDebug::error(fmt::format("Invalid prof:{}", prof));
    // The caller still gets a name, so an unknown profession leads to an attempt to load
    // `legion/INVALID`.
    return "INVALID";
}

// Scripts receive these by position, so a value moved or inserted here shifts what the skill
// scripts read.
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

/// Enough for nearly every legion, so that the lists of the legions that join are all of one size.
constexpr std::size_t fewInitialisers = 8;

}  // namespace

BattleLegionData::BattleLegionData(BattleField& field, const cs_battle_legion_info& info)
    : BattleLegionData(field, info, filesOf(info)) {}

// `info_` refers to the record itself and `files_` is shared, so the copy does not need the
// original to outlive it.
BattleLegionData::BattleLegionData(BattleField& field, const BattleLegionData& original)
    : BattleLegionData(field, original.info_, original.files_) {}

// `files` has been moved from by the time the legion script loads, hence `files_`, which must stay
// declared before `initFunc_legion_`.
BattleLegionData::BattleLegionData(BattleField& field, const cs_battle_legion_info& info,
                                   std::shared_ptr<const ScriptFiles> files)
    : info_(info), files_(std::move(files)), initFunc_legion_(field.seDoScript(files_->legion)) {
    // Two abilities and three skills still reserve 8; six and five reserve 11, a larger block than
    // `keepRoom` counts on.
    initFuncs_.reserve(std::max(fewInitialisers, files_->soldierAbilities.size() + files_->skills.size()));
    for (const std::string& file : files_->soldierAbilities) initFuncs_.push_back(field.seDoScript(file));
    for (const std::string& file : files_->skills) initFuncs_.push_back(field.seDoScript(file));
    preloadModels(field);
}

std::shared_ptr<const BattleLegionData::ScriptFiles> BattleLegionData::filesOf(const cs_battle_legion_info& info) {
    auto files = std::make_shared<ScriptFiles>();
    files->legion = std::string("legion/") + behaviourScript(info.prof);
    for (const std::string& script : info.soldier_ability_scripts) {
        files->soldierAbilities.push_back("soldier_ability/" + script);
    }
    for (const cs_battle_skill& skill : info.skills) files->skills.push_back("skill/" + skill.script);
    return files;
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
    const std::size_t abilities = files_->soldierAbilities.size();
    for (std::size_t i = 0; i < initFuncs_.size(); ++i) {
        if (i < abilities) {
            initFuncs_[i].call({&legion});
        } else {
            // With two abilities and three skills, index 3 is past the abilities and gives skill
            // 1. This holds only while each skill adds exactly one entry, even when its script
            // fails to load.
            initFuncs_[i].call(skillArguments(legion, info_.skills[i - abilities]));
        }
    }
}

void BattleLegionData::keepRoom(KeptRoom& room, std::size_t legions) {
    room.add(sizeof(BattleLegionData), legions);
    room.add(fewInitialisers * sizeof(ScriptFunc), legions);
}

void BattleLegionData::releaseScripts() {
    initFunc_legion_.unref();
    // Destroys the functions, while the list holds on to its block until the data itself goes.
    initFuncs_.clear();
}

}  // namespace legions
