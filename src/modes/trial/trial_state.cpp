/*
 * Keeps the player's progress in the trials, decides whether a difficulty may be fought or swept,
 * and sends those requests. TrialStates builds a TrialState for each row of the type table, and
 * that builds the TrialData of its difficulties, which refer back to it for attempts, open days
 * and passes. Passes reach the list by one path, newPassedTrial, both from the login snapshot and
 * from later pushes. The checks give an E_CanStart, which becomes a Verdict, so that local
 * refusals and those of the server are worded alike.
 */
#include "modes/trial/trial_state.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/results/score/battle_score.h"
#include "core/text/string_util.h"
#include "core/time/device_clock.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords trialWords{"ui_failTips_trial_"};

const PlayerFeature<TrialStates> trials;

/// The server keeps its own day, which may not be the device's: a difficulty that it finds closed is told as the
/// check of the device's day tells one, closed today, with the days that the trial opens.
Verdict withOpenDays(const Verdict& verdict, const std::string& openDays) {
    // The server's function_not_open is renamed to the word of the local notOpen, so the test
    // below catches both. Successes and other refusals go back without the days.
    const Verdict told = withOwnRows(verdict, trialWords, {{cs_error::function_not_open, "notOpen"}});
    if (told.done() || told.refusal().code() != enumName(TrialData::E_CanStart::notOpen)) return told;
    return Refusal(told.refusal()).with({openDays});
}
// A pass pushed by the server during play takes the same way as the records of the snapshot.
const FeaturePush<cs_s_push_type::new_passed_trial> handle_new_passed_trial(&TrialStates::newPassedTrial);

/// The columns of the weekdays, Monday first.
std::array<int8_t, 7> weekColumns(const g_trial_type& row) {
    return {row.monday, row.tuesday, row.wednesday, row.thursday, row.friday, row.saturday, row.sunday};
}

}  // namespace

uint8_t TrialData::diff() const {
    return trialInfo_.diff;
}

const g_battle* TrialData::battleInfo() const {
    const g_battle* battle = g_battle_k.find(trialInfo_.battle_id);
    if (!battle) logError("the trial's battle {} is missing", trialInfo_.battle_id);
    return battle;
}

BattleData TrialData::EnemyLegion() const {
    return BattleData(trialInfo_.battle_id, BattleType::Trial);
}

cs_rewards TrialData::rewardsInfo() const {
    std::vector<cs_rewards> bundles{RwdUtil::RwdId2CSRwds(trialInfo_.base_rewards_id)};
    // A battle may have no score box; then the base rewards are all there is.
    const g_battle_score_box* box = scoreBoxesOf(trialInfo_.battle_id);
    if (box) {
        for (uint32_t id : {box->rewards1_id, box->rewards2_id, box->rewards3_id, box->rewards4_id, box->rewards5_id}) {
            // An id of 0 marks a step without rewards. With two steps filled, three bundles are
            // combined, the base among them.
            if (id != 0) bundles.push_back(RwdUtil::RwdId2CSRwds(id));
        }
    }
    return RwdUtil::CombineCSRewards(bundles);
}

bool TrialData::isEnoughLevel() const {
    return ps_.isEnoughPlayerLevel(trialInfo_.need_player_level);
}

bool TrialData::isPassedLast() const {
    const auto below = static_cast<uint8_t>(trialInfo_.diff - 1);
    // Whether there is a difficulty below is asked of the table, not assumed. For difficulty 1 the
    // table is asked for 0, and without such a row nothing has to be passed first; difficulty 3
    // needs 2 in the passed list.
    if (!g_trial_k.contains(trialInfo_.type, below)) return true;
    return std::ranges::find(trialState_.passedIndexL(), below) != trialState_.passedIndexL().end();
}

bool TrialData::isPassed() const {
    return std::ranges::find(trialState_.passedIndexL(), trialInfo_.diff) != trialState_.passedIndexL().end();
}

// The first check that fails is the one told, so a player of too low a level hears of the level
// even on a closed day.
TrialData::E_CanStart TrialData::isLock() const {
    if (!isEnoughLevel()) return E_CanStart::notEnoughLevel;
    if (!isPassedLast()) return E_CanStart::NotPassedLast;
    if (!trialState_.isEnoughTimes()) return E_CanStart::notEnoughTimes;
    if (!trialState_.isOpenDay()) return E_CanStart::notOpen;
    return E_CanStart::OK;
}

TrialData::E_CanStart TrialData::canStart(const cs_ba& ba) const {
    if (!BattleArrays::current().ValidBA(ba)) return E_CanStart::InvalidBattleArray;
    return isLock();
}

// Differs from isLock in one check: the difficulty itself must be passed, and the one below is not
// asked about.
TrialData::E_CanStart TrialData::canSweep() const {
    if (!isEnoughLevel()) return E_CanStart::notEnoughLevel;
    if (!isPassed()) return E_CanStart::NotPassed;
    if (!trialState_.isEnoughTimes()) return E_CanStart::notEnoughTimes;
    if (!trialState_.isOpenDay()) return E_CanStart::notOpen;
    return E_CanStart::OK;
}

cs_trial TrialData::record() const {
    return {.type = static_cast<uint8_t>(trialInfo_.type), .index = trialInfo_.diff};
}

void TrialData::start(const cs_ba& ba, VerdictWith<cs_battle_field_info> answered) const {
    // The text is made once, for the local check and for the reply. The callback holds its own
    // copies and does not touch this object, so it does not need the difficulty to live until the
    // answer comes.
    const std::string openDays = trialState_.openDaysText();
    requestIf<cs_request_type::battle_start_trial>(
        withOpenDays(Verdict::of(canStart(ba), E_CanStart::OK, trialWords), openDays),
        {.battleArray = ba, .trial = record()},
        [answered = std::move(answered), openDays](const Verdict& verdict, const cs_battle_start_re_trial& answer) {
            answered(withOpenDays(verdict, openDays), answer.bf_info);
        },
        trialWords);
}

void TrialData::TrialSweep(VerdictWith<cs_rewards> answered) const {
    const std::string openDays = trialState_.openDaysText();
    requestIf<cs_request_type::battle_sweep_trial>(
        withOpenDays(Verdict::of(canSweep(), E_CanStart::OK, trialWords), openDays), record(),
        [answered = std::move(answered), openDays](const Verdict& verdict, const cs_rewards& rewards) {
            answered(withOpenDays(verdict, openDays), rewards);
        },
        trialWords);
}

// The difficulties keep a reference to this object, so it must not move: copying is deleted, and
// TrialStates holds it by pointer. They are listed in the order of the table, which need not be
// that of difficulty.
TrialState::TrialState(PlayerState& player, const g_trial_type& row) : ps_(player), trialTypeInfo_(row) {
    for (const g_trial& trial : g_trial_k) {
        if (trial.type == row.id) trials_.push_back(std::make_shared<TrialData>(player, trial, *this));
    }
}

uint8_t TrialState::maxTimes() const {
    return trialTypeInfo_.daily_times;
}

uint8_t TrialState::times() const {
    const DailyCounters& daily = ps_.daily();
    switch (E_g_trial_type(trialTypeInfo_.id)) {
        case E_g_trial_type::hero: return daily.trialHeroTimes();
        case E_g_trial_type::money: return daily.trialMoneyTimes();
        case E_g_trial_type::exp: return daily.trialExpTimes();
    }
    // A type in the table without a counter of its own counts as not yet tried today.
    return 0;
}

bool TrialState::isOpenDay() const {
    // The columns begin with Monday, the device's weekdays with Sunday.
    const int monday = (DeviceClock::dayOfWeek() + 6) % 7;
    // Sunday comes as 0 and gives (0 + 6) % 7 = 6, the last column; Monday comes as 1 and gives 0,
    // the first.
    return weekColumns(trialTypeInfo_)[monday] == 1;
}

std::vector<uint8_t> TrialState::GetOpenTimeList() const {
    std::vector<uint8_t> days;
    const auto columns = weekColumns(trialTypeInfo_);
    for (size_t day = 0; day < columns.size(); ++day) {
        // Columns count from 0 and days from 1: with Tuesday, Thursday and Sunday set, the list is
        // 2, 4, 7.
        if (columns[day] == 1) days.push_back(static_cast<uint8_t>(day + 1));
    }
    return days;
}

std::string TrialState::openDaysText() const {
    std::vector<std::string> days;
    // The number is part of the key, so day 2 is looked up as "ui_trial_weekday_2".
    for (uint8_t day : GetOpenTimeList()) days.push_back(StringUtil::ToLocal(fmt::format("ui_trial_weekday_{}", day)));
    return fmt::format("{}", fmt::join(days, ", "));
}

void TrialState::newPassedTrial(uint8_t diff) {
    // The count of difficulties passed stands for the highest one, so a difficulty must not count twice.
    if (std::ranges::find(passedIndexL_, diff) != passedIndexL_.end()) return;
    passedIndexL_.push_back(diff);
    // Raised after the list has grown, so a listener that asks isPassed or recordIndex gets the
    // new state. A repeated pass raises nothing.
    event_updatePassedIndex.raise();
}

TrialStates::TrialStates(PlayerState& player, const cs_player_state& snapshot) {
    for (const g_trial_type& row : g_trial_type_k)
        trial_.emplace(E_g_trial_type(row.id), std::make_unique<TrialState>(player, row));
    // The states must all exist by now, because a record whose type is not found is dropped.
    for (const cs_trial& record : snapshot.trials) newPassedTrial(record);
}

TrialState& TrialStates::of(E_g_trial_type type) const {
    return *trial_.at(type);
}

void TrialStates::newPassedTrial(const cs_trial& record) {
    const auto found = trial_.find(E_g_trial_type(record.type));
    // A record of a type that the tables lack is ignored, where of() would throw.
    if (found == trial_.end()) return;
    found->second->newPassedTrial(record.index);
}

}  // namespace legions
