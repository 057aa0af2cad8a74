// The limits of the tasks' handlers that the other tables leave out: the season pass's season, the titles worn at once
// and the daily tasks of no row.

#include <gmock/gmock.h>

#include "localserver/limit_rows.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Title = cs_title_status;

/// A veteran logged in on a bare client, with the means for any price.
struct TaskEdge {
    TaskEdge() {
        player.state.diamond = 100000;
        player.state.diamond_real = 100000;
        client.logIn();
    }

    Bytes kept() const { return codec::encode(player.state); }
    uint16_t season() const { return player.state.amass.info.season_id; }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
};

using Row = LimitRow<TaskEdge>;

/// The season pass's requests, of the running season or of the one after it.
std::function<cs_error(TaskEdge&)> claimLevel(int seasonsOn) {
    return [=](TaskEdge& t) {
        const auto season = static_cast<uint16_t>(t.season() + seasonsOn);
        return t.client.ask(Request::amass_get_level_rewards,
                            codec::encode(cs_amass_get_rewards_level{season, 4, false}));
    };
}
/// The first aim of the first week of the running season or of the next, done and unclaimed.
uint32_t firstAim(TaskEdge& t, int seasonsOn) {
    return 2232000 + 100 * (t.season() - 1 + seasonsOn) + 11;
}
std::function<void(TaskEdge&)> aimDone(int seasonsOn) {
    return [=](TaskEdge& t) {
        const uint32_t aim = firstAim(t, seasonsOn);
        t.player.state.amass.aims = {{aim, g_amass_aim_k.at(aim).need_times, false}};
    };
}
std::function<cs_error(TaskEdge&)> claimAim(int seasonsOn) {
    return [=](TaskEdge& t) {
        return t.client.ask(Request::amass_get_aim_rewards,
                            codec::encode(cs_amass_get_rewards_aim{t.season(), firstAim(t, seasonsOn)}));
    };
}
/// The aims of the first week of the running season, each claimed.
void firstWeeksAimsClaimed(TaskEdge& t) {
    for (uint8_t number = 1; number <= 3; ++number) {
        const uint32_t aim = 2232000 + 100 * (t.season() - 1) + 10 + number;
        t.player.state.amass.aims.push_back({aim, g_amass_aim_k.at(aim).need_times, true});
    }
}
std::function<cs_error(TaskEdge&)> claimWeek(int seasonsOn) {
    return [=](TaskEdge& t) {
        const auto season = static_cast<uint16_t>(t.season() + seasonsOn);
        return t.client.ask(Request::amass_get_week_rewards, codec::encode(cs_amass_get_rewards_week{season, 1}));
    };
}
void withThePass(TaskEdge& t) {
    t.player.state.amass.info.bought_advance = true;
}
std::function<cs_error(TaskEdge&)> buyBox(int seasonsOn) {
    return [=](TaskEdge& t) {
        return t.client.ask(Request::amass_buy_advance_box,
                            codec::encode(cs_uint16{static_cast<uint16_t>(t.season() + seasonsOn)}));
    };
}
/// No season runs: the row of the running one is gone from the table.
void noSeason(TaskEdge& t) {
    const uint16_t running = t.season();
    g_amass_season_k.erase(running);
}
/// The player holds two titles, so many of them worn, at a VIP level so far short of the one that wears one more.
std::function<void(TaskEdge&)> titles(int worn, int vipShort) {
    return [=](TaskEdge& t) {
        // Titles of ids that the sample lacks, as the first of its own.
        for (const uint16_t id : {7, 8}) {
            g_title row = g_title_k.at(6, 1);
            row.id = id;
            g_title_k.put(row);
        }
        t.player.state.titles = {{.id = 6, .index = 1, .status = worn >= 1 ? Title::player_on : Title::player_off},
                                 {.id = 7, .index = 1, .status = worn >= 2 ? Title::player_on : Title::player_off}};
        t.player.state.player_info.vip = static_cast<uint8_t>(
            TableUtil::GetGlobalVarInt(E_g_global_var::title_on_player_cnt_update_need_vip) - vipShort);
    };
}
std::function<cs_error(TaskEdge&)> wear(uint16_t id) {
    return askingOf<TaskEdge>(Request::title_equip, cs_uint16{id});
}

TEST(TableLimits, TheSeasonsTitlesAndDailyTasksHoldOnTheServer) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const cs_error noRunningSeason = cs_error::amass_season_timeout;
    const auto none = [](TaskEdge&) {};
    const Row rows[] = {
        {"a level of the running season", none, claimLevel(0), cs_error::ok},
        {"a level of another season", none, claimLevel(1), noRunningSeason},
        {"a level when no season runs", noSeason, claimLevel(0), noRunningSeason},
        {"an aim of the running season", aimDone(0), claimAim(0), cs_error::ok},
        {"an aim of another season", aimDone(1), claimAim(1), noRunningSeason},
        {"a week of the running season", firstWeeksAimsClaimed, claimWeek(0), cs_error::ok},
        {"a week of another season", firstWeeksAimsClaimed, claimWeek(1), noRunningSeason},
        {"the box of the running season", withThePass, buyBox(0), cs_error::ok},
        {"the box of another season", withThePass, buyBox(1), noRunningSeason},
        {"the pass at a price that is not", none, askingOf<TaskEdge>(Request::amass_buy_advance, cs_buy_advance{99}),
         refused},
        {"the season's hero count when no season runs", noSeason, askingOf<TaskEdge>(Request::get_amass_hero_count),
         noRunningSeason},
        {"a title worn where one more may be", titles(0, 1), wear(6), cs_error::ok},
        {"a second title worn below the VIP level that wears two", titles(1, 1), wear(7), refused},
        {"a second title worn at it", titles(1, 0), wear(7), cs_error::ok},
        {"a third title worn at it",
         [](TaskEdge& t) {
             titles(2, 0)(t);
             t.player.state.titles.push_back({.id = 8, .index = 1, .status = Title::player_off});
         },
         wear(8), refused},
        {"a title that he does not hold", titles(0, 0), wear(9), refused},
        {"a daily task of no row", none, askingOf<TaskEdge>(Request::get_routine_rwd, cs_uint8{200}), refused},
    };
    expectEachRow<TaskEdge>(rows);
}

}  // namespace
}  // namespace legions::localserver
