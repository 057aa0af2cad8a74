/*
 * Plays the cross-server battle through its windows against the local server, from registering to
 * the season's schedule, and sets up the same windows for the gallery. The server's world holds
 * the clock: a test moves the season to a phase or advances some seconds, lets the client follow,
 * and compares the windows with the client's state and the server's records. Most journeys need
 * the same order, which the fixture's helpers keep: the alliance registered, the season at
 * "ready", the player logged in, the competition entered, then the field, then a city. Fights go
 * in rounds, called circles on the screen, and the loops that wait for their end are bounded or
 * step by single seconds.
 */
#include <set>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/world/calendar.h"
#include "player/functions/func_util.h"
#include "script/fixed/number.h"
#include "support/engine/text_check.h"
#include "support/game/gallery.h"
#include "support/game/journey.h"
#include "support/game/shown_state.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/cross_server_open_data.h"
#include "wars/siege_steps.h"

namespace legions {
namespace {

using Status = cs_gab_status;

/// A vice-president of an alliance of bots, on the registering days of the cross-server battle's season.
class CrossServerJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::World& world = server.world();
        // One hour into the registering phase, so that a test does not stand on the very moment of
        // the change.
        world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance battle", "register") + 3600);
        localserver::presideOverAlliance(server.player());
    }

    static GlobalAllianceBattle& battle() { return player().feature<GlobalAllianceBattle>(); }
    // The server's own record, which a test may change directly. The player must be in an
    // alliance, since the result is not checked.
    localserver::ServerAlliance& ours() { return *localserver::allianceOf(server.player()); }

    void openTheEntry() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::global_alliancebattle);
        waitFor("UI_GABEntry");
        settle();
    }

    // The server moves first and the client's clock follows, so that the timers on the screen
    // agree with the new phase.
    void moveSeasonTo(const std::string& phase) {
        server.moveTo("alliance battle", phase);
        followServerClock(server.world());
        settle();
    }

    /// The registered alliance's president joins Iron Pass three seconds before the fights begin, and watches them.
    void joinIronPassAsTheFightsBegin() {
        ours().info.is_registered_battle = true;
        localserver::World& world = server.world();
        // Bots follow a player into his city about one a second, so with three seconds left just a
        // few of them arrive.
        world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance battle", "fight") - 3);
        logIn();
        openTheEntry();
        tap("UI_GABEntry/ButtonMainButton");
        waitFor("UI_GABCitys");
        tapText("Iron Pass");
        waitFor("UI_GABPrepare");
        tap("UI_GABPrepare/BtnJoinOrLeave");
        // The server must have him in the city before the fights begin, or they would begin
        // without him.
        waitUntil([&] { return textOf("UI_GABPrepare/PlayerCountText") == "1/10"; }, "the player in the city");
        moveSeasonTo("fight");
        waitFor("UI_GABFighting");
    }

    /// The same, by the state's requests from the field's opening on, without the windows.
    GlobalAllianceBattleCity& joinIronPassByRequests() {
        ours().info.is_registered_battle = true;
        moveSeasonTo("ready");
        logIn();
        // Each request builds on the answer to the one before it: the field exists only once
        // entering it has been answered, and the city is joined through that field. So each is
        // settled before the next.
        battle().RequestEnter({});
        settle();
        battle().RequestEnterBattleField({});
        settle();
        battle().BattleField()->RequestJoinCity(1, {});
        settle();
        moveSeasonTo("fight");
        // Refers to the city inside the client's field, so the caller sees it change as the rounds
        // come in.
        return *battle().BattleField()->city(1);
    }
};

TEST_F(CrossServerJourney, ALeaderRegistersTheAllianceAndEntersItsFieldWhenTheFieldsOpen) {
    // Rank 2 may still register; the test of the plain member uses rank 3 and is refused.
    ours().membership(server.player().id())->rank = 2;
    logIn();
    openTheEntry();
    EXPECT_EQ(battle().Status(), Status::register_);
    EXPECT_TRUE(showsText("Registering closes in"));
    EXPECT_EQ(textOf("UI_GABEntry/TextButtonMainButton"), "Register");

    tap("UI_GABEntry/ButtonMainButton");
    waitForText("Your alliance is registered.");
    waitUntil([&] { return textOf("UI_GABEntry/TextButtonMainButton") == "Registered"; }, "the registered button");
    EXPECT_TRUE(battle().IsRegistered());
    // The button stays where it was and now only tells that the registration is done.
    tap("UI_GABEntry/ButtonMainButton");
    waitForText("Your alliance is registered already.");

    tap("UI_GABEntry/ButtonRank");
    waitFor("UI_SeaElectionRanking/UI_SeaElectionRankingItemTemplate(Clone)");
    EXPECT_TRUE(showsText(ours().info.name)) << "the registered alliance is ranked";
    EXPECT_FALSE(textOf("UI_SeaElectionRanking/myRankNumber").empty());
    closeWindow();
    tap("UI_GABEntry/ButtonRwdPreview");
    waitFor("UI_Alliance_battle_rank_rewards/RewardRow(Clone)");
    EXPECT_TRUE(showsText("Champions"));
    EXPECT_TRUE(showsText("Reached")) << "the band of its place";
    closeWindow();
    tap("UI_GABEntry/ButtonSchedule");
    waitFor("UI_Alliance_battle_Schedule");
    EXPECT_TRUE(showsText("Storm Lancers")) << "the rival of server 2";
    EXPECT_TRUE(showsText("Gold group")) << "the first of the ranking";
    // Ours is the one alliance that the test registered, and it stands first in the ranking and in
    // the first group.
    EXPECT_EQ(textOf("m_MyAllianceRank"), "1");
    EXPECT_EQ(find("m_MyAllianceFlag")->get<Image>().sprite()->name(), "Flag_OurAlliance");
    EXPECT_EQ(find("m_OtherAllianceFlag")->get<Image>().sprite()->name(), "Flag_EnemyAlliance");
    EXPECT_EQ(std::ranges::count(visibleTexts(*find("UI_Alliance_battle_Schedule")), "Schedule"), 1) << "titled once";
    closeWindow();

    moveSeasonTo("ready");
    EXPECT_EQ(textOf("UI_GABEntry/TextButtonMainButton"), "Enter the Field");
    tap("UI_GABEntry/ButtonMainButton");
    waitFor("UI_GABCitys");
    settle();
    EXPECT_TRUE(showsText(ours().info.name));
    EXPECT_TRUE(showsText("Storm Lancers")) << "the enemy of another server";
    EXPECT_TRUE(showsText("Iron Pass"));
    EXPECT_TRUE(showsText("Ours here: 0/10"));

    tapText("Iron Pass");
    waitFor("UI_GABPrepare");
    tap("UI_GABPrepare/BtnJoinOrLeave");
    waitUntil([&] { return textOf("UI_GABPrepare/PlayerCountText") == "1/10"; }, "the player in the city");
    EXPECT_TRUE(showsText(server.player().state.player_info.name));
    EXPECT_EQ(textOf("UI_GABPrepare/BtnJoinOrLeaveText"), "Leave");
    // The same button joins and leaves, according to whether the player is in the city.
    tap("UI_GABPrepare/BtnJoinOrLeave");
    waitUntil([&] { return textOf("UI_GABPrepare/PlayerCountText") == "0/10"; }, "the player gone again");
    closeWindow();
    waitUntilGone("UI_GABPrepare");

    // Counted just before the closing, since the test is about the requests that the closing
    // itself sends: first out of the field, then out of the competition.
    const int quitField = server.requestCount(cs_request_type::quit_gab_field);
    const int quit = server.requestCount(cs_request_type::quit_gab);
    closeWindow();
    waitUntilGone("UI_GABCitys");
    EXPECT_EQ(server.requestCount(cs_request_type::quit_gab_field), quitField + 1) << "closing leaves the field";
    closeWindow();
    waitUntilGone("UI_GABEntry");
    EXPECT_EQ(server.requestCount(cs_request_type::quit_gab), quit + 1) << "and then the competition";
}

/// The field made when the first member entered it names the alliance as it is called now, renamed since.
TEST_F(CrossServerJourney, TheFieldNamesTheAllianceAsItIsCalledNow) {
    // Registered on the server directly, before the login, as the registering itself has its own
    // test.
    ours().info.is_registered_battle = true;
    holdBannerSeal(server.player());
    moveSeasonTo("ready");
    logIn();
    openTheEntry();
    tap("UI_GABEntry/ButtonMainButton");
    waitFor("UI_GABCitys");
    settle();
    const std::string before = ours().info.name;
    EXPECT_TRUE(showsText(before));
    // The field's window is closed and opened again around the renaming, so the second opening has
    // to ask for the field anew.
    closeWindow();
    waitUntilGone("UI_GABCitys");
    ASSERT_TRUE(renameOurAlliance(*this, "Jade Guard"));
    tap("UI_GABEntry/ButtonMainButton");
    waitFor("UI_GABCitys");
    settle();
    EXPECT_TRUE(showsText("Jade Guard"));
    EXPECT_FALSE(showsText(before));
}

/// A fighter renamed since he came onto the field is listed in his city under the name that he bears now.
TEST_F(CrossServerJourney, AFighterRenamedSinceHeCameOntoTheFieldIsListedUnderHisNewName) {
    ours().info.is_registered_battle = true;
    moveSeasonTo("ready");
    logIn();
    // Used before and after the renaming, so that both looks at the city come by the same way.
    const auto openIronPass = [&] {
        openTheEntry();
        tap("UI_GABEntry/ButtonMainButton");
        waitFor("UI_GABCitys");
        tapText("Iron Pass");
        waitFor("UI_GABPrepare");
        settle();
    };
    openIronPass();
    tap("UI_GABPrepare/BtnJoinOrLeave");
    waitUntil([&] { return textOf("UI_GABPrepare/PlayerCountText") == "1/10"; }, "the player in the city");
    const std::string before = server.player().state.player_info.name;
    EXPECT_TRUE(showsText(before));
    // Closed from the top of the stack down, each gone before the next, so that the second visit
    // starts from nothing.
    for (const char* window : {"UI_GABPrepare", "UI_GABCitys", "UI_GABEntry"}) {
        closeWindow();
        waitUntilGone(window);
    }
    renameTheRole("Rowan");
    openIronPass();
    EXPECT_THAT(textOf("UI_GABPrepare"), testing::HasSubstr("Rowan"));
    // The old name must be gone as well: a list with both would show the fighter twice.
    EXPECT_THAT(textOf("UI_GABPrepare"), testing::Not(testing::HasSubstr(before)));
}

/// The functions of the battle's windows lead each the player's own way to it, and say why where he may not go on.
// The rewards are listed without the alliance's rank when the server refuses it, and the refusal is told.
TEST_F(CrossServerJourney, TheRewardsTellARefusedRankOfTheAllianceAndListTheRewardsUnmarked) {
    logIn();
    openTheEntry();
    // Refuses only the next request for the rank, so it has to be set before the tap that sends
    // it.
    server.refuseNext(cs_request_type::alliance_battle_rank, cs_error::function_not_open);
    tap("UI_GABEntry/ButtonRwdPreview");
    waitFor("UI_Alliance_battle_rank_rewards/RewardRow(Clone)");
    waitForText("That is not open yet.");
    EXPECT_TRUE(showsText("Champions"));
}

TEST_F(CrossServerJourney, EachFunctionOfTheBattleLeadsToItsWindow) {
    ours().info.is_registered_battle = true;
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::gab_schedule);
    waitFor("UI_Alliance_battle_Schedule");
    EXPECT_TRUE(isShown("UI_GABEntry")) << "over the entry, as its button opens it";
    UIWindowMgr::closeAll();
    settle();
    FuncUtil::OpenWindowByFunctionType(E_g_function::gab_citys);
    waitForText("The fields are not open now.");
    // The client knows that the fields are closed and does not ask the server.
    EXPECT_EQ(server.requestCount(cs_request_type::enter_gab_field), 0);
    UIWindowMgr::closeAll();
    settle();

    moveSeasonTo("ready");
    FuncUtil::OpenWindowByFunctionType(E_g_function::gab_citys);
    waitFor("UI_GABCitys");
    // The gathering and the fight belong to the city that the player has taken, so he takes one
    // before these two functions are tried.
    battle().BattleField()->RequestJoinCity(1, {});
    UIWindowMgr::closeAll();
    settle();
    FuncUtil::OpenWindowByFunctionType(E_g_function::gab_prepare);
    waitFor("UI_GABPrepare");
    UIWindowMgr::closeAll();
    settle();
    moveSeasonTo("fight");
    FuncUtil::OpenWindowByFunctionType(E_g_function::gab_fighting);
    waitFor("UI_GABFighting");
}

TEST_F(CrossServerJourney, TheCityFightsRoundByRoundUntilOneSideHasNobodyLeft) {
    // The city and the field are held by reference, and all that follows is read from them as the
    // server's pushes change them.
    GlobalAllianceBattleCity& iron = joinIronPassByRequests();
    GlobalAllianceBattleField& field = *battle().BattleField();
    EXPECT_EQ(iron.Status(), cs_gab_city_status::ready);
    EXPECT_EQ(iron.Round(), 1);
    const size_t room = g_global_alliance_battle_city_k.at(1).people_limit;
    // If the field holds more of ours than the city has room for, the room is the limit; if fewer,
    // all of them are in.
    EXPECT_EQ(iron.OurPlayers().size(), std::min(field.OurPlayers().size(), room))
        << "the bots of his alliance followed him, as far as there is room";
    EXPECT_FALSE(iron.EnemyPlayers().empty());
    // Whoever is left over on the larger side has no match in this round.
    ASSERT_EQ(iron.Matches().size(), std::min(iron.OurPlayers().size(), iron.EnemyPlayers().size()))
        << "each of ours against one of the enemy";
    EXPECT_EQ(iron.Matches()[0].player1, player().playerId()) << "the first to come fights first";

    // Just past the half minute that a round gives for cheering, which takes the city from ready
    // to fight.
    server.world().advance(31);
    settle();
    EXPECT_EQ(iron.Status(), cs_gab_city_status::fight);
    ASSERT_EQ(iron.FightData().size(), iron.Matches().size()) << "a fight for each pair, in their order";
    EXPECT_FALSE(iron.FightData()[0].result.events_off.empty()) << "a real fight, with its events";

    // Twelve minutes at most, so that a battle that never ends fails the check below instead of
    // hanging the test.
    for (int round = 0; round < 12 && iron.Status() != cs_gab_city_status::end; ++round) {
        server.world().advance(60);
        settle();
    }
    EXPECT_EQ(iron.Status(), cs_gab_city_status::end);
    ASSERT_NE(iron.CityBelong(), GlobalAllianceBattleCity::CityBelongEnum::None);

    // Each city flies the banner of the side that holds it, and a plain one while nobody does.
    open("UI_GABCitys");
    settle();
    const std::vector<Node*> flags = findAll("FlagIcon");
    // One banner for each city in the field's order, so the first is Iron Pass and the second a
    // city that no player was sent to.
    ASSERT_EQ(flags.size(), field.Cities().size());
    const auto bannerOf = [](Node* flag) { return flag->get<Image>().sprite()->name(); };
    EXPECT_EQ(bannerOf(flags[0]), iron.CityBelong() == GlobalAllianceBattleCity::CityBelongEnum::OurAlliance
                                      ? "Flag_OurAlliance"
                                      : "Flag_EnemyAlliance");
    EXPECT_EQ(bannerOf(flags[1]), "Flag_None") << "a city nobody fought for";
}

TEST_F(CrossServerJourney, TheCheersOfACircleAreCountedInItAlone) {
    ours().info.is_registered_battle = true;
    // Enough diamonds to pay for a cheer without being asked for another kind.
    server.player().state.diamond = 500;
    moveSeasonTo("ready");
    logIn();
    battle().RequestEnter({});
    settle();
    battle().RequestEnterBattleField({});
    settle();
    // He joins the city a moment before the fights, so that few of his bots follow him and the enemy outnumbers them:
    // those of the enemy left over stand for a second circle.
    localserver::World& world = server.world();
    world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance battle", "fight") - 1);
    followServerClock(world);
    GlobalAllianceBattleField& field = *battle().BattleField();
    field.RequestJoinCity(1, {});
    settle();
    moveSeasonTo("fight");
    GlobalAllianceBattleCity& iron = *field.city(1);
    // Without more enemies than ours there might be no second circle, and the rest of the test
    // would prove nothing.
    ASSERT_LT(iron.OurPlayers().size(), iron.EnemyPlayers().size());
    open("UI_GABFighting", CrossServerCityData(iron));
    waitForText("Circle 1");
    tap("UI_GABFighting/PairCell(Clone)#0/TeammateCell/BtnCheer");
    waitForText("Your cheers this circle: 1/5");

    // One second at a time, so that the loop stops as soon as the second circle opens. A longer
    // step could pass over its cheering, and the status checked below would be missed.
    while (iron.Round() == 1 && iron.Status() != cs_gab_city_status::end) {
        server.world().advance(1);
        settle();
    }
    ASSERT_EQ(iron.Status(), cs_gab_city_status::ready) << "a second circle";
    waitForText("Circle 2");
    EXPECT_TRUE(showsText("Your cheers this circle: 0/5")) << describeScreen();
}

/// The question of paying for a cheer in real diamonds is one of the circle's cheering: once the fights begin it is
/// gone, unanswered.
TEST_F(CrossServerJourney, TheQuestionOfPayingForACheerGoesWhenTheCheeringEnds) {
    // With no diamonds of the first kind, the tap on the cheer asks a question instead of sending
    // the request.
    server.player().state.diamond = 0;
    GlobalAllianceBattleCity& iron = joinIronPassByRequests();
    open("UI_GABFighting", CrossServerCityData(iron));
    waitForText("Circle 1");
    tap("UI_GABFighting/PairCell(Clone)#0/TeammateCell/BtnCheer");
    waitFor("Canvas_Init/ButtonYes");
    // One second more than the timer shows, so that the cheering has surely ended.
    wait(static_cast<float>(iron.Timer().remain()) + 1);
    ASSERT_EQ(iron.Status(), cs_gab_city_status::fight);
    EXPECT_FALSE(isShown("Canvas_Init/ButtonYes")) << describeScreen();
    EXPECT_EQ(server.requestCount(cs_request_type::inspire_player), 0);
}

TEST_F(CrossServerJourney, ALineUpSetForTheBattleIsTheOneThatFights) {
    ours().info.is_registered_battle = true;
    moveSeasonTo("ready");
    logIn();
    battle().RequestEnter({});
    settle();
    battle().RequestEnterBattleField({});
    settle();
    GlobalAllianceBattleField& field = *battle().BattleField();
    // Reads the server's record afresh at each call, so it can be compared before and after the
    // requests. The standing line-up is taken to exist.
    const auto offensive = [&] {
        return *std::ranges::find(server.player().state.bas, cs_ba_type::offensive, &cs_ba::type);
    };
    const cs_ba standing = offensive();
    // The test sets a line-up of one hero, which can be told from the standing one only if that
    // has more.
    ASSERT_GT(std::ranges::count_if(standing.heros, [](uint64_t hero) { return hero != 0; }), 1);
    const uint64_t first = *std::ranges::find_if(standing.heros, [](uint64_t hero) { return hero != 0; });

    std::vector<Verdict> answers;
    const auto answered = [&](const Verdict& verdict) { answers.push_back(verdict); };
    // All three are sent before any is answered, and the answers are matched to them by order. A
    // zero is an empty place, so {0, 0} holds nobody, while {0, first} holds one hero in the
    // second place.
    field.RequestSetBattleArray({cs_ba_type::offensive, {first, 987654321}}, answered);
    field.RequestSetBattleArray({cs_ba_type::offensive, {0, 0}}, answered);
    field.RequestSetBattleArray({cs_ba_type::offensive, {0, first}}, answered);
    settle();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].refused()) << "a hero he does not have";
    EXPECT_TRUE(answers[1].refused()) << "nobody to fight";
    EXPECT_TRUE(answers[2].done());
    EXPECT_EQ(offensive().heros, standing.heros) << "the standing line-up is left as it was";

    field.RequestJoinCity(1, {});
    settle();
    moveSeasonTo("fight");
    server.world().advance(31);
    settle();
    const GlobalAllianceBattleCity& iron = *field.city(1);
    ASSERT_FALSE(iron.FightData().empty());
    // The first match has to be the player's own, or the line-up read next would be someone
    // else's.
    ASSERT_EQ(iron.Matches()[0].player1, player().playerId());
    const cs_battle_player_info& fought = iron.FightData()[0].battle_field.off_player;
    EXPECT_EQ(fought.legions.size(), 1u) << "the one hero set, not the standing line-up";
}

TEST_F(CrossServerJourney, TheFirstRoundLeadsFromTheGatheringToTheFightWhereATeammateIsInspired) {
    ours().info.is_registered_battle = true;
    server.player().state.diamond = 500;
    moveSeasonTo("ready");
    logIn();
    openTheEntry();
    tap("UI_GABEntry/ButtonMainButton");
    waitFor("UI_GABCitys");
    tapText("Iron Pass");
    waitFor("UI_GABPrepare");
    tap("UI_GABPrepare/BtnJoinOrLeave");
    waitUntil([&] { return textOf("UI_GABPrepare/PlayerCountText") == "1/10"; }, "the player in the city");
    // Taken before the clock moves on: the whole alliance on the field, whether in a city or not.
    const GlobalAllianceBattleField::PlayerList ourField = battle().BattleField()->OurPlayers();
    ASSERT_GT(ourField.size(), 1u) << "a bot of his alliance on the field";
    const auto bot =
        std::ranges::find_if(ourField, [&](const auto& each) { return each->Id() != player().playerId(); });
    // A single second brings a single bot, so the count goes from 1/10 to 2/10. It is the first of
    // ours on the field after the player.
    server.world().advance(1);
    settle();
    waitUntil([&] { return textOf("UI_GABPrepare/PlayerCountText") == "2/10"; }, "a bot following him a second later");
    EXPECT_TRUE(showsText((*bot)->playerInfo().name()));

    moveSeasonTo("fight");
    waitFor("UI_GABFighting");
    EXPECT_FALSE(isShown("UI_GABPrepare"));
    EXPECT_TRUE(showsText("Circle 1"));
    EXPECT_TRUE(showsText("Storm Lancers"));
    EXPECT_TRUE(showsText("Your cheers this circle: 0/5"));
    tap("UI_GABFighting/PairCell(Clone)#0/TeammateCell/BtnCheer");
    waitForText("Cheered!");
    waitForText("Your cheers this circle: 1/5");

    const GlobalAllianceBattleCity& iron = *battle().BattleField()->city(1);
    wait(static_cast<float>(iron.Timer().remain()) + 1);
    ASSERT_EQ(iron.Status(), cs_gab_city_status::fight);
    EXPECT_TRUE(isShown("UI_GABFighting/PairCell(Clone)#0/TeammateCell/LegionInfo/HeroCell(Clone)"));
    // As long as the replay of this round's fights lasts, so that the cards have reached their
    // results.
    wait(replaySeconds(iron.FightData(), &cs_gab_fight_data::result));
    EXPECT_TRUE(showsText("Won") || showsText("Lost")) << describeScreen();
    const std::string card = "UI_GABFighting/PairCell(Clone)#0/TeammateCell/PlayerInfo/";
    const auto self = battle().BattleField()->Self();
    EXPECT_TRUE(isShown(card + "ResultPanel"));
    EXPECT_FALSE(isShown(card + "PreparePanel"));
    EXPECT_EQ(textOf(card + "HPTips_Result"), fmt::format("{}/{}", self->CurrentHp(), self->MaxHp()))
        << "the result card tells his hit points too";
    // His card's tag is his own fight's end: a winner stands in the next circle, a loser does not.
    const bool lost = isShown(card + "LoseIcon");
    // One icon and not the other: neither both nor none may be shown.
    EXPECT_NE(lost, isShown(card + "WinIcon"));
    // Goes on second by second to the next round or the city's end, whichever comes first, since
    // either of them tells who is still standing.
    while (iron.Round() == 1 && iron.Status() != cs_gab_city_status::end) {
        server.world().advance(1);
        settle();
    }
    // If the city's battle is over there are no further matches to look him up in, so his hit
    // points tell it. Otherwise he must be in one of the new pairs, on either side.
    const bool stands = iron.Status() == cs_gab_city_status::end
                            ? self->CurrentHp() != 0
                            : std::ranges::any_of(iron.Matches(), [&](const cs_gab_city_match& match) {
                                  return match.player1 == player().playerId() || match.player2 == player().playerId();
                              });
    EXPECT_EQ(stands, !lost) << "the card said " << (lost ? "Lost" : "Won");

    for (int round = 0; round < 12 && !isShown("UI_GAB_Over"); ++round) {
        server.world().advance(60);
        settle();
    }
    waitFor("UI_GAB_Over");
    EXPECT_FALSE(isShown("UI_GABFighting")) << "the end of his city closes the windows above the field";
    EXPECT_TRUE(showsText("Victory") || showsText("Defeat")) << describeScreen();
    tap("UI_GAB_Over/BtnDetails");
    waitFor("UI_GAB_BattleInfo");
    EXPECT_TRUE(showsText(server.player().state.player_info.name));
    EXPECT_TRUE(showsText("Swift Hawk")) << "the enemy who fought him";

    // The season's schedule counts the city's worth and a win to the side that took it.
    UIWindowMgr::closeAll();
    settle();
    FuncUtil::OpenWindowByFunctionType(E_g_function::gab_schedule);
    waitFor("UI_Alliance_battle_Schedule");
    // The winner is compared with each side on its own, so if neither took the city both rows show
    // 0 points and 0 wins. For the winning side the points are the city's score in the tables.
    const uint64_t winner = iron.WinAllianceGlobalGuId();
    const std::string worth = std::to_string(g_global_alliance_battle_city_k.at(iron.CityId()).score);
    const bool oursWon = winner == battle().BattleField()->SelfAllianceGlobalGuId();
    const bool theirsWon = winner == battle().BattleField()->EnemyAllianceGlobalGuId();
    EXPECT_EQ(textOf("m_MyAllianceScores"), oursWon ? worth : "0");
    EXPECT_EQ(textOf("m_MyAllianceWinCount"), oursWon ? "1" : "0");
    EXPECT_EQ(textOf("m_OtherAllianceScores"), theirsWon ? worth : "0");
    EXPECT_EQ(textOf("m_OtherAllianceWinCount"), theirsWon ? "1" : "0");
}

/// The whole hit points that a side of a fight has left.
uint64_t healthLeft(const std::vector<cs_battle_legion_remainInfo>& remaining) {
    // Adds up whole points. Each legion's raw fixed-point value is turned into a whole number
    // first, and one below zero counts as 0, so legions with 120, -5 and 30 left make 150.
    uint64_t health = 0;
    for (const cs_battle_legion_remainInfo& legion : remaining)
        health += static_cast<uint64_t>(std::max(0, FP::Number::fromRaw(legion.fp_currentHeroHP).toInt()));
    return health;
}

/// The cards tell the end of a fight as it shows: the winner's win counted and what his heroes have left, the loser
/// fallen. The winner goes on with what he has left and fights the next circle with it.
TEST_F(CrossServerJourney, AFightsEndIsOnItsCardsAtOnceAndTheWinnerGoesOnWithWhatHeHasLeft) {
    // He joins just before the fights begin, and only a few bots come after him: the enemy has more to send on.
    joinIronPassAsTheFightsBegin();
    const GlobalAllianceBattleCity& iron = *battle().BattleField()->city(1);
    const std::string pair = "UI_GABFighting/PairCell(Clone)#0/";
    const auto self = battle().BattleField()->Self();
    EXPECT_EQ(textOf(pair + "TeammateCell/PlayerInfo/HPTips_Prepare"), fmt::format("{0}/{0}", self->MaxHp()))
        << "at full health before his first fight";

    // Read during the cheering and compared once the fight has begun: the counts may not give away
    // a result before it is shown.
    const std::string ourCount = textOf("UI_GABFighting/DefenderAllianceMemberCount");
    const std::string theirCount = textOf("UI_GABFighting/AttackerAllianceMemberCount");
    wait(static_cast<float>(iron.Timer().remain()) + 1);
    ASSERT_EQ(iron.Status(), cs_gab_city_status::fight);
    EXPECT_EQ(textOf("UI_GABFighting/DefenderAllianceMemberCount"), ourCount) << "nobody has fallen yet";
    EXPECT_EQ(textOf("UI_GABFighting/AttackerAllianceMemberCount"), theirCount);
    // A copy, because the city's fights are replaced in the next round and this one is compared
    // with them at the end.
    const cs_gab_fight_data fought = iron.FightData()[0];
    // Hits come faster than a number flies; each number is read where it flies, clear of the others and of the
    // pairs' frames. The mark of a fall may pass over one for a moment.
    for (int frame = 0; frame < 60 && !isShown(pair + "TeammateCell/PlayerInfo/ResultPanel"); ++frame) {
        wait(0.05f);
        for (const TextFault& fault : findTextFaults())
            if (fault.node.find("FlyNum") != std::string::npos && fault.kind != "is covered")
                ADD_FAILURE() << fault.describe();
    }
    waitUntil([&] { return isShown(pair + "TeammateCell/PlayerInfo/ResultPanel"); }, "the first pair's end");
    // The moment it ends, before anything else comes from the server.
    const bool teammateWon = !isShown(pair + "TeammateCell/PlayerInfo/LoseIcon");
    // The cards go by ours and theirs, while the fight's record goes by attacker and defender. So
    // the two are worked out apart: the card from the icon, the record from the result's type.
    const std::string winner = pair + (teammateWon ? "TeammateCell" : "EnemyCell") + "/PlayerInfo/";
    const std::string loser = pair + (teammateWon ? "EnemyCell" : "TeammateCell") + "/PlayerInfo/";
    const bool attackerWon = fought.result.type == cs_battle_result_type::off_win;
    const uint64_t left = healthLeft(attackerWon ? fought.result.remainInfo_off : fought.result.remainInfo_def);
    // The first player of a match is its attacker and the second its defender, in the same order
    // as the fight's two sides.
    const auto winnerRecord =
        battle().BattleField()->player(attackerWon ? iron.Matches()[0].player1 : iron.Matches()[0].player2);
    const auto loserRecord =
        battle().BattleField()->player(attackerWon ? iron.Matches()[0].player2 : iron.Matches()[0].player1);
    EXPECT_TRUE(isShown(winner + "WinIcon"));
    EXPECT_EQ(textOf(winner + "WinTimeText"), "Wins: 1") << "the win he shows is counted";
    EXPECT_EQ(textOf(loser + "HPTips_Result"), fmt::format("0/{}", loserRecord->MaxHp())) << "the loser has fallen";
    EXPECT_LT(left, winnerRecord->MaxHp()) << "the fight cost the winner";
    // A winner is never shown with nothing: if his heroes' whole points add up to 0, the card and
    // his record both say 1.
    EXPECT_EQ(textOf(winner + "HPTips_Result"),
              fmt::format("{}/{}", std::max<uint64_t>(1, left), winnerRecord->MaxHp()))
        << "the winner has what his heroes have left";
    EXPECT_EQ(winnerRecord->CurrentHp(), std::max<uint64_t>(1, left));

    while (iron.Round() == 1 && iron.Status() != cs_gab_city_status::end) {
        server.world().advance(1);
        settle();
    }
    ASSERT_EQ(iron.Status(), cs_gab_city_status::ready) << "a second circle";
    // Past the second circle's cheering, so that its fights are there to be compared.
    server.world().advance(31);
    settle();
    ASSERT_EQ(iron.Status(), cs_gab_city_status::fight);
    // The winner may attack or defend in the new pair, so both sides are searched.
    const auto again = std::ranges::find_if(iron.FightData(), [&](const cs_gab_fight_data& each) {
        return each.battle_field.off_player.player_id == winnerRecord->Id() ||
               each.battle_field.def_player.player_id == winnerRecord->Id();
    });
    ASSERT_NE(again, iron.FightData().end()) << "the winner fights on";
    const cs_battle_player_info& side = again->battle_field.off_player.player_id == winnerRecord->Id()
                                            ? again->battle_field.off_player
                                            : again->battle_field.def_player;
    const std::vector<cs_battle_legion_remainInfo>& before =
        attackerWon ? fought.result.remainInfo_off : fought.result.remainInfo_def;
    // A legion is known by its line and its row. One without an entry in the last fight's remains
    // would be a fallen hero come back. The raw values are compared, so no rounding can hide a
    // difference.
    for (const cs_battle_legion_info& legion : side.legions) {
        const auto was = std::ranges::find_if(before, [&](const cs_battle_legion_remainInfo& one) {
            return one.line == legion.line && one.line_row == legion.line_row;
        });
        ASSERT_NE(was, before.end()) << "a hero who fell stays out";
        EXPECT_EQ(legion.fp_currentHeroHP, was->fp_currentHeroHP) << "with what the last fight left him";
    }
}

/// How many wins a fighter may have is the tables' rule, on the server and in the window alike.
TEST_F(CrossServerJourney, AFighterStandsDownAfterTheWinsThatTheTablesAllow) {
    // Changes the table that the server and the client both read, so it is set before anything is
    // joined.
    g_global_var_k.put({.id = idOf(E_g_global_var::alliance_battle_win_times_max), .val_int = 1});
    GlobalAllianceBattleCity& iron = joinIronPassByRequests();
    while (iron.Round() == 1 && iron.Status() != cs_gab_city_status::end) {
        server.world().advance(1);
        settle();
    }
    // With a limit of one win, the first circle uses up its winners as well as its losers, so the
    // city ends while still in round 1.
    EXPECT_EQ(iron.Status(), cs_gab_city_status::end) << "one win each, or a loss: nobody fights a second circle";
    EXPECT_EQ(iron.Round(), 1);
    UIWindowMgr::open("UI_GAB_BattleInfo", CrossServerCityData(iron));
    waitFor("UI_GAB_BattleInfo");
    EXPECT_TRUE(showsText("Max wins")) << "a winner has all the wins he may have";
}

/// Bots that fill a city make room for a player of their alliance; a city full of players is told full.
TEST_F(CrossServerJourney, APlayerComesBeforeTheBotsAndAFullCityIsToldFull) {
    ours().info.is_registered_battle = true;
    const size_t room = g_global_alliance_battle_city_k.at(1).people_limit;
    std::vector<std::unique_ptr<BareClient>> comrades;
    // As many real members as the city has places, so that with the player there is one too many.
    for (size_t i = 0; i < room; ++i) {
        const std::string account = fmt::format("comrade_{}", i);
        ours().members.push_back({.playerId = server.playerWithRole(account).id()});
        comrades.push_back(std::make_unique<BareClient>(server, account));
    }
    moveSeasonTo("ready");
    // What a client without windows has to send, in this order, to stand in the first city.
    const auto joinIronPass = [](BareClient& comrade) {
        comrade.logIn();
        comrade.ask<cs_request_type::enter_gab>();
        comrade.ask<cs_request_type::enter_gab_field>();
        comrade.ask<cs_request_type::gab_join_city>({1});
    };
    joinIronPass(*comrades[0]);
    // Twelve seconds at one bot a second are more than enough for the nine places left beside the
    // first comrade.
    server.world().advance(12);
    logIn();
    openTheEntry();
    tap("UI_GABEntry/ButtonMainButton");
    waitFor("UI_GABCitys");
    tapText("Iron Pass");
    waitFor("UI_GABPrepare");
    const std::string full = fmt::format("{0}/{0}", room);
    ASSERT_EQ(textOf("UI_GABPrepare/PlayerCountText"), full) << "his bots followed the first comrade";

    tap("UI_GABPrepare/BtnJoinOrLeave");
    waitUntil([&] { return textOf("UI_GABPrepare/BtnJoinOrLeaveText") == "Leave"; }, "the player in the city");
    // Still full with the player in it, so one of the bots has given up his place.
    EXPECT_EQ(textOf("UI_GABPrepare/PlayerCountText"), full) << "a bot left for him";
    EXPECT_TRUE(showsText(server.player().state.player_info.name));
    tap("UI_GABPrepare/BtnJoinOrLeave");
    waitUntil([&] { return textOf("UI_GABPrepare/BtnJoinOrLeaveText") == "Join"; }, "the player out again");

    // The first comrade is in already; the others push out the bots until only players are left,
    // for whom nobody makes room.
    for (size_t i = 1; i < comrades.size(); ++i) joinIronPass(*comrades[i]);
    settle();
    EXPECT_EQ(textOf("UI_GABPrepare/PlayerCountText"), full);
    tap("UI_GABPrepare/BtnJoinOrLeave");
    waitForText("This city is full.");
    EXPECT_EQ(textOf("UI_GABPrepare/BtnJoinOrLeaveText"), "Join");
}

/// A member who joins the alliance once its field is made comes onto the field when he enters it, and may fight.
TEST_F(CrossServerJourney, AMemberWhoJoinsLateComesOntoTheFieldAndIntoItsCities) {
    ours().info.is_registered_battle = true;
    moveSeasonTo("ready");
    logIn();
    openTheEntry();
    tap("UI_GABEntry/ButtonMainButton");
    waitFor("UI_GABCitys");
    tapText("Iron Pass");
    waitFor("UI_GABPrepare");
    settle();
    // Whatever the count is by now, it is compared with the one after the latecomer has joined.
    const std::string before = textOf("UI_GABPrepare/PlayerCountText");

    // Added once the player's visit has made the field, so the latecomer can be on it only if
    // entering brings him there.
    ours().members.push_back({.playerId = server.playerWithRole("latecomer").id()});
    BareClient latecomer(server, "latecomer");
    latecomer.logIn();
    latecomer.ask<cs_request_type::enter_gab>();
    latecomer.ask<cs_request_type::enter_gab_field>();
    // Asked with the answer's code, because here the joining itself is what is tested.
    EXPECT_EQ(latecomer.ask(cs_request_type::gab_join_city, codec::encode(cs_uint8{1})), cs_error::ok);
    settle();
    EXPECT_NE(textOf("UI_GABPrepare/PlayerCountText"), before);
    EXPECT_TRUE(showsText(server.player("latecomer").state.player_info.name));
}

/// A member who leaves the alliance leaves its field: the city that he took counts him no more, and he is none of its
/// fighters, so that he may fight for an alliance that he joins next.
TEST_F(CrossServerJourney, AMemberWhoLeavesTheAllianceLeavesItsCityAndItsField) {
    ours().info.is_registered_battle = true;
    moveSeasonTo("ready");
    // Set before he logs in, so that his record has the name that the window is searched for. His
    // level is the one at which the alliance opens.
    server.player("deserter").state.player_info.name = "Deserter Wu";
    server.player("deserter").state.player_info.level = FuncUtil::GetUnlockPlayerLevel(E_g_function::alliance);
    ours().members.push_back({.playerId = server.player("deserter").id()});
    BareClient deserter(server, "deserter");
    deserter.logIn();
    deserter.ask<cs_request_type::enter_gab>();
    deserter.ask<cs_request_type::enter_gab_field>();
    ASSERT_EQ(deserter.ask(cs_request_type::gab_join_city, codec::encode(cs_uint8{1})), cs_error::ok);
    logIn();
    openTheEntry();
    tap("UI_GABEntry/ButtonMainButton");
    waitFor("UI_GABCitys");
    tapText("Iron Pass");
    waitFor("UI_GABPrepare");
    settle();
    const std::string name = server.player("deserter").state.player_info.name;
    // He has to be listed first, or his absence later would prove nothing.
    ASSERT_TRUE(showsText(name));

    deserter.ask<cs_request_type::alliance_leave>();
    settle();
    EXPECT_FALSE(showsText(name));
    // He asks for another city this time, so the refusal comes from his having no alliance and not
    // from the place he had.
    EXPECT_EQ(deserter.ask(cs_request_type::gab_join_city, codec::encode(cs_uint8{2})), cs_error::alliance_not_in);
    // Entering again brings the whole field anew from the server, so the check below does not rest
    // on the pushes alone.
    battle().RequestEnterBattleField([](const Verdict&) {});
    settle();
    for (const auto& [id, fighter] : battle().BattleField()->Players())
        EXPECT_NE(id, server.player("deserter").id()) << "the field as told anew holds him no more";
}

TEST_F(CrossServerJourney, APlainMemberMayNotRegisterAndAnUnregisteredAllianceMayNotEnter) {
    ours().membership(server.player().id())->rank = 3;
    logIn();
    openTheEntry();
    tap("UI_GABEntry/ButtonSchedule");
    waitForText("Your alliance has no match yet.");
    // The count before the tap is kept, so that the test shows this tap to send nothing.
    const int sent = server.requestCount(cs_request_type::register_gab);
    tap("UI_GABEntry/ButtonMainButton");
    waitForText("Only the president or a vice-president can register the alliance.");
    EXPECT_EQ(server.requestCount(cs_request_type::register_gab), sent);

    // The same button answers by phase: who may register, then that the alliance is not
    // registered, then that the fights are over.
    moveSeasonTo("ready");
    tap("UI_GABEntry/ButtonMainButton");
    waitForText("Your alliance did not register for this season.");
    moveSeasonTo("wait");
    tap("UI_GABEntry/ButtonMainButton");
    waitForText("The fights are over; wait for the next season.");
    EXPECT_FALSE(isShown("UI_GABCitys"));
}

void showEntry(Gallery& g) {
    localserver::World& world = g.server.world();
    world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance battle", "register") + 3600);
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::global_alliancebattle);
    g.waitFor("UI_GABEntry");
}

// Stops with the window of the cities open, one minute into the gathering, with the player on the
// field but in no city. The alliance is registered before the login, as entering depends on it.
void showCities(Gallery& g) {
    localserver::World& world = g.server.world();
    world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance battle", "ready") + 60);
    localserver::presideOverAlliance(g.server.player());
    localserver::allianceOf(g.server.player())->info.is_registered_battle = true;
    g.logIn();
    GlobalAllianceBattle& battle = g.player().feature<GlobalAllianceBattle>();
    battle.RequestEnter({});
    g.settle();
    battle.RequestEnterBattleField({});
    g.settle();
    g.open("UI_GABCitys");
}

/// The field that the player has entered; a visit fails where the server let him in to none.
GlobalAllianceBattleField& fieldOf(Gallery& g) {
    // Turns a missing field into a failure that names it, instead of a null pointer used further
    // on.
    return presentOf(g.player().feature<GlobalAllianceBattle>().BattleField(), "field of the cross-server battle");
}

GlobalAllianceBattleCity& firstCity(Gallery& g) {
    return presentOf(fieldOf(g).city(1), "first city of the cross-server battle");
}

// Goes on from the window of the cities and takes the first of them; the visits to the fights
// build on this one.
void showPrepare(Gallery& g) {
    showCities(g);
    fieldOf(g).RequestJoinCity(1, {});
    g.settle();
    g.open("UI_GABPrepare", CrossServerCityData(firstCity(g)));
}

void showFighting(Gallery& g) {
    showPrepare(g);
    // The gathering's window is closed before the season moves on, so that the fighting window
    // opens on a clear screen.
    UIWindowMgr::closeAll();
    g.server.moveTo("alliance battle", "fight");
    followServerClock(g.server.world());
    g.settle();
    GlobalAllianceBattleCity& city = firstCity(g);
    g.open("UI_GABFighting", CrossServerCityData(city));
    g.picture("inspiring");
    // A second and a half past the cheering, so that the picture falls into the running fight and
    // not on its first moment.
    g.wait(static_cast<float>(city.Timer().remain()) + 1.5f);
    g.picture("fighting");
    g.waitUntil([&] { return g.isShown("UI_GABFighting/PairCell(Clone)#0/TeammateCell/PlayerInfo/ResultPanel"); },
                "the fight's result");
    g.picture("results");
}

/// The city fights on until one side has nobody left.
GlobalAllianceBattleCity& fought(Gallery& g, bool gather = true) {
    // A caller that has already brought the player into the city passes false, so that it is not
    // all done twice.
    if (gather) showPrepare(g);
    UIWindowMgr::closeAll();
    g.server.moveTo("alliance battle", "fight");
    followServerClock(g.server.world());
    g.settle();
    GlobalAllianceBattleCity& city = firstCity(g);
    // Bounded, so that a visit ends even if the city's battle does not.
    for (int round = 0; round < 12 && city.Status() != cs_gab_city_status::end; ++round) {
        g.server.world().advance(60);
        g.settle();
    }
    return city;
}

/// The field with the player joined to its first city, and again once that city's battle is over.
void showCityField(Gallery& g) {
    showPrepare(g);
    UIWindowMgr::closeAll();
    g.open("UI_GABCitys");
    g.settle();
    g.picture();
    const GlobalAllianceBattleCity& city = fought(g, false);
    g.open("UI_GABCitys");
    g.settle();
    // The second picture is named after the outcome, which the visit does not settle beforehand.
    g.picture(city.CityBelong() == GlobalAllianceBattleCity::CityBelongEnum::OurAlliance ? "won" : "ended");
}

/// The player's city won, then the same city lost and drawn: each outcome stands on its own tag.
void showOver(Gallery& g) {
    GlobalAllianceBattleCity& city = fought(g);
    g.open("UI_GAB_Over", CrossServerCityData(city));
    g.picture();
    const GlobalAllianceBrief* theirs = fieldOf(g).EnemyAlliance();
    // The loop below reads the enemy's id, so a field without an enemy ends the visit here.
    ASSERT_NE(theirs, nullptr);
    // The enemy as the winner makes the city lost, and 0, which is no alliance, makes it a draw.
    for (const auto& [winner, view] : {std::pair<uint64_t, const char*>{theirs->GlobalGuId(), "lost"}, {0, "draw"}}) {
        UIWindowMgr::closeAll();
        // Sets the outcome on the client's city alone; the window is closed before and opened
        // again after, so that it shows the new one.
        city.BattleResult(winner);
        g.open("UI_GAB_Over", CrossServerCityData(city));
        g.picture(view);
    }
}

void showBattleInfo(Gallery& g) {
    g.open("UI_GAB_BattleInfo", CrossServerCityData(fought(g)));
}

void showRanking(Gallery& g) {
    showEntry(g);
    // The entry is open by now, and the ranking is asked for when its own window opens, so
    // registering this late is early enough.
    localserver::allianceOf(g.server.player())->info.is_registered_battle = true;
    g.open("UI_SeaElectionRanking");
}

void showRankRewards(Gallery& g) {
    showEntry(g);
    localserver::allianceOf(g.server.player())->info.is_registered_battle = true;
    g.open("UI_Alliance_battle_rank_rewards");
}

void showSchedule(Gallery& g) {
    showEntry(g);
    localserver::allianceOf(g.server.player())->info.is_registered_battle = true;
    g.tap("UI_GABEntry/ButtonSchedule");
    g.waitFor("UI_Alliance_battle_Schedule");
    g.picture();
    // An alliance of the gold group whose rival has not been drawn yet.
    g.closeWindow();
    g.settle();
    // Only the first alliance is filled in. The second keeps its defaults, which is how a match
    // without a rival looks. Its id is our own, so that the window takes the row for ours.
    cs_match_info match;
    match.alliance1 = {.guid = localserver::allianceOf(g.server.player())->info.guid,
                       .server_id = 1,
                       .name = "Jade Vanguard",
                       .win = 2,
                       .group_ = 1,
                       .score = 40,
                       .rank = 3};
    g.open("UI_Alliance_battle_Schedule", std::make_shared<ScheduleOpenData>(match, cs_error::ok));
    g.settle();
    g.picture("no rival");
}

// Pairs the name of each window with the visit that brings it on the screen.
const GalleryEntry windows[] = {
    {"UI_GABEntry", showEntry},
    {"UI_GABCitys", showCityField},
    {"UI_GABPrepare", showPrepare},
    {"UI_GABFighting", showFighting},
    {"UI_GAB_Over", showOver},
    {"UI_GAB_BattleInfo", showBattleInfo},
    {"UI_SeaElectionRanking", showRanking},
    {"UI_Alliance_battle_rank_rewards", showRankRewards},
    {"UI_Alliance_battle_Schedule", showSchedule},
};

/// A winner's card says how he has won: the win tag for a first or second win, the mark of all three in its place.
TEST_F(CrossServerJourney, AThirdWinShowsItsMarkInPlaceOfTheWinTag) {
    joinIronPassAsTheFightsBegin();
    const GlobalAllianceBattleCity& iron = *battle().BattleField()->city(1);

    // Remembers which kinds of winners have been met, so that the test cannot pass without having
    // seen both.
    std::set<std::string> seen;
    // Ends with the first mark of three wins, when the fighting window goes, or after twelve
    // circles at the latest.
    for (int round = 1; round <= 12 && !seen.contains("three") && isShown("UI_GABFighting"); ++round) {
        wait(static_cast<float>(iron.Timer().remain()) + 1);
        // If the city did not go on to a fight there are no results to read, and the checks after
        // the loop decide.
        if (iron.Status() != cs_gab_city_status::fight) break;
        wait(replaySeconds(iron.FightData(), &cs_gab_fight_data::result));
        for (size_t pair = 0; pair < iron.Matches().size(); ++pair) {
            for (const char* side : {"TeammateCell", "EnemyCell"}) {
                const std::string cell = fmt::format("UI_GABFighting/PairCell(Clone)#{}/{}/", pair, side);
                // Looks at winners alone: a cell without a result, or with the sign of a loss, is
                // passed over.
                if (!isShown(cell + "PlayerInfo/ResultPanel") || isShown(cell + "PlayerInfo/LoseIcon")) continue;
                const bool three = textOf(cell + "PlayerInfo/WinTimeText") == "Wins: 3";
                seen.insert(three ? "three" : "fewer");
                // Together these two ask for exactly one of the signs: the win tag below three
                // wins, the special mark at three.
                EXPECT_NE(three, isShown(cell + "PlayerInfo/WinIcon")) << cell << " in circle " << round;
                EXPECT_EQ(three, isShown(cell + "IsThreeTimeWin")) << cell << " in circle " << round;
            }
        }
        // Single seconds again, so that the next circle is met at its start, with its whole
        // cheering still ahead.
        while (iron.Round() == round && iron.Status() != cs_gab_city_status::end) {
            server.world().advance(1);
            settle();
        }
    }
    EXPECT_TRUE(seen.contains("fewer"));
    EXPECT_TRUE(seen.contains("three")) << "somebody won three circles in a row";
}

}  // namespace
}  // namespace legions
