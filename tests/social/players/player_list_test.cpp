/*
 * Plays the popup and the list that open when characters in the town are tapped, with the server's
 * bots as the other players. A tap on one character asks the server for that player and then opens
 * the popup, from which he is followed or blocked; several characters under one tap give a list
 * that leads on to the popup or to an NPC. Tests tap by screen position or hand the list its
 * characters directly, then compare the screen with SocialState. Relations and names that must be
 * there from the start are set on the server before the login.
 */
#include "engine/world/camera.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/world/bots.h"
#include "social/contacts/social_state.h"
#include "social/players/player_interactive_data.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "town/town_hooks.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;

class PlayerListJourney : public Journey {
protected:
    static Room& room() { return *Room::inst(); }
    static SocialState& social() { return player().feature<SocialState>(); }

    // The bots keep their order, so a rank names the same stroller throughout: 0 is Red Crane, 1
    // Old Pine and 2 Plum Rain. The rank must be below the number of bots.
    localserver::Player& stroller(int rank = 0) { return *server.world().bots()[rank]; }

    /// A tap on the character where it stands now.
    void tapCharacter(uint32_t duId) {
        // The position is read at the moment of the tap, since strollers walk about, and raised by
        // 1.2 so that the tap lands above the point where the character stands.
        const Vec3 point = room().getDu(duId)->node().position() + Vec3(0, 1.2f, 0);
        tapAt(room().roomCamera().worldToScreenPoint(point));
    }

    // The popup comes only after the server has answered for the player, so this suits taps that
    // are expected to succeed; a refused one would never open it.
    void openPopupOn(uint32_t duId) {
        tapCharacter(duId);
        waitFor("UI_PlayerInteractive");
        settle();
    }

    int cells() const { return static_cast<int>(findAll("UI_PlayerList/playercell").size()); }
};

TEST_F(PlayerListJourney, AStrollerTappedInTownIsFollowedThenUnfollowedFromHisPopup) {
    logIn();
    localserver::Player& crane = stroller();
    openPopupOn(crane.id());
    EXPECT_EQ(textOf("UI_PlayerInteractive/m_name"), "Red Crane");
    EXPECT_EQ(textOf("UI_PlayerInteractive/Alliance"), "Alliance: Order of the Crane");
    EXPECT_FALSE(isShown("UI_PlayerInteractive/Btn_RemoveRecent"));

    tapText("Follow");
    // The popup closes once the server has accepted, so its going marks the moment when the
    // relation can be checked.
    waitUntilGone("UI_PlayerInteractive");
    EXPECT_TRUE(social().HasRelation(crane.id(), cs_relation::followed));

    openPopupOn(crane.id());
    tapText("Unfollow");
    waitUntilGone("UI_PlayerInteractive");
    EXPECT_FALSE(social().HasRelation(crane.id(), cs_relation::followed));
    EXPECT_EQ(server.requestCount(Request::del_relation), 1);
}

TEST_F(PlayerListJourney, ARefusedLookUpOfAStrollerIsToldAndOpensNoPopup) {
    logIn();
    // The look-up is sent by the tap itself, so the refusal has to be in place before it.
    server.refuseNext(Request::get_player_info, cs_error::target_player_offline);
    tapCharacter(stroller().id());
    waitForText("That player is no longer online.");
    EXPECT_FALSE(isShown("UI_PlayerInteractive"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(PlayerListJourney, APlayerBlockedFromThePopupStaysBlockedWhenTheUnblockIsRefused) {
    logIn();
    const uint32_t crane = stroller().id();
    openPopupOn(crane);
    tapText("Block");
    waitUntilGone("UI_PlayerInteractive");
    EXPECT_TRUE(social().HasRelation(crane, cs_relation::shielded));

    openPopupOn(crane);
    // Just the next request is refused, so the second tap on Unblock goes through.
    server.refuseNext(Request::del_relation, cs_error::COMMON_TIPS_unknown_error);
    tapText("Unblock");
    settle();
    // The popup stays over a refusal, which is told, so that the player may try again.
    EXPECT_TRUE(isShown("UI_PlayerInteractive"));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(social().HasRelation(crane, cs_relation::shielded));
    tapText("Unblock");
    waitUntilGone("UI_PlayerInteractive");
    EXPECT_FALSE(social().HasRelation(crane, cs_relation::shielded));
}

// A follow and a block of one player do not stand together: the one tapped last stands.
TEST_F(PlayerListJourney, AFollowedStrollerBlockedFromHisPopupIsFollowedNoMoreAndAFollowUnblocksHim) {
    logIn();
    const uint32_t crane = stroller().id();
    openPopupOn(crane);
    tapText("Follow");
    waitUntilGone("UI_PlayerInteractive");

    openPopupOn(crane);
    tapText("Block");
    waitUntilGone("UI_PlayerInteractive");
    EXPECT_TRUE(social().HasRelation(crane, cs_relation::shielded));
    EXPECT_FALSE(social().HasRelation(crane, cs_relation::followed));

    openPopupOn(crane);
    // The popup is opened afresh and takes its words from the relations: the block has undone the
    // follow, so it offers Follow and Unblock.
    EXPECT_EQ(textOf("UI_PlayerInteractive/btn_Friend/txt_Friend"), "Follow");
    EXPECT_EQ(textOf("UI_PlayerInteractive/btn_Ignore/txt_Ignore"), "Unblock");
    tapText("Follow");
    waitUntilGone("UI_PlayerInteractive");
    EXPECT_TRUE(social().HasRelation(crane, cs_relation::followed));
    EXPECT_FALSE(social().HasRelation(crane, cs_relation::shielded));
}

// The roster and the blacklist hold the tables' most: a follow or a block past it says which list is full, and the
// popup stays for another choice.
TEST_F(PlayerListJourney, AFollowOrABlockPastAFullListSaysWhichListIsFull) {
    const uint32_t crane = stroller().id();
    localserver::Player& me = server.player();
    // Counts on the server's side how many contacts carry a relation, whatever others they carry
    // with it.
    const auto holding = [&](cs_relation relation) {
        return std::ranges::count_if(me.state.relations, [&](const cs_related_player& contact) {
            return std::ranges::count(contact.relations, relation) != 0;
        });
    };
    // Runs on through both lists, so that no name is used twice and each contact is a different
    // player.
    int others = 0;
    for (const auto [relation, most] : {std::pair{cs_relation::followed, E_g_global_var::social_roster_maxnum},
                                        std::pair{cs_relation::shielded, E_g_global_var::social_blacklist_maxnum}}) {
        // Starts from what the account already holds and adds one contact a pass, so it stops
        // exactly at the table's limit. The lists are filled before the login, which brings them
        // to the client.
        while (holding(relation) < TableUtil::GetGlobalVarInt(most)) {
            const localserver::Player& other = server.playerWithRole("other" + std::to_string(others++));
            me.state.relations.push_back({.player_info = other.state.player_info, .relations = {relation}});
        }
    }
    logIn();
    openPopupOn(crane);
    tapText("Follow");
    waitForText("You follow as many players as you can. Unfollow one first.");
    tapText("Block");
    waitForText("You have blocked as many players as you can. Unblock one first.");
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_TRUE(isShown("UI_PlayerInteractive"));
    EXPECT_EQ(social().roleOf(crane), nullptr) << "neither list took him";
}

TEST_F(PlayerListJourney, ASecondClientsPlayerShowsWithoutAllianceAndHisNameAsText) {
    // Looks like markup and a marker, and has to come out on screen letter for letter.
    server.player("veteran2").state.player_info.name = "<b>Bold</b> [C]";
    logIn();
    BareClient other(server, "veteran2");
    const uint32_t otherId = other.logIn().player_id;
    // The bare client does nothing by itself, so it has to ask for the room before its character
    // can appear in the other player's town.
    other.ask<Request::login_room>();
    settle();
    ASSERT_TRUE(room().isInRoom(otherId));
    openPopupOn(otherId);
    EXPECT_EQ(textOf("UI_PlayerInteractive/m_name"), "<b>Bold</b> [C]");
    EXPECT_EQ(textOf("UI_PlayerInteractive/Alliance"), "Alliance: none");
}

TEST_F(PlayerListJourney, AStrollersAllianceIsNamedAsItsNameStands) {
    // Changed before the login, so that the client never sees the old name.
    localserver::allianceOf(stroller())->info.name = "<b>Crane</b> [C]";
    logIn();
    openPopupOn(stroller().id());
    EXPECT_EQ(textOf("UI_PlayerInteractive/Alliance"), "Alliance: <b>Crane</b> [C]");
}

TEST_F(PlayerListJourney, SeveralCharactersUnderATapAreListedWithTheirPowerAndLeadOn) {
    logIn();
    std::vector<Ref<RoomDu>> hit;
    for (int rank = 0; rank < 3; ++rank) hit.emplace_back(room().getDu(stroller(rank).id()));
    const Ref<RoomDu> npc = room().npcs().begin()->second;
    hit.push_back(npc);
    // A player whom the server does not know is left out of its answer; the others still get their power.
    room().login({.du_id = 77, .name = "Stranger", .model = "role_man"}, false);
    // The unknown player is put first, so that a gap in the server's answer falls before the
    // others and cannot shift their power onto the wrong row.
    hit.insert(hit.begin(), room().getDu(77));
    TownHooks::showPlayerList(hit);
    waitFor("UI_PlayerList");
    settle();
    // Three strollers, one NPC and the stranger.
    EXPECT_EQ(cells(), 5);
    EXPECT_TRUE(showsText("Old Pine"));
    EXPECT_TRUE(showsText(std::to_string(stroller(1).state.player_info.power)));

    // A player's row closes the list and opens his popup, whereas an NPC's row further down sends
    // the player's own character walking to him.
    tapText("Plum Rain");
    waitFor("UI_PlayerInteractive");
    settle();
    EXPECT_FALSE(isShown("UI_PlayerList"));
    EXPECT_EQ(textOf("UI_PlayerInteractive/m_name"), "Plum Rain");
    closeWindow();

    TownHooks::showPlayerList(hit);
    waitFor("UI_PlayerList");
    settle();
    tapText(npc->humanName());
    waitUntilGone("UI_PlayerList");
    waitUntil([] { return room().player()->isWalking(); }, "the walk to the NPC");
}

TEST_F(PlayerListJourney, AListHoldsNoMorePlayersThanTheLimitButEveryNpc) {
    startManager();
    // Set once the manager has started and before the login, so the limit of two is in force when
    // the list opens.
    g_global_var_k.put({.id = idOf(E_g_global_var::max_player_list), .val_int = 2});
    logIn();
    std::vector<Ref<RoomDu>> hit;
    for (int rank = 0; rank < 4; ++rank) hit.emplace_back(room().getDu(stroller(rank).id()));
    for (const auto& [id, npc] : room().npcs()) hit.push_back(npc);
    TownHooks::showPlayerList(hit);
    waitFor("UI_PlayerList");
    settle();
    // Four strollers are cut to two, while the NPCs do not count towards the limit.
    EXPECT_EQ(cells(), 2 + static_cast<int>(room().npcs().size()));
    // Plum Rain is the third stroller, the first to fall past the limit.
    EXPECT_EQ(textOf("UI_PlayerList").find("Plum Rain"), std::string::npos);
    // The server is asked about the two listed players and not about those cut off or the NPCs.
    EXPECT_EQ(server.requests<Request::get_player_id>().back().playerL.size(), 2u);
}

}  // namespace
}  // namespace legions
