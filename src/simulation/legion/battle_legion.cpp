/*
 * Builds a legion from its record, brings it onto the field and feeds its state to a digest.
 * Construction only sets starting values and looks up the profession and the active skill; lane,
 * statistics, show, head-up display and first state follow in `enterField`, and the scripts'
 * initialisers run in `initScripts`. Stat changes go to `stats_`, and the show hears of those that
 * touch the movement speed.
 */
#include "simulation/legion/battle_legion.h"

#include <fmt/format.h>

#include <utility>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/headless/state_digest.h"
#include "simulation/legion/battle_legion_data.h"
#include "tables/enums.h"

namespace legions {

using FP::Number;

// Members are initialised in the order of their declaration, not of this list: `legionProfession_`
// must stay declared after `info_`, which it reads, and before `stats_`, whose second argument
// asks `isRanged()` and `isMedic()`.
BattleLegion::BattleLegion(BattlePlayer& player, const BattleLegionData& data, BattleLine* line, FP::Vector2 spawnPos,
                           bool isReinforcement, BattleLegion* creator)
    : BattleObject(player.bf()),
      player_(player),
      data_(data),
      info_(data.info()),
      legionProfession_(professionOf(info_.prof)),
      line_(line),
      spawnPos_(spawnPos),
      isReinforcement_(isReinforcement),
      creator_(creator),
      stats_(info_, isRanged() || isMedic()),
      pos_(spawnPos),
      dir_(BattleField::getDir(player.isOffensive())),
      radius_(Number::fromRaw(info_.hero_info.fp_radius)),
      height_(Number::fromRaw(info_.hero_info.fp_height)),
      targetPos_(spawnPos),
      hp_(Number::fromRaw(info_.fp_currentHeroHP)),
      currentFury_(Number::fromRaw(info_.fp_currentFury)) {
    if (!legionProfession_) {
        BattleDebug::error(
            fmt::format("Profession Error!!! Info: hero id is {0}, profession is {1}.", info_.template_id, info_.prof));
    }
    // Melee attackers walk to the slots around a legion: room for one in each, taken before the battle runs.
    interceptors_.reserve(SlotNum);
    // The first skill that is both flagged active and classed as an active skill ends the loop: if
    // only the second and third of three qualify, the index is 1. The pointer leads into the
    // record's own list, which must therefore not grow or move while the legion lives.
    for (std::size_t i = 0; i < info_.skills.size() && !activeSkill_; ++i) {
        const cs_battle_skill& skill = info_.skills[i];
        const auto skillClass = static_cast<E_g_hero_skill_classify_of_actively>(skill.type);
        if (!skill.isActive || skillClass != E_g_hero_skill_classify_of_actively::active_skill) continue;
        activeSkill_ = &skill;
        activeSkillIndex_ = static_cast<int>(i);
    }
}

void BattleLegion::keepRoomForJoining(KeptRoom& room, std::size_t legions) {
    room.add(sizeof(BattleLegion), legions);
    // Matches the `reserve` in the constructor, eight pointers for each legion; the two must
    // change together.
    room.add(SlotNum * sizeof(BattleLegion*), legions);
    LegionStats::keepRoom(room, legions);
    BattleLegionData::keepRoom(room, legions);
}

void BattleLegion::enterField() {
    if (line_) line_->addLegion(*this);
    bf().initBattleLegionDataCollectStat(*this);

    resetLerpPos();
    show_ = bf().listeners().stage->createLegionShow(*this);
    shown().startIdle();
    hud_ = hudMgr().createLegionHud(*this);

    // A medic seeks from the start even when it has a lane, as does any legion without one.
    if (line_ && !isMedic()) {
        switchState(SwitchState_March{!isReinforcement_});
    } else {
        switchState(SwitchState_Seek{});
    }
    headUp().updateHP(getCurrentHpPercent());
    headUp().updateFury(getCurrentFuryPercent());
    headUp().updateTenacity(getCurrentTenacityPercent());
}

void BattleLegion::initScripts() {
    // The flag is set before the check for destruction, so a call on a destroyed legion uses up
    // the single run, and a script that calls back in here finds the work already claimed.
    if (std::exchange(isInitScriptsCalled_, true) || isDestroyed()) return;
    data_.runInitialisers(*this);
}

std::optional<LegionProfession> BattleLegion::professionOf(int prof) {
    using enum E_g_profession;
    switch (static_cast<E_g_profession>(prof)) {
        case infantry:
        case saboteurs: return LegionProfession::Infantry;
        case lancer:
        case siege:
        case axe: return LegionProfession::Lancer;
        case rider:
        case cavalry: return LegionProfession::Rider;
        case archer:
        case trebuchet:
        case alchemist: return LegionProfession::Ranged;
        case medic: return LegionProfession::Medic;
    }
    return std::nullopt;
}

void BattleLegion::setStatMod(StatID id, Number mod, Number time, std::string name) {
    if (id == StatID::atk_dist && isMelee()) return BattleDebug::error("Cannot change melee legion atk_dist!!!");
    stats_.addTimed({std::move(name), id, mod, time});
    if (id == StatID::move_speed) shown().onMoveSpeedChanged();
}

void BattleLegion::resetStatMod(std::string name, StatID id, Number mod, Number time) {
    // `resetTimed` has to stand first: behind the stat check, `&&` would skip it for every stat
    // but the movement speed.
    if (stats_.resetTimed({std::move(name), id, mod, time}) && id == StatID::move_speed) shown().onMoveSpeedChanged();
}

void BattleLegion::digest(StateDigest& digest) const {
    BattleObject::digest(digest);
    stats_.digest(digest);
    // A legion without a lane adds -1 in place of a lane number.
    digest.add(state_, danceTimer_, provoker_, provokedTimer_, stunTimer_, line_ ? line_->lineId() : -1);
    digest.add(attackDist_, targetPos_, moveTarget_, isWaiting_, seeked_, seekTarget_, needFlankAttack_);
    digest.add(medicFollowCheckTimer_, attackTarget_, healTarget_, ambushing_, ambushTimer_);
    digest.add(hp_, dieDelaying_, attackTimer_, currentFury_, activeSkillClosedTimer_);
    digest.add(tenacity_, tenacity_isUnlocked_, tenacity_up_per_second_);
    for (const BattleLegion* interceptor : interceptors_) digest.add(interceptor);
    for (const BattleState& state : battleStates_) {
        digest.add(state.battleStateId, state.name, state.tag, state.rarity, state.isBenefic);
        digest.add(state.lifeTime, state.lifeTimer, state.statId, state.statMod);
    }
}

}  // namespace legions
