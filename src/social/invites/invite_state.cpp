#include "social/invites/invite_state.h"

#include <algorithm>

#include "base/text/unicode.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Given = std::function<void(cs_error, const cs_rewards*)>;

const PlayerFeature<InviteState> inviteState;
const FeaturePush<cs_s_push_type::invite_code> handle_invite_code(&InviteState::NewCode);

uint8_t codeLevel() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::friendrequest_inputcode));
}

bool isBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

InviteRewards::GetStatus InviteRewards::getStatus() const {
    if (curTimes_ == maxTimes()) return GetStatus::Enough;
    const bool reached = type() == E_g_invite_rewards_type::count ? value_ >= needValue() : value_ > curTimes_;
    return reached ? GetStatus::Can : GetStatus::Not;
}

InviteRewards::E_CanGetRewards InviteRewards::CanGetRewards() const {
    if (curTimes_ == maxTimes()) return E_CanGetRewards::MaxTimes;
    return getStatus() == GetStatus::Can ? E_CanGetRewards::OK : E_CanGetRewards::NotEnoughValue;
}

void InviteRewards::GetRewards(std::function<void(const cs_rewards*)> done) {
    requestIf<Request::invite_get_rewards>(
        CanGetRewards() == E_CanGetRewards::OK, {static_cast<uint8_t>(type()), index()},
        [self = weak_from_this(), done = std::move(done)](cs_error error, const cs_rewards& rewards) {
            if (const auto tier = self.lock(); tier && error == cs_error::ok) ++tier->curTimes_;
            if (done) done(error == cs_error::ok ? &rewards : nullptr);
        });
}

void InviteRewards::update(const cs_invite_value& record) {
    value_ = record.value;
    curTimes_ = record.got_times;
}

InviteState::InviteState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), inviteCode_(snapshot.invite_code.code), invitedCode_(snapshot.invited_code.code) {
    for (const g_invite_rewards& row : g_invite_rewards_k)
        invites_.push_back(std::make_shared<InviteRewards>(ps_, row));
}

cs_rewards InviteState::rewards() const {
    return RwdUtil::RwdId2CSRwds(TableUtil::GetGlobalVarInt(E_g_global_var::invited_rewards_id));
}

void InviteState::NewCode(const cs_string& record) {
    inviteCode_ = record.s;
}

void InviteState::GetInfo(std::function<void(bool)> done) {
    request<Request::invite_get_info>(
        {}, [self = weak_from_this(), done = std::move(done)](cs_error error, const cs_invite_info& info) {
            if (const auto state = self.lock(); state && error == cs_error::ok) state->updateInfo(info);
            if (done) done(error == cs_error::ok);
        });
}

void InviteState::updateInfo(const cs_invite_info& info) {
    invitedNum_ = info.invited_num;
    is_get_rewards_ = info.is_get_rewrad;
    for (const cs_invite_value& value : info.invites) {
        for (const auto& tier : invites_) {
            if (static_cast<uint8_t>(tier->type()) == value.invite.type && tier->index() == value.invite.index)
                tier->update(value);
        }
    }
}

InviteState::E_CanInvited InviteState::CanInvited(const std::string& code) const {
    if (ps_.level() >= codeLevel()) return E_CanInvited::LevelTooHigh;
    if (isBlank(code)) return E_CanInvited::WasEmpty;
    if (code == inviteCode_) return E_CanInvited::WasMine;
    if (!invitedCode_.empty()) return E_CanInvited::AlreadyInvited;
    return utf16Length(code) > kCodeLength ? E_CanInvited::LengthError : E_CanInvited::OK;
}

void InviteState::Invited(const cs_invite_code& code, Given done) {
    requestIf<Request::invite_invited>(
        CanInvited(code.code) == E_CanInvited::OK, code,
        [self = weak_from_this(), code, done = std::move(done)](cs_error error, const cs_rewards& given) {
            if (const auto state = self.lock(); state && error == cs_error::ok) state->invitedCode_ = code.code;
            if (done) done(error, error == cs_error::ok ? &given : nullptr);
        });
}

void InviteState::GetReward(Given done) {
    if (ps_.level() < codeLevel()) return done(cs_error::invite_level_insufficient, nullptr);
    if (is_get_rewards_) return done(cs_error::invite_already_get, nullptr);
    request<Request::invite_get_rewards_1>(
        {}, [self = weak_from_this(), done = std::move(done)](cs_error error, const cs_rewards& given) {
            if (const auto state = self.lock(); state && error == cs_error::ok) state->is_get_rewards_ = true;
            if (done) done(error, error == cs_error::ok ? &given : nullptr);
        });
}

}  // namespace legions
