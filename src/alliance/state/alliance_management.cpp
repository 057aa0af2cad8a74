// What the officers of the alliance do with it: rename it, post its notice, change its flag, set who may join,
// answer every request, leave it.
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_state.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Req = cs_request_type;

constexpr auto president = static_cast<uint8_t>(E_g_alliance_rank::president);
constexpr auto vicePresident = static_cast<uint8_t>(E_g_alliance_rank::vice_president);

}  // namespace

bool AllianceState::rightOf(uint8_t g_alliance_rank::* right) const {
    return mine_ && mine_->gRank().*right == 1;
}

bool AllianceState::IsCanReplaceLeader() const {
    if (!chief_ || !mine_ || chief_->isOnline() || mine_->rank() != vicePresident) return false;
    const auto deadline =
        static_cast<uint64_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_leader_deadline)) * PlayerState::dayS;
    return chief_->offlineTS().passed() > deadline;
}

bool AllianceState::canChgName() const {
    return mine_ && mine_->rank() == president;
}

uint16_t AllianceState::chgNameNeedItemId() const {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::change_alliance_name_card_item_id));
}

const g_item* AllianceState::chgNameNeedItem() const {
    const g_item* item = g_item_k.find(chgNameNeedItemId());
    if (!item) logError("g_item没有找到战盟改名卡道具id：{}", chgNameNeedItemId());
    return item;
}

bool AllianceState::ishaveCard() const {
    return isEnoughItem(ps_, chgNameNeedItemId(), chgNameNeedItemCount());
}

void AllianceState::chgName(const std::string& name, std::function<void(cs_error)> done) {
    requestIf<Req::alliacne_chg_name>(canChgName() && ishaveCard(), {name}, std::move(done));
}

bool AllianceState::canChgDesc() const {
    return rightOf(&g_alliance_rank::set_notice);
}

int AllianceState::noticeLimit() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::alliance_set_notice_content_num_limit);
}

void AllianceState::chgDesc(const std::string& text, std::function<void(cs_error)> done) {
    if (!canChgDesc()) {
        if (done) done(cs_error::alliance_not_chief);
        return;
    }
    requestIf<Req::alliance_chg_desc>(StringUtil::GetCharLength(text) <= noticeLimit(), {text}, std::move(done));
}

client_error AllianceState::canChgFlag(uint8_t flagId) const {
    if (!rightOf(&g_alliance_rank::set_flag)) return client_error::allianceRankNotEnough;
    const g_alliance_flag& flag = g_alliance_flag_k.at(flagId);
    return ps_.isEnoughResource(static_cast<E_g_res_type>(flag.res_type), flag.res_num)
               ? client_error::none
               : client_error::notEnoughResource;
}

void AllianceState::chgFlagIcon(uint8_t flagId, std::function<void(client_error)> done) {
    const client_error allowed = canChgFlag(flagId);
    if (allowed != client_error::none) {
        if (done) done(allowed);
        return;
    }
    request<Req::alliance_chg_flag_icon>({flagId}, [done = std::move(done)](cs_error error) {
        if (done) done(error == cs_error::ok ? client_error::serverOK : client_error::serverError);
    });
}

void AllianceState::chgFlagName(const std::string&, std::function<void(client_error)> done) {
    if (done) done(client_error::clientError);
}

bool AllianceState::canDisband() const {
    return mine_ && mine_ == chief_ && members_.size() == 1;
}

void AllianceState::leave(std::function<void(cs_error)> done) {
    request<Req::alliance_leave>({}, std::move(done));
}

bool AllianceState::can_chgJoinState() const {
    return rightOf(&g_alliance_rank::set_state);
}

void AllianceState::ChangeAllianceJoinState(std::function<void()> refused, std::function<void(cs_error)> done,
                                            cs_to_join state, const std::string& declaration, uint8_t playerLevel) {
    if (!can_chgJoinState()) {
        if (refused) refused();
        return;
    }
    request<Req::alliance_can_join>({state, playerLevel, declaration}, std::move(done));
}

bool AllianceState::canRequestAll() const {
    return rightOf(&g_alliance_rank::add_member);
}

void AllianceState::RequestAll(std::function<void(bool)> done, bool accept) {
    requestIf<Req::alliance_request_all>(canRequestAll(), {accept}, std::move(done));
}

}  // namespace legions
