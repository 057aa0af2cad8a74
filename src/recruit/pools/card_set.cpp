/*
 * Works out for each pool what a draw costs, whether it may start and which heroes and pieces the
 * tables list, and sends draws and coin purchases to the server. Prices and free draws are
 * computed on request, while the lists are cached in mutable members, so const getters do write to
 * the object. For the activity pool, the set id and start time of its ActivityState pick a
 * rotation row, whose system id then selects the reward groups and limits. CardSetState builds one
 * CardSet per table row, and a successful draw reply flows back into its guarantee count.
 */
#include "recruit/pools/card_set.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "base/log.h"
#include "goods/shops/mall_state.h"
#include "heroes/model/hero_state.h"
#include "player/activities/activity_state.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords drawCoinWords{"ui_failTips_drawCoin_"};

const PlayerFeature<CardSetState> feature;

uint32_t globalValue(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

/// A count that is used up reads 0, however far the server's counter has gone past the maximum.
uint8_t remainingOf(uint32_t most, uint32_t used) {
    // The comparison keeps the unsigned subtraction from wrapping: 3 allowed and 5 used would give
    // 4294967294, whose low byte reads as 254 draws left.
    return static_cast<uint8_t>(used < most ? most - used : 0);
}

bool isHeroPiece(uint32_t itemId) {
    const g_item* item = g_item_k.find(itemId);
    return item && item->type == E_g_item_type::hero_piece;
}

}  // namespace

// Only the activity pool looks up an ActivityState; the others keep a null pointer, which the
// rotation getters test. Activities must exist by now, which `CardSetState::place` ensures. The
// player and the row are held by reference and must outlive the pool.
CardSet::CardSet(PlayerState& player, const g_card_set& row) : ps_(player), stat_(row) {
    if (Type() == E_g_card_set::activity)
        activityState_ = player.feature<Activities>().find(E_g_activity_type::card_set);
}

E_g_card_set CardSet::Type() const {
    return E_g_card_set{stat_.id};
}

bool CardSet::isDiamondReal() const {
    return Type() == E_g_card_set::diamond_real || Type() == E_g_card_set::activity;
}

bool CardSet::activityRunning() const {
    return activityState_ && activityState_->IsStart();
}

// A set that the tables give no rotation has nothing to draw from, so the pool stays closed.
bool CardSet::IsStart() const {
    if (Type() != E_g_card_set::activity) return true;
    return activityRunning() && CurrentCardSetData() != nullptr;
}

uint8_t CardSet::freeTimesDailyMax() const {
    if (Type() != E_g_card_set::permanent) return 0;
    return static_cast<uint8_t>(globalValue(E_g_global_var::card_set_permanent_free_times_daily));
}

uint8_t CardSet::FreeTimes() const {
    if (Type() != E_g_card_set::permanent) return 0;
    return remainingOf(freeTimesDailyMax(), ps_.feature<DailyCounters>().cardSetPermanentUsedFreeTimes());
}

const std::string& CardSet::Name() const {
    return stat_.name;
}

const std::string& CardSet::Icon() const {
    return stat_.icon;
}

E_g_res_type CardSet::NeedResType_Once() const {
    return E_g_res_type{stat_.once1_need_res_type};
}

uint32_t CardSet::NeedResValue_Once() const {
    return stat_.once1_need_res_value;
}

E_g_res_type CardSet::NeedResType_Zehnmal() const {
    return E_g_res_type{stat_.zehnmal_need_res_type};
}

uint32_t CardSet::NeedResValue_Zehnmal() const {
    // While half-price draws remain, the price is a global variable of its own, not a fraction of
    // the row's price. `CanDraw` checks against this same value.
    if (Type() == E_g_card_set::activity && ActivityHalfTimesRemain() != 0)
        return globalValue(E_g_global_var::draw_user_defined_value);
    return stat_.zehnmal_need_res_value;
}

const std::vector<const g_activity_card_set_system*>& CardSet::current_card_set_list() const {
    const uint32_t setId = activityState_ ? activityState_->SetId() : 0;
    // The first row's set id serves as the cache key. An empty list never counts as a hit, so a
    // set without rows is searched for again on each call.
    if (!current_card_set_list_.empty() && current_card_set_list_.front()->set_id == setId)
        return current_card_set_list_;
    current_card_set_list_.clear();
    for (const g_activity_card_set_system& row : g_activity_card_set_system_k) {
        if (row.set_id == setId) current_card_set_list_.push_back(&row);
    }
    // `CurrentCardSetData` adds up the durations in this order, so the sort decides which row is
    // current. The casts to int let the difference go negative.
    stableSort(current_card_set_list_, [](const auto* a, const auto* b) { return int(a->index) - int(b->index); });
    return current_card_set_list_;
}

const g_activity_card_set_system* CardSet::CurrentCardSetData() const {
    if (!activityState_ || !activityState_->EndTimer()) return nullptr;
    const auto& rows = current_card_set_list();
    if (rows.empty()) return nullptr;
    const uint32_t now = ServerClock::current().curServerTS();
    uint64_t end = activityState_->EndTimer()->startTS();
    for (const g_activity_card_set_system* row : rows) {
        // Each row's time is a duration that begins where the previous row ends. With a start of
        // 1000 and times of 100 and 200, the ends are 1100 and 1300: at 1099 the first row
        // applies, at 1100 the second.
        end += row->time;
        if (now < end) return row;
    }
    // Past the last end the rotation does not start over: the last row stays current.
    return rows.back();
}

uint16_t CardSet::system_id() const {
    const g_activity_card_set_system* row = CurrentCardSetData();
    if (!row) return 0;
    if (isDebugBuild()) logWarning("当前使用的setid 为{}", row->system_id);
    return row->system_id;
}

std::string CardSet::GetShowUrl() const {
    const g_activity_card_set_system* row = CurrentCardSetData();
    return row ? row->url : std::string();
}

std::string CardSet::Desc() const {
    const g_activity_card_set_system* row = CurrentCardSetData();
    return row ? row->help_id : std::string();
}

// The activity pool follows its rotation only while it is started; otherwise it falls back to the
// system of its own table row, as the other pools do.
uint16_t CardSet::rewardSystem() const {
    if (Type() == E_g_card_set::activity && IsStart()) return system_id();
    return stat_.system_id;
}

std::vector<const g_rewards_groupedRandom*> CardSet::rewardsGroups() const {
    const uint16_t system = rewardSystem();
    std::vector<const g_rewards_groupedRandom*> groups;
    for (const g_rewards_groupedRandom& row : g_rewards_groupedRandom_k) {
        // A group with zero probability is still listed if it has a guarantee number.
        if (row.system_id == system && (row.prob > 0 || row.guarantee_num != 0)) groups.push_back(&row);
    }
    return groups;
}

std::vector<const g_rewards_groupedRandom_items*> CardSet::getRewardsGroupItems(const g_rewards_groupedRandom& group) {
    // One weight row is enough to make the whole group weighted. Items without a positive weight
    // then drop out: with weights 5 for item 1, 0 for item 2 and none for item 3, only item 1 is
    // returned. A group without weight rows returns all its items.
    const bool weighted = std::ranges::any_of(g_rewards_groupedRandom_items_weight_k,
                                              [&](const auto& row) { return row.group_id == group.group_id; });
    std::vector<const g_rewards_groupedRandom_items*> items;
    for (const g_rewards_groupedRandom_items& item : g_rewards_groupedRandom_items_k) {
        if (item.group_id != group.group_id) continue;
        if (weighted) {
            const auto* weight = g_rewards_groupedRandom_items_weight_k.find(item.group_id, item.index);
            if (!weight || !(weight->weight > 0)) continue;
        }
        items.push_back(&item);
    }
    return items;
}

const std::vector<HeroPtr>& CardSet::heroStatL() const {
    // The other pools build this list once. The activity pool rebuilds it on every call, since its
    // rotation may have moved on, so iterators from an earlier call are no longer valid. A hero
    // found in two groups is listed twice.
    if (heroStatL_ && Type() != E_g_card_set::activity) return *heroStatL_;
    heroStatL_.emplace();
    for (const g_rewards_groupedRandom* group : rewardsGroups()) {
        for (const g_rewards_groupedRandom_items* item : getRewardsGroupItems(*group)) {
            if (item->reward_type == E_g_reward_type::hero)
                heroStatL_->push_back(std::make_shared<HeroState>(g_hero_k.at(item->reward_id)));
        }
    }
    return *heroStatL_;
}

// Kept for the reward system that it was made for, so that the activity pool's list follows its rotation.
const std::vector<uint32_t>& CardSet::heroPieceL() const {
    const uint16_t system = rewardSystem();
    // The key is an optional, so the first call always builds the list, even for system 0, and an
    // empty result is cached like any other.
    if (heroPieceSystem_ == system) return heroPieceL_;
    heroPieceSystem_ = system;
    heroPieceL_.clear();
    for (const g_rewards_groupedRandom* group : rewardsGroups()) {
        for (const g_rewards_groupedRandom_items* item : getRewardsGroupItems(*group)) {
            if (item->reward_type == E_g_reward_type::item && isHeroPiece(item->reward_id))
                heroPieceL_.push_back(item->reward_id);
        }
    }
    return heroPieceL_;
}

const std::vector<uint16_t>& CardSet::LimitList() const {
    if (Type() != E_g_card_set::activity || !IsStart()) {
        limit_.clear();
        return limit_;
    }
    const uint16_t system = system_id();
    // An empty list is built again even when the id matches, because the branch above clears the
    // list but leaves `temporaryId_` as it was. The same system must fill it anew when the pool
    // reopens.
    if (temporaryId_ == system && !limit_.empty()) return limit_;
    temporaryId_ = system;
    limit_.clear();
    for (const g_drawcard_limit_list& row : g_drawcard_limit_list_k) {
        if (row.systemId == system && std::ranges::find(limit_, row.rewards_id) == limit_.end())
            limit_.push_back(row.rewards_id);
    }
    return limit_;
}

uint8_t CardSet::drawCoinMallId() {
    return static_cast<uint8_t>(globalValue(E_g_global_var::draw_coin_mall_id));
}

uint8_t CardSet::pieceCoinMallId() {
    return static_cast<uint8_t>(globalValue(E_g_global_var::piece_coin_mall_id));
}

uint32_t CardSet::drawCoinOneNeedDiamondReal() {
    return globalValue(E_g_global_var::draw_coin_once_need_diamondReal);
}

uint8_t CardSet::ActivityHalfTimesRemain() const {
    // With the switch off there are no half-price draws, whatever the daily counter says, and the
    // ten-draw costs its table price.
    if (Type() != E_g_card_set::activity || globalValue(E_g_global_var::card_set_activity_half_switch) == 0) return 0;
    return remainingOf(globalValue(E_g_global_var::card_set_activity_half_times),
                       ps_.feature<DailyCounters>().ActivityCardSetHalfTimes());
}

// The order of the checks decides the answer: a closed pool reports NotOpen before any cost is
// looked at. A ten-draw is judged by its price alone, since free draws cover only the single draw
// of the permanent pool.
CardSet::E_CanDraw CardSet::CanDraw(bool isMore, bool) const {
    const bool ownPool = Type() == E_g_card_set::permanent || Type() == E_g_card_set::diamond_real;
    if (!ownPool && !IsStart()) return E_CanDraw::NotOpen;
    if (isMore) {
        return ps_.isEnoughResource(NeedResType_Zehnmal(), NeedResValue_Zehnmal()) ? E_CanDraw::OK
                                                                                   : E_CanDraw::NotEnoughRes;
    }
    if (Type() == E_g_card_set::permanent && FreeTimes() > 0) return E_CanDraw::OK;
    if (!ownPool && Type() != E_g_card_set::activity) return E_CanDraw::OK;
    return ps_.isEnoughResource(NeedResType_Once(), NeedResValue_Once()) ? E_CanDraw::OK : E_CanDraw::NotEnoughRes;
}

void CardSet::Draw(VerdictWith<cs_rewards> answered, bool isMore, bool useSecondRes) const {
    PlayerState* player = &ps_;
    request<cs_request_type::draw_card>(
        {idOf(Type()), isMore, useSecondRes},
        [player, answered = std::move(answered)](const Verdict& verdict, const cs_draw_rewards& reply) {
            // The new count is stored before the caller is answered, so a window that refreshes in
            // `answered` reads the current value. A failed draw leaves the count alone but is
            // still answered.
            if (verdict.done()) player->feature<CardSetState>().Ten_guarante(reply.draw_guaranteed);
            answered(verdict, reply.rewards);
        });
}

Verdict CardSet::mayBuyDrawCoin(const MallItem& goods, uint32_t num) {
    using enum MallItem::E_CanBuyMallGoods;
    const MallItem::E_CanBuyMallGoods check = goods.canBuyMallGoods(num);
    // A lack of resources gets a refusal that names the currency; the other results take their
    // text from `drawCoinWords`.
    if (check == NotEnoughRes) return Refusal::lacking(goods.offer().currency);
    return Verdict::of(check, OK, drawCoinWords);
}

void CardSet::BuyDrawCoin(uint32_t num, VerdictWith<cs_rewards> answered, bool isPieceCoin) const {
    const uint8_t goodsId = isPieceCoin ? pieceCoinMallId() : drawCoinMallId();
    const auto& goods = ps_.feature<MallState>().mall_goods();
    // `at` is reached only for goods that the mall holds. A missing id becomes a CanNotBuy
    // refusal, so the caller still gets an answer through `requestIf`.
    const Verdict check = goods.contains(goodsId) ? mayBuyDrawCoin(*goods.at(goodsId), num)
                                                  : Refusal(drawCoinWords, MallItem::E_CanBuyMallGoods::CanNotBuy);
    requestIf<cs_request_type::buy_draw_coin>(check, {goodsId, num}, std::move(answered), drawCoinWords);
}

CardSetState::CardSetState(PlayerState& player, const cs_player_state& snapshot)
    : tenGuarante_(snapshot.draw_guarante_value) {
    for (const g_card_set& row : g_card_set_k)
        cardSetDict_[E_g_card_set{row.id}] = std::make_shared<CardSet>(player, row);
}

void CardSetState::Ten_guarante(uint8_t value) {
    // Stored before the event is raised, so listeners read the new count. The event is raised even
    // when the value is unchanged.
    tenGuarante_ = value;
    eventTenGuaranteChanged.raise();
}

}  // namespace legions
