// What the officers of the alliance do with it: rename it, post its notice, change its flag, set who may join,
// answer every request, leave it.
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_state.h"
#include "alliance/state/alliance_words.h"
#include "base/log.h"
#include "base/text/names.h"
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

// The pointer to member picks the column of the rank's row: rightOf(&g_alliance_rank::set_flag)
// reads set_flag of the player's own rank. Only the value 1 grants the right, and without a member
// record of his own he has none.
bool AllianceState::rightOf(uint8_t g_alliance_rank::* right) const {
    return mine_ && mine_->gRank().*right == 1;
}

// Only a vice president may take over, and only from a president who is offline; reaching the
// deadline exactly is not enough.
bool AllianceState::IsCanReplaceLeader() const {
    if (!chief_ || !mine_ || chief_->isOnline() || mine_->rank() != vicePresident) return false;
    // Widened before the multiplication, so that the product is not computed in int.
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

// Null when the table lacks the row, after the id has been logged, so callers must test the
// result.
const g_item* AllianceState::chgNameNeedItem() const {
    const g_item* item = g_item_k.find(chgNameNeedItemId());
    if (!item) logError("g_item没有找到战盟改名卡道具id：{}", chgNameNeedItemId());
    return item;
}

bool AllianceState::ishaveCard() const {
    return isEnoughItem(ps_, chgNameNeedItemId(), chgNameNeedItemCount());
}

// Rank comes before the card: a member who lacks both is told about his rank.
AllianceState::E_CanRename AllianceState::canRename() const {
    if (!canChgName()) return E_CanRename::notEnoughRank;
    return ishaveCard() ? E_CanRename::OK : E_CanRename::notEnoughChangeAllianceNameCardItem;
}

/// A name that shows nothing, holds what draws as nothing or as a space that is none, or leans on its neighbour, is
/// told as the server would
/// tell it.
Verdict AllianceState::mayRename(const std::string& typed) const {
    // The name is judged before rank and card, so an ordinary member who types only blanks gets
    // alliance_name_null and not notEnoughRank.
    const std::string name = canonicalName(typed);
    if (showsNothing(name)) return Refusal(serverWords, std::string("alliance_name_null"));
    if (holdsHiddenOrFiller(name) || leansOnItsNeighbour(name) || holdsUndrawn(name))
        return Refusal(serverWords, std::string("alliance_name_special_char"));
    return Verdict::of(canRename(), E_CanRename::OK, allianceRenameWords);
}

void AllianceState::chgName(const std::string& name, Answer answered) {
    requestIf<Req::alliacne_chg_name>(mayRename(name), {canonicalName(name)}, std::move(answered));
}

bool AllianceState::canChgDesc() const {
    return rightOf(&g_alliance_rank::set_notice);
}

int AllianceState::noticeLimit() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::alliance_set_notice_content_num_limit);
}

// The right is tested first, then the length, then the content. With a limit of 100, a text of 100
// characters passes and one of 101 is tooLong, even if it is all blanks.
AllianceState::E_CanSetNotice AllianceState::canSetNotice(const std::string& text) const {
    if (!canChgDesc()) return E_CanSetNotice::cantSet;
    if (StringUtil::GetCharLength(text) > noticeLimit()) return E_CanSetNotice::tooLong;
    // A notice of blanks alone would show the members nothing, and the server refuses it as it refuses such a name.
    return showsNothing(text) ? E_CanSetNotice::invalidName : E_CanSetNotice::OK;
}

void AllianceState::chgDesc(const std::string& text, Answer answered) {
    const E_CanSetNotice check = canSetNotice(text);
    // Without the post the words are the editor's own; the others are the notice's.
    const Verdict verdict = check == E_CanSetNotice::cantSet
                                ? Verdict(Refusal(allianceNoticeRightWords, check))
                                : Verdict::of(check, E_CanSetNotice::OK, allianceNoticeWords);
    // The notice goes out as typed, unlike a new alliance name, which is sent in canonical form.
    requestIf<Req::alliance_chg_desc>(verdict, {text}, std::move(answered));
}

// The right is tested before the price, and the flag's row is read only for a player who has the
// right. From there on flagId has to name a row of the flag table.
client_error AllianceState::canChgFlag(uint8_t flagId) const {
    if (!rightOf(&g_alliance_rank::set_flag)) return client_error::allianceRankNotEnough;
    const g_alliance_flag& flag = g_alliance_flag_k.at(flagId);
    return ps_.isEnoughResource(static_cast<E_g_res_type>(flag.res_type), flag.res_num)
               ? client_error::none
               : client_error::notEnoughResource;
}

void AllianceState::chgFlagIcon(uint8_t flagId, Answer answered) {
    Verdict check;
    // This result arises only after canChgFlag has read the flag's row, so the second lookup finds
    // the same row. A result of none leaves the verdict as constructed, which lets the request
    // through.
    if (const client_error allowed = canChgFlag(flagId); allowed == client_error::notEnoughResource)
        check = Refusal::lacking(static_cast<E_g_res_type>(g_alliance_flag_k.at(flagId).res_type));
    else if (allowed != client_error::none)
        check = rightOrRankLow(false);
    // The server's message carries only the flag's id; the price is looked up here just for the
    // check.
    requestIf<Req::alliance_chg_flag_icon>(check, {flagId}, std::move(answered));
}

void AllianceState::chgFlagName(const std::string&, Answer answered) {
    if (answered) answered(Refusal(commonWords, std::string("invalid_request")));
}

bool AllianceState::canDisband() const {
    // mine_ is tested by itself because two null pointers compare equal: without that test, a
    // state with neither a chief nor an own record could pass. With a second member in the
    // alliance the answer is no.
    return mine_ && mine_ == chief_ && members_.size() == 1;
}

// Asks without a check and leaves AllianceHome::isHisLeave alone. The caller sets that flag
// beforehand and clears it on failure, or the end of the alliance would read as expulsion.
void AllianceState::leave(Answer answered) {
    request<Req::alliance_leave>({}, std::move(answered));
}

bool AllianceState::can_chgJoinState() const {
    return rightOf(&g_alliance_rank::set_state);
}

void AllianceState::ChangeAllianceJoinState(Answer answered, cs_to_join state, const std::string& declaration,
                                            uint8_t playerLevel) {
    // `same` is the result for a member without the set_state right. The new settings are not
    // compared with the present ones, so unchanged settings are sent too.
    const E_CanSetJoin check = can_chgJoinState() ? E_CanSetJoin::OK : E_CanSetJoin::same;
    // The message takes the level before the declaration, the reverse of this method's parameters.
    requestIf<Req::alliance_can_join>(Verdict::of(check, E_CanSetJoin::OK, allianceSettingsWords),
                                      {state, playerLevel, declaration}, std::move(answered));
}

bool AllianceState::canRequestAll() const {
    return rightOf(&g_alliance_rank::add_member);
}

// One request answers all who wait in the same way, as `accept` says; it needs the add_member
// right.
void AllianceState::RequestAll(Answer answered, bool accept) {
    requestIf<Req::alliance_request_all>(rightOrRankLow(canRequestAll()), {accept}, std::move(answered));
}

}  // namespace legions
