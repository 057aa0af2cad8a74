#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/text/enum_names.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/social.h"
#include "tables/rows.h"

namespace legions {

/// The invitations' refusals are told by rows of their own names, which the checks name whole.
inline constexpr RefusalWords inviteWords{""};

/// One tier of the inviter's rewards: so many players invited, or what they have reached.
class InviteRewards final : public std::enable_shared_from_this<InviteRewards> {
public:
    LEGIONS_MEMBER_ENUM(GetStatus, int, Not, Can, Enough);
    LEGIONS_MEMBER_ENUM(E_CanGetRewards, int, NotEnoughValue, MaxTimes, OK);

    InviteRewards(PlayerState& player, const g_invite_rewards& row) : ps_(player), stat_(row) {}

    const g_invite_rewards& stat() const { return stat_; }
    E_g_invite_rewards_type type() const { return E_g_invite_rewards_type{stat_.type}; }
    uint8_t index() const { return stat_.index; }
    uint8_t needValue() const { return stat_.need_value; }
    uint8_t maxTimes() const { return stat_.max_times; }
    uint32_t rewardsId() const { return stat_.rewards_id; }
    uint8_t value() const { return value_; }
    uint8_t curTimes() const { return curTimes_; }

    GetStatus getStatus() const;
    E_CanGetRewards CanGetRewards() const;
    /// `CanGetRewards` in the words of the invitations.
    Verdict mayGetRewards() const;
    /// The bundle is blank unless done.
    void GetRewards(VerdictWith<cs_rewards> answered);
    void update(const cs_invite_value& record);

private:
    PlayerState& ps_;
    g_invite_rewards stat_;
    uint8_t value_ = 0;
    uint8_t curTimes_ = 0;
};

/// The player's own invitation code, the code of whoever invited the player, and the inviter's reward tiers.
class InviteState final : public std::enable_shared_from_this<InviteState> {
public:
    LEGIONS_MEMBER_ENUM(E_CanInvited, int, OK, WasMine, WasEmpty, AlreadyInvited, LengthError, LevelTooHigh);
    static constexpr StatePlace place = after<MineInfo>();
    static constexpr int kCodeLength = 16;

    InviteState(PlayerState& player, const cs_player_state& snapshot);

    const std::vector<std::shared_ptr<InviteRewards>>& invites() const { return invites_; }
    uint8_t invitedNum() const { return invitedNum_; }
    bool IsGetRewards() const { return is_get_rewards_; }
    const std::string& inviteCode() const { return inviteCode_; }
    const std::string& invitedCode() const { return invitedCode_; }
    /// What entering a code brings.
    cs_rewards rewards() const;

    void NewCode(const cs_string& record);
    void GetInfo(Answer answered);
    E_CanInvited CanInvited(const std::string& code) const;
    /// `CanInvited` in the words of the invitations.
    Verdict mayEnter(const std::string& code) const;
    /// The bundles are blank unless done.
    void Invited(const cs_invite_code& code, VerdictWith<cs_rewards> answered);
    /// The reward of the invited player, once past the level of entering codes.
    void GetReward(VerdictWith<cs_rewards> answered);

private:
    void updateInfo(const cs_invite_info& info);

    PlayerState& ps_;
    std::vector<std::shared_ptr<InviteRewards>> invites_;
    uint8_t invitedNum_ = 0;
    bool is_get_rewards_ = false;
    std::string inviteCode_;
    std::string invitedCode_;
};

}  // namespace legions
