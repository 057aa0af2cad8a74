/*
 * Builds a good for each table row in the current run's set and lays the server's purchase records
 * over it, first from the snapshot and later from pushes. A good reads the run from the state that
 * owns it, so the state must outlive its goods. A purchase passes through `purchase` and `Buy`,
 * where `mayBuy` decides whether a request is sent. When a new run opens, the run is replaced
 * before the goods are rebuilt, since the set comes from the run.
 */
#include "activities/events/activity_mall/activity_mall_state.h"

#include <algorithm>

#include "goods/shops/mall_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords activityMallWords{"ui_failTips_activityMall_"};

using Can = activity_mall::can_buy;

const PlayerFeature<ActivtyMallState> activityMall;

const FeaturePush<cs_s_push_type::update_activity_mall_data> handle_update(&ActivtyMallState::update);

/// The mall's activity page lists the goods of the run's set.
const auto page = activityMallGoods.fill([](PlayerState& player) {
    std::vector<GoodsPtr> goods;
    for (const auto& [id, good] : player.feature<ActivtyMallState>().goods()) goods.push_back(good);
    return goods;
});

}  // namespace

activity_mall::activity_mall(PlayerState& player, const g_activity_mall& row, const ActivtyMallState& owner)
    : ps(player), state(owner), gm(row), reset_time(player.curServerTS(), 0) {}

uint32_t activity_mall::max_buy_time() const {
    return gm.times;
}

// A record counts only until its reset time and if its stamp lies in this run. With a limit of 5,
// 3 bought leave 2, while 7 bought give 0 instead of wrapping round to a huge unsigned number.
uint32_t activity_mall::can_buy_time() const {
    if (cs && !reset_time.isTimeout() && state.ActivityState().inRun(cs->refresh_ts.ts))
        return cs->have_num > gm.times ? 0 : gm.times - cs->have_num;
    return gm.times;
}

void activity_mall::update(const cs_activity_mall& record) {
    cs = record;
    reset_time = ServerTimer(record.refresh_ts);
    eventUpdate.raise();
}

// A limit of 0 means no limit, so nothing left is a refusal only when `times` is set. The price is
// computed in 64 bits: 100000 pieces at 100000 each would not fit in 32.
activity_mall::can_buy activity_mall::canBuy(uint32_t count) const {
    if (!state.ActivityState().isStart()) return Can::not_open;
    if (can_buy_time() == 0 && gm.times != 0) return Can::need_value;
    const uint64_t price = uint64_t{count} * gm.need_res_value;
    return ps.getResourceValue(E_g_res_type{gm.need_res_type}) >= price ? Can::ok : Can::not_money;
}

void activity_mall::Buy(VerdictWith<cs_rewards> answered, uint32_t count) const {
    requestIf<cs_request_type::request_activity_mall>(mayBuy(count), {gm.id, count}, std::move(answered),
                                                      activityMallWords);
}

Offer activity_mall::offer() const {
    return {gm.reward_type, gm.template_id, gm.num, E_g_res_type{gm.need_res_type}, gm.need_res_value};
}

Verdict activity_mall::mayBuy(uint32_t count) const {
    // A purchase of none lacks nothing and is refused before any other check.
    if (count == 0) return Refusal(activityMallWords, std::string("NumError"));
    const Can check = canBuy(count);
    if (check == Can::not_money) return Refusal::lacking(E_g_res_type{gm.need_res_type});
    // More than the period has left is refused as none left, rather than sent for the server to refuse.
    if (check == Can::ok && gm.times != 0 && count > can_buy_time()) return Refusal(activityMallWords, Can::need_value);
    return Verdict::of(check, Can::ok, activityMallWords);
}

void activity_mall::purchase(uint32_t count, Answer answered) const {
    Buy([answered = std::move(answered)](const Verdict& verdict, const cs_rewards&) { answered(verdict); }, count);
}

// At least one counts as affordable even when the player owns too little, so that the purchase can
// be tried and refused for the missing resource. Owning 35 at a price of 10 gives 3, and owning 5
// gives 1. The period's remainder and the global cap can lower the result.
std::optional<uint32_t> activity_mall::maxCount() const {
    const uint32_t owned = ps.getResourceValue(E_g_res_type{gm.need_res_type});
    const uint32_t affordable = gm.need_res_value == 0 ? UINT32_MAX : std::max<uint32_t>(owned / gm.need_res_value, 1);
    const auto cap = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::mall_buy_limit_num));
    return std::min({affordable, remaining().value_or(cap), cap});
}

std::optional<uint32_t> activity_mall::remaining() const {
    if (gm.times == 0) return std::nullopt;
    return can_buy_time();
}

ActivtyMallState::ActivtyMallState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), run_(player, E_g_activity_type::activity_mall) {
    player.feature<Activities>().eventStateActivityNew.subscribe(this, &ActivtyMallState::openActivity);
    // The goods must exist before the records are applied, because `update` drops a record that
    // finds no good.
    fill();
    for (const cs_activity_mall& record : snapshot.activity_mall.mallList) update(record);
}

void ActivtyMallState::update(const cs_activity_mall& record) {
    // The map's keys have 16 bits. Without this check a guid of 65537 would be cut to 1 and change
    // the wrong good.
    if (record.guid > UINT16_MAX) return;
    const auto found = mallL.find(static_cast<uint16_t>(record.guid));
    if (found != mallL.end()) found->second->update(record);
}

void ActivtyMallState::openActivity(E_g_activity_type type) {
    if (type != E_g_activity_type::activity_mall) return;
    run_ = ActivityRun(ps_, E_g_activity_type::activity_mall);
    fill();
}

void ActivtyMallState::fill() {
    mallL.clear();
    for (const g_activity_mall& row : g_activity_mall_k)
        if (row.set_id == run_.setId()) mallL.emplace(row.id, std::make_shared<activity_mall>(ps_, row, *this));
}

}  // namespace legions
