// Names, portraits, and looking other players up.

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/player/role_names.h"
#include "localserver/features/servers/pictures.h"
#include "localserver/features/town/room.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

uint32_t nameCard() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::change_name_card_item_id));
}

// The name is checked before the card is spent, so a refused name costs nothing, and the player's
// name changes only after both steps. What is kept and pushed is the canonical form that
// `requireFreeName` returns, not the text as typed.
void changeName(Player& player, const cs_change_name& wish) {
    const cs_change_name taken{requireFreeName(player.world(), wish.name)};
    spend(player, {Goods::item(nameCard(), 1)});
    player.state.player_info.name = taken.name;
    player.push<cs_s_push_type::player_change_name>(taken);
    showLooks(player);
    CardRetelling::tellAll(player.world(), player);
}

/// The two places for a picture are used in turn; the review takes a few seconds.
cs_uint8 iconFinished(Player& player) {
    // The place not in use is chosen: 1 gives 2, while 2, or a player still at 0, gives 1.
    // `icon_index_check` holds that place until the callback clears it, and `icon_index` stays on
    // the old picture meanwhile.
    const uint8_t index = player.state.icon_index_check = player.state.player_info.icon_index == 1 ? 2 : 1;
    // `index` is captured by value because the callback runs after this function has returned.
    player.after(10, [index](Player& reviewed) {
        reviewed.state.icon_index_check = 0;
        reviewed.state.player_info.icon_index = index;
        tellNewCard(reviewed);
    });
    return {index};
}

cs_player_show playerShow(Player& player, const cs_uint32& id) {
    Player* other = player.world().findPlayerById(id.value);
    require(other != nullptr);
    return {.player_id = other->state.player_info, .du_info = displayOf(*other), .exp = other->state.player_exp};
}

cs_player_info playerInfo(Player& player, const cs_uint32& id) {
    // `playerShow` refuses an unknown id, so the lookup below can be dereferenced without a check
    // of its own.
    cs_player_info info{.player_id = playerShow(player, id).player_id};
    if (const ServerAlliance* alliance = allianceOf(*player.world().findPlayerById(id.value)))
        info.alliance_id = {alliance->info.guid, alliance->info.name};
    return info;
}

// Unknown ids are skipped rather than refused, so the answer may be shorter than the request; it
// keeps the order asked, and a repeated id is answered twice.
cs_lookup_player_info_list lookUp(Player& player, const cs_player_id_list& ids) {
    cs_lookup_player_info_list found;
    for (const uint32_t id : ids.playerL) {
        if (const Player* other = player.world().findPlayerById(id)) found.playerL.push_back(other->state.player_info);
    }
    return found;
}

const Feature profile("profile", [](Feature& feature) {
    feature.seedVeteran([](Player& player) { grant(player, {Goods::item(nameCard(), 2)}); });
    feature.serve<Request::change_name>(changeName);
    feature.serve<Request::player_icon_request>(allowPictureUpload);
    feature.serve<Request::player_icon_finished>(iconFinished);
    feature.serve<Request::player_show>(playerShow);
    feature.serve<Request::get_player_info>(playerInfo);
    feature.serve<Request::get_player_id>(lookUp);
});

}  // namespace
}  // namespace legions::localserver
