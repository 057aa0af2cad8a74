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

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/fund.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tier_activities/runs.h"
#include "localserver/world/bots.h"
#include "localserver/world/calendar.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// The veteran on a fresh server, on a client that a later login replaces.
struct Granting {
    // The client stays empty here, so that a row can prepare the player's state before the first
    // login.
    Granting() : player(server.playerWithRole("veteran")) {}

    /// A login on a client of its own; the mail that comes a little after a login comes with the clock.
    void logIn() {
        // The new client is built before the assignment destroys the old one, and whatever the old
        // one had heard goes with it.
        client = std::make_unique<BareClient>(server, "veteran");
        client->logIn();
        server.world().advance(10);
    }
    // Needs a login first, as `client` is null until then. A row's `setUp` runs before the login
    // and so must not ask; `take` and `undo` may.
    cs_error ask(Request type, const Bytes& param = {}) { return client->ask(type, param); }

    /// The mails that still hold goods.
    size_t mailsWithGoods() const {
        // Goes by the goods alone: a mail stops counting once its accessory equals an empty
        // reward, whatever its other marks say.
        return static_cast<size_t>(std::ranges::count_if(
            player.state.mails.mails, [](const cs_mail& mail) { return !(mail.accessory == cs_rewards{}); }));
    }

    // Declared first because `player` refers into it. Members are destroyed in reverse order, so
    // the client also goes before the server it talks to.
    TestServer server;
    Player& player;
    std::unique_ptr<BareClient> client;
    /// The climb's event that the row takes.
    uint64_t climbEvent = 0;
};

struct OnceGrant {
    const char* name;
    /// Makes the grant due, before the first login.
    std::function<void(Granting&)> setUp;
    // Called two or three times in a test, so it must send the same request each time and return
    // the server's answer without judging it.
    std::function<cs_error(Granting&)> take;
    /// What the player can do to seem never to have taken it.
    std::function<void(Granting&)> undo;
    /// The request succeeds again, as the client tells the player that it did, and brings nothing.
    bool answersAgain = false;
    /// Given once ever, or once in a period longer than a day: a day later it is not given again either.
    bool ever = false;
};

// GoogleTest finds this by the type of its argument and prints the row's name for a parameter
// instead of its raw bytes.
void PrintTo(const OnceGrant& row, std::ostream* out) {
    *out << row.name;
}

// Works on its own copy of the row. It also spares the rows from writing out `answersAgain`, which
// comes before `ever` in the list of fields.
OnceGrant onceEver(OnceGrant row) {
    row.ever = true;
    return row;
}

// Wraps a request without a parameter; the type is captured by value, as the row outlives this
// call.
std::function<cs_error(Granting&)> asking(Request type) {
    return [type](Granting& t) { return t.ask(type); };
}
// The parameter is copied into the closure, since the temporary that the row passes is gone by the
// time the test runs, and is encoded anew at each ask.
template <class Param>
std::function<cs_error(Granting&)> asking(Request type, Param param) {
    return [type, param](Granting& t) { return t.ask(type, codec::encode(param)); };
}

// For rows whose grant is already due to the veteran of a fresh server.
void none(Granting&) {}

void logOutAndIn(Granting& t) {
    t.logIn();
}

/// Deletes every mail that holds nothing any more, then logs in again.
void deleteTheEmptiedMails(Granting& t) {
    // Copied out first: the delete requests change the list of mails, which must not happen while
    // it is being walked.
    std::vector<cs_mail> emptied;
    for (const cs_mail& mail : t.player.state.mails.mails)
        if (mail.get_accessorys) emptied.push_back(mail);
    // With no collected mail there would be nothing to undo, and the row would prove nothing.
    ASSERT_FALSE(emptied.empty());
    for (const cs_mail& mail : emptied) {
        // A mail with a global guid is deleted by that guid and through a request of its own;
        // others go by their own guid.
        const bool global = mail.global_mail_guid != 0;
        ASSERT_EQ(t.ask(global ? Request::delete_global_mail : Request::delete_mail,
                        codec::encode(cs_ulong{global ? mail.global_mail_guid : mail.guid})),
                  cs_error::ok)
            << mail.title;
    }
    t.logIn();
}

/// Waits to the next day and logs in again.
void aDayLater(Granting& t) {
    // A full 86400 seconds passes midnight whatever the hour the test started at.
    t.server.world().advance(86400);
    t.logIn();
}

void inAnAlliance(Granting& t) {
    presideOverAlliance(t.player);
}

/// Hands the alliance on, leaves it and heads another, as a player who left and found a new one would.
void leaveForAnotherAlliance(Granting& t) {
    const ServerAlliance& alliance = *allianceOf(t.player);
    // Any member but the player will do as heir. His id is used before the transfer is carried
    // out, so changes to the list afterwards do not matter.
    const auto heir = std::ranges::find_if(
        alliance.members, [&](const AllianceMembership& member) { return member.playerId != t.player.id(); });
    ASSERT_NE(heir, alliance.members.end());
    ASSERT_EQ(t.ask(Request::alliance_transfer, codec::encode(cs_uint32{heir->playerId})), cs_error::ok);
    ASSERT_EQ(t.ask(Request::alliance_leave), cs_error::ok);
    // He must belong to no alliance here, or the next step would not show a move to another one.
    ASSERT_EQ(allianceOf(t.player), nullptr);
    presideOverAlliance(t.player);
    t.logIn();
}

/// The alliance has passed its first round of tasks, and the player has opened no round's box.
void inTheSecondTaskRound(Granting& t) {
    inAnAlliance(t);
    // allianceOf gives null for a player without an alliance, so inAnAlliance has to come first.
    allianceOf(t.player)->info.task_round = 2;
    t.player.state.alliance_data.task_boxes.clear();
}

/// The alliance's activity points of today, enough for its first box.
void pointsForTheFirstBox(Granting& t) {
    inAnAlliance(t);
    // Exactly the need of box 1. The points are among the player's own counters, not the
    // alliance's, so they stay with him when he changes alliance.
    countersToday(t.player).alliance_active = static_cast<uint16_t>(g_alliance_active_box_k.at(1).need_integral);
}

/// The day's routine task of three story battles, done.
void storyBattlesDone(Granting& t) {
    // The timer is taken from today's counters, so that the record counts as today's.
    t.player.state.routines = {{.routine_type = idOf(E_g_routine_type::battle_story_battle_normal),
                                .count = 3,
                                .timer = countersToday(t.player).timer}};
}

/// The activity runs from now, of its first set; `then` is given the stamp of a record of the run.
std::function<void(Granting&)> running(E_g_activity_type type, std::function<void(Granting&, uint32_t)> then) {
    // Captures by value, because the closure is kept in the row and runs long after this function
    // has returned. The activity has to be opened before its run can be looked up for the stamp.
    return [=](Granting& t) {
        openActivity(t.server.world(), type, {.setId = 1});
        then(t, tiers::stampIn(t.player, *runOf(t.server.world(), type)));
    };
}

/// From now to the next midnight.
cs_timer restOfToday(Granting& t) {
    // A timer is a start and a length in seconds: at 18:00 this gives now and 21600, the six hours
    // left.
    const uint32_t now = t.player.now();
    return {now, *nextTime(t.server.world(), Recurrence{0, 0}, now) - now};
}

// Rows that need an activity under way. Their set-ups write the record of a player who has met the
// condition, in place of playing or paying up to it.
std::vector<OnceGrant> runGrants() {
    using Type = E_g_activity_type;
    return {
        onceEver({"the level-up run's tier",
                  running(Type::levelup,
                          [](Granting& t, uint32_t) {
                              // Exactly the level that tier 2 needs, with the tiers taken so far
                              // cleared, so the first ask is due.
                              t.player.state.player_info.level =
                                  static_cast<uint8_t>(g_activity_levelup_reward_k.at(2).need_value);
                              t.player.state.activity_levelup.got_rewards.clear();
                          }),
                  asking(Request::activity_levelup_get_rewards, cs_uint8{2}), logOutAndIn}),
        onceEver({"the pay total's tier",
                  running(Type::total_pay,
                          [](Granting& t, uint32_t stamp) {
                              // Carries the stamp of the run just opened, which ties the total to
                              // this run. The amount is just what tier 2 needs.
                              t.player.state.activity_accumulate_pay = {
                                  stamp, g_activity_accumulate_pay_award_k.at(2).need_value};
                              t.player.state.activity_accumulate_pay_reward.clear();
                          }),
                  asking(Request::activity_accumulate_pay_get_rewards, cs_uint32_double{1, 2}), logOutAndIn}),
        onceEver({"the login run's tier",
                  running(Type::cumulative_login,
                          [](Granting& t, uint32_t stamp) {
                              // One login counted against a tier that needs one: the condition is
                              // met exactly.
                              cs_activity_login& record = t.player.state.accumulate_login;
                              record.ts = stamp;
                              record.type = idOf(Type::cumulative_login);
                              record.times = 1;
                              record.rewards = {{.id = 1, .need_times = 1}};
                          }),
                  asking(Request::accumulate_login_activity_get_rewards, cs_uint32{1}), logOutAndIn}),
        {"the day's spending tier",
         running(Type::consumeDaily,
                 [](Granting& t, uint32_t stamp) {
                     cs_activity_consumeDaily& record = t.player.state.activity_consumeDaily;
                     // The day's count is stamped within the run.
                     const cs_timer today = restOfToday(t);
                     // The length is reckoned from the stamp so that the count still ends at
                     // midnight. With the stamp 100 seconds back and 500 seconds left of the day,
                     // it is 600.
                     record.acc_info = {g_activity_consumeDaily_reward_k.at(1).need_value,
                                        {stamp, today.ts + today.dur - stamp}};
                     record.got_rewards.clear();
                 }),
         asking(Request::activity_consumeDaily_get_rewards, cs_uint16{1}), logOutAndIn},
        onceEver({"the single payment's reward of the run's first day",
                  running(Type::once_pay,
                          [](Granting& t, uint32_t stamp) {
                              // The record as a whole carries the run's stamp, while its single
                              // reward carries the moment of payment. Index and type are both 1,
                              // as in the request below.
                              t.player.state.activity_once_pay = {
                                  .activity_open_time = t.player.now(),
                                  .create_ts = stamp,
                                  .rewards = {{.index = 1, .create_ts = t.player.now(), .reward_type = 1}}};
                          }),
                  asking(Request::activity_once_pay_get_rewards, cs_uint8_double{1, 1}), logOutAndIn}),
        {"the first payment's reward of the day",
         running(Type::today_first_pay,
                 [](Granting& t, uint32_t stamp) {
                     // Paid now, so the payment counts as today's. Being a daily grant, the row is
                     // not wrapped in onceEver, and the test ends without waiting a day.
                     t.player.state.activity_today_first_pay_state = {
                         .activity = {.create_ts = stamp, .pay_ts = t.player.now()}};
                 }),
         asking(Request::activity_today_first_pay_get_rewards, cs_uint16_double{0, 0}), logOutAndIn},
        {"the activity's daily task",
         running(Type::daily_task,
                 [](Granting& t, uint32_t) {
                     // The need and the guid come from the same row, so the task stands exactly at
                     // its goal; its timer runs to midnight.
                     const g_daily_task_activity& row = g_daily_task_activity_k.at(1);
                     t.player.state.daily_task_activity.activityL = {
                         {.guid = row.guid, .update_timer = restOfToday(t), .currentValue = row.need_value}};
                 }),
         asking(Request::request_daliy_task_reward, cs_uint16{1}), logOutAndIn},
    };
}

// These rows are built when GoogleTest registers the tests, before any Granting exists. Whatever
// needs the server, the player or a table row is therefore left to the lambdas, and only fixed
// parameters are given to asking().
std::vector<OnceGrant> onceGrants() {
    // Where a timer reads {now - 86400, 86400}, its start plus its length is now: it has just run
    // out and the next grant is due. Marks in the daily calendar are set to 0 for the same end.
    // The sharing row alone sets `answersAgain`, so its second ask is judged by what the player
    // holds and not by the answer.
    return {
        {"the day's news, collected and deleted", none, asking(Request::get_all_mail), deleteTheEmptiedMails},
        {"the day's reward for sharing", none, asking(Request::get_youxifenxiang), logOutAndIn, true},
        {"the day's login bonus",
         [](Granting& t) { t.player.state.new_login_bonus.refresh_timer = {t.player.now() - 86400, 86400}; },
         asking(Request::request_new_login_bonus), logOutAndIn},
        {"the day's monthly sign-in", [](Granting& t) { t.player.state.daily_calendar.login_bonus_rwd = 0; },
         asking(Request::login_bonus_req), logOutAndIn},
        onceEver({"the welcome gift of the launch", [](Granting& t) { t.player.state.online_benefits = false; },
                  asking(Request::get_online_benefits_reward), logOutAndIn}),
        onceEver({"the welcome code", none, asking(Request::exchange, cs_string{"WELCOME"}), logOutAndIn}),
        onceEver({"the reward of a player invited", none, asking(Request::invite_get_rewards_1), logOutAndIn}),
        {"the first gift box of a new role",
         [](Granting& t) { t.player.state.create_role_bonus = {.bonus_id = 1, .timer = {t.player.now() - 600, 600}}; },
         asking(Request::get_create_role_bonus), logOutAndIn},
        {"the day's routine task", storyBattlesDone,
         asking(Request::get_routine_rwd, cs_uint8{idOf(E_g_routine_type::battle_story_battle_normal)}), logOutAndIn},
        onceEver({"an achievement", [](Granting& t) { t.player.state.achievements.at(0).got_rewards = false; },
                  [](Granting& t) {
                      // Reads the achievement when the row runs, from the same first place whose
                      // mark the set-up cleared.
                      return t.ask(Request::achievement_get_rewards,
                                   codec::encode(t.player.state.achievements.at(0).achievement));
                  },
                  logOutAndIn}),
        onceEver({"the first star box of the story", none,
                  asking(Request::story_stage_bonus_rwd,
                         cs_story_stage_bonus{.stage_id = 1, .slot = 1, .type = idOf(E_g_story_battle_type::normal)}),
                  logOutAndIn}),
        {"the duels' day's salary", [](Granting& t) { t.player.state.daily_calendar.pvp_reward = 0; },
         asking(Request::pvp_daily_rewards), logOutAndIn},
        {"the week card's reward of the day",
         [](Granting& t) {
             // The card began a day ago and has six of its seven days left, while the timer of its
             // reward has just run out.
             t.player.state.week_card.iteml = {{.end_timer = {t.player.now() - 86400, 7 * 86400},
                                                .reward_timer = {t.player.now() - 86400, 86400},
                                                .id = 1}};
         },
         asking(Request::get_week_card_reward, cs_uint16{1}), logOutAndIn},
        onceEver({"the level pass's step",
                  [](Granting& t) {
                      // The level equals the step asked for, and the step's record is written anew
                      // with nothing but its level.
                      t.player.state.player_info.level = 5;
                      t.player.state.purchase_level_battle_pass = false;
                      t.player.state.level_battle_pass_rewards = {{.level = 5}};
                  },
                  asking(Request::get_level_battle_pass_reward, cs_uint8{5}), logOutAndIn}),
        onceEver({"the growth gift",
                  [](Granting& t) {
                      // The offer lasts seven days, so the ask a day later still falls within it
                      // and is not refused because the time is over.
                      t.player.state.growth_gift_state = {.timer = t.player.timer(7 * 86400), .is_get = false};
                  },
                  asking(Request::get_growth_gift_reward), logOutAndIn}),
        onceEver({"the fund's reward of a level",
                  [](Granting& t) {
                      // Level and request are both 10, and the list of rewards taken is emptied,
                      // so the first ask meets its condition.
                      t.player.state.is_buy_fund = true;
                      t.player.state.player_info.level = 10;
                      t.player.state.funds.clear();
                  },
                  asking(Request::fund_reward, cs_uint8{10}), logOutAndIn}),
        onceEver({"the fund's welfare",
                  [](Granting& t) {
                      // The count of buyers belongs to the world, not to the player, and is
                      // assigned through the reference that fundBuyers returns.
                      fundBuyers(t.server.world()) = g_fund_welfare_k.at(1).player_num;
                      t.player.state.fund_welfares.clear();
                  },
                  asking(Request::fund_welfare_reward, cs_uint8{1}), logOutAndIn}),
        onceEver({"the VIP box of the player's level",
                  [](Granting& t) {
                      // The box is bought, not given, so he gets diamonds in plenty: the second
                      // ask should not fail for want of them.
                      t.player.state.vip_boxes.clear();
                      t.player.state.diamond_real = 100000;
                  },
                  [](Granting& t) {
                      return t.ask(Request::buy_vip_box, codec::encode(cs_uint8{t.player.state.player_info.vip}));
                  },
                  logOutAndIn}),
        {"the salary's box of the day",
         [](Granting& t) {
             // Just the number of times that box 1 needs, in the counters of today.
             countersToday(t.player).salary_times = static_cast<uint8_t>(g_salary_box_k.at(1).need_times);
             t.player.state.salary_boxes.clear();
         },
         asking(Request::get_salary_box_reward, cs_uint8{1}), logOutAndIn},
        {"a voucher task of the day",
         [](Granting& t) {
             // Task 2 has to be in the veteran's list from the start, as the result of the search
             // is used directly.
             cs_voucher_task& task = *std::ranges::find(t.player.state.voucher_tasks, 2, &cs_voucher_task::task_id);
             task.task_value = g_voucher_task_k.at(task.task_id).need_value;
             task.is_get = false;
         },
         asking(Request::get_voucher_task_reward, cs_uint16{2}), logOutAndIn},
        {"lunch's free energy", [](Granting& t) { t.player.state.daily_calendar.energy_state = 0; },
         asking(Request::get_energy_activite, cs_uint8{1}), logOutAndIn},
        {"the routine's box of the day's points",
         [](Granting& t) {
             // storyBattlesDone sets the whole list anew, so the front is the task it put there;
             // it is then marked as already collected, which leaves the box as the thing to ask
             // for.
             storyBattlesDone(t);
             t.player.state.routines.front().is_get = true;
         },
         asking(Request::get_routine_box_rwd, cs_uint8{1}), logOutAndIn},
        onceEver({"the seven days' task of the first day",
                  [](Granting& t) {
                      // The seven days begin now and the first day ends at midnight. A day later
                      // the run is still going, so the last check is not simply made after its
                      // end.
                      cs_sevenDay_activities& days = t.player.state.sevenDay_activities;
                      days = {
                          .start_timer = {t.player.now(), 0}, .end_timer = {t.player.now(), 7 * 86400}, .cur_day = 1};
                      days.day_timer = restOfToday(t);
                      days.activities_value = {{.type = idOf(E_g_sevenDay_activity_type::daily_pay), .value = 60}};
                  },
                  asking(Request::sevenDay_activity_reward,
                         cs_uint32_double{idOf(E_g_sevenDay_activity_type::daily_pay), 1}),
                  logOutAndIn}),
        onceEver({"the box of a story battle",
                  [](Granting& t) { std::erase(t.player.state.story_battle_bonuses, cs_story_battle_index{1, 2}); },
                  asking(Request::story_battle_bonus_rwd, cs_story_battle_index{1, 2}), logOutAndIn}),
        onceEver({"the first payment's reward",
                  [](Granting& t) { t.player.state.pay_rwd_status_first = cs_pay_rwd_status::can_get; },
                  asking(Request::pay_first_rwd, cs_pay_rwd_request{cs_pay_rwd_type::first}), logOutAndIn}),
        {"the month card's reward of the day",
         [](Granting& t) {
             // Thirty days from now, with the day's mark cleared. The perpetual card below goes by
             // a flag instead of a timer, and is asked for with 2 in place of 1.
             t.player.state.month_timer = t.player.timer(30 * 86400);
             t.player.state.daily_calendar.month_card_refresh = 0;
         },
         asking(Request::pay_card_daily_rwd, cs_uint8{1}), logOutAndIn},
        {"the perpetual card's reward of the day",
         [](Granting& t) {
             t.player.state.is_buy_perpetual_card = true;
             t.player.state.daily_calendar.perpetual_card_refresh = 0;
         },
         asking(Request::pay_card_daily_rwd, cs_uint8{2}), logOutAndIn},
        {"a privilege's reward of the day",
         [](Granting& t) {
             // The privilege lasts, but its daily mark is among today's counters, so both have to
             // be set for the first ask to be due.
             t.player.state.unlimited_privileges.is_superGm = true;
             countersToday(t.player).is_already_super_gm = 0;
         },
         asking(Request::get_daily_privilege_Rewards, cs_uint8{1}), logOutAndIn},
        onceEver({"another player's invitation code",
                  [](Granting& t) {
                      // No earlier code may be on record, or the first ask would already count as
                      // a repeat.
                      t.player.state.player_info.level = 10;
                      t.player.state.invited_code = {};
                  },
                  [](Granting& t) {
                      // The code belongs to a bot of this server, so it can only be read once the
                      // test has made one.
                      const std::string code = botByRank(t.server.world(), 0)->state.invite_code.code;
                      return t.ask(Request::invite_invited, codec::encode(cs_invite_code{code}));
                  },
                  logOutAndIn}),
        {"the expedition's final box",
         [](Granting& t) {
             // The reset lies a day ahead, so that the run stays the same one between the first
             // ask and the second.
             cs_expedition& run = t.player.state.expedition;
             run.battle_index = {.type = 1, .index = 0};
             run.get_index = 0;
             run.is_get_final = 0;
             run.reset_timer = t.player.timer(86400);
         },
         asking(Request::expedition_get_rwd, cs_expedition_get_info{1}), logOutAndIn},
        onceEver(
            {"an event of the climb",
             [](Granting& t) {
                 // Kept in the Granting because the lambda that asks has no other way to know
                 // which guid this one made.
                 t.climbEvent = t.player.newGuid();
                 t.player.state.climb_events = {{.guid = t.climbEvent, .event_id = g_climb_event_k.begin()->id}};
             },
             [](Granting& t) { return t.ask(Request::climb_get_event_rwd, codec::encode(cs_ulong{t.climbEvent})); },
             logOutAndIn}),
        {"the hegemony's wage of the day",
         [](Granting& t) {
             t.server.moveTo(kHegemonySchedule, "open");
             // Keeps the war's bots still while the player's holdings are compared.
             warOf(t.server.world()).botsAct = false;
             // Read after the schedule has moved, so that the player's record names the season the
             // war has once it is open.
             const uint8_t season = warOf(t.server.world()).season;
             t.player.state.hegemony_info = {.season_id = season, .faction_id = 1, .current_season_id = season};
         },
         asking(Request::hegemony_wage),
         [](Granting& t) {
             // Entering and leaving the war is the undoing tried here, besides the new login.
             ASSERT_EQ(t.ask(Request::hegemony_enter), cs_error::ok);
             ASSERT_EQ(t.ask(Request::hegemony_exit), cs_error::ok);
             t.logIn();
         }},
        onceEver({"the first study's reward", [](Granting& t) { t.player.state.battle_study_reward_list.list.clear(); },
                  [](Granting& t) {
                      return t.ask(Request::battle_study_get_rewards,
                                   codec::encode(cs_uint16{g_battle_study_k.begin()->id}));
                  },
                  logOutAndIn}),
        onceEver({"the invitations' tier of three players come",
                  none,  // the veteran has brought three in
                  asking(Request::invite_get_rewards, cs_invite{idOf(E_g_invite_rewards_type::count), 2}),
                  logOutAndIn}),
        {"the duels' box of the period's wins",
         [](Granting& t) {
             // Unlike the timers that have run out, this one began a minute ago and has most of
             // its day left, so the wins still count.
             t.player.state.win_times = {.times = g_rtspvp_win_box_k.begin()->need_win,
                                         .reset_timer = {t.player.now() - 60, 86400}};
             t.player.state.win_box.clear();
         },
         [](Granting& t) {
             return t.ask(Request::rtspvp_get_win_box, codec::encode(cs_uint16{g_rtspvp_win_box_k.begin()->id}));
         },
         logOutAndIn},
        {"the alliance's sign-in of the day", inAnAlliance, asking(Request::alliance_sign), leaveForAnotherAlliance},
        {"the alliance's reward of an activity done",
         [](Granting& t) {
             // Joins first, then writes the record into the player's own alliance data, with the
             // activity at its full count for today.
             inAnAlliance(t);
             const uint8_t donations = idOf(E_g_alliance_active::donate);
             t.player.state.alliance_data.actives = {
                 {.active_id = donations,
                  .times = static_cast<uint8_t>(g_alliance_active_k.at(E_g_alliance_active::donate).max_count),
                  .timer = countersToday(t.player).timer}};
         },
         asking(Request::alliance_active_get_rewarad, cs_uint16{idOf(E_g_alliance_active::donate)}),
         leaveForAnotherAlliance},
        {"the alliance's salary of the day's tasks",
         [](Granting& t) {
             inAnAlliance(t);
             // The first step of the task salary; the record is given exactly the times that it
             // needs.
             const auto& row = g_alliance_salary_k.at(E_g_alliance_salary_type::task, 1);
             t.player.state.alliance_data.salarys = {{.type = idOf(E_g_alliance_salary_type::task),
                                                      .times = static_cast<uint8_t>(row.need_times),
                                                      .timer = countersToday(t.player).timer}};
         },
         asking(Request::alliance_get_salary_rwd, cs_uint8{idOf(E_g_alliance_salary_type::task)}),
         leaveForAnotherAlliance},
        onceEver({"the alliance's box of a task round", inTheSecondTaskRound,
                  asking(Request::alliance_task_get_box, cs_uint8{1}),
                  [](Granting& t) {
                      // The new alliance is put in the second round as well. Otherwise the second
                      // ask could be refused just because that alliance has not passed round one,
                      // and would say nothing about the box already taken.
                      leaveForAnotherAlliance(t);
                      allianceOf(t.player)->info.task_round = 2;
                  }}),
        {"the alliance's box of a task round, a day later", inTheSecondTaskRound,
         asking(Request::alliance_task_get_box, cs_uint8{1}), aDayLater},
        {"the alliance's activity box of the day", pointsForTheFirstBox,
         asking(Request::alliance_active_box, cs_uint8{1}), leaveForAnotherAlliance},
    };
}

// Adds nothing of its own: each test makes its own Granting, so no row sees another's server.
class EachOnceGrant : public testing::TestWithParam<OnceGrant> {};

/// Takes the grant again, and finds that nothing came of it.
void expectNothingMore(Granting& t, const OnceGrant& row) {
    // Counted here, after the undoing, since a new login or a new day may bring mail and goods by
    // itself, and these must not pass for a second grant.
    const size_t mailsLeft = t.mailsWithGoods();
    const Holdings held(t.player);
    const cs_error again = row.take(t);
    // Only the check of the answer depends on the row. Holdings and mails are compared in every
    // case.
    if (!row.answersAgain) EXPECT_NE(again, cs_error::ok);
    EXPECT_TRUE(holdsAsBefore(t.player, held));
    EXPECT_EQ(t.mailsWithGoods(), mailsLeft);
}

TEST_P(EachOnceGrant, IsNotGivenAgainAfterWhatThePlayerCanUndo) {
    const OnceGrant& row = GetParam();
    Granting t;
    // Before the login, so that what the login itself brings is already counted in the figures
    // taken below.
    row.setUp(t);
    t.logIn();
    const size_t mails = t.mailsWithGoods();
    const Holdings held(t.player);
    ASSERT_EQ(row.take(t), cs_error::ok);
    // A grant may come as goods at once or as a mail that holds them, so either is enough. Without
    // this check a row whose take gave nothing would pass the rest for the wrong reason.
    EXPECT_TRUE(!holdsAsBefore(t.player, held) || t.mailsWithGoods() > mails) << "the first take gives";

    row.undo(t);
    expectNothingMore(t, row);
    // A daily grant may rightly be given again tomorrow, so only the lasting ones go on to the
    // next day.
    if (!row.ever) return;
    SCOPED_TRACE("a day later");
    aDayLater(t);
    expectNothingMore(t, row);
}

// GoogleTest takes only letters, digits and underscores in these names, so "the duels' day's
// salary" becomes the_duels__day_s_salary. Two rows of one suite must still differ after that.
std::string caseName(const testing::TestParamInfo<OnceGrant>& info) {
    std::string name = info.param.name;
    // The cast matters: std::isalnum is undefined for a negative char.
    std::ranges::replace_if(name, [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); }, '_');
    return name;
}

// Both tables run through the same test; the prefix keeps their cases apart, so a name need only
// be unique within its own table.
INSTANTIATE_TEST_SUITE_P(OnceGrants, EachOnceGrant, testing::ValuesIn(onceGrants()), caseName);
INSTANTIATE_TEST_SUITE_P(OnceGrantsOfRuns, EachOnceGrant, testing::ValuesIn(runGrants()), caseName);

}  // namespace
}  // namespace legions::localserver
