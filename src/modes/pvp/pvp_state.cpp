/*
 * Keeps a player's prestige, last match and reward boxes from the server's records, and looks up
 * their names, icons and prices in the tables. Each push handler raises its event last, so
 * listeners already read the new values. A match's record is stored first, and Start then launches
 * the battle from it.
 */
#include "modes/pvp/pvp_state.h"

#include <algorithm>
#include <cmath>

#include "base/math/rounding.h"
#include "modes/pvp/duel_launch.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "protocol/messages/values.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<PVPState> pvpState;
const FeaturePush<cs_s_push_type::pvp_match_result> matchResult(&PVPState::PVPMatchResult);
const FeaturePush<cs_s_push_type::pvp_info_update> infoUpdate(&PVPState::UpdateState);
const FeaturePush<cs_s_push_type::pvp_prestige_update> prestigeUpdate(&PVPState::UpdatePrestige);
const FeaturePush<cs_s_push_type::pvp_add_box> addBox(&PVPState::AddBox);

}  // namespace

PVPBox::PVPBox(PlayerState& ps, PVPState& pvp, const cs_pvp_box& record) : ps_(ps), pvp_(pvp) {
    // Goes through Update so that the record and the timer made from it are set in one place and
    // stay in step.
    Update(record);
}

void PVPBox::Update(const cs_pvp_box& record) {
    state_ = record;
    timer_ = ServerTimer(record.timer);
}

const g_pvp_box* PVPBox::info() const {
    return g_pvp_box_k.find(state_.box_id);
}

const g_pvp_box_type* PVPBox::type() const {
    const g_pvp_box* row = info();
    return row ? g_pvp_box_type_k.find(row->type) : nullptr;
}

std::string PVPBox::Name() const {
    return info() ? info()->name : std::string{};
}

// A missing row gives the enumeration's zero value, so callers that must tell the two apart should
// ask info() for null.
E_g_pvp_box_type PVPBox::Type() const {
    return info() ? static_cast<E_g_pvp_box_type>(info()->type) : E_g_pvp_box_type{};
}

std::string PVPBox::Icon() const {
    return type() ? type()->icon : std::string{};
}

uint32_t PVPBox::DurationTime() const {
    if (!NoLock()) return timer_.remain();
    return type() ? type()->open_dur : 0;
}

uint32_t PVPBox::OpenNeedDiamond() const {
    // The price falls as the timer runs down, and the fraction is dropped: a scale of 0.5 with 125
    // seconds left makes 62.5, so 62 diamonds.
    const float scale = TableUtil::GetGlobalVarFloat(E_g_global_var::pvp_box_consume_scale);
    return toInteger<uint32_t>(std::floor(scale * static_cast<float>(DurationTime())));
}

bool PVPBox::IsEnoughDiamond() const {
    return ps_.diamond() >= OpenNeedDiamond();
}

void PVPBox::Open(const std::function<void(bool, const cs_rewards&)>& cb) const {
    // Diamonds matter only while there is time left to buy off; a box whose unlocking has finished
    // is not refused for lack of them.
    if (!IsEnoughDiamond() && !UnlockFinished()) cb(false, {});
}

void PVPBox::UnlockBox(const std::function<void(bool)>& cb) const {
    if (!NoLock() || !pvp_.CanUnlockBox()) cb(false);
}

PVPState::PVPState(PlayerState& player, const cs_player_state& snapshot) : ps_(player), state_(snapshot.pvp_info) {
    // Each box keeps a reference to this state for its own unlock check, so a box handed out must
    // not be used after the state is gone.
    for (const cs_pvp_box& box : state_.boxes) boxes_.push_back(std::make_shared<PVPBox>(player, *this, box));
}

const g_pvp_post* PVPState::info() const {
    return g_pvp_post_k.find(state_.post);
}

const g_pvp_post* PVPState::NextPost() const {
    // Relies on posts being numbered without gaps; at the last post there is no such row and the
    // result is null.
    return g_pvp_post_k.find(state_.post + 1);
}

std::string PVPState::Name() const {
    return info() ? info()->name : std::string{};
}

std::string PVPState::Desc() const {
    return info() ? info()->desc : std::string{};
}

std::string PVPState::Icon() const {
    return info() ? info()->icon : std::string{};
}

int PVPState::MatchDuration() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::pvp_match_duration);
}

int PVPState::SealScale() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::pvp_seal_scale);
}

bool PVPState::CanGetReward() const {
    return ps_.feature<DailyCounters>().PVPRewardDaily() == 0;
}

bool PVPState::CanUnlockBox() const {
    // Only a box still counting down blocks another; boxes not begun or already finished do not.
    return std::ranges::none_of(boxes_, [](const std::shared_ptr<PVPBox>& box) { return box->IsUnlock(); });
}

void PVPState::ReceiveDailyReward(const std::function<void(bool, const cs_rewards&)>& cb) const {
    if (!CanGetReward()) cb(false, {});
}

void PVPState::StartMatch(const std::function<void(bool)>&) const {}

void PVPState::CancelMatch(const std::function<void(bool)>&) const {}

void PVPState::Start(std::function<void()> entered) const {
    duelLaunch(battleInfo_.battle_info, {}, {})->enter(std::move(entered));
}

void PVPState::PVPMatchResult(const cs_pvp_match_result& record) {
    // Any other result leaves the last match found in place for Start, yet its listeners still
    // hear of it below.
    if (record.type == cs_pvp_match_result_type::ok) {
        battleInfo_ = record;
        isOffPlayer_ = record.battle_info.bf_info.isPlayerOff;
    }
    matchResultEvent.raise(record);
}

void PVPState::UpdateState(const cs_pvp_info& record) {
    // The boxes are kept as they came: only their own pushes add to them.
    state_ = record;
    PVPStateUpdateEvent.raise();
}

void PVPState::UpdatePrestige(const cs_uint32& record) {
    state_.prestige = record.value;
    PrestigeUpdateEvent.raise();
}

void PVPState::AddBox(const cs_pvp_box& record) {
    boxes_.push_back(std::make_shared<PVPBox>(ps_, *this, record));
    // Raised with the stored pointer, so listeners share the very box that PVPBoxes() lists.
    GetPVPBoxEvent.raise(boxes_.back());
}

}  // namespace legions
