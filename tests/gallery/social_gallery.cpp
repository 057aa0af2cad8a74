/*
 * Shows the social window, the popup of another player and the list of players under one tap.
 */
#include "localserver/world/bots.h"
#include "player/identity/profile_operations.h"
#include "social/players/player_interactive_data.h"
#include "support/game/gallery.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "town/town_hooks.h"

namespace legions {
namespace {

void showPlayerPopup(Gallery& g) {
    g.logIn();
    const uint32_t crane = g.server.world().bots().front()->id();
    // The answer comes through a callback, which opens the window, so the visit waits for the
    // window instead of going on at once.
    Profile::GetPlayerInfo(crane, [](cs_error, const cs_player_info& info) {
        Interactivedata data;
        data.player = info;
        UIWindowMgr::open("UI_PlayerInteractive", data);
    });
    g.waitFor("UI_PlayerInteractive");
    g.settle();
}

/// Three strollers and an NPC under one tap.
void showPlayerList(Gallery& g) {
    g.logIn();
    // The room is there only after the login. It must hold the first three bots and at least one
    // NPC, since the list is built from them without a check.
    const Ref<Room> room = Room::inst();
    std::vector<Ref<RoomDu>> hit;
    for (int rank = 0; rank < 3; ++rank) hit.push_back(room->getDu(g.server.world().bots()[rank]->id()));
    hit.push_back(room->npcs().begin()->second);
    TownHooks::showPlayerList(hit);
    g.waitFor("UI_PlayerList");
    g.settle();
}

const GalleryEntry windows[] = {
    {"UI_Social"},
    {"UI_PlayerInteractive", showPlayerPopup},
    {"UI_PlayerList", showPlayerList},
};

}  // namespace
}  // namespace legions
