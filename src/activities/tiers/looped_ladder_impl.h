/*
 * Builds the tiers of a looped ladder's current group and decides what can be claimed. The ladder
 * holds the latest record, from which the group and the count are derived; each tier holds its
 * table row, a claimed flag and a reference back to the ladder, so new amounts reach the tiers
 * without rebuilding them. Starts and group changes refill or re-mark the tiers, and each accepted
 * push raises its event after the state has changed. The record must be stored before tiers are
 * built, because it selects the group.
 */
#pragma once

// The bodies of a looped ladder, for the one file of each kind that instantiates it with its rows at hand.
#include "activities/tiers/looped_ladder.h"
#include "activities/tiers/looped_words.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"

namespace legions {

/// The rows of a table of tiers that belong to the group.
template <class Row, class Table>
std::vector<const Row*> rowsOfGroup(const Table& table, uint32_t group) {
    // The pointers lead into the table itself, so they hold only as long as its rows stay where
    // they are.
    std::vector<const Row*> rows;
    for (const Row& row : table)
        if (row.group_id == group) rows.push_back(&row);
    return rows;
}

template <class Kind>
uint32_t LoopedTier<Kind>::Id() const {
    return gReward_->id;
}

template <class Kind>
uint32_t LoopedTier<Kind>::SetId() const {
    return gReward_->set_id;
}

template <class Kind>
const std::string& LoopedTier<Kind>::Desc() const {
    return gReward_->desc;
}

template <class Kind>
uint32_t LoopedTier<Kind>::NeedValue() const {
    return gReward_->need_value;
}

template <class Kind>
cs_rewards LoopedTier<Kind>::Reward() const {
    return RwdUtil::RwdId2CSRwds(gReward_->rewards_id);
}

template <class Kind>
bool LoopedTier<Kind>::IsGet() const {
    // The flag counts only while the record belongs to the started run; a mark left from an
    // earlier run reads as unclaimed without being reset.
    return activity_.IsVaild() && is_get_;
}

template <class Kind>
bool LoopedTier<Kind>::CanGet() const {
    // The need is inclusive: with a need of 100, a count of 100 is enough and 99 is not.
    return !activity_.IsEnd() && activity_.ActivityResidueNumber() >= NeedValue() && !IsGet();
}

template <class Kind>
cs_error LoopedTier<Kind>::error() const {
    // The end is tested first, so a claimed tier of an ended run answers that the run is over.
    if (activity_.IsEnd()) return cs_error::activity_already_end;
    if (IsGet()) return cs_error::activity_already_get;
    return cs_error::ok;
}

// The group and the index travel in 8 bits: larger ones send their low byte.
template <class Kind>
void LoopedTier<Kind>::GetReward(VerdictWith<cs_rewards> answered) const {
    requestIf<Kind::getRewards>(Verdict::of(error(), loopedWords),
                                {0, static_cast<uint8_t>(gReward_->group_id), static_cast<uint8_t>(gReward_->index)},
                                std::move(answered), loopedWords);
}

template <class Kind>
LoopedLadder<Kind>::LoopedLadder(PlayerState& player, const Record& record,
                                 const std::vector<cs_loop_accumulate_activity_reward>& list)
    : run_(player, Kind::type), state_(record) {
    // GroupId reads run_, state_ and present_, which are all set by the time the body runs. The
    // tiers keep a reference to this ladder, so it must outlive them and stay at its address.
    initRewards(list);
}

template <class Kind>
uint32_t LoopedLadder<Kind>::ActivityResidueNumber() const {
    // A record stamped outside the run counts as 0, whatever amount it carries: 500 left from the
    // last run opens nothing in this one.
    const bool counts = Kind::countsOnceStarted ? IsVaild() : run_.inRun(state_.ts);
    return counts ? state_.residue_number : 0;
}

template <class Kind>
void LoopedLadder<Kind>::initRewards(const std::vector<cs_loop_accumulate_activity_reward>& list) {
    reward_.clear();
    // A record that is not of the run yields group 1 here. Tiers of every set go in, and Rewards
    // picks out the run's set.
    for (const typename Kind::Row* row : Kind::group(GroupId()))
        reward_.emplace(row->id, std::make_shared<Tier>(*row, *this));
    // Marks come after the tiers exist, since applyReward drops an id that it does not find.
    for (const auto& record : list) applyReward(record);
}

template <class Kind>
void LoopedLadder<Kind>::applyReward(const cs_loop_accumulate_activity_reward& record) {
    if (const auto tier = reward_.find(record.id); tier != reward_.end()) tier->second->Update(record.is_get);
}

template <class Kind>
std::vector<std::shared_ptr<typename Kind::Tier>> LoopedLadder<Kind>::Rewards() const {
    std::vector<std::shared_ptr<Tier>> current;
    // The set is compared on each call, so the result follows the run's set without a rebuild.
    for (const auto& [id, tier] : reward_)
        if (tier->SetId() == run_.setId()) current.push_back(tier);
    return current;
}

template <class Kind>
bool LoopedLadder<Kind>::IsCanGetAllRewards() const {
    for (const auto& tier : Rewards())
        if (tier->CanGet()) return true;
    return false;
}

template <class Kind>
void LoopedLadder<Kind>::RequestGetAllRewards(VerdictWith<cs_rewards> answered) const {
    // A closed run is reported before an empty claim; the default Verdict lets the request go out.
    const Verdict check = !IsOpen()               ? Verdict::of(cs_error::activity_already_end, loopedWords)
                          : !IsCanGetAllRewards() ? nothingToClaim()
                                                  : Verdict();
    requestIf<Kind::getAllRewards>(check, {}, std::move(answered), loopedWords);
}

template <class Kind>
void LoopedLadder<Kind>::restart(const Record& record, const std::vector<cs_loop_accumulate_activity_reward>& list) {
    state_ = record;
    // Must precede initRewards: with present_ still false, GroupId would answer 1 and a record of
    // group 3 would get the wrong tiers.
    present_ = true;
    initRewards(list);
    eventStart.raise();
}

template <class Kind>
void LoopedLadder<Kind>::refresh(const Record& record, const std::vector<cs_loop_accumulate_activity_reward>& list) {
    state_ = record;
    // Only tiers already held are marked, and present_ stays as it was; entries with other ids are
    // passed over.
    for (const auto& reward : list) applyReward(reward);
    eventStart.raise();
}

template <class Kind>
void LoopedLadder<Kind>::Update(const Record& record) {
    if (!present_) return;
    state_ = record;
    eventUpdate.raise();
}

template <class Kind>
void LoopedLadder<Kind>::NextGroup(const cs_loop_accumulate_activity_reward_list& list) {
    if (!present_) return;
    initRewards(list.reward_list);
    eventNextGroupReward.raise();
}

template <class Kind>
void LoopedLadder<Kind>::UpdateReward(const cs_loop_accumulate_activity_reward& record) {
    if (!present_) return;
    // Looked up here rather than through applyReward, so that the event is raised only when a tier
    // was really marked.
    const auto tier = reward_.find(record.id);
    if (tier == reward_.end()) return;
    tier->second->Update(record.is_get);
    eventUpdateReward.raise();
}

}  // namespace legions
