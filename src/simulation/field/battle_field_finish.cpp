// When a battle is over, who has won it, and what its result record says.

#include <algorithm>

#include "simulation/field/battle_field.h"
#include "simulation/field/battle_network.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "tables/enums.h"

namespace legions {

using FP::Number;

namespace {

using Outcome = cs_battle_result_type;

Number getResidueHP(const std::vector<cs_battle_legion_remainInfo>& remaining) {
    Number sum;
    for (const auto& legion : remaining) sum = sum + Number::fromRaw(legion.fp_currentHeroHP);
    return sum;
}

// The record is matched by template and starting place, mirror legions passed over. A fallen
// legion that has already left the player's list matches nothing and so counts as 0 too.
float remainingHealthShare(const BattlePlayer& player, const cs_battle_legion_info& record) {
    for (const BattleLegion* legion : player.legions()) {
        const cs_battle_legion_info& own = legion->info();
        if (legion->isMirrorLegion() || own.template_id != record.template_id) continue;
        if (own.line != record.line || own.line_row != record.line_row) continue;
        // One that fell in the deciding frame is still listed, with health below nothing.
        return legion->isDead() ? 0.0f : (legion->hp() / legion->getStat(StatID::hp_max)).toFloat();
    }
    return 0.0f;
}

}  // namespace

// Returns true once the battle is over. Most rules also store the outcome through `finishWith`;
// `ultra` and `cannot_win` leave `result_.type` as it was.
bool BattleField::checkFinish() {
    // The players drop their dead when a frame begins, so a wipe-out shows one frame after the last blow.
    const bool hasOffensive = !offensive_->legions().empty();
    const bool hasDefensive = !defensive_->legions().empty();
    const bool isTimeUp = timeLeft_ <= Number::N0;
    const bool goesOn = hasOffensive && hasDefensive && !isTimeUp;
    const bool oneSideIsLeft = hasOffensive != hasDefensive;
    const Outcome survivorsWin = hasOffensive ? Outcome::off_win : Outcome::def_win;

    using Rule = E_g_battle_win_condition_type;
    switch (static_cast<Rule>(info_.win_condition.type)) {
        case Rule::kill_target_hero:
            // Tested before the clock, so a target that dies in the last frame still gives the
            // offensive side the win.
            if (isWinTargetDead() || !hasDefensive) return finishWith(Outcome::off_win);
            return !goesOn && finishWith(Outcome::def_win);
        // Running out of time with both sides standing counts as a win for the offensive side; if
        // both are gone, the defensive side wins.
        case Rule::survive: return !goesOn && finishWith(survivorsWin);
        // Neither the clock nor a wiped-out side ends this one, only `setUltraBattleEnd`.
        case Rule::ultra: return isUltraBattleEnd_;
        // Wiping out the defensive side does not end the battle here.
        case Rule::cannot_win: return !hasOffensive || isTimeUp;
        case Rule::juezhan:
            if (!hasOffensive && !hasDefensive) return finishWith(Outcome::defeated);
            break;
        case Rule::rich: return !goesOn && finishWith(oneSideIsLeft ? survivorsWin : compareRemainingHealth());
        default: break;
    }
    return !goesOn && finishWith(oneSideIsLeft ? survivorsWin : Outcome::draw);
}

// Always true, so that `!goesOn && finishWith(...)` writes the outcome only when the battle really
// ends.
bool BattleField::finishWith(Outcome type) {
    result_.type = type;
    return true;
}

// The first rival legion with the wanted template is remembered, because a dead one drops out of
// the player's list. The pointer stays good, as the field owns its legions to the end. False until
// a target has been found.
bool BattleField::isWinTargetDead() {
    for (BattleLegion* legion : getLocalPlayer(false).legions()) {
        if (winTargetBU_) break;
        if (legion->info().template_id == info_.win_condition.value) winTargetBU_ = legion;
    }
    return winTargetBU_ && winTargetBU_->isDead();
}

Outcome BattleField::compareRemainingHealth() {
    generateRemainHPInfo(true);
    generateRemainHPInfo(false);
    const Number offensive = getResidueHP(result_.remainInfo_off);
    const Number defensive = getResidueHP(result_.remainInfo_def);
    // Absolute health is compared, not shares. The random pool is drawn from only on an exact tie,
    // so an extra or missing draw here would shift its position.
    const bool offensiveWins = offensive == defensive ? rnPool_.range(0, 100) < 50 : offensive > defensive;
    return offensiveWins ? Outcome::off_win : Outcome::def_win;
}

void BattleField::finish() {
    // Scripts hear the outcome before stars and data are worked out, so they get the type that
    // `checkFinish` left.
    eventTrigger_.trigger(EventType::BattleResult, {static_cast<int>(result_.type)});
    for (std::size_t i = 0; i < legions_.size(); ++i) {
        if (!legions_[i]->isDead()) legions_[i]->switchState(SwitchState_Victory{});
    }
    evalStar();
    state_ = State::FinalDlg;
    if (netWork_) netWork_->finished_local();
    listeners_.audMgr->battleFinish();
}

void BattleField::evalStar() {
    result_.frame_count = static_cast<std::uint16_t>(frameId_);
    // Stars are judged by the outcome as it stands here; `collectData` comes later and may still
    // turn it into `def_win`.
    computeStarIds();
    result_.star = static_cast<std::uint8_t>(starIds_.size());
    collectData();
}

void BattleField::computeStarIds() {
    const BattlePlayer& local = getLocalPlayer(true);
    if (result_.type != (local.isOffensive() ? Outcome::off_win : Outcome::def_win)) return;
    starIds_.push_back(1);

    const auto alive = static_cast<std::size_t>(std::ranges::count_if(
        local.legions(), [](const BattleLegion* legion) { return !legion->isDead() && !legion->isMirrorLegion(); }));
    const std::size_t lineUp = local.info().legions.size();
    const bool isStory = static_cast<E_g_battle_type>(info_.battle_type) == E_g_battle_type::story_battle;
    // A story battle allows no losses. Elsewhere half the line-up is enough: 3 of 6 gives 50 and
    // passes, 2 of 5 gives 40 and does not. The test for zero guards the division.
    if (isStory ? alive >= lineUp : lineUp > 0 && alive * 100 / lineUp > 49) starIds_.push_back(2);

    // Does not depend on the second star: the ids can be 1 and 3, which makes `result_.star` 2.
    if (timeLeft_ / duration_ >= Number::N05) starIds_.push_back(3);
}

void BattleField::collectData() {
    using Collect = E_g_battle_data_collect_type;
    switch (static_cast<Collect>(info_.data_collection_type)) {
        case Collect::kill_hero_hp_percent:
            // One entry for each legion of the starting line-up, in its order, with 0 for the
            // fallen, so positions match the record.
            for (const cs_battle_legion_info& record : defensive_->info().legions) {
                result_.data2.heros_hp_percent.push_back(remainingHealthShare(*defensive_, record));
            }
            break;
        case Collect::juezhan:
            generateRemainHPInfo(true);
            generateRemainHPInfo(false);
            break;
        case Collect::worldBoss:
            // A wiped-out offensive side loses whatever the win rule said; its kills are recorded
            // either way.
            if (offensive_->legions().empty()) result_.type = Outcome::def_win;
            [[fallthrough]];
        case Collect::kill_legion_score: result_.data1.kill_legion_num = offAllKillNum_; break;
        default: break;
    }
}

void BattleField::generateRemainHPInfo(bool isOff) {
    for (const BattleLegion* legion : getOffPlayer(isOff).aliveLegions_execludeMirrorLegions()) {
        cs_battle_legion_remainInfo& entry = (isOff ? result_.remainInfo_off : result_.remainInfo_def).emplace_back();
        entry.line = legion->info().line;
        entry.line_row = legion->info().line_row;
        // Health and fury are stored as raw fixed-point values, which `getResidueHP` turns back
        // without loss.
        entry.fp_currentHeroHP = legion->hp().raw();
        entry.fp_currentHeroFury = legion->currentFury().raw();
    }
}

}  // namespace legions
