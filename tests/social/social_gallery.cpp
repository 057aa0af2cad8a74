#include "heroes/card_hooks.h"
#include "localserver/features/social/chat.h"
#include "localserver/world/bots.h"
#include "player/functions/func_util.h"
#include "player/identity/profile_operations.h"
#include "social/chat/ui_group_chat.h"
#include "social/contacts/social_state.h"
#include "social/players/player_interactive_data.h"
#include "social/share/social_share_data.h"
#include "social/windows/social_open_data.h"
#include "support/game/gallery.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "town/town_hooks.h"

namespace legions {
namespace {

void showPlayerPopup(Gallery& g) {
    g.logIn();
    const uint32_t crane = g.server.world().bots().front()->id();
    Profile::GetPlayerInfo(crane, [](const Verdict&, const cs_player_info& info) {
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
    const Ref<Room> room = Room::inst();
    std::vector<Ref<RoomDu>> hit;
    for (int rank = 0; rank < 3; ++rank) hit.push_back(room->getDu(g.server.world().bots()[rank]->id()));
    hit.push_back(room->npcs().begin()->second);
    TownHooks::showPlayerList(hit);
    g.waitFor("UI_PlayerList");
    g.settle();
}

/// No talk yet, then a talk with a stroller who has whispered twice.
void showTalk(Gallery& g) {
    g.logIn();
    g.open("UI_Social");
    g.picture("empty");
    g.closeWindow();
    localserver::Player& crane = *g.server.world().bots().front();
    localserver::whisper(crane, g.server.player(), "Well met! Are you coming to the tower tonight? #[7]");
    localserver::whisper(crane, g.server.player(), "<b>Bring</b> spears [C] not swords.");
    g.settle();
    WhisperData data;
    data.Role = g.player().feature<SocialState>().roleOf(crane.id());
    g.open("UI_Social", data);
    g.waitFor("UI_Social/Whisper");
    g.settle();
    g.picture();
}

/// The world channel with the strollers' talk and the player's own line; then the system channel.
void showGroupChat(Gallery& g) {
    g.logIn();
    const auto& bots = g.server.world().bots();
    localserver::sayOnWorld(*bots[0], "Who is up for the tower tonight?");
    localserver::sayOnWorld(*bots[1], "Spears beat horse, every time. #[12]");
    localserver::sayOnWorld(g.server.player(), "Count me in!");
    g.settle();
    GroupChat::Show(cs_groupchat_channel::world);
    g.wait(1);
    g.picture();
    g.tapText("System");
    g.settle();
    g.picture("system");
}

/// Two barrages on their way across the town.
void showBarrages(Gallery& g) {
    g.logIn();
    for (const char* text : {"The tower falls tonight!", "Spears beat horse <b>every</b> time"}) {
        g.server.player().push<cs_s_push_type::new_world_msg>({.type = cs_worldMsg_type::player, .content = text});
        g.settle();
        g.wait(0.6f);
    }
    g.wait(3);
    g.picture();
}

/// The inviter's page, after the code page.
void showInvitations(Gallery& g) {
    g.logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::friendinvite);
    g.waitFor("UI_FriendInvite");
    g.settle();
    g.picture("code");
    g.tapText("Invite friends");
    g.settle();
    g.picture();
}

/// The first hero's board: the official comments, the hot ones, then the latest.
void showComments(Gallery& g) {
    g.logIn();
    CardHooks::openHeroComment(15001);
    g.waitFor("UI_HeroComment");
    g.settle();
}

/// The emoji, then the heroes that a message can carry.
void showSharing(Gallery& g) {
    g.logIn();
    UIWindowMgr::open("UI_SocialShare", SocialShareData());
    g.waitFor("UI_SocialShare");
    g.settle();
    g.picture("emoji");
    g.tapText("Heroes");
    g.settle();
    g.picture("heroes");
}

/// The shops gathered under the town's button.
void showShops(Gallery& g) {
    g.logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::all_store);
    g.waitFor("UI_GroupMemberButtons");
    g.settle();
}

const GalleryEntry windows[] = {
    {"UI_GroupMemberButtons", showShops},
    {"UI_SocialShare", showSharing},
    {"UI_HeroComment", showComments},
    {"UI_BarrageReceiver", showBarrages},
    {"UI_BarrageSender"},
    {"UI_FriendInvite", showInvitations},
    {"UI_Social", showTalk},
    {"UI_GroupChat", showGroupChat},
    {"UI_ChatSettings"},
    {"UI_PlayerInteractive", showPlayerPopup},
    {"UI_PlayerList", showPlayerList},
};

}  // namespace
}  // namespace legions
