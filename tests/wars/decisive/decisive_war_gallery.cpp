/*
 * Stages the war's windows for the picture gallery. A scene readies the server, logs in and opens
 * its window; some take pictures on the way, while others end with the window standing open. What
 * is set on the server before the login needs no push, but what the client must learn later is
 * pushed to it. The table at the end ties each scene to the name of its window.
 */
#include "support/game/gallery.h"
#include "wars/decisive/decisive_war_steps.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

/// The campaign that the player stands in, as the client has it from the server.
JueZhanStatePtr campaign(Gallery& g) {
    // Looked up in the client's own state on each call, so the login must come first. The check
    // names what is lacking, which tells more than a failure later in a scene.
    JueZhanStatePtr campaign = JueZhanMgrState::current().find(decisiveWarSteps::firstCampaign(g.server));
    presentOf(campaign, "campaign of the decisive war in the client");
    return campaign;
}

/// The campaign's map, as its button leaves the player.
void openMap(Gallery& g) {
    // Opens the map from the campaign's state, without the walk through the world map, and returns
    // once it has settled, so a scene can tap or take a picture at once.
    openDecisiveWar(campaign(g));
    g.waitFor("UI_JueZhan");
    g.settle();
}

/// One message of each kind, as the bots' battles bring them.
void tellTheFeed(Gallery& g) {
    using Msg = E_g_jueZhan_msg;
    // Gives a copy of the bot's details as they are at the time of the call, so a bot must be
    // renamed before a message about it is built.
    const auto someone = [&](size_t index) { return g.server.world().bots().at(index)->state.player_info; };
    // The camp's number also picks the bot who speaks: camp 1 is bot 1, camp 2 is bot 2. The fill
    // runs last, so it can add to or replace what is set here.
    const auto tell = [&](Msg type, uint8_t camp, auto&& fill) {
        cs_jueZhan_msg message{.juezhanId = decisiveWarSteps::firstCampaign(g.server),
                               .battlefield_id = 2,
                               .type = static_cast<uint8_t>(type),
                               .player_id = someone(camp),
                               .camp_id = camp};
        fill(message);
        g.server.player().push<Push::jueZhan_msg>(message);
    };
    const auto nothing = [](cs_jueZhan_msg&) {};
    // The beaten rival and the victor take the longest names that a player may choose, twelve wide characters.
    for (size_t index : {2, 5}) g.server.world().bots().at(index)->state.player_info.name = "龍虎鳳麟龍虎鳳麟龍虎鳳麟";
    tell(Msg::jueZhan_msg_join_camp, 1, nothing);
    // Bot 2 is the victor, through the camp's number, and bot 5 the beaten rival: the two who were
    // given the long names, so this one line has to hold both.
    tell(Msg::jueZhan_msg_beatPlayer, 2, [&](cs_jueZhan_msg& message) { message.rival_id = someone(5); });
    tell(Msg::jueZhan_msg_lianSheng, 1, [](cs_jueZhan_msg& message) { message.win_times = 7; });
    tell(Msg::juezhan_msg_jinJun, 2, nothing);
    tell(Msg::juezhan_msg_defeatedForComputer, 1, nothing);
    g.settle();
}

/// The player fighting on the second field has just beaten a rival, whose head is routed.
void showRout(Gallery& g) {
    // A reference into the server's state, so the changes stay there as well as going out in the
    // push.
    cs_jueZhan_player_info& part = g.server.player().state.jueZhan_info;
    part.battlefield_id = 2;
    part.battle_timer = {.ts = g.server.world().now(), .dur = 600};
    // The part goes out before the result, so the client knows which field he fights on when the
    // rout is to be shown there.
    g.server.player().push<Push::jueZhan_player_update>(part);
    g.server.player().push<Push::juezhan_battele_result>({.rival_Id = g.server.world().bots().at(3)->state.player_info,
                                                          .rival_type = 1,
                                                          .winTimes = 1,
                                                          .is_win = true,
                                                          .ts = g.server.world().now()});
    // The picture comes to rest in less time than the rout plays.
    g.picture("rout");
}

// Takes four pictures in one login: the map without a camp, with a full feed, after one more join,
// and during a rout.
void showMap(Gallery& g) {
    decisiveWarSteps::openTheWar(g.server);
    g.logIn();
    openMap(g);
    g.picture("no camp");
    // The map is closed while the camp changes and opened again below, so the second picture shows
    // a fresh opening.
    g.closeWindow();
    decisiveWarSteps::joinCamp(g.server);
    // The camp is joined after the login here, unlike in the other scenes, so the player's part is
    // pushed to the client.
    g.server.player().push<Push::jueZhan_player_update>(g.server.player().state.jueZhan_info);
    g.settle();
    openMap(g);
    g.wait(1);
    tellTheFeed(g);
    // Leaves time for the rows to enter and for the advance's marker to travel before the picture.
    g.wait(4);
    g.picture();
    // A join, newest at the foot, and the oldest row gone over the top.
    g.server.player().push<Push::jueZhan_msg>({.juezhanId = decisiveWarSteps::firstCampaign(g.server),
                                               .type = static_cast<uint8_t>(E_g_jueZhan_msg::jueZhan_msg_join_camp),
                                               .player_id = g.server.world().bots().at(7)->state.player_info,
                                               .camp_id = 2});
    g.wait(4);
    g.picture("a camp joined");
    showRout(g);
}

// The player joins no camp beforehand, since the button that leads to the choice is meant for one
// who has none.
void showChoice(Gallery& g) {
    decisiveWarSteps::openTheWar(g.server);
    g.logIn();
    openMap(g);
    g.tapText("Choose a Camp");
    g.waitFor("UI_JueZhan_ChooseCamp");
    g.settle();
    g.picture();
    // The question names the camp in its colour.
    g.tapText("Join the Crimson Host");
    g.settle();
    g.picture("asking");
}

/// Three lines fought: camp 1 won one and lost two, camp 2 the other way round, so both camps score more; and the
/// player, beaten off the field a while ago, tries to go back in.
void showFieldInfo(Gallery& g) {
    decisiveWarSteps::openTheWar(g.server);
    decisiveWarSteps::joinCamp(g.server);
    // Set before the login and 300 seconds long, so the ban still runs when the start is tapped at
    // the end of the scene.
    g.server.player().state.jueZhan_info.punishment_timer = {.ts = g.server.world().now(), .dur = 300};
    g.logIn();
    openMap(g);
    auto data = std::make_shared<DecisiveWarBattleFieldOpenParam>();
    data->jueZhanSta = campaign(g);
    data->battleFieldSta = campaign(g)->findBattlefield(2);
    // The scores are 900 and 1400, 2300 together, so camp 1's share is about 39 in a hundred and
    // the two sides are easy to tell apart.
    g.server.player().push<Push::jueZhan_battlefield_update>(
        {.jueZhanId = decisiveWarSteps::firstCampaign(g.server),
         .battlefield = {
             .id = 2,
             .camps_info = {
                 {.camp_id = 1, .join_num = 12, .score = 900, .win_times = 1, .fail_times = 2, .provoked_num = 3},
                 {.camp_id = 2, .join_num = 9, .score = 1400, .win_times = 2, .fail_times = 1}}}});
    g.settle();
    g.open("UI_JueZhan_BattleFieldInfo", data);
    g.wait(2);
    g.picture();
    // Tapped while the punishment runs, so the picture shows the refusal over the field's window.
    g.tap("m_btnStart");
    g.wait(1.5f);
    g.picture("punished");
}

// Three pictures: the tab that opens first, the present day's, and the window when the server
// refuses its ranks.
void showRanks(Gallery& g) {
    decisiveWarSteps::openTheWar(g.server);
    g.logIn();
    openMap(g);
    auto data = std::make_shared<DecisiveWarBattleFieldOpenParam>();
    data->jueZhanSta = campaign(g);
    data->battleFieldSta = campaign(g)->findBattlefield(1);
    g.open("UI_JueZhan_Rank", data);
    g.settle();
    g.wait(1);
    g.picture();
    g.tapText("Day IV");
    g.settle();
    g.picture("today");
    g.closeWindow();
    g.settle();
    // Armed after the first window has its answer and before the second asks, so that the refusal
    // meets the second opening.
    g.server.refuseNext(cs_request_type::jueZhan_battlefield_ranks, cs_error::function_not_open);
    g.open("UI_JueZhan_Rank", data);
    g.waitForText("That is not open yet.");
    g.wait(1);
    g.picture("refused");
}

// The same three battles as in the settlement's test: a win over a player, a doubled win over the
// computer and a loss.
void showSettlement(Gallery& g) {
    decisiveWarSteps::openTheWar(g.server);
    decisiveWarSteps::joinCamp(g.server);
    g.server.player().state.jueZhan_info.battlefield_id = 2;
    g.server.player().state.jueZhan_info.is_provoked = true;
    g.logIn();
    auto data = std::make_shared<DecisiveWarBattleReportOpenParam>();
    data->resultSta = std::make_shared<const juezhanBattleRewards>(cs_jueZhan_rwds{{
        {.result = cs_jueZhan_battle_type::win,
         .replay_id = 1,
         .rival_type = cs_juezhan_rival_type::player,
         .rival_name = "Lady Wen",
         .rival_camp = 2},
        {.result = cs_jueZhan_battle_type::win,
         .is_doubleTime = true,
         .replay_id = 2,
         .rival_type = cs_juezhan_rival_type::npc,
         .rival_camp = 2},
        {.result = cs_jueZhan_battle_type::fail, .rival_type = cs_juezhan_rival_type::mirror, .rival_camp = 2},
    }});
    g.open("UI_JueZhan_BattleReport", data);
    // Long enough for the rows to fade in and the sum to count up, so the window is left at rest.
    g.wait(2);
}

void showReports(Gallery& g) {
    decisiveWarSteps::openTheWar(g.server);
    const uint32_t now = g.server.world().now();
    // Taken from the war itself, so both reports belong to the present day however far the war has
    // been moved on.
    const uint8_t day = localserver::decisiveWarOf(g.server.world()).mgr.cur_day;
    // One battle ten minutes old against a named player, with a replay, and one a minute old
    // against a rival of type 0, without name or replay.
    g.server.player().state.jueZhan_reports.reports = {
        {.player_id = {.id = 9, .name = "Lady Wen"},
         .rival_type = 1,
         .rival_camp_id = 2,
         .type = cs_battle_result_type::off_win,
         .replay_id = 4,
         .is_win = true,
         .day = day,
         .ts = now - 600},
        {.rival_type = 0, .rival_camp_id = 2, .type = cs_battle_result_type::def_win, .day = day, .ts = now - 60},
    };
    g.logIn();
    g.open("UI_JueZhan_Report");
}

void showCampaigns(Gallery& g) {
    decisiveWarSteps::openTheWar(g.server);
    g.logIn();
    g.open("UI_JueZhan_WorldMap");
}

// Each name must be that of the window its scene opens.
const GalleryEntry windows[] = {
    {"UI_JueZhan_WorldMap", showCampaigns}, {"UI_JueZhan", showMap},
    {"UI_JueZhan_ChooseCamp", showChoice},  {"UI_JueZhan_BattleFieldInfo", showFieldInfo},
    {"UI_JueZhan_Rank", showRanks},         {"UI_JueZhan_BattleReport", showSettlement},
    {"UI_JueZhan_Report", showReports},
};

}  // namespace
}  // namespace legions
