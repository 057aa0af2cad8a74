#pragma once

#include <memory>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "base/text/enum_names.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_exchange.h"
#include "protocol/messages/rewards.h"
#include "tables/rows_fwd.h"

namespace legions {

/// Whether an exchange may be sent, or why not.
LEGIONS_ENUM(can_get_reward, int, not_open, not_times, not_item, ok);

/// What an exchange's row says, whichever of the exchange tables it comes from.
struct ExchangeRow {
    uint32_t id = 0;
    E_g_activity_type type{};
    uint32_t need_rewards_id = 0;
    uint32_t rewards_id = 0;
    uint16_t value = 0;
    uint32_t set_id = 0;
    uint8_t index = 0;
};

/// One exchange of a good-gift exchange: what it costs, what it gives and how often a run it can be made.
class ExchangeState {
public:
    ExchangeState(const PlayerState& player, const ExchangeRow& row);

    const ExchangeRow& Row() const { return row_; }
    E_g_activity_type ActivityType() const { return row_.type; }
    /// The cost: the rows of the rewards table of the row's `need_rewards_id`.
    const std::vector<const g_rewards*>& RewL() const { return rewL_; }
    cs_rewards Rewards() const;

    /// Made in this run: a count of an earlier run is none.
    uint16_t CurrentValue() const { return run_.inRun(ts_) ? value_ : 0; }
    /// Exchanges are left.
    bool Isget() const { return CurrentValue() < row_.value; }
    /// Every cost is held in full; a cost that is neither an item nor a resource is never held.
    bool check_item() const;
    can_get_reward canGetReward() const;
    /// Sends the exchange when `canGetReward` is `ok`, else nothing is sent and `done` hears nothing.
    void get_reward(VerdictWith<cs_rewards> answered) const;

    void update(uint32_t ts, uint16_t value);

private:
    const PlayerState& ps_;
    ExchangeRow row_;
    ActivityRun run_;
    std::vector<const g_rewards*> rewL_;
    uint32_t ts_ = 0;
    uint16_t value_ = 0;
};

/// The exchanges of the good-gift exchange activities, by type and row id, each built from the rows of its run's set
/// and built again at each new run.
class GoodGiftExchanges : public Owner {
public:
    using Exchanges = OrderedMap<uint32_t, std::shared_ptr<ExchangeState>>;

    /// Those of the type, in the table's order; none for a type that is not one of these.
    const Exchanges& ActivityL(E_g_activity_type type) const;
    /// Those of the type, by their place on the page.
    std::vector<std::shared_ptr<ExchangeState>> shown(E_g_activity_type type) const;
    bool IsOpen(E_g_activity_type type) const;

    /// The type's exchanges were built anew, for a new run.
    Event<E_g_activity_type> eventRebuilt;

protected:
    GoodGiftExchanges(PlayerState& player, std::vector<E_g_activity_type> types);

    void apply(E_g_activity_type type, uint32_t id, uint32_t ts, uint16_t value);
    const PlayerState& player() const { return ps_; }

private:
    void rebuild(E_g_activity_type type);
    void openActivity(E_g_activity_type type);

    const PlayerState& ps_;
    OrderedMap<E_g_activity_type, Exchanges> items_;
};

/// The good-gift exchange (type 54).
class Exchange_activity_state final : public GoodGiftExchanges {
public:
    static constexpr StatePlace place = after<Activities>();

    Exchange_activity_state(PlayerState& player, const cs_player_state& snapshot);

    bool Is_open() const { return IsOpen(E_g_activity_type::exchange_activity); }
    void update_data(const cs_exchange& record);
};

/// The two new good-gift exchanges (types 63 and 64).
class NewExchangeActivityState final : public GoodGiftExchanges {
public:
    static constexpr StatePlace place = after<Activities>();

    NewExchangeActivityState(PlayerState& player, const cs_player_state& snapshot);

    bool Activity1IsOpen() const { return IsOpen(E_g_activity_type::new_exchange_activity_1); }
    bool Activity2IsOpen() const { return IsOpen(E_g_activity_type::new_exchange_activity_2); }
    void Update(const cs_new_exchange_activity_data& record);

    Event<E_g_activity_type> newData;
};

}  // namespace legions
