// Invitation codes. Every player has one; a player below the level of codes may enter another's once, which brings
// both rewards: the one who entered it at once, and the inviter by the tiers of how many came and how far they got.
#include <algorithm>
#include <map>

#include "localserver/feature.h"
#include "localserver/features/player/payments.h"
#include "localserver/world/bots.h"
#include "localserver/world/goods.h"
#include "localserver/world/world.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// Whom each code belongs to.
struct Codes {
    std::map<std::string, uint32_t> owners;
};

/// An inviter's players, and how often each tier has been collected.
struct Invitations {
    std::vector<uint32_t> invited;
    std::map<std::pair<uint8_t, uint8_t>, uint8_t> gotTimes;
    bool gotOwnReward = false;
};

uint8_t codeLevel() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::friendrequest_inputcode));
}

/// The payments that a player has made in money.
struct Payments {
    uint32_t count = 0;
};

/// Whether one invited player has reached what a tier of his kind asks of each: a level, a number of payments, or a
/// sum paid in whole units of the currency.
bool hasReached(Player& invited, const g_invite_rewards& tier) {
    switch (E_g_invite_rewards_type{tier.type}) {
        case E_g_invite_rewards_type::level: return invited.state.player_info.level >= tier.need_value;
        case E_g_invite_rewards_type::pay_count: return invited.data<Payments>().count >= tier.need_value;
        case E_g_invite_rewards_type::pay_acc: return invited.state.real_recharge / 100 >= tier.need_value;
        default: return false;
    }
}

/// Where the invited players stand toward a tier: how many came, for a tier of their count; how many of them have
/// reached it, for the others, each of whom brings one collection. The tiers are judged by this count, which the
/// client's byte tells only up to its largest.
size_t progressOf(Player& inviter, const g_invite_rewards& tier) {
    const auto& invited = inviter.data<Invitations>().invited;
    if (tier.type == uint8_t(E_g_invite_rewards_type::count)) return invited.size();
    return static_cast<size_t>(std::ranges::count_if(invited, [&](uint32_t id) {
        Player* one = inviter.world().findPlayerById(id);
        return one && hasReached(*one, tier);
    }));
}

const AfterPayment counted([](Player& player, const PaidOrder&) { ++player.data<Payments>().count; });

cs_invite_info info(Player& player) {
    cs_invite_info answer{.invited_num = cappedTo<uint8_t>(player.data<Invitations>().invited.size()),
                          .is_get_rewrad = player.data<Invitations>().gotOwnReward,
                          .invited_code = player.state.invited_code};
    for (const g_invite_rewards& tier : g_invite_rewards_k) {
        const uint8_t got = player.data<Invitations>().gotTimes[{tier.type, tier.index}];
        answer.invites.push_back({{tier.type, tier.index}, cappedTo<uint8_t>(progressOf(player, tier)), got});
    }
    return answer;
}

/// The player whose code it is; none for a code that is nobody's.
Player* ownerOf(World& world, const std::string& code) {
    const auto& owners = world.data<Codes>().owners;
    const auto owner = owners.find(code);
    return owner == owners.end() ? nullptr : world.findPlayerById(owner->second);
}

cs_rewards enterCode(Player& player, const cs_invite_code& code) {
    require(player.state.player_info.level < codeLevel(), cs_error::invite_level_too_high);
    require(player.state.invited_code.code.empty(), cs_error::invite_invited);
    Player* inviter = ownerOf(player.world(), code.code);
    require(inviter != nullptr, cs_error::invite_code_error);
    require(inviter != &player, cs_error::invite_not);
    inviter->data<Invitations>().invited.push_back(player.id());
    player.state.invited_code = code;
    return grantRewardSet(player, TableUtil::GetGlobalVarInt(E_g_global_var::invited_rewards_id));
}

cs_rewards collectTier(Player& player, const cs_invite& which) {
    const g_invite_rewards* tier = g_invite_rewards_k.find(which.type, which.index);
    require(tier != nullptr);
    uint8_t& got = player.data<Invitations>().gotTimes[{which.type, which.index}];
    const size_t progress = progressOf(player, *tier);
    const bool reached =
        tier->type == uint8_t(E_g_invite_rewards_type::count) ? progress >= tier->need_value : progress > got;
    require(got < tier->max_times && reached);
    ++got;
    return grantRewardSet(player, tier->rewards_id);
}

cs_rewards collectOwnReward(Player& player) {
    require(player.state.player_info.level >= codeLevel(), cs_error::invite_level_insufficient);
    require(!player.data<Invitations>().gotOwnReward, cs_error::invite_already_get);
    player.data<Invitations>().gotOwnReward = true;
    return grantRewardSet(player, TableUtil::GetGlobalVarInt(E_g_global_var::invited_rewards_id));
}

/// A code that no one else has: the player's number, in letters and digits.
std::string codeOf(const Player& player) {
    static constexpr std::string_view digits = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code = "LG";
    for (uint32_t rest = player.id() * 2654435761u; code.size() < 8; rest /= digits.size())
        code += digits[rest % digits.size()];
    return code;
}

/// Players invited by a long-time player, beyond the bots that he knows otherwise.
constexpr int kFirstInvited = kStrollers + 4;
constexpr int kInvitedByTheVeteran = 3;

/// A long-time player has brought a few others in, and has collected the first tier of their count already.
void seedVeteran(Player& player) {
    Invitations& invitations = player.data<Invitations>();
    for (int rank = kFirstInvited; rank < kFirstInvited + kInvitedByTheVeteran; ++rank)
        if (const Player* bot = botByRank(player.world(), rank)) invitations.invited.push_back(bot->id());
    for (const g_invite_rewards& tier : g_invite_rewards_k) {
        if (tier.type != uint8_t(E_g_invite_rewards_type::count)) continue;
        if (tier.need_value <= invitations.invited.size())
            invitations.gotTimes[{tier.type, tier.index}] = tier.max_times;
        return;
    }
}

const Feature invites("invitations", [](Feature& feature) {
    feature.seed([](Player& player) {
        player.state.invite_code.code = codeOf(player);
        player.world().data<Codes>().owners[player.state.invite_code.code] = player.id();
    });
    feature.seedVeteran(seedVeteran);
    feature.serve<Request::invite_get_info>(info);
    feature.serve<Request::invite_invited>(enterCode);
    feature.serve<Request::invite_get_rewards>(collectTier);
    feature.serve<Request::invite_get_rewards_1>(collectOwnReward);
});

}  // namespace
}  // namespace legions::localserver
