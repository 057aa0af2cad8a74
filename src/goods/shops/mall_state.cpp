/*
 * Keeps the goods of the mall with their prices and daily limits, and sends purchases. MallState
 * makes a MallItem for each table row that can be bought, then lays the snapshot's records and
 * later pushes over them through update_mall(). Each purchase passes canBuyMallGoods() by way of
 * mayBuy() before anything is sent. The counts bought so far change only when a record arrives,
 * not when a purchase is answered.
 */
#include "goods/shops/mall_state.h"

#include "base/containers/sort.h"
#include "base/math/rounding.h"
#include "core/text/string_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

constexpr RefusalWords mallWords{"ui_failTips_mall_"};

using enum MallItem::E_CanBuyMallGoods;

const PlayerFeature<MallState> mallState;

const FeaturePush<cs_s_push_type::update_mall_goods_times> handle_update_mall_goods_times(&MallState::update_mall);

}  // namespace

// The discount is a factor on the table price, and halves round to the even number: 25 at 0.5 is
// 12.5 and costs 12, while 27 at 0.5 is 13.5 and costs 14.
uint32_t MallItem::needResValue() const {
    return toInteger<uint32_t>(roundHalfEven(mall_.discount * static_cast<float>(mall_.need_res_value)));
}

// A daily maximum of 0 means that there is no limit.
bool MallItem::isLimitTimes() const {
    return mall_.max_times_daily != 0;
}

uint32_t MallItem::remainTimes() const {
    // The smaller value is subtracted so that the result cannot fall below zero: 7 bought of 5
    // leaves 0. Goods without a limit also give 0 here, so ask isLimitTimes() first.
    return mall_.max_times_daily - std::min(dailyTimes(), mall_.max_times_daily);
}

void MallItem::update(const cs_mall& record) {
    times_ = record.daily_times;
    timer_.emplace(record.timer);
    eventUpdate.raise();
}

// The order of the checks decides which reason the player is told when several apply; the currency
// comes before level and VIP.
MallItem::E_CanBuyMallGoods MallItem::canBuyMallGoods(uint32_t count) const {
    if (count == 0) return NumError;
    // The product is taken in 64 bits: 100000 pieces at 50000 cost 5000000000, which would wrap in
    // 32 bits and look affordable.
    if (ps_.getResourceValue(offer().currency) < uint64_t{count} * needResValue()) return NotEnoughRes;
    if (ps_.level() < mall_.need_player_level) return NotEnoughPlayerLevel;
    if (ps_.vip() < mall_.need_vip_level) return NotEnoughVipLevel;
    if (isLimitTimes() && remainTimes() < count) return NumError;
    return mall_.can_buy == 0 ? CanNotBuy : OK;
}

void MallItem::buyMallGoods(Answer answered, uint32_t count) const {
    requestIf<cs_request_type::buy_mall_goods>(
        mayBuy(count), {mall_.id, count},
        [&player = ps_, answered = std::move(answered)](const Verdict& verdict) {
            if (verdict.done()) player.feature<MallState>().eventSevenDayMallUpdate.raise();
            if (answered) answered(verdict);
        },
        mallWords);
}

Offer MallItem::offer() const {
    return {mall_.reward_type, mall_.template_id, mall_.num, E_g_res_type{mall_.need_res_type}, needResValue()};
}

Verdict MallItem::mayBuy(uint32_t count) const {
    const E_CanBuyMallGoods check = canBuyMallGoods(count);
    if (check == NotEnoughRes) return Refusal::lacking(E_g_res_type{mall_.need_res_type});
    // More than are left of goods with a limit: none are.
    if (check == NumError && isLimitTimes() && remainTimes() == 0) return Refusal(mallWords, AlreadyMaxTimes);
    return Verdict::of(check, OK, mallWords);
}

void MallItem::purchase(uint32_t count, Answer answered) const {
    buyMallGoods(std::move(answered), count);
}

std::optional<uint32_t> MallItem::maxCount() const {
    const uint32_t owned = ps_.getResourceValue(offer().currency);
    // A player who cannot pay for one still gets 1, not 0.
    if (owned < needResValue()) return 1;
    // Free goods skip the division and are bounded by the other two values. With 95 owned at a
    // price of 10, 4 remaining and a cap of 50, the result is min(9, 4, 50) = 4.
    const uint32_t affordable = needResValue() == 0 ? UINT32_MAX : owned / needResValue();
    const auto cap = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::mall_buy_limit_num));
    return std::min({affordable, remaining().value_or(cap), cap});
}

// Names the unmet level before the unmet VIP level, one at a time; an empty text means that
// neither stands in the way.
std::string MallItem::demand() const {
    if (ps_.level() < mall_.need_player_level)
        return StringUtil::ToLocal("ui_mall_needPlayerLv", "#ffffff", mall_.need_player_level);
    if (ps_.vip() >= mall_.need_vip_level) return {};
    if (UITools::IsSpecialVIP)
        return StringUtil::ToLocal("ui_mall_needVipLv1", "#ffffff",
                                   StringUtil::ToLocal("ui_vip_" + std::to_string(mall_.need_vip_level)));
    return StringUtil::ToLocal("ui_mall_needVipLv", "#ffffff", mall_.need_vip_level);
}

MallState::MallState(PlayerState& player, const cs_player_state& snapshot) {
    for (const g_mall& row : g_mall_k) {
        if (row.can_buy != 0) goods_.emplace(row.id, std::make_shared<MallItem>(player, row));
    }
    // The goods must exist by now, because update_mall() ignores a record whose id is not held,
    // such as that of a row that cannot be bought.
    for (const cs_mall& record : snapshot.mall_goods) update_mall(record);
}

void MallState::update_mall(const cs_mall& record) {
    if (goods_.contains(record.mall_id)) goods_.at(record.mall_id)->update(record);
}

std::vector<GoodsPtr> MallState::page(E_g_mall_type type) const {
    std::vector<std::shared_ptr<MallItem>> items;
    for (const auto& [id, item] : goods_) {
        const g_mall& row = item->mall();
        // A row with discount 0 would cost nothing by needResValue(), and the discount page leaves
        // it out.
        if (row.mall_type == type && !(type == E_g_mall_type::discount && row.discount == 0)) items.push_back(item);
    }
    // Goods with an equal sort value keep the order in which goods_ yields them.
    stableSort(items, [](const auto& a, const auto& b) { return a->mall().sort < b->mall().sort; });
    return {items.begin(), items.end()};
}

}  // namespace legions
