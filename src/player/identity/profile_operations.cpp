/*
 * Sends the requests of the player's profile: renaming, world messages, looking up other players
 * and changing the portrait. Where a condition can be checked locally, a verdict is worked out
 * first and handed to requestIf along with the content. The portrait takes three steps, each
 * started from the answer to the one before. New names and the mute flag come in by pushes and are
 * written straight to the player's state.
 */
#include "player/identity/profile_operations.h"

#include "base/text/names.h"
#include "core/session/svr_push_msg.h"
#include "player/identity/player_info.h"
#include "player/identity/role_name_rule.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "protocol/records.h"
#include "resources/pictures/file_manager.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"

namespace legions::Profile {
namespace {

const SvrPushMsg<cs_s_push_type::player_change_name> handle_player_change_name([](PlayerState& player,
                                                                                  const cs_change_name& record) {
    // Set before the event, so that listeners already read the new name.
    player.playerInfo().setName(record.name);
    player.playerInfo().changePlayerName.raise();
});

const SvrPushMsg<cs_s_push_type::mute_update> handle_mute_update([](PlayerState& player, const cs_uint8& muted) {
    // Only 1 mutes; any other value lifts the mute.
    player.isMute = muted.value == 1;
});

/// A portrait's words: every failure of its upload is told as one.
constexpr RefusalWords photoWords{"TakePhoto_", "TakePhoto_CustomFailed"};

/// Whichever leg of the portrait's road fails (the game server's leave, the file server, the word that it is done), the
/// player hears one word for it; a common tip of the server the session has told already.
Answer toldAsAFailedUpload(Answer answered) {
    return [answered = std::move(answered)](const Verdict& verdict) {
        if (verdict.done() || verdict.refusal().isCommonTip()) return answered(verdict);
        answered(Refusal(photoWords, std::string("CustomFailed")));
    };
}

void PlayerIconFinished(const Answer& answered) {
    request<cs_request_type::player_icon_finished>(
        {},
        [answered](const Verdict& verdict, const cs_uint8& index) {
            MineInfo& me = PlayerState::current().playerInfo();
            // Stored before the caller and the listeners are told, so both find the new index in
            // place. A refusal leaves the old index and raises nothing.
            if (verdict.done()) me.playerIconIndex_check = index.value;
            answered(verdict);
            if (verdict.done()) me.eventPlayerIconIndexCheckUpdate.raise(index.value);
        },
        photoWords);
}

}  // namespace

canChangeName CanChangeName(const PlayerState& player) {
    // The card's item id comes from the global variables, and a single card is enough.
    const auto card = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::change_name_card_item_id));
    return isEnoughItem(player, card, 1) ? canChangeName::ok : canChangeName::no_card;
}

/// A rename's words: "ui_playername" and the code, such as "ui_playernameno_card".
constexpr RefusalWords renameWords{"ui_playername"};

namespace {

/// The name first: a seal is no help to a name that cannot be used, nor to the name that he bears, which is no
/// rename and is not sent.
Verdict mayRename(const PlayerState& player, const std::string& name) {
    if (!isAllowedRoleName(name)) return Refusal(renameWords, std::string("player_name_invalid"));
    if (sameName(name, player.playerInfo().name())) return Refusal(renameWords, std::string("player_name_same"));
    return Verdict::of(CanChangeName(player), canChangeName::ok, renameWords);
}

}  // namespace

void changeName(const PlayerState& player, const std::string& name, Answer answered) {
    // The rules are applied to the name as typed, but its canonical form is what is sent.
    requestIf<cs_request_type::change_name>(mayRename(player, name), {canonicalName(name)}, std::move(answered),
                                            renameWords);
}

namespace {

struct WorldMsgCost {
    uint16_t item = 0;
    E_g_res_type resource{};
    uint32_t amount = 0;
};

// Read anew from the global variables at each call. An item id of 0 means that no item can pay.
WorldMsgCost worldMsgCost() {
    return {static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::send_barrage_need_item_id)),
            static_cast<E_g_res_type>(TableUtil::GetGlobalVarInt(E_g_global_var::send_world_msg_need_res_tyep)),
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::send_world_msg_need_res_value))};
}

}  // namespace

E_CanSendWorldMsg canSendWorldMsg(const PlayerState& player) {
    const WorldMsgCost cost = worldMsgCost();
    // Either means is enough by itself: one item, or the full amount of the resource. With an item
    // id of 0 the item is not looked up and only the resource counts.
    const bool paid =
        (cost.item != 0 && isEnoughItem(player, cost.item, 1)) || player.isEnoughResource(cost.resource, cost.amount);
    return paid ? E_CanSendWorldMsg::OK : E_CanSendWorldMsg::NotEnoughRes;
}

void sendWorldMsg(const PlayerState& player, const std::string& content, Answer answered) {
    const WorldMsgCost cost = worldMsgCost();
    // Paid diamonds are a resource of their own, which canSendWorldMsg does not ask about. At a
    // price of 10 diamonds, a player who fails that check but has 10 diamond_real still gets his
    // message sent.
    const bool withDiamondReal =
        cost.resource == E_g_res_type::diamond && player.isEnoughResource(E_g_res_type::diamond_real, cost.amount);
    const E_CanSendWorldMsg check = canSendWorldMsg(player);
    Verdict verdict;
    // An untouched Verdict lets the request through; a refusal names the resource of the price,
    // even where an item could have paid.
    if (check != E_CanSendWorldMsg::OK && !withDiamondReal) verdict = Refusal::lacking(cost.resource);
    requestIf<cs_request_type::send_world_msg>(verdict, {content}, std::move(answered));
}

void getPlayerShow(uint32_t playerId, VerdictWith<cs_player_show> shown) {
    request<cs_request_type::player_show>({playerId}, std::move(shown));
}

void GetPlayerInfo(uint32_t playerId, VerdictWith<cs_player_info> answered) {
    request<cs_request_type::get_player_info>({playerId}, std::move(answered));
}

void GetPlayerId(std::vector<uint32_t> playerIds, VerdictWith<cs_lookup_player_info_list> answered) {
    // Counted before the list is moved into the request. A list of exactly max_player_list ids
    // passes, one more is refused, and an empty one is sent as it is.
    const bool fewEnough = std::ssize(playerIds) <= TableUtil::GetGlobalVarInt(E_g_global_var::max_player_list);
    const Verdict check = fewEnough ? Verdict() : Refusal(commonWords, std::string("request_too_frequently"));
    requestIf<cs_request_type::get_player_id>(
        check, {std::move(playerIds)}, VerdictWith<cs_lookup_player_info_list>(whileWaiting(std::move(answered))));
}

void PlayerIconChange(std::string picture, Answer answered) {
    request<cs_request_type::player_icon_request>(
        {},
        [picture = std::move(picture), answered = toldAsAFailedUpload(std::move(answered))](const Verdict& verdict) {
            if (verdict.refused()) return answered(verdict);
            FileManager::Upload(picture, [answered](const Verdict& uploaded) {
                if (uploaded.refused()) return answered(uploaded);
                // The player who sent it has logged out meanwhile.
                if (!GameMgr::findPlayerState()) return answered(Refusal(photoWords, std::string("CustomFailed")));
                // Reached only after the upload has succeeded and a player state was found, which
                // the answer to this request needs in order to store the index.
                PlayerIconFinished(answered);
            });
        },
        photoWords);
}

}  // namespace legions::Profile
