/*
 * Holds the invitation codes and the reward tiers of the player, and talks to the server about
 * them. The snapshot gives the codes, the table gives the tiers, and the answer to GetInfo fills
 * in the tiers' numbers. Each action is checked locally first and changes the held state only when
 * the server's answer is a success. That change comes before the caller's callback, so a callback
 * may redraw straight from the state.
 */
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

const PlayerFeature<InviteState> inviteState;
const FeaturePush<cs_s_push_type::invite_code> handle_invite_code(&InviteState::NewCode);

uint8_t codeLevel() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::friendrequest_inputcode));
}

/// The rows that tell a check's refusal, and the server's codes that have rows of their own.
Verdict refused(std::string_view key) {
    return Refusal(inviteWords, std::string(key));
}

Verdict inInviteWords(const Verdict& verdict) {
    return withOwnRows(verdict, inviteWords,
                       {{cs_error::invite_code_error, "ui_frindeinvite_errercode"},
                        {cs_error::invite_invited, "ui_frindeinvite_errercodeone"},
                        {cs_error::invite_not, "ui_frindeinvite_errerinvite"}});
}

bool isBlank(const std::string& text) {
    // An empty text counts as blank, since all_of holds for no elements. The unsigned char
    // matters: isspace is undefined for the negative values a plain char may have for bytes beyond
    // ASCII.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// A row lowered below what the server has counted leaves nothing more to collect, as at the limit.

InviteRewards::GetStatus InviteRewards::getStatus() const {
    if (curTimes_ >= maxTimes()) return GetStatus::Enough;
    // A count tier compares the value with its need: 5 invited meet a need of 5. Other tiers give
    // one collection for each point of value: with value 3 and 2 collected, 3 > 2 allows one more,
    // and then 3 > 3 allows none.
    const bool reached = type() == E_g_invite_rewards_type::count ? value_ >= needValue() : value_ > curTimes_;
    return reached ? GetStatus::Can : GetStatus::Not;
}

InviteRewards::E_CanGetRewards InviteRewards::CanGetRewards() const {
    if (curTimes_ >= maxTimes()) return E_CanGetRewards::MaxTimes;
    return getStatus() == GetStatus::Can ? E_CanGetRewards::OK : E_CanGetRewards::NotEnoughValue;
}

Verdict InviteRewards::mayGetRewards() const {
    switch (CanGetRewards()) {
        case E_CanGetRewards::OK: return {};
        case E_CanGetRewards::MaxTimes: return refused("ui_friendinvite_maxtimes");
        case E_CanGetRewards::NotEnoughValue: return refused("ui_friendinvite_noEonughvalue");
    }
    return refused("ui_friendinvite_noEonughvalue");
}

void InviteRewards::GetRewards(VerdictWith<cs_rewards> answered) {
    requestIf<Request::invite_get_rewards>(
        mayGetRewards(), {static_cast<uint8_t>(type()), index()},
        [self = weak_from_this(), answered = std::move(answered)](const Verdict& verdict, const cs_rewards& rewards) {
            // The count is raised here, not by the server's next record, so the tier's status is
            // already new when the caller hears of it. The weak pointer lets the tier go while the
            // request is under way, and the caller is answered even then.
            if (const auto tier = self.lock(); tier && verdict.done()) ++tier->curTimes_;
            if (answered) answered(verdict, rewards);
        });
}

void InviteRewards::update(const cs_invite_value& record) {
    value_ = record.value;
    curTimes_ = record.got_times;
}

InviteState::InviteState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), inviteCode_(snapshot.invite_code.code), invitedCode_(snapshot.invited_code.code) {
    // One tier per table row, in the table's order. Their values and collected counts start at 0
    // until an answer to GetInfo brings the real ones.
    for (const g_invite_rewards& row : g_invite_rewards_k)
        invites_.push_back(std::make_shared<InviteRewards>(ps_, row));
}

cs_rewards InviteState::rewards() const {
    return RwdUtil::RwdId2CSRwds(TableUtil::GetGlobalVarInt(E_g_global_var::invited_rewards_id));
}

void InviteState::NewCode(const cs_string& record) {
    inviteCode_ = record.s;
}

void InviteState::GetInfo(Answer answered) {
    request<Request::invite_get_info>({}, [self = weak_from_this(), answered = std::move(answered)](
                                              const Verdict& verdict, const cs_invite_info& info) {
        if (const auto state = self.lock(); state && verdict.done()) state->updateInfo(info);
        if (answered) answered(verdict);
    });
}

void InviteState::updateInfo(const cs_invite_info& info) {
    invitedNum_ = info.invited_num;
    is_get_rewards_ = info.is_get_rewrad;
    for (const cs_invite_value& value : info.invites) {
        for (const auto& tier : invites_) {
            // A tier is known by type and index together, as the index alone may repeat between
            // types. A record that matches no tier is dropped, and a tier without a record keeps
            // its numbers.
            if (static_cast<uint8_t>(tier->type()) == value.invite.type && tier->index() == value.invite.index)
                tier->update(value);
        }
    }
}

InviteState::E_CanInvited InviteState::CanInvited(const std::string& code) const {
    // The level comes before the text on purpose: UI_Friend calls this with an empty code just to
    // learn whether the level is past, and would get WasEmpty if the blank test came first.
    if (ps_.level() >= codeLevel()) return E_CanInvited::LevelTooHigh;
    if (isBlank(code)) return E_CanInvited::WasEmpty;
    if (code == inviteCode_) return E_CanInvited::WasMine;
    if (!invitedCode_.empty()) return E_CanInvited::AlreadyInvited;
    // The server reads at most 16 bytes: a code of 16 letters beyond ASCII would come back as an unreadable request.
    const bool tooLong = utf16Length(code) > kCodeLength || code.size() > kCodeLength;
    return tooLong ? E_CanInvited::LengthError : E_CanInvited::OK;
}

// Shares rows with the server's refusals in inInviteWords, so a code already entered reads the
// same whether it is caught here or there.
Verdict InviteState::mayEnter(const std::string& code) const {
    switch (CanInvited(code)) {
        case E_CanInvited::OK: return {};
        case E_CanInvited::LevelTooHigh: return refused("ui_frindeinvite_errerinvite");
        case E_CanInvited::WasMine: return refused("ui_frindeinvite_notinputmycode");
        case E_CanInvited::WasEmpty: return refused("ui_friendinvite_plaseinputcode");
        case E_CanInvited::AlreadyInvited: return refused("ui_frindeinvite_errercodeone");
        case E_CanInvited::LengthError: return refused("ui_frindeinvite_lengthError");
    }
    return refused("ui_frindeinvite_errercode");
}

void InviteState::Invited(const cs_invite_code& code, VerdictWith<cs_rewards> answered) {
    // The code is captured by value because the caller's argument may be gone when the answer
    // comes. Once stored, it makes CanInvited return AlreadyInvited for a further code.
    requestIf<Request::invite_invited>(mayEnter(code.code), code,
                                       [self = weak_from_this(), code, answered = std::move(answered)](
                                           const Verdict& verdict, const cs_rewards& given) {
                                           if (const auto state = self.lock(); state && verdict.done())
                                               state->invitedCode_ = code.code;
                                           if (answered) answered(inInviteWords(verdict), given);
                                       });
}

void InviteState::GetReward(VerdictWith<cs_rewards> answered) {
    // The exact opposite of the level test in CanInvited, so no level allows both. With a code
    // level of 10, a player at 9 may enter a code, and at 10 may collect this reward instead.
    if (ps_.level() < codeLevel()) return answered(Verdict::of(cs_error::invite_level_insufficient), {});
    if (is_get_rewards_) return answered(Verdict::of(cs_error::invite_already_get), {});
    request<Request::invite_get_rewards_1>(
        {}, [self = weak_from_this(), answered = std::move(answered)](const Verdict& verdict, const cs_rewards& given) {
            if (const auto state = self.lock(); state && verdict.done()) state->is_get_rewards_ = true;
            if (answered) answered(verdict, given);
        });
}

}  // namespace legions
