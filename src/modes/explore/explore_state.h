#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "core/time/server_timer.h"
#include "heroes/collections/hero_roster.h"
#include "player/identity/player_info.h"
#include "player/state/daily_counters.h"
#include "player/state/player_state.h"
#include "protocol/messages/exploration.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

class ExploreState;

/// One thing that happened on an exploration, or a rest that restored health.
class QueueRecord {
public:
    explicit QueueRecord(const cs_queue_record& record);

    /// A failure of an event with a price may be remedied, once.
    bool can_fill() const;
    bool Is_get() const { return is_get == 1; }
    /// The price of the remedy, in diamonds.
    uint32_t con() const;
    void update(const cs_queue_record& record);

    uint8_t hp_zj = 0;
    uint32_t creat_ts = 0;
    uint64_t guid = 0;
    uint8_t is_get = 0;
    uint32_t event_guid = 0;
    E_g_explore_result_type result{};
    /// Null for a record without event.
    const g_explore_event* even_ = nullptr;
    std::vector<uint16_t> use_heroL;
};

/// One exploration: its five heroes, its buff items, its end and its health, and what happened on the way.
class ExploreQueue {
public:
    LEGIONS_MEMBER_ENUM(can_fill_reward, int, not_end, not_money, not_have, is_get, ok);
    LEGIONS_MEMBER_ENUM(can_all_fill_reward, int, not_record, not_end, not_money, not_have, ok);

    struct HeroData {
        uint64_t guid = 0;
        uint16_t temp_id = 0;
    };
    struct ItemData {
        uint16_t item_id = 0;
        uint8_t state = 0;
        /// Used up on the way.
        bool is_cost() const { return state == 1; }
    };

    explicit ExploreQueue(const cs_queue& record);

    uint8_t queueType() const { return queue_.queue_type; }
    bool IsEnd() const { return end_timer.isTimeout() || is_end == 1; }
    bool IS_ReCall() const { return is_end == 1; }
    bool is_have(uint64_t guid) const;
    bool is_have(const std::vector<uint64_t>& guids) const;
    const std::vector<QueueRecord>& RecordList() const { return recordList_; }
    const std::array<HeroData, 5>& Heros() const { return heros_; }
    const std::vector<ItemData>& Items() const { return items_; }
    /// The records that may be remedied, and what remedying them all costs.
    std::vector<QueueRecord> fill_list() const;
    uint32_t consumption() const;
    /// The hero who took part in the most won events; 0 for none.
    uint16_t mvp() const;

    void update(const cs_queue& record);
    void update_record(const cs_queue_record& record);

    can_fill_reward can_fill(uint64_t recordGuid) const;
    can_all_fill_reward can_all_fill() const;
    Verdict mayFill(uint64_t recordGuid) const;
    Verdict mayFillAll() const;
    void request_fill_reward(VerdictWith<cs_rewards> answered, uint64_t recordGuid) const;
    void request_fill_all_reward(VerdictWith<cs_rewards> answered) const;

    uint8_t map = 1;
    ServerTimer end_timer;
    uint32_t currentHP = 0;
    uint8_t is_end = 0;

    Event<> update_info_event;
    Event<> update_record_event;

private:
    void takeSlots(const cs_queue& record);
    void SortRecordList();

    cs_queue queue_;
    std::array<HeroData, 5> heros_{};
    std::array<ItemData, 3> itemSlots_{};
    std::vector<ItemData> items_;
    /// The slot of each listed item.
    std::vector<size_t> listedSlots_;
    std::vector<QueueRecord> recordList_;
};

/// The line-up last sent on explorations of one queue type.
class SaveBa {
public:
    SaveBa(uint8_t type, std::array<uint64_t, 5> guids) : type(type), guids_(guids) {}

    /// The saved hero of the place while it is the player's and on no exploration; else 0.
    uint64_t Hero(size_t place) const;
    bool is_up(uint64_t guid) const;
    void update_save_ba(const cs_explore_save_ba& record);
    /// The usable saved heroes, closed up in place order.
    std::vector<uint64_t> GetHeroGuids() const;

    uint8_t type = 0;

private:
    std::array<uint64_t, 5> guids_;
};

/// Idle exploration: the queues that run or wait to be claimed, the saved line-ups, the explorations left today and
/// the feeds of lucky events.
class ExploreState {
public:
    LEGIONS_MEMBER_ENUM(can_start, int, is_have_queue, not_times, ba_error, not_money, ok);
    LEGIONS_MEMBER_ENUM(can_buy_count, int, not_moneny, not_times, ok);
    LEGIONS_MEMBER_ENUM(can_retrun, int, end, not_money, ok);
    LEGIONS_MEMBER_ENUM(can_get_reward, int, not_end, not_money, ok);

    static constexpr StatePlace place = after<BattleArrays, DailyCounters, HeroRoster, MineInfo>();
    ExploreState(PlayerState& player, const cs_player_state& snapshot);

    static ExploreState& current() { return PlayerState::current().feature<ExploreState>(); }

    const std::map<uint8_t, std::shared_ptr<ExploreQueue>>& AllQueue() const { return all_queue_; }
    std::shared_ptr<ExploreQueue> queueOf(uint8_t type) const;
    const std::map<uint8_t, SaveBa>& all_save_ba() const { return all_save_ba_; }
    const std::vector<cs_explore_global_luck_rank>& globalranklist() const { return globalranklist_; }
    const std::vector<cs_explore_history_luck_rank>& historyranklist() const { return historyranklist_; }
    /// Explorations left today; never below 0.
    uint8_t CanTime() const;
    int free_time() const { return free_time_; }

    can_buy_count can_buy_time(uint8_t count) const;
    Verdict mayBuyTime(uint8_t count) const;
    void request_buy_time(uint8_t count, Answer answered) const;
    can_start is_can_start(const cs_request_explore& request) const;
    Verdict mayStart(const cs_request_explore& order) const;
    void request_start(const cs_request_explore& request, Answer answered);
    static can_retrun can_return(const ExploreQueue& queue);
    static Verdict mayReturn(const ExploreQueue& queue);
    void request_retrun(Answer answered, uint8_t queueType) const;
    static can_get_reward can_get_reward_(const ExploreQueue& queue);
    static Verdict mayGetReward(const ExploreQueue& queue);
    void request_get_reward(VerdictWith<cs_rewards> answered, uint8_t queueType);

    void update_info(const cs_queue& record);
    void update_record(const cs_queue_record& record);
    void delete_info(uint8_t queueType);
    void update_save_ba(const cs_explore_save_ba& record);
    void updateGlobalRank(const cs_explore_global_luck_rank& record);
    void updateHistoryRank(const cs_explore_history_luck_rank_list& record);

    Event<> update_explore_history_luck_rank_event;
    Event<> update_explore_global_luck_rank_event;
    /// A queue came or went.
    Event<> eventQueuesChanged;

private:
    PlayerState& ps_;
    int free_time_ = 0;
    std::vector<cs_explore_global_luck_rank> globalranklist_;
    std::vector<cs_explore_history_luck_rank> historyranklist_;
    std::map<uint8_t, SaveBa> all_save_ba_;
    std::map<uint8_t, std::shared_ptr<ExploreQueue>> all_queue_;
};

}  // namespace legions
