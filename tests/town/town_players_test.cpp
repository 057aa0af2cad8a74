/*
 * Puts a second player into the town and checks what each side learns of the other. That player is
 * either a bot from the server's world, whose state the tests read and edit directly, or a
 * BareClient that logs in, enters through login_room and then sends requests and records pushes
 * without a screen. The player under test acts through taps, which the fixture aims by projecting
 * world points through the room's camera. Between an action and its check the tests settle or
 * wait, because the result travels through server messages before plates, room records or heard
 * pushes show it.
 */
#include "battle/battle_targets.h"
#include "engine/world/camera.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/bots.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "ui/previews/character_previews.h"

namespace legions {
namespace {

// The helpers dereference the current room and its player, so they may be used only after logIn()
// has brought up the town.
class TownPlayersJourney : public Journey {
protected:
    static Room& room() { return *Room::inst(); }

    static RoomDu& avatar() { return *room().player(); }
    void tapWorld(Vec3 point) { tapAt(room().roomCamera().worldToScreenPoint(point)); }

    /// A tap on the character where it stands now.
    void tapCharacter(uint32_t duId) { tapWorld(room().getDu(duId)->node().position() + Vec3(0, 1.2f, 0)); }
};

TEST_F(TownPlayersJourney, AStrollersProfileOpensWithHisLineUp) {
    logIn();
    localserver::Player& crane = *server.world().bots().front();
    ASSERT_TRUE(room().isInRoom(crane.id()));

    tapCharacter(crane.id());
    waitFor("UI_PlayerInteractive");
    settle();
    tap("btn_LookInfo");
    waitFor("UI_PlayerRole");
    settle();
    EXPECT_TRUE(showsText("Red Crane"));
    EXPECT_EQ(textOf("Level"), std::to_string(crane.state.player_info.level));
    EXPECT_FALSE(isShown("ChangeName"));
    EXPECT_TRUE(
        PlayerShowRenderTexture::inst().playerParent->findChild("ForRendertexture" + std::to_string(crane.id())))
        << "his figure stands beside his profile, in his own look";

    tap("Line_up");
    waitFor("UI_Lineup");
    settle();
    const std::vector<cs_ba>& lineUps = crane.state.bas;
    ASSERT_EQ(lineUps.size(), 1u);
    // A guid of 0 names no hero and is skipped. Any other guid must belong to one of his heroes,
    // because the search result is dereferenced unchecked.
    for (const uint64_t guid : lineUps[0].heros) {
        if (guid == 0) continue;
        const auto hero = std::ranges::find(crane.state.heros, guid, &cs_hero::guid);
        EXPECT_TRUE(isShown(forceGuide::getName_Lineup_Hero(hero->id))) << hero->id;
    }
}

TEST_F(TownPlayersJourney, AStrollersNamePlateShowsHisNameAsItStands) {
    localserver::Player& crane = *server.world().bots().front();
    // Set before logIn(), so that the name is already in place when the town first builds his
    // plate. The tag and the brackets must come out as plain characters.
    crane.state.player_info.name = "<b>Bold</b> [C]";
    logIn();
    ASSERT_TRUE(room().isInRoom(crane.id()));
    EXPECT_EQ(textOf(fmt::format("hudTemplate_2D(Clone){}/PlayerName", crane.id())), "<b>Bold</b> [C]");
}

/// A rename reaches the name plates in town at once: one's own, and another player's in everybody's town.
TEST_F(TownPlayersJourney, ARenamedPlayersPlateReadsHisNewNameInEveryonesTown) {
    logIn();
    const uint32_t me = server.player().id();
    BareClient other(server, "veteran2");
    const uint32_t otherId = other.logIn().player_id;
    other.ask<cs_request_type::login_room>();
    settle();
    const auto plate = [](uint32_t id) { return fmt::format("hudTemplate_2D(Clone){}/PlayerName", id); };

    renameTheRole("Rowan");
    waitUntil([&] { return textOf(plate(me)) == "Rowan"; }, "our own plate");
    settle();
    // Seen from the other side: the server must have sent the other client a display update that
    // carries both our id and the new name.
    const auto toldOfMe = [&](const cs_room_du_info& shown) { return shown.du_id == me && shown.name == "Rowan"; };
    EXPECT_TRUE(std::ranges::any_of(other.heard<cs_s_push_type::room_sync_display>(), toldOfMe));

    other.ask<cs_request_type::change_name>({"Hazel"});
    waitUntil([&] { return textOf(plate(otherId)) == "Hazel"; }, "the other's plate");
}

/// A VIP level gained shows on the player's plate in everybody's town at once.
TEST_F(TownPlayersJourney, APlayersPlateShowsTheVipLevelThatHeGains) {
    logIn();
    BareClient other(server, "veteran2");
    const uint32_t otherId = other.logIn().player_id;
    other.ask<cs_request_type::login_room>();
    settle();
    localserver::Player& gainer = server.player("veteran2");
    const uint8_t before = gainer.state.player_info.vip;
    // Stops the test at the highest level, where the lookups of the next row below would fail.
    ASSERT_TRUE(g_vip_k.contains(before + 1));
    const std::string vip = fmt::format("hudTemplate_2D(Clone){}/VipNum", otherId);
    EXPECT_EQ(textOf(vip), fmt::format("VIP {}", before));
    // The table holds total experience, so only the missing part is given. With a threshold of 500
    // and 320 already earned, 180 is gained, which lands exactly on the next level.
    localserver::gainVipExp(gainer, g_vip_k.at(before + 1).exp - gainer.state.vip_exp);
    waitUntil([&] { return textOf(vip) == fmt::format("VIP {}", before + 1); }, "the plate's new VIP level");
}

TEST_F(TownPlayersJourney, TwoClientsOnOneServerSeeEachOthersAvatar) {
    logIn();
    const uint32_t me = server.player().id();
    BareClient other(server, "veteran2");
    const uint32_t otherId = other.logIn().player_id;
    other.ask<cs_request_type::login_room>();
    const std::vector<cs_room_du_info> seen = other.ask<cs_request_type::room_players>().players;
    // Exactly one entry: the list may neither miss the first player nor repeat him.
    EXPECT_EQ(std::ranges::count(seen, me, &cs_room_du_info::du_id), 1);
    settle();
    ASSERT_TRUE(room().isInRoom(otherId));
    EXPECT_EQ(room().getDuInfo(otherId)->name, "Veteran2");

    other.push<cs_c_push_type::room_sync_pos>({otherId, 6, 3});
    wait(4);
    // The pushed position is a goal that the avatar walks to, hence the wait before. Only x and z
    // are compared, since the push carries no height.
    const Vec3 there = room().getDu(otherId)->node().position();
    EXPECT_LT(glm::distance(Vec2(there.x, there.z), Vec2(6, 3)), 0.5f);

    tapWorld({0, 0, 11});
    waitUntil([] { return !avatar().isWalking(); }, "the end of the walk");
    wait(1.5f);
    std::vector<cs_room_du_pos> walked = other.heard<cs_s_push_type::room_sync_pos>();
    // The other client may also hear of movements that are not ours. Once those are dropped, the
    // last report must lie near the tapped z of 11, so the end of the walk was sent and not just
    // its start.
    std::erase_if(walked, [&](const cs_room_du_pos& pos) { return pos.du_id != me; });
    ASSERT_FALSE(walked.empty());
    EXPECT_GT(walked.back().pos_z, 10);

    other.close();
    settle();
    EXPECT_FALSE(room().isInRoom(otherId));
}

}  // namespace
}  // namespace legions
