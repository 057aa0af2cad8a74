/*
 * Keeps the player's explorations: the running queues by type, the party saved for each type, the
 * day's remaining starts and two luck rankings. The state is built from the login snapshot and
 * then kept current by server pushes and by the answers to its own requests. For most orders a
 * can_ method finds the reason, a may method turns it into a Verdict, and a request method sends
 * the order. Changes are stored before their event is raised, so listeners read the new values.
 */
#include "modes/explore/explore_state.h"

#include <algorithm>

#include "base/containers/ordered_map.h"
#include "base/containers/sort.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/collections/hero_roster.h"
#include "player/state/counted.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Var = E_g_global_var;
using Result = E_g_explore_result_type;

// Each order uses the same words for its local check and for its request, so both kinds of refusal
// draw on one set of texts.
constexpr RefusalWords remedyWords{"ui_hangup_info_remedy_error_"};
constexpr RefusalWords remedyAllWords{"ui_hangup_info_remedyall_error_"};
constexpr RefusalWords buyTimeWords{"ui_hangup_main_"};
constexpr RefusalWords beginWords{"ui_hangup_begin_error_"};
constexpr RefusalWords recallWords{"ui_hangup_info_recall_error_"};
constexpr RefusalWords getRewardWords{"ui_hangup_info_get_error_"};

const PlayerFeature<ExploreState> exploreState;
// These objects tie a kind of server push to the method that handles it; they live as long as the
// program, so they need no further call.
const FeaturePush<cs_s_push_type::update_explore_info_update> handle_update_info(&ExploreState::update_info);
const FeaturePush<cs_s_push_type::update_explore_record> handle_update_record(&ExploreState::update_record);
const FeaturePush<cs_s_push_type::delete_explore_info> handle_delete_explore_info(&ExploreState::delete_info);
const FeaturePush<cs_s_push_type::update_save_ba> handle_update_explore_save_ba(&ExploreState::update_save_ba);
const FeaturePush<cs_s_push_type::explore_global_luck_rank> handle_global(&ExploreState::updateGlobalRank);
const FeaturePush<cs_s_push_type::explore_history_luck_rank> handle_history(&ExploreState::updateHistoryRank);

std::array<uint64_t, 5> guidsOf(const cs_explore_save_ba& record) {
    return {record.hero01_guid, record.hero02_guid, record.hero03_guid, record.hero04_guid, record.hero05_guid};
}

// Empty places stay in the list as zeros, so whoever compares these guids has to pass over zero.
std::vector<uint64_t> guidsOf(const cs_request_explore& request) {
    return {request.hero01_guid, request.hero02_guid, request.hero03_guid, request.hero04_guid, request.hero05_guid};
}

bool isWon(Result result) {
    return result == Result::victory || result == Result::big_victory;
}

}  // namespace

// An event id of zero means that no event took place and leaves even_ null, which can_fill and con
// check before reading the row.
QueueRecord::QueueRecord(const cs_queue_record& record)
    : hp_zj(record.hp_zj),
      creat_ts(record.creat_ts),
      guid(record.guid),
      is_get(record.is_get),
      event_guid(record.event_guid),
      result(Result(record.result)),
      even_(record.event_guid != 0 ? &g_explore_event_k.at(record.event_guid) : nullptr),
      use_heroL(record.use_heroL) {}

// A lost reward can be bought back if the event sets a price, the result was a failure of either
// kind, and it has not been taken yet.
bool QueueRecord::can_fill() const {
    return even_ && even_->reget_rewards_need_res_value != 0 &&
           (result == Result::failure || result == Result::big_failure) && !Is_get();
}

uint32_t QueueRecord::con() const {
    return even_ ? even_->reget_rewards_need_res_value : 0;
}

// Just these three values can change later; the guid, time, event and heroes stay as they were
// when the record was made.
void QueueRecord::update(const cs_queue_record& record) {
    hp_zj = record.hp_zj;
    is_get = record.is_get;
    result = Result(record.result);
}

ExploreQueue::ExploreQueue(const cs_queue& record)
    : map(record.map),
      end_timer(record.end_timer),
      currentHP(record.current_hp),
      is_end(record.is_end),
      queue_(record) {
    // The slots must be filled before the loop reads them. listedSlots_ is still empty during this
    // call, so takeSlots does not touch items_ yet.
    takeSlots(record);
    for (size_t slot = 0; slot < itemSlots_.size(); ++slot) {
        if (itemSlots_[slot].item_id == 0) continue;
        // Remembers which slot each listed item came from. Slots holding 7, 0, 7 give listedSlots_
        // 0 and 2, so items_[1] goes on following the third slot.
        listedSlots_.push_back(slot);
        items_.push_back(itemSlots_[slot]);
    }
    for (const cs_queue_record& entry : record.record_list) recordList_.emplace_back(entry);
    SortRecordList();
}

void ExploreQueue::takeSlots(const cs_queue& record) {
    heros_ = {{{record.hero01_guid, record.hero01_temp_id},
               {record.hero02_guid, record.hero02_temp_id},
               {record.hero03_guid, record.hero03_temp_id},
               {record.hero04_guid, record.hero04_temp_id},
               {record.hero05_guid, record.hero05_temp_id}}};
    itemSlots_ = {{{record.item01_id, record.item01_state},
                   {record.item02_id, record.item02_state},
                   {record.item03_id, record.item03_state}}};
    // The listed items keep their places and follow their own slots: the same item may be carried in two, and each
    // is used up on its own.
    for (size_t i = 0; i < listedSlots_.size(); ++i) items_[i] = itemSlots_[listedSlots_[i]];
}

// An empty place has guid zero, so asking for zero would match it; callers need to pass a real
// guid.
bool ExploreQueue::is_have(uint64_t guid) const {
    return std::ranges::any_of(heros_, [guid](const HeroData& hero) { return hero.guid == guid; });
}

// True if a single hero is shared. Zeros are skipped, or two parties with an empty place each
// would seem to overlap.
bool ExploreQueue::is_have(const std::vector<uint64_t>& guids) const {
    return std::ranges::any_of(heros_, [&](const HeroData& hero) {
        return hero.guid != 0 && std::ranges::find(guids, hero.guid) != guids.end();
    });
}

std::vector<QueueRecord> ExploreQueue::fill_list() const {
    std::vector<QueueRecord> list;
    std::ranges::copy_if(recordList_, std::back_inserter(list), &QueueRecord::can_fill);
    return list;
}

// The price of buying back everything at once: two open failures at 100 and 50 make 150, while won
// or already taken records add nothing.
uint32_t ExploreQueue::consumption() const {
    uint32_t sum = 0;
    for (const QueueRecord& record : fill_list()) sum += record.con();
    return sum;
}

// Finds the hero who took part in the most won records. The comparison is strict, so in a tie the
// hero met first in the map's order stays, and without a win the answer is 0.
uint16_t ExploreQueue::mvp() const {
    OrderedMap<uint16_t, uint8_t> counts;
    for (const QueueRecord& record : recordList_) {
        if (!isWon(record.result)) continue;
        for (const uint16_t hero : record.use_heroL) {
            if (hero != 0) ++counts[hero];
        }
    }
    std::pair<uint16_t, uint8_t> best{0, 0};
    for (const auto& [hero, count] : counts) {
        if (count > best.second) best = {hero, count};
    }
    return best.first;
}

// Takes over health, end flag and slots. The map, end time and records are left alone; records
// arrive one at a time through update_record.
void ExploreQueue::update(const cs_queue& record) {
    currentHP = record.current_hp;
    is_end = record.is_end;
    takeSlots(record);
    update_info_event.raise();
}

// A known guid is updated in place and an unknown one is added, so a repeated push does not double
// a record.
void ExploreQueue::update_record(const cs_queue_record& record) {
    bool matched = false;
    for (QueueRecord& existing : recordList_) {
        if (existing.guid != record.guid) continue;
        existing.update(record);
        matched = true;
    }
    if (!matched) recordList_.emplace_back(record);
    SortRecordList();
    update_record_event.raise();
}

// Oldest first. The sort is stable, so records with the same time keep the order in which they
// came.
void ExploreQueue::SortRecordList() {
    std::vector<QueueRecord> sorted = recordList_;
    stableSort(sorted, [](const QueueRecord& one, const QueueRecord& other) { return one.creat_ts < other.creat_ts; });
    recordList_ = std::move(sorted);
}

ExploreQueue::can_fill_reward ExploreQueue::can_fill(uint64_t recordGuid) const {
    if (!IsEnd()) return can_fill_reward::not_end;
    // A pointer, not the iterator: were the check gone, a record that is not would be read as null, not past the end.
    const auto found = std::ranges::find(recordList_, recordGuid, &QueueRecord::guid);
    const QueueRecord* const record = found == recordList_.end() ? nullptr : &*found;
    if (record == nullptr) return can_fill_reward::not_have;
    // Asked before the general check, because can_fill is false for a taken record too and would
    // report it as missing. A won record, even with its reward taken, falls through to not_have.
    if (record->Is_get() && record->con() != 0 &&
        (record->result == Result::failure || record->result == Result::big_failure))
        return can_fill_reward::is_get;
    return record->can_fill() ? can_fill_reward::ok : can_fill_reward::not_have;
}

ExploreQueue::can_all_fill_reward ExploreQueue::can_all_fill() const {
    if (!IsEnd()) return can_all_fill_reward::not_end;
    return std::ranges::any_of(recordList_, &QueueRecord::can_fill) ? can_all_fill_reward::ok
                                                                    : can_all_fill_reward::not_record;
}

Verdict ExploreQueue::mayFill(uint64_t recordGuid) const {
    return Verdict::of(can_fill(recordGuid), can_fill_reward::ok, remedyWords);
}

Verdict ExploreQueue::mayFillAll() const {
    return Verdict::of(can_all_fill(), can_all_fill_reward::ok, remedyAllWords);
}

// The record itself is not touched here; its new state comes with a record update.
void ExploreQueue::request_fill_reward(VerdictWith<cs_rewards> answered, uint64_t recordGuid) const {
    requestIf<cs_request_type::request_explore_fill_reward>(mayFill(recordGuid), {recordGuid}, std::move(answered),
                                                            remedyWords);
}

void ExploreQueue::request_fill_all_reward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::request_explore_fill_all_reward>(mayFillAll(), {queue_.queue_type}, std::move(answered),
                                                                remedyAllWords);
}

// Gives the hero saved for a place from 0 to 4, or 0 if the place is empty, the hero has left the
// roster, or the hero is out exploring. The saved guid is kept, so the hero shows up again once
// back from the party.
uint64_t SaveBa::Hero(size_t place) const {
    const uint64_t guid = guids_.at(place);
    if (guid == 0 || !PlayerState::current().feature<HeroRoster>().find(guid) || is_up(guid)) return 0;
    return guid;
}

bool SaveBa::is_up(uint64_t guid) const {
    const auto& queues = ExploreState::current().AllQueue();
    return std::ranges::any_of(queues, [guid](const auto& entry) { return entry.second->is_have(guid); });
}

void SaveBa::update_save_ba(const cs_explore_save_ba& record) {
    guids_ = guidsOf(record);
}

// Closes the gaps: with 11, 0, 13 saved and both heroes free, the result is 11, 13, so an index
// here is not a place.
std::vector<uint64_t> SaveBa::GetHeroGuids() const {
    std::vector<uint64_t> guids;
    for (size_t place = 0; place < guids_.size(); ++place) {
        if (const uint64_t guid = Hero(place)) guids.push_back(guid);
    }
    return guids;
}

ExploreState::ExploreState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      free_time_(TableUtil::GetGlobalVarInt(Var::explore_times)),
      globalranklist_(snapshot.explore_global_luck_rank),
      historyranklist_(snapshot.explore_history_luck_rank) {
    for (const cs_explore_save_ba& saved : snapshot.explore.save_bal) {
        all_save_ba_.insert_or_assign(saved.queue_type, SaveBa(saved.queue_type, guidsOf(saved)));
    }
    // Types without a saved party get an empty one, so each type in the table has an entry.
    // update_save_ba relies on this, since it changes entries but never adds them.
    for (const g_explore_queue_type& row : g_explore_queue_type_k) {
        const auto type = static_cast<uint8_t>(row.id);
        if (!all_save_ba_.contains(type)) all_save_ba_.emplace(type, SaveBa(type, {}));
    }
    for (const cs_queue& queue : snapshot.explore.queue_list) {
        all_queue_[queue.queue_type] = std::make_shared<ExploreQueue>(queue);
    }
}

// Null when no queue of this type is running. The shared pointer keeps the queue alive for its
// holder even after delete_info drops it from the map.
std::shared_ptr<ExploreQueue> ExploreState::queueOf(uint8_t type) const {
    const auto found = all_queue_.find(type);
    return found == all_queue_.end() ? nullptr : found->second;
}

uint8_t ExploreState::CanTime() const {
    // Free starts plus bought ones less those used: 3 + 2 - 4 leaves 1, and 3 + 0 - 4 reads as 0.
    // The upper bound keeps the value within the returned byte.
    const DailyCounters& daily = ps_.daily();
    // More started than allowed, as after a purchase refused by the server, reads as none left.
    return static_cast<uint8_t>(std::clamp(free_time_ + daily.ExploreBuyTime() - daily.ExploreTime(), 0, 255));
}

ExploreState::can_buy_count ExploreState::can_buy_time(uint8_t count) const {
    const g_vip* vip = g_vip_k.find(ps_.vip());
    // A level without a row in the table allows no purchases. With a limit of 5 and 3 bought, 2
    // more are accepted and 3 more are not.
    const int limit = vip ? vip->buy_explore_times : 0;
    return ps_.daily().ExploreBuyTime() + count <= limit ? can_buy_count::ok : can_buy_count::not_times;
}

Verdict ExploreState::mayBuyTime(uint8_t count) const {
    // The count goes through refusingNone as well, because can_buy_time alone would accept zero.
    return refusingNone(count, Verdict::of(can_buy_time(count), can_buy_count::ok, buyTimeWords));
}

void ExploreState::request_buy_time(uint8_t count, Answer answered) const {
    requestIf<cs_request_type::request_buy_explore_time>(mayBuyTime(count), {count}, std::move(answered), buyTimeWords);
}

// The first failing check decides which reason the player is told, so the order counts: a queue of
// this type already running, no starts left, an unfit party or one sharing a hero with another
// queue, and last the cost.
ExploreState::can_start ExploreState::is_can_start(const cs_request_explore& request) const {
    if (all_queue_.contains(request.queue_type)) return can_start::is_have_queue;
    if (CanTime() == 0) return can_start::not_times;
    const std::vector<uint64_t> heroes = guidsOf(request);
    if (!ps_.feature<BattleArrays>().explore_check_ba(heroes)) return can_start::ba_error;
    if (std::ranges::any_of(all_queue_, [&](const auto& entry) { return entry.second->is_have(heroes); }))
        return can_start::ba_error;
    const g_explore_set_out_type& setOut = g_explore_set_out_type_k.at(request.type);
    return ps_.isEnoughResource(E_g_res_type(setOut.need_res_type), setOut.need_res_sum, true) ? can_start::ok
                                                                                               : can_start::not_money;
}

Verdict ExploreState::mayStart(const cs_request_explore& order) const {
    return Verdict::of(is_can_start(order), can_start::ok, beginWords);
}

void ExploreState::request_start(const cs_request_explore& order, Answer answered) {
    requestIf<cs_request_type::request_start_explore>(
        mayStart(order), order,
        [answered = std::move(answered), type = order.queue_type](const Verdict& verdict, const cs_queue& queue) {
            if (verdict.done()) {
                // The state is looked up again when the answer arrives, not captured, as it may
                // have been replaced by then.
                ExploreState& state = ExploreState::current();
                // Assigned, not inserted, so the answer's queue also takes the place of one that a
                // push may have added first.
                state.all_queue_[type] = std::make_shared<ExploreQueue>(queue);
                state.eventQueuesChanged.raise();
            }
            // Called last, so that after a success the caller already finds the new queue in the
            // state.
            if (answered) answered(verdict);
        },
        beginWords);
}

// A party can be called back as long as its exploration has not ended; can_get_reward_ is the
// opposite case.
ExploreState::can_retrun ExploreState::can_return(const ExploreQueue& queue) {
    return queue.IsEnd() ? can_retrun::end : can_retrun::ok;
}

Verdict ExploreState::mayReturn(const ExploreQueue& queue) {
    return Verdict::of(can_return(queue), can_retrun::ok, recallWords);
}

void ExploreState::request_retrun(Answer answered, uint8_t queueType) const {
    // The end of a party is the server's to know: the server's clock may have run past the one read here.
    request<cs_request_type::request_explore_return>({queueType}, std::move(answered), recallWords);
}

ExploreState::can_get_reward ExploreState::can_get_reward_(const ExploreQueue& queue) {
    return queue.IsEnd() ? can_get_reward::ok : can_get_reward::not_end;
}

Verdict ExploreState::mayGetReward(const ExploreQueue& queue) {
    return Verdict::of(can_get_reward_(queue), can_get_reward::ok, getRewardWords);
}

void ExploreState::request_get_reward(VerdictWith<cs_rewards> answered, uint8_t queueType) {
    // As for the return, the server knows best whether the party is back.
    request<cs_request_type::request_explore_get_reward>(
        {queueType},
        [answered = std::move(answered), queueType](const Verdict& verdict, const cs_rewards& rewards) {
            // The queue goes before the caller is told, which frees its type for a new start.
            // Should the server push the same deletion, delete_info finds nothing and raises no
            // second event.
            if (verdict.done()) ExploreState::current().delete_info(queueType);
            if (answered) answered(verdict, rewards);
        },
        getRewardWords);
}

void ExploreState::update_info(const cs_queue& record) {
    // A known queue is updated in place, so pointers held elsewhere stay good, and it raises its
    // own event. eventQueuesChanged is for queues that come or go.
    if (const auto queue = queueOf(record.queue_type)) return queue->update(record);
    all_queue_[record.queue_type] = std::make_shared<ExploreQueue>(record);
    eventQueuesChanged.raise();
}

void ExploreState::update_record(const cs_queue_record& record) {
    // A record for a type without a running queue is dropped.
    if (const auto queue = queueOf(record.queue_type)) queue->update_record(record);
}

void ExploreState::delete_info(uint8_t queueType) {
    if (all_queue_.erase(queueType) != 0) eventQueuesChanged.raise();
}

void ExploreState::update_save_ba(const cs_explore_save_ba& record) {
    const auto saved = all_save_ba_.find(record.queue_type);
    if (saved != all_save_ba_.end()) saved->second.update_save_ba(record);
}

void ExploreState::updateGlobalRank(const cs_explore_global_luck_rank& record) {
    // A negative setting is raised to zero first, since the cast would turn it into a huge limit.
    const auto limit = static_cast<size_t>(std::max(0, TableUtil::GetGlobalVarInt(Var::explore_global_luck_rank_sum)));
    // Makes room by dropping the front entry, the one that has been listed longest: at a limit of
    // 10, the tenth entry stays and the eleventh pushes out the first. The check for an empty list
    // guards the erase when the limit is zero.
    if (!globalranklist_.empty() && globalranklist_.size() >= limit) globalranklist_.erase(globalranklist_.begin());
    globalranklist_.push_back(record);
    update_explore_global_luck_rank_event.raise();
}

void ExploreState::updateHistoryRank(const cs_explore_history_luck_rank_list& record) {
    // Unlike the global ranking, which grows by one entry per push, this one arrives whole and
    // replaces the old list.
    historyranklist_ = record.history_rank_list;
    update_explore_history_luck_rank_event.raise();
}

}  // namespace legions
