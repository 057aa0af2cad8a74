/*
 * Keeps the exchanges of three activity types, in which goods are given for rewards, with an
 * ExchangeState for each table row of the current run's set. GoodGiftExchanges holds them by type
 * and id, and its two subclasses pass it the records of the login and of the pushes. A new run
 * replaces the objects of its type and raises eventRebuilt, so pointers taken earlier no longer
 * belong to the map. A claim is judged by canGetReward and then sent with the request that fits
 * the type.
 */
#include "activities/events/good_gift/exchange_state.h"

#include "base/containers/sort.h"
#include "base/log.h"
#include "player/items/items.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr RefusalWords goodGiftWords{"ui_failTips_goodGift_"};

using Type = E_g_activity_type;

const PlayerFeature<Exchange_activity_state> exchanges;
const PlayerFeature<NewExchangeActivityState> newExchanges;

const FeaturePush<cs_s_push_type::update_exchange_activity> handle_update(&Exchange_activity_state::update_data);
const FeaturePush<cs_s_push_type::update_new_exchange_activity> handle_new(&NewExchangeActivityState::Update);

// Both tables are brought to one shape, so later code needs the type only to choose a table or a
// request. Rows of this table get a fixed type; those of the other carry their own.
ExchangeRow rowOf(const g_exchange_activity& row) {
    return {row.id, Type::exchange_activity, row.need_rewards_id, row.rewards_id, row.value, row.set_id, row.index};
}

ExchangeRow rowOf(const g_new_exchange_activity& row) {
    return {row.id,   E_g_activity_type{row.activity_type}, row.need_rewards_id, row.rewards_id, row.value, row.set_id,
            row.index};
}

/// The rows of the type's table that belong to the set.
std::vector<ExchangeRow> rowsOf(Type type, uint32_t set) {
    std::vector<ExchangeRow> rows;
    if (type == Type::exchange_activity) {
        for (const g_exchange_activity& row : g_exchange_activity_k)
            if (row.set_id == set) rows.push_back(rowOf(row));
        return rows;
    }
    // This table serves more than one type, so the set alone does not pick out the rows: the type
    // has to match as well.
    for (const g_new_exchange_activity& row : g_new_exchange_activity_k)
        if (E_g_activity_type{row.activity_type} == type && row.set_id == set) rows.push_back(rowOf(row));
    return rows;
}

}  // namespace

ExchangeState::ExchangeState(const PlayerState& player, const ExchangeRow& row)
    : ps_(player), row_(row), run_(player, row.type) {
    // Several rows can share one rewards id, each naming one part of the price, so the whole table
    // is searched. Pointers to the rows are kept, so the table has to stay in place.
    for (const g_rewards& cost : g_rewards_k)
        if (cost.id == row.need_rewards_id) rewL_.push_back(&cost);
}

cs_rewards ExchangeState::Rewards() const {
    return RwdUtil::RwdId2CSRwds(row_.rewards_id);
}

// Each part of the price has to be covered. For 10 of an item and 500 of a resource, holding 12
// and 499 gives false. A price without rows gives true.
bool ExchangeState::check_item() const {
    for (const g_rewards* cost : rewL_) {
        switch (E_g_reward_type{cost->reward_type}) {
            case E_g_reward_type::item:
                if (!isEnoughItem(ps_, static_cast<uint16_t>(cost->reward_id), cost->reward_num)) return false;
                break;
            case E_g_reward_type::resource:
                if (!ps_.isEnoughResource(E_g_res_type(cost->reward_id), cost->reward_num)) return false;
                break;
            default:
                // A kind that cannot be spent refuses the exchange instead of being skipped, which
                // would leave that part of the price unasked.
                logError("an exchange costs goods of a kind that cannot be spent: rewards {}", cost->id);
                return false;
        }
    }
    return true;
}

// The first obstacle decides the answer: with the run closed and the goods short, it is not_open.
// The goods are looked at only when the other two tests have passed.
can_get_reward ExchangeState::canGetReward() const {
    if (!run_.isStart()) return can_get_reward::not_open;
    if (!Isget()) return can_get_reward::not_times;
    return check_item() ? can_get_reward::ok : can_get_reward::not_item;
}

void ExchangeState::get_reward(VerdictWith<cs_rewards> answered) const {
    // Anything but ok becomes a refusal worded with goodGiftWords, and requestIf is handed that in
    // place of a pass. Nothing in this object changes here; ts_ and value_ move only through
    // update().
    const Verdict check = Verdict::of(canGetReward(), can_get_reward::ok, goodGiftWords);
    // The two families have separate requests, and this one carries the id in 16 bits.
    if (row_.type == Type::exchange_activity)
        return requestIf<cs_request_type::request_exchange_reward>(check, {static_cast<uint16_t>(row_.id)},
                                                                   std::move(answered));
    requestIf<cs_request_type::request_new_exchange_reward>(check, {row_.id}, std::move(answered));
}

void ExchangeState::update(uint32_t ts, uint16_t value) {
    ts_ = ts;
    value_ = value;
}

GoodGiftExchanges::GoodGiftExchanges(PlayerState& player, std::vector<Type> types) : ps_(player) {
    // Building the types first also settles which ones this object answers for, as openActivity
    // ignores those without an entry.
    for (const Type type : types) rebuild(type);
    player.feature<Activities>().eventStateActivityNew.subscribe(this, &GoodGiftExchanges::openActivity);
}

const GoodGiftExchanges::Exchanges& GoodGiftExchanges::ActivityL(Type type) const {
    // The function returns a reference, so an unknown type needs an empty map that lives on after
    // the call.
    static const Exchanges none;
    const auto found = items_.find(type);
    return found == items_.end() ? none : found->second;
}

std::vector<std::shared_ptr<ExchangeState>> GoodGiftExchanges::shown(Type type) const {
    std::vector<std::shared_ptr<ExchangeState>> ordered;
    for (const auto& [id, item] : ActivityL(type)) ordered.push_back(item);
    // The map goes by id, while the page wants the table's index. Rows with the same index keep
    // the order they had in the map.
    stableSort(ordered, [](const auto& a, const auto& b) { return a->Row().index < b->Row().index; });
    return ordered;
}

bool GoodGiftExchanges::IsOpen(Type type) const {
    return ps_.feature<Activities>().isRunning(type);
}

void GoodGiftExchanges::rebuild(Type type) {
    const auto run = ps_.feature<Activities>().find(type);
    // The index operator makes the entry even if no row follows, so a type without a run is still
    // known when its run opens.
    Exchanges& items = items_[type];
    items.clear();
    // With no run, set 0 is looked up. The objects are new, so what earlier records told is gone
    // until apply() brings it again.
    for (const ExchangeRow& row : rowsOf(type, run ? run->SetId() : 0))
        items.emplace(row.id, std::make_shared<ExchangeState>(ps_, row));
}

void GoodGiftExchanges::openActivity(Type type) {
    if (!items_.contains(type)) return;
    rebuild(type);
    // Raised after the rebuild, so listeners find the new exchanges and not the old ones.
    eventRebuilt.raise(type);
}

// A record for a type not held here, or for an id outside the current set, is dropped without a
// trace.
void GoodGiftExchanges::apply(Type type, uint32_t id, uint32_t ts, uint16_t value) {
    const auto held = items_.find(type);
    if (held == items_.end()) return;
    if (const auto item = held->second.find(id); item != held->second.end()) item->second->update(ts, value);
}

Exchange_activity_state::Exchange_activity_state(PlayerState& player, const cs_player_state& snapshot)
    : GoodGiftExchanges(player, {Type::exchange_activity}) {
    // The base constructor has already built the exchanges from the tables, so these records find
    // something to update.
    for (const cs_exchange& record : snapshot.exchange_activity.activityL) update_data(record);
}

void Exchange_activity_state::update_data(const cs_exchange& record) {
    apply(Type::exchange_activity, record.id, record.ts, record.value);
}

NewExchangeActivityState::NewExchangeActivityState(PlayerState& player, const cs_player_state& snapshot)
    : GoodGiftExchanges(player, {Type::new_exchange_activity_1, Type::new_exchange_activity_2}) {
    for (const cs_new_exchange_activity_data& record : snapshot.new_exchange_data) Update(record);
}

// The row tells the type; a record of a row that is not in the table is passed over.
void NewExchangeActivityState::Update(const cs_new_exchange_activity_data& record) {
    const g_new_exchange_activity* row = g_new_exchange_activity_k.find(record.exchange_id);
    if (!row) return;
    // One push serves both new types, so the type has to be read from the row before the right map
    // can be found.
    const auto type = E_g_activity_type{row->activity_type};
    apply(type, record.exchange_id, record.creat_ts, record.current_time);
    // Raised even when apply() found no exchange with that id.
    newData.raise(type);
}

}  // namespace legions
