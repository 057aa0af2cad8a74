/*
 * Plays the rob through its windows, from the treasure to the rivals and on to the result or the
 * sweep, with the local server answering. The fixture fixes the odds in the tables and leaves one
 * piece of the war drum missing, so the outcome of a rob is known beforehand. Tests change the
 * tables or the server's player, log in or reconnect so that the client takes the change in, and
 * then tap. They check what is shown together with the requests that the server received, since
 * many refusals must come before anything is sent.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/layout/ui_rect.h"
#include "localserver/feature.h"
#include "localserver/world/world.h"
#include "modes/modes_targets.h"
#include "modes/rob/rob_state.h"
#include "player/items/items.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr uint16_t kDrum = 3301;

// Looks the item up in the table at each call, so it may be used only once the tables are loaded,
// as SetUp does first.
uint16_t drumPiece(uint8_t index) {
    return g_hero_magic_weapon_piece_k.at(kDrum, index).piece_item_id;
}

/// The veteran holding the first two pieces of the war drum, whose robs always succeed here.
class RobJourney : public Journey {
protected:
    // The tables are loaded first, so that the drum's row, and a test's change of it, is what the robs read.
    void SetUp() override {
        startManager();
        g_hero_magic_weapon drum = g_hero_magic_weapon_k.at(kDrum);
        // At 1 a rob of a player and one of a computer rival both succeed. Tests that need lost
        // rounds put prob_npc back to 0 before they sweep.
        drum.prob_player = drum.prob_npc = 1;
        g_hero_magic_weapon_k.put(drum);
        auto& items = server.player().state.items;
        // With pieces 1 and 2 held, piece 3 is the first missing one. It is the piece whose button
        // openRivals() taps and which the hand-made sweep orders name.
        items.push_back({.id = drumPiece(1), .count = 1});
        items.push_back({.id = drumPiece(2), .count = 1});
    }

    static RobState& rob() { return player().feature<RobState>(); }
    // Reads the client's bag and not the server's, so it also shows that the gain or loss has
    // reached the client.
    static uint32_t held(uint16_t item) { return player().feature<Items>().count(item); }

    // Needs a login and enough energy for a rob, as otherwise the tap on the piece leads to the
    // energy window and the wait for the rivals fails. The last settle() lets the list of rivals
    // arrive before a test taps in it.
    void openRivals() {
        open("UI_Rob_Treasure");
        tap(*waitFor(forceGuide::getName_RobPiece()).findDescendant("m_Button"));
        waitFor("UI_Rob_Rivals");
        settle();
    }
};

TEST_F(RobJourney, AMissingPieceIsRobbedFromAPlayerAndABoxIsChosen) {
    logIn();
    openRivals();
    tap("m_Btn_Rob");
    waitForText("Success");
    // The piece is in the bag before any box is tapped, so choosing a box does not decide whether
    // it is won.
    EXPECT_EQ(held(drumPiece(3)), 1u);
    settle();
    // The box stays where it was tapped as the buttons take the place of the call to choose.
    const Vec2 before = UiRect::of(*find("Box")).worldBounds().center();
    tap("Box");
    settle();
    EXPECT_EQ(UiRect::of(*find("Box")).worldBounds().center(), before);
    tapText("Continue");
    waitUntilGone("UI_RobResult");
    EXPECT_EQ(rob().robReports().size(), 1u);
    EXPECT_TRUE(rob().robReports().front().is_win);
}

TEST_F(RobJourney, AMultipleSweepOfAComputerRivalShowsTheSweeps) {
    logIn();
    openRivals();
    tapText("Sweep 5");
    waitFor("UI_Sweep");
    const auto sweeps = server.requests<cs_request_type::rob_battle_sweep>();
    ASSERT_EQ(sweeps.size(), 1u);
    EXPECT_EQ(sweeps.front().count, 5);
    // Five rounds are ordered, but the first one wins the piece, so one is held and not five.
    EXPECT_EQ(held(drumPiece(3)), 1u) << "the sweep stops once the piece is won";
    tap("m_btnSkip");
    waitFor("m_btnObj");
    settle();
    EXPECT_FALSE(isShown("m_endNote")) << "the won piece tells why the sweep ended";
}

TEST_F(RobJourney, ASweepThatTheServerRefusesClosesTheRivalsAndTellsWhy) {
    logIn();
    openRivals();
    // Prepared before the tap, because it applies to the next sweep request that reaches the
    // server.
    server.refuseNext(cs_request_type::rob_battle_sweep, cs_error::rob_is_last);
    tapText("Sweep 5");
    waitForText("That rival holds no more of the piece.");
    waitUntilGone("UI_Rob_Rivals");
    EXPECT_FALSE(isShown("UI_Sweep"));
    EXPECT_TRUE(isShown("UI_Rob_Treasure")) << "only the rivals go";
}

TEST_F(RobJourney, ASweepOfNoRoundsIsRefusedUnsent) {
    logIn();
    std::optional<std::string> told;
    // Built by hand, since a count of 0 is put to the state directly here and not through the
    // window. The refusal has to come from the client, before any request.
    const cs_rob_sweep none{.target = {.piece = {.magicWeaponId = kDrum, .pieceIndex = 3}}, .count = 0};
    rob().sweep(none, [&](const Verdict& verdict, const cs_rewards_sweep&) {
        told = verdict.done() ? "" : refusalKey(verdict.refusal());
    });
    settle();
    EXPECT_EQ(told, "ui_failTips_common_InvalidCnt");
    EXPECT_TRUE(server.requests<cs_request_type::rob_battle_sweep>().empty());
}

/// A lost round brings nothing, and still tells the player's level, so that the closing report sees no level change.
TEST_F(RobJourney, EveryRoundOfASweepTellsThePlayersLevelAlsoALostOne) {
    g_hero_magic_weapon drum = g_hero_magic_weapon_k.at(kDrum);
    // A sweep stops at its first win, so the rounds must lose for more than one of them to be
    // seen.
    drum.prob_npc = 0;
    g_hero_magic_weapon_k.put(drum);
    cs_rewards_sweep answered;
    // Puts itself in front of the server's usual handler and passes the order on to it. The answer
    // goes to the client as it is, and a copy stays here so that the rounds can be read
    // afterwards.
    server.serve<cs_request_type::rob_battle_sweep>([&](localserver::Player& robber, const cs_rob_sweep& order) {
        const auto& usual = localserver::Features::all().requests.at(cs_request_type::rob_battle_sweep);
        if (!codec::decode(usual(robber, codec::encode(order)), answered)) fail("an undecodable sweep");
        return answered;
    });
    logIn();
    openRivals();
    tapText("Sweep 5");
    waitFor("UI_Sweep");
    const uint8_t level = server.player().state.player_info.level;
    // Without this an empty answer would pass, as the loop below would check nothing.
    ASSERT_FALSE(answered.rewards_l.empty());
    for (const cs_rewards& round : answered.rewards_l) {
        EXPECT_EQ(round.player_level_from, level);
        EXPECT_EQ(round.player_level_to, level);
    }
}

/// Each round takes the energy of a rob: begun with that of two, a sweep whose rounds lose ends after two, and says
/// why the other three did not come.
TEST_F(RobJourney, AMultipleSweepEndsWhereItsEnergyDoes) {
    cs_time_value& energy = server.player().state.pvp_energy;
    // The one point above the price of two rounds shows at the end that exactly two were paid for:
    // 2 x price + 1 less two prices leaves 1. With no growth in between, the last check can ask
    // for that exact number.
    energy.audit_val = 2 * static_cast<float>(TableUtil::GetGlobalVarInt(E_g_global_var::rob_need_energy_num)) + 1;
    energy.inc_speed = 0;
    g_hero_magic_weapon drum = g_hero_magic_weapon_k.at(kDrum);
    // A win would end the sweep by itself, and the energy would never run short.
    drum.prob_npc = 0;
    g_hero_magic_weapon_k.put(drum);
    logIn();
    openRivals();
    tapText("Sweep 5");
    waitFor("UI_Sweep");
    tap("m_btnSkip");
    waitFor("m_btnObj");
    settle();
    const auto shown = waitFor("m_grid").children();
    // Hidden rows are still children of the grid, so only the active ones are counted: two rounds,
    // one total and one note make four.
    EXPECT_EQ(std::ranges::count_if(shown, [](const Node* row) { return row->activeSelf(); }), 4)
        << "two rounds, their total and why the others did not come";
    EXPECT_EQ(shown.back()->name(), "m_endNote") << "beneath the total";
    EXPECT_EQ(textOf("m_endNote"), "You have too little energy for a raid.");
    EXPECT_EQ(server.player().state.pvp_energy.audit_val, 1) << "the energy of two rounds, and no more";
    // A lost round is reported as well, one report for each round fought.
    ASSERT_EQ(server.player().state.rob_reports.size(), 2u);
    EXPECT_FALSE(server.player().state.rob_reports.back().is_win);
}

TEST_F(RobJourney, AMultipleSweepStillLockedSaysSoWhileASingleOneSweeps) {
    logIn();
    // Level 99 is out of the player's reach, which locks the sweep of five and leaves the single
    // one as it was.
    g_function_unlock_k.put({.id = static_cast<uint8_t>(E_g_function::rob_sweep_multi), .unlock_player_level = 99});
    reconnect();  // the unlocks are read when the state is built
    openRivals();
    tapText("Sweep 5");
    waitFor("UI_SourceTrace");  // the lock's tip leads to the ways of gaining levels
    settle();
    EXPECT_FALSE(isShown("UI_Sweep"));
    EXPECT_TRUE(server.requests<cs_request_type::rob_battle_sweep>().empty());
    // The rivals are still open beneath the tip, so closing it is enough to go on to the single
    // sweep.
    closeWindow();
    waitUntilGone("UI_SourceTrace");
    tapText("Sweep");
    waitFor("UI_Sweep");
    const auto sweeps = server.requests<cs_request_type::rob_battle_sweep>();
    ASSERT_EQ(sweeps.size(), 1u);
    EXPECT_EQ(sweeps.front().count, 1);
}

TEST_F(RobJourney, ASweepStillLockedIsRefusedUnsentToACallerOtherThanTheWindow) {
    logIn();
    // The locks add up: the second pass runs with both in place, and its count of 1 has to be told
    // of the single sweep's lock and not of the other.
    for (const auto& [function, count, code] : {std::tuple{E_g_function::rob_sweep_multi, 5, "multiSweepNotOpen"},
                                                std::tuple{E_g_function::rob_sweep, 1, "sweepNotOpen"}}) {
        g_function_unlock_k.put({.id = static_cast<uint8_t>(function), .unlock_player_level = 99});
        reconnect();  // the unlocks are read when the state is built
        std::optional<std::string> told;
        const cs_rob_sweep order{.target = {.piece = {.magicWeaponId = kDrum, .pieceIndex = 3}},
                                 .count = static_cast<uint8_t>(count)};
        rob().sweep(order, [&](const Verdict& verdict, const cs_rewards_sweep&) {
            told = verdict.done() ? "" : verdict.refusal().code();
        });
        settle();
        EXPECT_EQ(told, code);
        EXPECT_TRUE(server.requests<cs_request_type::rob_battle_sweep>().empty()) << code;
    }
}

TEST_F(RobJourney, ThreePiecesCompoundTheTreasureInALightBeforeTheRewards) {
    // Completes the set of three, which is what brings up the button to compound.
    server.player().state.items.push_back({.id = drumPiece(3), .count = 1});
    logIn();
    open("UI_Rob_Treasure");
    waitFor("m_Btn_UsePiece");
    settle();
    tap("m_Btn_UsePiece");
    waitFor("m_Effect_3");
    EXPECT_FALSE(isShown("UI_Loot")) << "the rewards wait for the end of the light";
    waitFor("UI_Loot");
    EXPECT_FALSE(isShown("m_Effect_3"));
    EXPECT_EQ(textOf("m_OwnCnt"), "0") << "the list counts the pieces left once the compound is over";
    EXPECT_EQ(server.requests<cs_request_type::hero_magic_weapon_compound>().size(), 1u);
    // The compound takes one of each piece, and the bag held just one of the first.
    EXPECT_EQ(held(drumPiece(1)), 0u);
}

TEST_F(RobJourney, EachNumberOfPiecesHasItsOwnLayout) {
    auto& items = server.player().state.items;
    // Treasures of this rarity are listed only when a piece of them is held. Holding piece 2
    // leaves piece 1 as the first missing one, whereas for the drum it is piece 3.
    for (const uint16_t treasure : {3501, 3502})
        items.push_back({.id = g_hero_magic_weapon_piece_k.at(treasure, 2).piece_item_id, .count = 1});
    logIn();
    open("UI_Rob_Treasure");
    const struct {
        std::string_view name;
        std::string_view layout;
        size_t pieces;
    } cases[] = {{"Art of the Siege", "m_Piece_4", 4}, {"Heirloom Seal", "m_Piece_5", 5}, {"War Drum", "m_Piece_3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tapText(c.name);
        settle();
        for (const std::string_view layout : {"m_Piece_3", "m_Piece_4", "m_Piece_5"})
            EXPECT_EQ(isShown(layout), layout == c.layout) << layout;
        // The first missing piece bears the tutorial's name in place of the common one, so both
        // names are counted: for the seal, four and one make five.
        const size_t cells = findAll("pi").size() + findAll(forceGuide::getName_RobPiece()).size();
        EXPECT_EQ(cells, c.pieces);
        EXPECT_TRUE(isShown(forceGuide::getName_RobPiece())) << "the first missing piece leads the tutorial";
    }
}

TEST_F(RobJourney, TheChosenTreasureShowsWhatItsFirstUpgradeAddsUnlessItIsOfExperience) {
    logIn();
    g_hero_magic_weapon_upgrade first = g_hero_magic_weapon_upgrade_k.at(kDrum, 0);
    // Of the three attributes only the middle one keeps its type, so one cell is expected. The
    // value 321 is put in to be found again in the text.
    first.prop0_type = first.prop2_type = 0;
    first.prop1_value = 321;
    g_hero_magic_weapon_upgrade_k.put(first);
    // The first case keeps the drum's own type, read before the loop changes the row; the second
    // turns the same drum into a treasure of experience, so only the type differs.
    const struct {
        E_g_hero_magic_weapon_type type;
        bool shown;
    } cases[] = {{E_g_hero_magic_weapon_type(g_hero_magic_weapon_k.at(kDrum).type), true},
                 {E_g_hero_magic_weapon_type::exp, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        g_hero_magic_weapon drum = g_hero_magic_weapon_k.at(kDrum);
        drum.type = static_cast<uint8_t>(c.type);
        g_hero_magic_weapon_k.put(drum);
        // Opened anew in each pass, so that the window is filled from the changed row.
        open("UI_Rob_Treasure");
        waitForText("War Drum");
        settle();
        const Node* upgrade = find("m_props_up");
        ASSERT_TRUE(upgrade);
        size_t cells = 0;
        for (const Node* cell : upgrade->children()) cells += cell->activeSelf() ? 1 : 0;
        EXPECT_EQ(cells, c.shown ? 1u : 0u) << "only the attribute whose type is set";
        EXPECT_EQ(textOf("m_props_up").find("321") != std::string::npos, c.shown) << textOf("m_props_up");
        closeWindow();
        settle();
    }
}

TEST_F(RobJourney, RobbingWhileProtectedAsksFirstAndNoSendsNothing) {
    logIn();
    open("UI_Rob_BuyProtect");
    waitForText("Truce Token");
    tapText("Buy and use");
    waitUntilGone("UI_Rob_BuyProtect");
    settle();
    EXPECT_TRUE(rob().isProtected());
    openRivals();
    tap("m_Btn_Rob");
    waitForText("Robbing ends your protection.");
    tapText("No");
    settle();
    // The question stands between the tap and the request, so a no must leave the server without
    // any battle.
    EXPECT_TRUE(server.requests<cs_request_type::rob_battle>().empty());
}

TEST_F(RobJourney, ARobThatCannotGoIsToldBeforeTheProtectionIsAskedAbout) {
    logIn();
    open("UI_Rob_BuyProtect");
    waitForText("Truce Token");
    tapText("Buy and use");
    waitUntilGone("UI_Rob_BuyProtect");
    openRivals();
    auto& energy = server.player().state.pvp_energy;
    // Emptied only after the rivals are open, since without energy they could not be reached. The
    // push brings the change to a client that is already logged in.
    energy.audit_val = 0;
    energy.inc_speed = 0;
    server.player().push<cs_s_push_type::update_pvp_energy>(energy);
    settle();
    tap("m_Btn_Rob");
    // The energy is looked at first: a player who cannot rob anyway is not asked to give up the
    // protection.
    waitFor("UI_EnergyBuy");
    EXPECT_FALSE(showsText("Robbing ends your protection."));
    EXPECT_TRUE(server.requests<cs_request_type::rob_battle>().empty());
}

TEST_F(RobJourney, AHeldTokenIsUsedForOneOfItselfInsteadOfItsPrice) {
    const uint16_t token = g_rob_anti_k.at(E_g_rob_anti::shortTime).item_id;
    server.player().state.items.push_back({.id = token, .count = 1});
    logIn();
    // Taken before the purchase, to show that the token was spent and the diamonds were left
    // alone.
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    open("UI_Rob_BuyProtect");
    waitFor("m_BtnUseResIcon");
    tapText("Use");
    waitUntilGone("UI_Rob_BuyProtect");
    settle();
    EXPECT_TRUE(rob().isProtected());
    EXPECT_EQ(player().feature<Items>().count(token), 0u);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds);
}

TEST_F(RobJourney, TheProtectionStopsAtItsCap) {
    logIn();
    // The first purchase goes through. The second would carry the end past the cap, so it is
    // refused with a message and the server sees one request in all.
    for (int bought = 0; bought < 2; ++bought) {
        open("UI_Rob_BuyProtect");
        waitForText("Great Truce Token");
        settle();
        // Takes the button of the last offer in the window.
        tap(*findAll("m_Btn_Buy").back()->findDescendant("MainBtn"));
        settle();
    }
    waitForText("You cannot be protected that far ahead.");
    EXPECT_FALSE(showsText("Add the hours")) << "hours past the cap are not offered";
    EXPECT_EQ(server.requests<cs_request_type::rob_anti>().size(), 1u);
}

TEST_F(RobJourney, WithNoTreasureToWorkOnTheListSaysSoAndOffersNothingToCompound) {
    logIn();  // the tables are loaded by the login; the state is built again from the changed ones on reconnecting
    // Every treasure as rare as purple, and no piece of any held: nothing is listed.
    std::vector<g_hero_magic_weapon> treasures(g_hero_magic_weapon_k.begin(), g_hero_magic_weapon_k.end());
    for (g_hero_magic_weapon& treasure : treasures) {
        treasure.rarity = 4;
        g_hero_magic_weapon_k.put(treasure);
    }
    // Takes away the pieces that SetUp gave and any others in the bag, because one held piece is
    // enough to list its treasure.
    std::erase_if(server.player().state.items, [](const auto& item) {
        return std::ranges::any_of(g_hero_magic_weapon_piece_k, [&](const g_hero_magic_weapon_piece& piece) {
            return piece.piece_item_id == item.id;
        });
    });
    reconnect();
    open("UI_Rob_Treasure");
    waitForText("No treasure to work on.");
    settle();
    EXPECT_TRUE(rob().list_show().empty());
    EXPECT_FALSE(isShown(forceGuide::getName_RobList())) << "no treasure is chosen";
    EXPECT_FALSE(isShown("m_TreasureInfo"));
    EXPECT_FALSE(isShown("m_Btn_UsePiece"));
    EXPECT_FALSE(isShown("m_Btn_CompondMore"));
    // The way to the protection does not depend on a chosen treasure and has to work with an empty
    // list too.
    tapText("Protection");
    waitFor("UI_Rob_BuyProtect");
}

TEST_F(RobJourney, ShortOfVigourTheBuyWindowOpens) {
    // Set before the login, so the client knows of the lack and opens the window in place of
    // asking the server for rivals.
    server.player().state.pvp_energy.audit_val = 0;
    server.player().state.pvp_energy.inc_speed = 0;
    logIn();
    open("UI_Rob_Treasure");
    tap(*waitFor(forceGuide::getName_RobPiece()).findDescendant("m_Button"));
    waitFor("UI_EnergyBuy");
    EXPECT_TRUE(server.requests<cs_request_type::rob_requestPlayersList>().empty());
}

TEST_F(RobJourney, TheServersRefusalsAreTold) {
    logIn();
    server.refuseNext(cs_request_type::rob_requestPlayersList, cs_error::rob_no_piece);
    open("UI_Rob_Treasure");
    tap(*waitFor(forceGuide::getName_RobPiece()).findDescendant("m_Button"));
    waitForText("You need a piece of this treasure before its other pieces can be sought.");
    wait(3);
    // The prepared refusal was used up by the first request, so the same tap now brings the list.
    openRivals();
    // The rivals take a protection once they are listed.
    for (localserver::Player* bot : server.world().bots()) bot->state.rob.ts_antiEnd = bot->now() + 3600;
    // The client's list is older than the protection, so the refusal told here is the server's
    // answer to the battle.
    tap("m_Btn_Rob");
    waitForText("That lord is protected against robbers.");
}

}  // namespace
}  // namespace legions
