/*
 * Works out which draw chest of a kind can be claimed, which comes next and how many draws that
 * still takes. Update stores the draw count and the claims that the server sent and looks up the
 * activity; the answers are computed from these and the tables on each call, so no derived value
 * can go stale. Thresholds come from the table rows first and then repeat by a period.
 * CardSetBoxes holds one state for each kind, filled from the login snapshot and then changed by
 * pushes.
 */
#include "recruit/boxes/card_set_box_state.h"

#include <algorithm>

#include "player/activities/activity_state.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords cardSetBoxWords{"ui_failTips_cardSetBox_"};

using Kind = E_g_card_set_rewards_type;

const PlayerFeature<CardSetBoxes> feature;
const FeaturePush<cs_s_push_type::activity_card_set_box_update> handle_box_update(&CardSetBoxes::update);

E_g_activity_type activityOf(Kind kind) {
    return kind == Kind::diamondReal ? E_g_activity_type::card_set_box : E_g_activity_type::card_set;
}

}  // namespace

ActivityCardSetBoxState::ActivityCardSetBoxState(PlayerState& player, const cs_activity_card_set_box& record)
    : ps_(player) {
    Update(record);
}

void ActivityCardSetBoxState::Update(const cs_activity_card_set_box& record) {
    type_ = Kind{record.type};
    ds_ = record.draw;
    gs_ = record.got;
    // Another kind gets no activity here, so it never counts as started and shows no draws and no
    // claims.
    if (type_ == Kind::diamondReal || type_ == Kind::activity)
        activityState_ = ps_.feature<Activities>().find(activityOf(type_));
    // Raised last, so that listeners read the new counts and the new activity.
    eventUpdate.raise();
}

bool ActivityCardSetBoxState::IsStart() const {
    return activityState_ && activityState_->IsStart();
}

uint32_t ActivityCardSetBoxState::DrawTimes() const {
    return IsStart() && activityState_->InActivity(ds_.ts) ? ds_.times : 0;
}

std::vector<uint16_t> ActivityCardSetBoxState::GotTimes() const {
    return IsStart() && activityState_->InActivity(gs_.ts) ? gs_.rewards : std::vector<uint16_t>{};
}

std::vector<const g_card_set_rewards*> ActivityCardSetBoxState::rows() const {
    const uint32_t setId = activityState_ ? activityState_->SetId() : 0;
    return g_card_set_rewards_k.filter([&](const g_card_set_rewards& row) {
        // Only rows of the activity kind are told apart by set; for the others the type alone
        // decides.
        return row.type == type_ && (type_ != Kind::activity || row.set_id == setId);
    });
}

uint16_t ActivityCardSetBoxState::maxBTimes() const {
    uint16_t most = 0;
    for (const g_card_set_rewards* row : rows()) most = std::max(most, row->times);
    return most;
}

uint16_t ActivityCardSetBoxState::periodTimes() const {
    if (type_ == Kind::diamondReal)
        return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::card_set_draw_period_times));
    const auto* row = activityState_ ? g_activity_card_set_system_k.find(activityState_->SetId(), 1) : nullptr;
    return row ? row->period_times : 0;
}

uint32_t ActivityCardSetBoxState::periodRewardsId() const {
    if (type_ == Kind::diamondReal)
        return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::card_set_draw_period_times_rewards));
    const auto* row = activityState_ ? g_activity_card_set_system_k.find(activityState_->SetId(), 1) : nullptr;
    return row ? row->periodRewards_id : 0;
}

// A period of 0 gives no chests beyond the table's.
uint32_t ActivityCardSetBoxState::drawRewardsId() const {
    if (!IsStart()) return 0;
    const uint32_t drawn = DrawTimes();
    const std::vector<uint16_t> got = GotTimes();
    const auto claimed = [&](uint32_t times) { return std::ranges::count(got, times) > 0; };
    for (const g_card_set_rewards* row : rows()) {
        // Relies on the rows coming in ascending order of times: the first threshold not yet
        // reached ends the search.
        if (drawn < row->times) return 0;
        if (!claimed(row->times)) return row->rewards_id;
    }
    // Every row has been reached and claimed by now, so last is at most drawn and the subtractions
    // below cannot wrap.
    const uint32_t last = maxBTimes();
    const uint32_t period = periodTimes();
    if (period == 0 || drawn - last < period) return 0;
    // With last 30, period 20 and 75 draws, i runs from 0 to 2 and tests 30, 50 and 70. The loop
    // above found 30 claimed, so an open claim at 50 or 70 gives the period's chest.
    for (uint32_t i = 0; i <= (drawn - last) / period; ++i) {
        if (!claimed(last + i * period)) return periodRewardsId();
    }
    return 0;
}

std::optional<cs_rewards> ActivityCardSetBoxState::curDrawRewardsBox() const {
    const uint32_t id = drawRewardsId();
    return id == 0 ? std::nullopt : std::optional(RwdUtil::RwdId2CSRwds(id));
}

const g_card_set_rewards* ActivityCardSetBoxState::nextRow() const {
    const uint32_t drawn = DrawTimes();
    for (const g_card_set_rewards* row : rows()) {
        // A threshold equal to the draws is already reached, hence the strict comparison.
        if (row->times > drawn) return row;
    }
    return nullptr;
}

std::optional<cs_rewards> ActivityCardSetBoxState::nextDrawRewardsBox() const {
    if (canGetCardSetRewards()) return std::nullopt;
    const g_card_set_rewards* row = nextRow();
    // Past the last row the next chest is the periodic one.
    const uint32_t id = row ? row->rewards_id : periodRewardsId();
    return id == 0 ? std::nullopt : std::optional(RwdUtil::RwdId2CSRwds(id));
}

uint16_t ActivityCardSetBoxState::nextDrawRewardsBoxNeedTimes() const {
    if (canGetCardSetRewards()) return 0;
    const uint32_t drawn = DrawTimes();
    if (const g_card_set_rewards* row = nextRow()) return static_cast<uint16_t>(row->times - drawn);
    const uint32_t last = maxBTimes();
    const uint32_t period = periodTimes();
    if (period == 0) return 0;
    // With last 30, period 20 and 75 draws the next threshold is 30 + 20 * 3 = 90, so 15 are
    // needed. At exactly 70 draws it is 90 as well, a full period away.
    return static_cast<uint16_t>(last + period * ((drawn - last) / period + 1) - drawn);
}

// OK says only that the activity runs; whether a chest is due is told by canGetCardSetRewards.
ActivityCardSetBoxState::E_CanGetRewards ActivityCardSetBoxState::CanGetRewards() const {
    return IsStart() ? E_CanGetRewards::OK : E_CanGetRewards::NotOpen;
}

void ActivityCardSetBoxState::GetRewards(Answer answered) const {
    // The request names the kind only, not the threshold or the chest.
    requestIf<cs_request_type::get_card_set_rewards>(Verdict::of(CanGetRewards(), E_CanGetRewards::OK, cardSetBoxWords),
                                                     {idOf(type_)}, std::move(answered), cardSetBoxWords);
}

CardSetBoxes::CardSetBoxes(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    // Goes through update, so a kind that is named twice ends as one state with the later record.
    for (const cs_activity_card_set_box& record : snapshot.activity_card_set_box_l) update(record);
}

std::shared_ptr<ActivityCardSetBoxState> CardSetBoxes::find(E_g_card_set_rewards_type type) const {
    return states_.contains(type) ? states_.at(type) : nullptr;
}

void CardSetBoxes::update(const cs_activity_card_set_box& record) {
    const Kind kind{record.type};
    // An existing state is changed in place, so that whoever got it from find, or subscribed to
    // its eventUpdate, keeps seeing the current one.
    if (states_.contains(kind)) return states_.at(kind)->Update(record);
    states_[kind] = std::make_shared<ActivityCardSetBoxState>(ps_, record);
}

}  // namespace legions
