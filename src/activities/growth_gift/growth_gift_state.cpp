/*
 * Holds the growth gift's timer and claimed flag, both taken from the snapshot and then replaced
 * together by either of two pushes. CurrentDay turns the timer into a day of the gift table, and a
 * claim passes its check only while isGet_ is false. Each push replaces the record before it
 * raises its event, so listeners see the new values.
 */
#include "activities/growth_gift/growth_gift_state.h"

#include <algorithm>

#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr uint32_t kDay = 86400;

const PlayerFeature<GrowthGiftState> growthGift;

const FeaturePush<cs_s_push_type::new_growth_gift> handle_new_growth_gift(&GrowthGiftState::newGrowthGift);
const FeaturePush<cs_s_push_type::update_growth_gift_state> handle_update_growth_gift_state(
    &GrowthGiftState::updateGrowthGiftState);

}  // namespace

GrowthGiftState::GrowthGiftState(PlayerState&, const cs_player_state& snapshot) {
    replace(snapshot.growth_gift_state);
}

void GrowthGiftState::replace(const cs_growth_gift_state& record) {
    timer_ = ServerTimer(record.timer);
    isGet_ = record.is_get;
}

// Searches for the highest day, so the table need not be sorted; an empty table gives 0.
uint8_t GrowthGiftState::getMaxdDay() {
    uint8_t last = 0;
    for (const g_growth_gift_item& row : g_growth_gift_item_k) last = std::max(last, row.day);
    return last;
}

uint8_t GrowthGiftState::CurrentDay() const {
    if (timer_.isTimeout()) return getMaxdDay();
    // Days count from 1 and each lasts 86400 seconds: 90000 seconds passed give 90000 / 86400 + 1
    // = 2. The cap comes before the cast, so a long time cannot wrap the eight bits.
    return static_cast<uint8_t>(std::min<uint32_t>(timer_.passed() / kDay + 1, getMaxdDay()));
}

std::vector<const g_growth_gift_item*> GrowthGiftState::GGrowthGiftItems() {
    std::vector<const g_growth_gift_item*> rows;
    for (const g_growth_gift_item& row : g_growth_gift_item_k) rows.push_back(&row);
    return rows;
}

GrowthGiftState::EnumCanGetGrowthGiftReward GrowthGiftState::CanGetGrowthGiftReward() const {
    return isGet_ ? EnumCanGetGrowthGiftReward::AlreadyGet : EnumCanGetGrowthGiftReward::Ok;
}

void GrowthGiftState::GetGrowthGiftReward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::get_growth_gift_reward>(
        Verdict::of(CanGetGrowthGiftReward(), EnumCanGetGrowthGiftReward::Ok, commonWords), {}, std::move(answered),
        commonWords);
}

void GrowthGiftState::newGrowthGift(const cs_growth_gift_state& record) {
    replace(record);
    EventNewGrowthGift.raise();
}

void GrowthGiftState::updateGrowthGiftState(const cs_growth_gift_state& record) {
    replace(record);
    EventUpdateGrowthGiftState.raise();
}

}  // namespace legions
