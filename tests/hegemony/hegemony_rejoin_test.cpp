// A side that loses its last city is wiped out: its members hear of it and go over to a side that still stands, never
// to the one that wiped theirs out.

#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "hegemony/hegemony_steps.h"
#include "hegemony/model/hegemony_state.h"
#include "social/contacts/social_state.h"
#include "social/mail/mails.h"
#include "support/game/journey.h"

namespace legions {
namespace {

constexpr uint8_t kShu = 2;
constexpr uint8_t kWu = 3;

// The bots are held still and the guides marked as seen, so that the war changes only by what a
// test does and no guide stands in the way of a tap. The player is put into Wei on the server
// before the login, which each test does for itself.
class HegemonyRejoin : public Journey {
protected:
    HegemonyRejoin() {
        localserver::warOf(server.world()).botsAct = false;
        haveSeenTheGuides();
        joinWei(server);
    }

    /// Shu takes every city of Wei's.
    void wipeOutWei() {
        using namespace localserver;
        // Each city is told to the clients as it changes hands. The check for a side without
        // cities comes once, after the loop, when Wei has none left.
        for (auto& [id, city] : warOf(server.world()).cities) {
            if (city.record.faction_id != kWei) continue;
            city.record.faction_id = kShu;
            tellCity(server.world(), id);
        }
        dieOutIfHomeless(server.world(), kWei, kShu);
        settle();
    }

    static HegemonyState& state() { return player().feature<HegemonyState>(); }
    localserver::HegemonyWar& war() { return localserver::warOf(server.world()); }
};

TEST_F(HegemonyRejoin, AMemberOfASideWipedOutHearsOfItAndGoesOverToAnotherSide) {
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    // The listener is in place before the fall, as a message sent earlier would be missed.
    // Comparing the whole list afterwards also shows that the news came once and not repeatedly.
    Owner listening;
    std::vector<std::string> said;
    player().feature<SocialState>().OnWorldMsgReceive.subscribe(
        &listening, [&](const SystemMsgPtr& message) { said.push_back(message->Content()); });
    wipeOutWei();
    EXPECT_FALSE(isShown("UI_Hegemony_Main")) << "the fallen side's map closes";
    // Read after the fall and not before it, because Wei's bots go over to Wu at once. A count
    // from before would include their move in the difference, and the + 1 below would fail.
    const uint32_t wuMembers = war().factions[kWu].player_cnt, wuPower = war().factions[kWu].power;
    EXPECT_EQ(said,
              std::vector<std::string>{"Wei has been wiped out by Shu! Its members may go over to another side."});

    const auto& mails = player().feature<Mails>().mails();
    ASSERT_FALSE(mails.empty());
    const Mail& mail = *mails.back().second;
    EXPECT_EQ(mail.title(), "sysMail_title_hegemonyDieOut");
    ASSERT_EQ(mail.values().size(), 2u);
    // The mail's values come in the order of its sentence: the fallen side first, then the victor.
    EXPECT_EQ(mail.values()[0].value, g_hegemony_faction_k.at(kWei).name);
    EXPECT_EQ(mail.values()[1].value, g_hegemony_faction_k.at(kShu).name);

    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    settle();
    EXPECT_TRUE(isShown("BlockImg#0/DeathIcon"));
    EXPECT_TRUE(isShown("BlockImg#1/EnemyIcon")) << "the side that wiped out Wei";
    tap("BlockImg#1");
    settle();
    tapText("Join");
    waitForText("You cannot join the side that wiped out yours.");
    // The client itself turns the choice down, so no request may reach the server.
    EXPECT_TRUE(server.requests<cs_request_type::hegemony_rejoin_faction>().empty());

    tap("BlockImg#2");
    settle();
    tapText("Join");
    waitFor("UI_Hegemony_Main");
    settle();
    // The change is checked on both ends: the side and the one left behind in the client's state,
    // the count and power on the server, and at last the count that the client shows for Wu.
    EXPECT_EQ(state().JoinFactionId(), kWu);
    EXPECT_EQ(state().PreviousFactionId(), kWei);
    EXPECT_EQ(war().factions[kWu].player_cnt, wuMembers + 1);
    EXPECT_EQ(war().factions[kWu].power, wuPower + server.player().state.player_info.power);
    EXPECT_EQ(state().Factions().Item(kWu)->PlayerCnt(), wuMembers + 1) << "the map's count of Wu's members";
}

TEST_F(HegemonyRejoin, TheChosenLandLightsUpWithItsRimAndATapGoesToTheLandUnderTheFinger) {
    // Takes back the joining done by the fixture, so that the player comes to the window with no
    // side and may choose freely.
    server.player().state.hegemony_info = {};
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_SelectFaction");
    settle();
    const auto colourOf = [&](const char* land) { return find(land)->get<TextureImage>().color(); };
    tap("BlockImg#2");
    settle();
    EXPECT_EQ(colourOf("BlockImg#2"), *Color::parse("#ff4d4d")) << "Wu chosen, in its light colour";
    EXPECT_TRUE(isShown("BlockImg#2/Outline"));
    EXPECT_EQ(colourOf("BlockImg#0"), *Color::parse("#535996")) << "Wei not chosen, in its dark colour";
    EXPECT_FALSE(isShown("BlockImg#0/Outline"));
    EXPECT_TRUE(isShown("SelectPanel"));

    // The upper left corner of Wu's picture is empty, and Wei's land lies under it there.
    const UiRect& wu = UiRect::of(*find("BlockImg#2"));
    // The point lies 6 units inside the left and top edges: for a rect from x = -100 up to y = 80
    // it is (-94, 74). That is within Wu's rectangle but on an empty part of its picture, so the
    // tap must pass through to Wei.
    tapAt(wu.localToScreen({wu.rect().x + 6, wu.rect().yMax() - 6}));
    settle();
    EXPECT_EQ(colourOf("BlockImg#0"), *Color::parse("#6c51ff")) << "Wei chosen";
    EXPECT_EQ(colourOf("BlockImg#2"), *Color::parse("#bd6264"));
}

TEST_F(HegemonyRejoin, TheBotsOfASideWipedOutGoOverAtOnceAndNoneToTheVictor) {
    // The bots are picked out before the fall, since afterwards none of them would still be found
    // under Wei.
    std::vector<localserver::Player*> weiBots;
    for (localserver::Player* bot : server.world().bots()) {
        if (localserver::factionOf(*bot) == kWei) weiBots.push_back(bot);
    }
    ASSERT_FALSE(weiBots.empty());
    logIn();
    openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
    wipeOutWei();
    for (const localserver::Player* bot : weiBots) {
        // With Wei fallen and Shu barred as the victor, Wu is the one side of the three left to
        // them.
        EXPECT_EQ(localserver::factionOf(*bot), kWu);
        EXPECT_EQ(bot->state.hegemony_info.previous_faction_id, kWei);
    }
    EXPECT_TRUE(server.player().state.hegemony_info.faction_id == kWei) << "a player chooses for himself";
    // Of the cells that members hold, only the player's stay under Wei's flag until he chooses.
    for (const auto& [id, city] : war().cities) {
        for (const localserver::HegemonyCell& cell : city.cells) {
            const uint32_t holder = cell.record.player.id;
            // A holder of 0 means that no member stands in the cell. Such cells are passed over,
            // whatever flag they bear.
            if (holder != 0 && cell.record.faction_id == kWei) EXPECT_EQ(holder, server.player().id()) << int{id};
        }
    }
    for (localserver::Player* bot : weiBots)
        for (const cs_hegemony_team& team : localserver::memberOf(*bot).teams) EXPECT_EQ(team.cell_id, 0) << "at home";
}

}  // namespace
}  // namespace legions
