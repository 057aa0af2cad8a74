/*
 * Logs into the town, taps a bot where it stands on the screen, and follows the tap through the
 * player's profile to his line-up. The town hands the characters that were hit to a hook, which
 * the test fills with a function that opens the profile window of the first player among them.
 * What the windows show is compared with the bot's state on the server.
 */
#include "engine/world/camera.h"
#include "localserver/world/bots.h"
#include "player/identity/profile_operations.h"
#include "player/profile/player_role_data.h"
#include "support/game/journey.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "town/town_hooks.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

class TownPlayersJourney : public Journey {
protected:
    static Room& room() { return *Room::inst(); }

    /// A tap on the character where it stands now.
    void tapCharacter(uint32_t duId) {
        // The node's position is raised by 1.2 before it is projected, so the tap lands on the
        // body and not at its foot.
        const Vec3 head = room().getDu(duId)->node().position() + Vec3(0, 1.2f, 0);
        tapAt(room().roomCamera().worldToScreenPoint(head));
    }
};

/// What the town's list of players leads to, for the first player that the tap hit: his profile.
void openProfileOfFirst(const std::vector<Ref<RoomDu>>& characters) {
    // Characters of the town are passed over and the first player ends the search; a list without
    // players opens nothing.
    for (const Ref<RoomDu>& character : characters) {
        if (character->isNpc()) continue;
        Profile::getPlayerShow(character->duId(), [](cs_error error, const cs_player_show& shown) {
            if (error != cs_error::ok) return;
            auto data = std::make_shared<PlayerRoleData>();
            data->otherPlayerInfo = shown;
            UIWindowMgr::open("UI_PlayerRole", data);
        });
        return;
    }
}

TEST_F(TownPlayersJourney, AStrollersProfileOpensWithHisLineUp) {
    const auto list = TownHooks::showPlayerList.fill(openProfileOfFirst);
    logIn();
    localserver::Player& crane = *server.world().bots().front();
    // The tap looks the character up by this id, so he must be in the room first.
    ASSERT_TRUE(room().isInRoom(crane.id()));

    tapCharacter(crane.id());
    waitFor("UI_PlayerRole");
    settle();
    EXPECT_TRUE(showsText("Red Crane"));
    EXPECT_EQ(textOf("Level"), std::to_string(crane.state.player_info.level));
    EXPECT_FALSE(isShown("ChangeName"));

    tap("Line_up");
    waitFor("UI_Lineup");
    settle();
    const std::vector<cs_ba>& lineUps = crane.state.bas;
    ASSERT_EQ(lineUps.size(), 1u);
    for (const uint64_t guid : lineUps[0].heros) {
        // A guid of 0 is a place of the line-up with no hero in it, so no button is expected for
        // it.
        if (guid == 0) continue;
        const auto hero = std::ranges::find(crane.state.heros, guid, &cs_hero::guid);
        EXPECT_TRUE(isShown(forceGuide::getName_Lineup_Hero(hero->id))) << hero->id;
    }
}

}  // namespace
}  // namespace legions
