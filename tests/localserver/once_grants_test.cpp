// What the server grants once a day, once a period or once ever stays granted whatever the player undoes: each row
// takes a grant, undoes what the player can undo (collecting and deleting his mail, logging out and in, leaving his
// alliance for another), asks again and finds nothing given twice.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "support/server/test_server.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// The veteran on a fresh server, on a client that a later login replaces.
struct Granting {
    Granting() : player(server.playerWithRole("veteran")) {}

    /// A login on a client of its own; the mail that comes a little after a login comes with the clock.
    void logIn() {
        client = std::make_unique<BareClient>(server, "veteran");
        client->logIn();
        server.world().advance(10);
    }
    cs_error ask(Request type, const Bytes& param = {}) { return client->ask(type, param); }

    /// The mails that still hold goods.
    size_t mailsWithGoods() const {
        return static_cast<size_t>(std::ranges::count_if(
            player.state.mails.mails, [](const cs_mail& mail) { return !(mail.accessory == cs_rewards{}); }));
    }

    TestServer server;
    Player& player;
    std::unique_ptr<BareClient> client;
};

struct OnceGrant {
    const char* name;
    /// Makes the grant due, before the first login.
    std::function<void(Granting&)> setUp;
    std::function<cs_error(Granting&)> take;
    /// What the player can do to seem never to have taken it.
    std::function<void(Granting&)> undo;
    /// The request succeeds again, as the client tells the player that it did, and brings nothing.
    bool answersAgain = false;
};

std::function<cs_error(Granting&)> asking(Request type) {
    return [type](Granting& t) { return t.ask(type); };
}
template <class Param>
std::function<cs_error(Granting&)> asking(Request type, Param param) {
    return [type, param](Granting& t) { return t.ask(type, codec::encode(param)); };
}

void none(Granting&) {}

void logOutAndIn(Granting& t) {
    t.logIn();
}

/// Deletes every mail that holds nothing any more, then logs in again.
void deleteTheEmptiedMails(Granting& t) {
    std::vector<cs_mail> emptied;
    for (const cs_mail& mail : t.player.state.mails.mails)
        if (mail.get_accessorys) emptied.push_back(mail);
    ASSERT_FALSE(emptied.empty());
    for (const cs_mail& mail : emptied) {
        const bool global = mail.global_mail_guid != 0;
        ASSERT_EQ(t.ask(global ? Request::delete_global_mail : Request::delete_mail,
                        codec::encode(cs_ulong{global ? mail.global_mail_guid : mail.guid})),
                  cs_error::ok)
            << mail.title;
    }
    t.logIn();
}

void inAnAlliance(Granting& t) {
    presideOverAlliance(t.player);
}

/// Hands the alliance on, leaves it and heads another, as a player who left and found a new one would.
void leaveForAnotherAlliance(Granting& t) {
    const ServerAlliance& alliance = *allianceOf(t.player);
    const auto heir = std::ranges::find_if(
        alliance.members, [&](const AllianceMembership& member) { return member.playerId != t.player.id(); });
    ASSERT_NE(heir, alliance.members.end());
    ASSERT_EQ(t.ask(Request::alliance_transfer, codec::encode(cs_uint32{heir->playerId})), cs_error::ok);
    ASSERT_EQ(t.ask(Request::alliance_leave), cs_error::ok);
    ASSERT_EQ(allianceOf(t.player), nullptr);
    presideOverAlliance(t.player);
    t.logIn();
}

/// The alliance's activity points of today, enough for its first box.
void pointsForTheFirstBox(Granting& t) {
    inAnAlliance(t);
    countersToday(t.player).alliance_active = static_cast<uint16_t>(g_alliance_active_box_k.at(1).need_integral);
}

/// The day's routine task of three story battles, done.
void storyBattlesDone(Granting& t) {
    t.player.state.routines = {{.routine_type = idOf(E_g_routine_type::battle_story_battle_normal),
                                .count = 3,
                                .timer = countersToday(t.player).timer}};
}

std::vector<OnceGrant> onceGrants() {
    return {
        {"the day's news, collected and deleted", none, asking(Request::get_all_mail), deleteTheEmptiedMails},
        {"the day's reward for sharing", none, asking(Request::get_youxifenxiang), logOutAndIn, true},
        {"the day's login bonus",
         [](Granting& t) { t.player.state.new_login_bonus.refresh_timer = {t.player.now() - 86400, 86400}; },
         asking(Request::request_new_login_bonus), logOutAndIn},
        {"the day's monthly sign-in", [](Granting& t) { t.player.state.daily_calendar.login_bonus_rwd = 0; },
         asking(Request::login_bonus_req), logOutAndIn},
        {"the welcome gift of the launch", [](Granting& t) { t.player.state.online_benefits = false; },
         asking(Request::get_online_benefits_reward), logOutAndIn},
        {"the welcome code", none, asking(Request::exchange, cs_string{"WELCOME"}), logOutAndIn},
        {"the reward of a player invited", none, asking(Request::invite_get_rewards_1), logOutAndIn},
        {"the first gift box of a new role",
         [](Granting& t) { t.player.state.create_role_bonus = {.bonus_id = 1, .timer = {t.player.now() - 600, 600}}; },
         asking(Request::get_create_role_bonus), logOutAndIn},
        {"the day's routine task", storyBattlesDone,
         asking(Request::get_routine_rwd, cs_uint8{idOf(E_g_routine_type::battle_story_battle_normal)}), logOutAndIn},
        {"an achievement", [](Granting& t) { t.player.state.achievements.at(0).got_rewards = false; },
         [](Granting& t) {
             return t.ask(Request::achievement_get_rewards,
                          codec::encode(t.player.state.achievements.at(0).achievement));
         },
         logOutAndIn},
        {"the first star box of the story", none,
         asking(Request::story_stage_bonus_rwd,
                cs_story_stage_bonus{.stage_id = 1, .slot = 1, .type = idOf(E_g_story_battle_type::normal)}),
         logOutAndIn},
        {"the duels' day's salary", [](Granting& t) { t.player.state.daily_calendar.pvp_reward = 0; },
         asking(Request::pvp_daily_rewards), logOutAndIn},
        {"the alliance's sign-in of the day", inAnAlliance, asking(Request::alliance_sign), leaveForAnotherAlliance},
        {"the alliance's activity box of the day", pointsForTheFirstBox,
         asking(Request::alliance_active_box, cs_uint8{1}), leaveForAnotherAlliance},
    };
}

class EachOnceGrant : public testing::TestWithParam<OnceGrant> {};

TEST_P(EachOnceGrant, IsNotGivenAgainAfterWhatThePlayerCanUndo) {
    const OnceGrant& row = GetParam();
    Granting t;
    row.setUp(t);
    t.logIn();
    ASSERT_EQ(row.take(t), cs_error::ok);

    row.undo(t);
    const size_t mailsLeft = t.mailsWithGoods();
    const Holdings held(t.player);
    const cs_error again = row.take(t);
    if (!row.answersAgain) EXPECT_NE(again, cs_error::ok);
    EXPECT_TRUE(holdsAsBefore(t.player, held));
    EXPECT_EQ(t.mailsWithGoods(), mailsLeft);
}

std::string caseName(const testing::TestParamInfo<OnceGrant>& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(name, [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(OnceGrants, EachOnceGrant, testing::ValuesIn(onceGrants()), caseName);

}  // namespace
}  // namespace legions::localserver
