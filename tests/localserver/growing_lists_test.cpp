// The lists that a player's state keeps and that grow with time or with requests stay within their bounds: a table
// drives each past its bound, a long stay of the world finds any that grows without a row, and every message of the
// login of a player with every such list full, and with every string that players leave for him at its bound, still
// fits the client's buffer, as does every push that he heard on the way, and every page of a hero's board that many
// players wrote on.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "base/text/unicode.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/social/mail.h"
#include "localserver/goal_acts.h"
#include "localserver/world/client_buffer.h"
#include "protocol/catalogue/catalogue.h"
#include "protocol/catalogue/record_info.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/session/messages.h"
#include "support/server/bare_client.h"
#include "support/server/kept_strings.h"
#include "support/server/longest_strings.h"
#include "support/server/unbounded_strings.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Var = E_g_global_var;

constexpr uint32_t kDay = 86400;

/// What a push takes in its frame, as the server sends it.
size_t framedPush(cs_s_push_type type, ByteView record) {
    return framedLength(serverPushMessage(type, record));
}

size_t global(Var variable) {
    return static_cast<size_t>(TableUtil::GetGlobalVarInt(variable));
}

/// The veteran on a fresh server, logged in once.
struct Growing {
    Growing() : player(server.playerWithRole("veteran")) { logIn(); }

    /// A login on a client of its own, which hangs up when the next one comes; the late mail comes with the clock.
    void logIn() {
        hangUp();
        client = std::make_unique<BareClient>(server, "veteran");
        client->logIn();
        server.world().advance(10);
    }

    /// The player goes away, and what his client heard is noted.
    void hangUp() {
        if (client) hear(*client);
        client.reset();
    }

    /// Notes the largest message of each push that the client has heard.
    void hear(BareClient& heard) {
        for (const auto& [type, record] : heard.pushesHeard()) {
            size_t& bytes = largestPushes[type];
            bytes = std::max(bytes, framedPush(type, record));
        }
    }

    TestServer server;
    Player& player;
    std::unique_ptr<BareClient> client;
    std::map<cs_s_push_type, size_t> largestPushes;
};

/// Entries of every list of a record, by path: "mails.mails", or "relations[].relations" summed over the contacts.
void countLists(const nlohmann::json& value, const std::string& path, std::map<std::string, size_t>& counts) {
    if (value.is_array()) {
        counts[path] += value.size();
        for (const auto& entry : value) countLists(entry, path + "[]", counts);
    } else if (value.is_object()) {
        for (const auto& [name, field] : value.items())
            countLists(field, path.empty() ? name : path + "." + name, counts);
    }
}

std::map<std::string, size_t> listsOf(const cs_player_state& state) {
    std::map<std::string, size_t> counts;
    countLists(nlohmann::json::parse(toJson(state)), "", counts);
    return counts;
}

/// The longest that the list is in any player's state, a bot's too: the arena's defences are those of the rivals.
size_t longestOf(World& world, const std::string& path) {
    size_t longest = 0;
    for (const Player* player : world.players()) {
        const auto counts = listsOf(player->state);
        if (const auto found = counts.find(path); found != counts.end()) longest = std::max(longest, found->second);
    }
    return longest;
}

// Ways to grow a list.

void sendMails(Growing& t, size_t times) {
    for (size_t each = 0; each < times; ++each) {
        sendSystemMail(t.player, "news", {Goods::item(201, 1)});
    }
}

void logInDaily(Growing& t, size_t days) {
    for (size_t each = 0; each < days; ++each) {
        t.server.world().advance(kDay);
        t.logIn();
    }
}

void fightInTheArena(Growing& t, size_t times, cs_battle_result_type result) {
    t.player.state.pvp_energy.audit_val = 10000;
    for (size_t each = 0; each < times; ++each) {
        const cs_arena_rank_list rivals = t.client->ask<Request::arena_rivals_refresh>();
        const auto above =
            std::ranges::find(rivals.rank_list, t.player.state.arena_rank.rank - 1, &cs_arena_rank::rank);
        ASSERT_NE(above, rivals.rank_list.end());
        t.client->ask<Request::arena_battle_start>(
            {.rival = above->player_id.id, .rank = above->rank, .battleArray = t.player.state.bas.at(0)});
        t.client->ask<Request::arena_battle_result>({.type = result});
    }
}

/// The world's clock, which the bots act on, and a login every day.
void aMonth(Growing& t, size_t) {
    logInDaily(t, 30);
}

/// Attacks that the player loses, each reported to both sides.
void loseInTheArena(Growing& t, size_t times) {
    fightInTheArena(t, times, cs_battle_result_type::def_win);
}

/// The player climbs above a few bots, who then attack him on the world's clock, each once in its round.
void beAttackedByBots(Growing& t, size_t times) {
    fightInTheArena(t, 3, cs_battle_result_type::off_win);
    t.server.world().advance(1800.0 * static_cast<double>(times));
}

/// Follows so many players of the server, blocks as many others and follows as many more for a moment, newcomers
/// made for it.
void followAndBlock(Growing& t, size_t times) {
    const auto relate = [&](Request type, const std::string& account, cs_relation relation) {
        const uint32_t id = t.server.playerWithRole(account).id();
        t.client->ask(type, codec::encode(cs_change_relation_param{id, relation}));
    };
    for (size_t each = 0; each < times; ++each) {
        const std::string number = std::to_string(each);
        relate(Request::add_relation, "followed" + number, cs_relation::followed);
        relate(Request::add_relation, "blocked" + number, cs_relation::shielded);
        relate(Request::add_relation, "left" + number, cs_relation::followed);
        relate(Request::del_relation, "left" + number, cs_relation::followed);
    }
}

/// Another player whispers to the player while he is away; what waited comes with his next login.
void whisperWhileAway(Growing& t, size_t times) {
    t.hangUp();
    t.server.playerWithRole("talker");
    BareClient talker(t.server, "talker");
    talker.logIn();
    for (size_t each = 0; each < times; ++each) {
        const cs_chat_msg line{
            .msg_type = cs_chat_msg_type::text, .content = "line " + std::to_string(each), .param = t.player.id()};
        talker.ask<Request::send_whisper_msg>(line);
        t.server.world().advance(5);
    }
}

size_t whispersAtLogin(Growing& t) {
    t.logIn();
    size_t heard = 0;
    for (const cs_chat_cast_msgs& waited : t.client->heard<cs_s_push_type::whisper_msgs_init>())
        heard += waited.msgs.size();
    return heard;
}

/// So many other players whisper to the player while he is away, each a line of a talk of his own.
void whisperInTalksWhileAway(Growing& t, size_t talks) {
    t.hangUp();
    for (size_t each = 0; each < talks; ++each) {
        const std::string account = "talker " + std::to_string(each);
        t.server.playerWithRole(account);
        BareClient talker(t.server, account);
        talker.logIn();
        talker.ask<Request::send_whisper_msg>(
            {.msg_type = cs_chat_msg_type::text, .content = "Hello", .param = t.player.id()});
        t.server.world().advance(5);
    }
}

/// The talks whose lines came with his next login.
size_t talksAtLogin(Growing& t) {
    t.logIn();
    std::set<uint32_t> senders;
    for (const cs_chat_cast_msgs& waited : t.client->heard<cs_s_push_type::whisper_msgs_init>())
        for (const cs_chat_cast_msg& line : waited.msgs) senders.insert(line.sender.id);
    return senders.size();
}

/// The player takes a side of the hegemony's open season, unless he has one, so that he hears its channel.
void takeASide(BareClient& client, Player& player) {
    if (factionOf(player) != 0) return;
    ASSERT_TRUE(seasonIsOpen(player.world()));
    ASSERT_EQ(client.ask(Request::hegemony_join, codec::encode(cs_uint8{1})), cs_error::ok);
}

/// Another player, of the longest name, says so many of the longest lines on a group channel, which the player hears.
void sayOnTheChannel(Growing& t, cs_groupchat_channel channel, size_t times) {
    takeASide(*t.client, t.player);
    const std::string account = "veteran speaker";
    Player& speaker = t.server.playerWithRole(account);
    speaker.state.player_info.name = longestName(600000);
    BareClient client(t.server, account);
    client.logIn();
    takeASide(client, speaker);
    const Bytes said = codec::encode(longestLine(speaker, static_cast<uint32_t>(channel)));
    for (size_t line = 0; line < times; ++line)
        ASSERT_EQ(client.ask(Request::send_groupchat, said), cs_error::ok) << enumName(channel);
    t.hear(client);
}

void sayOnTheWorldChannel(Growing& t, size_t times) {
    sayOnTheChannel(t, cs_groupchat_channel::world, times);
}

void sayOnTheHegemonyChannel(Growing& t, size_t times) {
    sayOnTheChannel(t, cs_groupchat_channel::hegemony, times);
}

/// The lines of a channel that the player's next login carries.
template <cs_s_push_type Type>
size_t channelLinesAtLogin(Growing& t) {
    t.logIn();
    const auto heard = t.client->heard<Type>();
    return heard.empty() ? 0 : heard.back().msgs.size();
}

/// The client shows no more of a channel's lines than this.
size_t channelLines() {
    return global(Var::social_groupMsg_MaxCacheCount_showing);
}

/// A hit of the world boss on each of so many days.
void hitTheWorldBossDaily(Growing& t, size_t days) {
    for (size_t each = 0; each < days; ++each) {
        // The boss fights on the days that its calendar lists.
        do {
            t.server.moveTo("world boss", "open 1");
        } while (t.client->ask<Request::worldBoss_state>().state != cs_worldBoss_status::start);
        makeRich(t.player);
        const cs_worldBoss_state state = t.client->ask<Request::worldBoss_state>();
        const auto boss = std::ranges::find_if(state.bosses, [](const cs_worldBoss& one) { return !one.is_lock; });
        ASSERT_NE(boss, state.bosses.end());
        t.client->ask<Request::worldBoss_battle_start>({.boss_id = boss->id, .battleArray = offensiveLineUp(t.player)});
        t.client->ask<Request::worldBoss_battle_result>({.type = cs_battle_result_type::def_win});
    }
}

/// Every turn of the turnplate that a day allows, on so many days.
void turnTheTurnplateDaily(Growing& t, size_t days) {
    for (size_t each = 0; each < days; ++each) {
        logInDaily(t, 1);
        while (t.client->ask(Request::new_turnplate_lottery) == cs_error::ok) {
        }
    }
}

/// Every energy giveaway of each of so many days.
void claimTheGiveawaysDaily(Growing& t, size_t days) {
    for (size_t each = 0; each < days; ++each) {
        for (const g_energy_activite& period : g_energy_activite_k) {
            t.server.moveTo("energy giveaway", "start " + std::to_string(period.id));
            t.client->ask(Request::get_energy_activite, codec::encode(cs_uint8{period.id}));
        }
    }
}

/// A common piece of a treasure sought from the computer's rival once a day for so many days, and the piece given
/// back, so that it may be sought again.
void robDaily(Growing& t, size_t days) {
    const g_hero_magic_weapon_piece* piece = g_hero_magic_weapon_piece_k.findIf(
        [](const g_hero_magic_weapon_piece& row) { return g_item_k.at(row.piece_item_id).rarity <= 3; });
    ASSERT_NE(piece, nullptr);
    for (size_t each = 0; each < days; ++each) {
        t.server.world().advance(kDay);
        t.player.state.pvp_energy.audit_val = 1000;
        std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id == piece->piece_item_id; });
        t.client->ask<Request::rob_battle>({.npc_hero_num = 1,
                                            .npc_hero_index = 1,
                                            .piece = {.magicWeaponId = piece->weapon_id, .pieceIndex = piece->index}});
    }
}

/// The player looks at the map of the hegemony's season while its bots strike, a round every twenty seconds.
void watchTheHegemony(Growing& t, size_t times) {
    t.client->ask(Request::hegemony_enter);
    t.server.world().advance(20.0 * static_cast<double>(times));
}

/// The most battles that a city of the hegemony tells of when it is opened.
size_t longestCityReports(Growing& t) {
    size_t longest = 0;
    for (const auto& [id, city] : warOf(t.server.world()).cities) longest = std::max(longest, city.reports.size());
    return longest;
}

std::vector<const g_activity_pay_week_card*> weekCardsOfTheSet() {
    std::vector<const g_activity_pay_week_card*> cards;
    for (const g_activity_pay_week_card& row : g_activity_pay_week_card_k)
        if (row.set_id == 1) cards.push_back(&row);
    return cards;
}

/// A gift bag bought and paid for on each of so many days.
void buyABagDaily(Growing& t, size_t days) {
    for (size_t each = 0; each < days; ++each) {
        t.server.world().advance(kDay);
        for (const g_micropayments_reward& bag : g_micropayments_reward_k) {
            const cs_pay_result order =
                t.client->ask<Request::pay_request>({.type = cs_pay_type::micropayments, .id = bag.type});
            t.client->ask<Request::pay_check>({.guid = order.order_id, .result = "paid"});
            break;
        }
    }
}

/// Every week card of the set bought and paid for in each of so many runs of its activity.
void buyTheWeekCardsEachRun(Growing& t, size_t runs) {
    for (size_t each = 0; each < runs; ++each) {
        t.server.world().advance(60);
        openActivity(t.server.world(), E_g_activity_type::activity_week_card, {.setId = 1});
        for (const g_activity_pay_week_card* card : weekCardsOfTheSet()) {
            const cs_ulong order = t.client->ask<Request::buy_week_card>({card->id});
            t.client->ask<Request::pay_check>({.guid = order.ul, .result = "paid"});
        }
    }
    t.logIn();
}

/// So many battles kept as the modes keep theirs, and the hour after, in which the store is swept.
void keepBattles(Growing& t, size_t times) {
    for (size_t each = 0; each < times; ++each) keepLocalReplay(t.player, {});
    t.server.world().advance(3600);
}

/// So many others, each named at the bound, ask to join the alliance over which the player presides.
void askToJoinThePlayersAlliance(Growing& t, size_t times) {
    presideOverAlliance(t.player);
    const Bytes joining = codec::encode(cs_uint32{allianceOf(t.player)->info.guid});
    for (size_t each = 0; each < times; ++each) {
        const std::string account = "veteran asker " + std::to_string(each);
        t.server.playerWithRole(account).state.player_info.name = longestName(300000 + each);
        BareClient asker(t.server, account);
        asker.logIn();
        ASSERT_EQ(asker.ask(Request::alliance_join, joining), cs_error::ok) << account;
    }
}

/// One list of the snapshot that grows: its path, its most, and a way past it.
struct GrowingList {
    const char* path;
    std::function<size_t()> most;
    /// Takes the way so many times.
    std::function<void(Growing&, size_t times)> grow;
    /// Whether the way is the month of the world's clock, which fills every such list at once.
    bool aMonth = false;
    /// How long it is, for a list that is not the snapshot's.
    std::function<size_t(Growing&)> length = {};
};

std::vector<GrowingList> growingLists() {
    return {
        // Lists of the world that every snapshot carries, filled by the bots on the clock.
        {"activity_wishing_tree.wishing_tree_rank", [] { return global(Var::wishing_tree_rank_number); }, aMonth, true},
        {"explore_global_luck_rank", [] { return global(Var::explore_global_luck_rank_sum); }, aMonth, true},
        // A score for each of the campaign's three battlefields.
        {"jueZhan_info.score_list", [] { return size_t{3}; }, aMonth, true},
        {"arena_dfn_reports", [] { return global(Var::arena_dfn_report_max_count); }, beAttackedByBots},
        {"arena_atk_reports", [] { return global(Var::arena_atk_report_max_count); }, loseInTheArena},
        {"the whispers that wait for the player", [] { return global(Var::social_whisper_MaxCacheCount_perRole); },
         whisperWhileAway, false, whispersAtLogin},
        {"the talks whose whispers wait for the player", [] { return global(Var::social_recent_maxCacheCount); },
         whisperInTalksWhileAway, false, talksAtLogin},
        // A city's battles are the world's, which every look at the city carries: as many as the chat's lines.
        {"the battles of a city of the hegemony", [] { return size_t{50}; }, watchTheHegemony, false,
         longestCityReports},
        // A bag's purchase counts for a day.
        {"activity_micropayments_list.times_list", [] { return size_t{1}; }, buyABagDaily},
        // The world keeps the latest battles to be watched again, the bots' of the month among them.
        {"the kept battles", [] { return kKeptReplays; }, keepBattles, false,
         [](Growing& t) { return keptReplayCount(t.server.world()); }},
        // A report of a rob lasts a day.
        {"rob_reports", [] { return size_t{1}; }, robDaily},
        // A hit's report lasts an hour.
        {"worldBoss_reports.reports", [] { return size_t{1}; }, hitTheWorldBossDaily},
        {"new_turnplate_self_records", [] { return global(Var::new_turnplate_record_sum); }, turnTheTurnplateDaily},
        // The regain reads the claims of today and of the day before.
        {"find_resource.energy_get_record", [] { return 2 * g_energy_activite_k.size(); }, claimTheGiveawaysDaily},
        // A contact is one whom the player follows or blocks.
        {"relations", [] { return global(Var::social_roster_maxnum) + global(Var::social_blacklist_maxnum); },
         followAndBlock},
        // What was bought in the run of the week cards; after the rows that move the clock by days, which end the run.
        {"week_card.buy_history_list", [] { return weekCardsOfTheSet().size(); }, buyTheWeekCardsEachRun},
        // Every account may ask once: the alliance keeps the latest.
        {"the requests to join the player's alliance", [] { return kMostJoinRequests; }, askToJoinThePlayersAlliance,
         false, [](Growing& t) { return allianceOf(t.player)->requests.size(); }},
        // What the group channels keep for a login, after the rows that move the clock by days, which end the
        // hegemony's season; the alliance's channel keeps nothing.
        {"the world channel's lines", channelLines, sayOnTheWorldChannel, false,
         channelLinesAtLogin<cs_s_push_type::groupchat_msgs_init>},
        {"the hegemony channel's lines", channelLines, sayOnTheHegemonyChannel, false,
         channelLinesAtLogin<cs_s_push_type::hegemony_msgs_init>},
        // Last: the clock that the others move ends mails.
        {"mails.mails", [] { return kMailboxSize; }, sendMails},
    };
}

/// One case a list, so that each stands on its own and the lists run side by side.
class EachGrowingList : public testing::TestWithParam<GrowingList> {};

TEST_P(EachGrowingList, StaysWithinItsBoundWhenDrivenPastIt) {
    const GrowingList& row = GetParam();
    Growing t;
    const size_t most = row.most();
    ASSERT_GT(most, 0u);
    row.grow(t, most + 5);
    const size_t length = row.length ? row.length(t) : longestOf(t.server.world(), row.path);
    EXPECT_LE(length, most);
    EXPECT_GT(length, 0u) << "the way does not grow the list";
}

std::string caseName(const testing::TestParamInfo<GrowingList>& info) {
    std::string name = info.param.path;
    std::ranges::replace_if(name, [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(GrowingLists, EachGrowingList, testing::ValuesIn(growingLists()), caseName);

size_t newsIn(const Player& player, uint32_t since) {
    return static_cast<size_t>(std::ranges::count_if(player.state.mails.mails, [&](const cs_mail& mail) {
        return mail.title == "sysMail_title_news" && mail.ts >= since;
    }));
}

TEST(GrowingLists, TheNewsComesOnceADayAndAMailGoesADayAfterItsEnd) {
    Growing t;
    t.server.moveTo("daily reset", "reset");
    const uint32_t dayBegan = t.server.world().now();
    for (int each = 0; each < 20; ++each) t.logIn();
    EXPECT_EQ(newsIn(t.player, dayBegan), 1u);

    // Daily logins for a fortnight: a week's news and a day past it, no more.
    logInDaily(t, 14);
    for (const cs_mail& mail : t.player.state.mails.mails)
        EXPECT_LT(t.player.now(), uint64_t{mail.end_timer.ts} + mail.end_timer.dur + kDay) << mail.title;
    EXPECT_LE(newsIn(t.player, 0), 9u);
    EXPECT_GE(newsIn(t.player, 0), 7u);
}

TEST(GrowingLists, AFullBoxDropsTheOldestMailThatHoldsNothingFirst) {
    Growing t;
    sendMails(t, kMailboxSize);
    cs_mail& oldestHolding = t.player.state.mails.mails.front();
    const uint64_t kept = oldestHolding.guid;
    ASSERT_EQ(
        t.client->ask(Request::get_all_mail_accessory, codec::encode(cs_ulong{t.player.state.mails.mails.at(1).guid})),
        cs_error::ok);
    const uint64_t emptied = t.player.state.mails.mails.at(1).guid;
    sendMails(t, 1);
    const auto& mails = t.player.state.mails.mails;
    EXPECT_EQ(mails.size(), kMailboxSize);
    EXPECT_EQ(std::ranges::count(mails, kept, &cs_mail::guid), 1);
    EXPECT_EQ(std::ranges::count(mails, emptied, &cs_mail::guid), 0);
    EXPECT_THAT(t.client->heard<cs_s_push_type::delete_mail>(), testing::Contains(cs_ulong{emptied}));
}

TEST(GrowingLists, AFullBoxDropsAnEndedMailBeforeOneThatHoldsNothing) {
    Growing t;
    sendMails(t, kMailboxSize);
    auto& mails = t.player.state.mails.mails;
    const uint64_t emptied = mails.at(1).guid;
    ASSERT_EQ(t.client->ask(Request::get_all_mail_accessory, codec::encode(cs_ulong{emptied})), cs_error::ok);
    // A younger mail whose goods are still in it has ended an hour ago: they can no longer be collected.
    cs_mail& ended = mails.at(2);
    ended.end_timer = {.ts = t.player.now() - 7200, .dur = 3600};
    const uint64_t endedGuid = ended.guid;
    ASSERT_EQ(t.client->ask(Request::get_all_mail_accessory, codec::encode(cs_ulong{endedGuid})),
              cs_error::mail_timeout);

    sendMails(t, 1);
    EXPECT_EQ(mails.size(), kMailboxSize);
    EXPECT_EQ(std::ranges::count(mails, endedGuid, &cs_mail::guid), 0);
    EXPECT_EQ(std::ranges::count(mails, emptied, &cs_mail::guid), 1);
    EXPECT_THAT(t.client->heard<cs_s_push_type::delete_mail>(), testing::Contains(cs_ulong{endedGuid}));
}

/// One more asks to join the player's alliance, on a client of his own.
cs_error askAsWell(Growing& t, const std::string& account) {
    t.server.playerWithRole(account);
    BareClient asker(t.server, account);
    asker.logIn();
    return asker.ask(Request::alliance_join, codec::encode(cs_uint32{allianceOf(t.player)->info.guid}));
}

TEST(GrowingLists, AFullListOfJoinRequestsLetsTheOldestGoAndItsAskerMayAskAgain) {
    Growing t;
    presideOverAlliance(t.player);
    ASSERT_EQ(t.client->ask(Request::alliance_request_all, codec::encode(cs_bool{false})), cs_error::ok);
    const auto& requests = allianceOf(t.player)->requests;
    askToJoinThePlayersAlliance(t, kMostJoinRequests);
    ASSERT_EQ(requests.size(), kMostJoinRequests);
    const cs_alliance_req oldest = requests.at(0);
    const uint32_t second = requests.at(1).guid;

    ASSERT_EQ(askAsWell(t, "veteran asker late"), cs_error::ok);
    EXPECT_EQ(requests.size(), kMostJoinRequests);
    EXPECT_EQ(requests.front().guid, second);
    EXPECT_EQ(requests.back().player_id.id, t.server.player("veteran asker late").id());
    EXPECT_THAT(t.client->heard<cs_s_push_type::alliance_req_delete>(), testing::Contains(oldest));
    // Asking twice still counts once, and lets nobody go.
    EXPECT_EQ(askAsWell(t, "veteran asker late"), cs_error::alliance_already_req);
    EXPECT_EQ(requests.front().guid, second);

    // The one whose request went may ask again, and is then the latest.
    EXPECT_EQ(askAsWell(t, "veteran asker 0"), cs_error::ok);
    EXPECT_EQ(requests.size(), kMostJoinRequests);
    EXPECT_EQ(requests.back().player_id.id, oldest.player_id.id);
}

/// Every list of every player, each at its longest.
std::map<std::string, size_t> longestLists(World& world) {
    std::map<std::string, size_t> longest;
    for (const Player* player : world.players())
        for (const auto& [path, length] : listsOf(player->state)) longest[path] = std::max(longest[path], length);
    return longest;
}

TEST(GrowingLists, AMonthOfTheWorldGrowsNoListThatHasNoRow) {
    Growing t;
    fightInTheArena(t, 3, cs_battle_result_type::off_win);
    const auto before = longestLists(t.server.world());
    logInDaily(t, 30);
    const auto rows = growingLists();
    for (const auto& [path, length] : longestLists(t.server.world())) {
        const auto was = before.find(path);
        if (was != before.end() && length <= was->second) continue;
        // The lists of an entry come and go with it: the row of the list that holds it covers them.
        const bool hasARow = std::ranges::any_of(rows, [&](const GrowingList& row) {
            return path == row.path || path.starts_with(std::string(row.path) + "[]");
        });
        EXPECT_TRUE(hasARow) << path << " grew from " << (was == before.end() ? 0 : was->second) << " to " << length;
    }
}

// The largest login: every list full, and every string that a player leaves for others at its bound.

/// Every player of the world, the bots too, bears a name of the most bytes.
void nameEveryoneAtTheBound(World& world) {
    size_t number = 0;
    for (Player* player : world.players()) player->state.player_info.name = longestName(++number);
}

/// As many long-time players as the client keeps talks of, logged in, each of whom whispers to the player, away, as
/// many of the longest lines as it keeps of a talk.
void fillTheChatAtTheBound(Growing& t) {
    t.hangUp();
    const size_t talks = global(Var::social_recent_maxCacheCount);
    const size_t lines = global(Var::social_whisper_MaxCacheCount_perRole);
    for (size_t talk = 0; talk < talks; ++talk) {
        const std::string account = "veteran talker " + std::to_string(talk);
        Player& talker = t.server.playerWithRole(account);
        talker.state.player_info.name = longestName(100000 + talk);
        BareClient client(t.server, account);
        client.logIn();
        const cs_chat_msg whispered = longestLine(talker, t.player.id());
        for (size_t line = 0; line < lines; ++line) client.ask<Request::send_whisper_msg>(whispered);
        t.hear(client);
    }
}

/// The player presides over an alliance as full as the rules let it be: its words at their bounds, every place of its
/// members taken, and its log at its most, each line naming players.
void fillTheAllianceAtTheBound(Growing& t) {
    presideOverAlliance(t.player);
    ServerAlliance& alliance = *allianceOf(t.player);
    const RecordInfo& founding = cs_alliance_create::recordInfo();
    alliance.info.name = std::string(keptBound(founding, "name"), 'n');
    alliance.info.declaration = std::string(keptBound(founding, "declaration"), 'd');
    alliance.info.announcement = std::string(keptBound(cs_string_512::recordInfo(), "s"), 'a');
    for (size_t member = 0; alliance.members.size() < alliance.info.member_max; ++member) {
        Player& joining = t.server.playerWithRole("member " + std::to_string(member));
        joining.state.player_info.name = longestName(200000 + member);
        alliance.members.push_back({.playerId = joining.id()});
    }
    const std::string& name = t.player.state.player_info.name;
    for (size_t line = 0; line <= global(Var::alliance_log_max_count); ++line)
        addAllianceLog(t.server.world(), alliance, E_g_alliance_log_type::kick, {name, name, name, name, name, name});
}

/// The record of each push of these types that carries one.
template <size_t First, size_t... Type>
void addPushRecords(std::map<cs_s_push_type, const RecordInfo*>& records, std::index_sequence<Type...>) {
    const auto add = [&]<size_t Code>() {
        constexpr auto type = static_cast<cs_s_push_type>(Code);
        if constexpr (requires { PushTypes<type>::Body::recordInfo(); })
            records.emplace(type, &PushTypes<type>::Body::recordInfo());
    };
    (add.template operator()<First + Type>(), ...);
}

/// The record that a push carries; null for one that carries none.
const RecordInfo* pushRecord(cs_s_push_type type) {
    // In steps that the compiler's depth of folding allows, past the last type.
    constexpr size_t kStep = 200;
    static const auto records = [] {
        std::map<cs_s_push_type, const RecordInfo*> all;
        addPushRecords<0>(all, std::make_index_sequence<kStep>());
        addPushRecords<kStep>(all, std::make_index_sequence<kStep>());
        return all;
    }();
    const auto found = records.find(type);
    return found == records.end() ? nullptr : found->second;
}

TEST(GrowingLists, EveryStringBoundOutsideTheSchemaHasNoBoundInIt) {
    for (const auto& [name, bound] : unboundedStringReasons()) {
        const size_t dot = name.find('.');
        const auto record = std::ranges::find(protocolRecords(), name.substr(0, dot), &RecordInfo::name);
        ASSERT_NE(record, protocolRecords().end()) << name;
        const FieldInfo* field = (*record)->find(name.substr(dot + 1));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_TRUE(field->isList || field->maximum == codec::noMaximum) << name << " is bounded by the schema";
    }
}

/// Every string or bytes of the record, at any depth, that has no bound in bytes in the schema nor any other.
void unboundedStrings(const RecordInfo& record, std::set<std::string>& seen, std::set<std::string>& found) {
    if (!seen.insert(std::string(record.name)).second) return;
    for (const FieldInfo& field : record.fields) {
        const std::string name = std::string(record.name) + "." + std::string(field.name);
        if (field.kind == FieldKind::Record) {
            unboundedStrings(*field.record, seen, found);
        } else if ((field.kind == FieldKind::String || field.kind == FieldKind::Bytes) &&
                   (field.isList || field.maximum == codec::noMaximum) && !unboundedStringReasons().contains(name)) {
            found.insert(name);
        }
    }
}

/// The strings, at any depth of the snapshot or of any push of these, that no bound holds.
std::set<std::string> unboundedStringsOf(const std::map<cs_s_push_type, size_t>& pushes) {
    std::set<std::string> seen;
    std::set<std::string> unbounded;
    unboundedStrings(cs_player_state::recordInfo(), seen, unbounded);
    for (const auto& [type, bytes] : pushes) {
        if (const RecordInfo* info = pushRecord(type)) {
            unboundedStrings(*info, seen, unbounded);
        } else if (bytes > framedPush(type, {})) {
            ADD_FAILURE() << enumName(type) << " carries a record of a type that the case does not know";
        }
    }
    return unbounded;
}

/// The most bytes of each string of a record, by "record.field", at any depth.
void longestWords(const RecordInfo& record, const nlohmann::json& value, std::map<std::string, size_t>& longest) {
    for (const FieldInfo& field : record.fields) {
        const auto found = value.find(std::string(field.name));
        if (found == value.end()) continue;
        const auto each = [&](const nlohmann::json& one) {
            if (field.kind == FieldKind::Record) return longestWords(*field.record, one, longest);
            if (field.kind != FieldKind::String) return;
            size_t& most = longest[std::string(record.name) + "." + std::string(field.name)];
            most = std::max(most, one.get<std::string>().size());
        };
        if (field.isList) {
            for (const auto& one : *found) each(one);
        } else {
            each(*found);
        }
    }
}

/// The most bytes of each string that the login that the client has just made carries, the snapshot's and the
/// pushes'.
std::map<std::string, size_t> longestWordsOfTheLogin(BareClient& client) {
    std::map<std::string, size_t> longest;
    longestWords(cs_player_state::recordInfo(), nlohmann::json::parse(toJson(client.snapshot())), longest);
    for (const auto& [type, record] : client.pushesHeard())
        if (const RecordInfo* info = pushRecord(type))
            longestWords(*info, nlohmann::json::parse(decodeJsonText(*info, record)), longest);
    return longest;
}

TEST(GrowingLists, EveryMessageOfTheLargestLoginAndEveryPushFitTheClientsBuffer) {
    Growing t;
    nameEveryoneAtTheBound(t.server.world());
    // The month first: the mails of the box's last place would end on its way.
    aMonth(t, 0);
    for (const GrowingList& row : growingLists()) {
        if (row.aMonth) continue;
        row.grow(t, row.most() + 1);
        if (row.length) row.length(t);
    }
    fillTheAllianceAtTheBound(t);
    fillTheChatAtTheBound(t);
    t.logIn();
    const auto longest = longestLists(t.server.world());
    for (const GrowingList& row : growingLists()) {
        if (!row.length) EXPECT_EQ(longest.at(row.path), row.most()) << row.path;
    }

    const size_t buffer = clientBuffer();
    const std::map<std::string, size_t> login = t.client->framedMessages();
    for (const auto& [message, bytes] : login) {
        RecordProperty("login " + message, static_cast<int>(bytes));
        EXPECT_LE(bytes, buffer) << message << " of the login";
    }
    // What the others said is in the login at its bound.
    EXPECT_TRUE(login.contains("whisper_msgs_init"));
    EXPECT_TRUE(login.contains("groupchat_msgs_init"));
    EXPECT_TRUE(login.contains("hegemony_msgs_init"));
    // Every channel at its count, of the longest lines.
    for (const auto& lines : {t.client->heard<cs_s_push_type::groupchat_msgs_init>(),
                              t.client->heard<cs_s_push_type::hegemony_msgs_init>()})
        if (!lines.empty()) EXPECT_EQ(lines.back().msgs.size(), channelLines());
    EXPECT_TRUE(login.contains("alliance_init"));
    const auto alliances = t.client->heard<cs_s_push_type::alliance_init>();
    ASSERT_FALSE(alliances.empty());
    EXPECT_EQ(alliances.back().requests.size(), kMostJoinRequests);
    // Every string that players leave for others, of those that a login carries, is in it at its bound: a new one
    // that the case leaves short fails here.
    std::map<std::string, size_t> words = longestWordsOfTheLogin(*t.client);
    for (const KeptStringRule& rule : keptStringRules()) {
        if (rule.atLogin)
            EXPECT_GE(words[rule.atLogin], keptBytes(rule)) << rule.sent.field << " of " << rule.sent.message;
    }

    t.hear(*t.client);
    for (const auto& [type, bytes] : t.largestPushes) EXPECT_LE(bytes, buffer) << enumName(type);
    const auto largest = std::ranges::max_element(t.largestPushes, {}, [](const auto& push) { return push.second; });
    RecordProperty("the largest push", std::string(enumName(largest->first)) + " " + std::to_string(largest->second));
    EXPECT_THAT(unboundedStringsOf(t.largestPushes), testing::IsEmpty())
        << "strings of the messages that no bound holds";
}

/// The hero whom the player has first, of whom a veteran has a hero or a card.
uint16_t aVeteransHero(const Player& player) {
    return player.state.heros.at(0).id;
}

/// So many others write the longest comment that the board takes on the hero's board, each named at the bound; the
/// first few are liked by all the others, so that the most liked are at their bound too.
void commentAtTheBound(Growing& t, uint16_t hero, size_t writers) {
    const std::string longest = toUtf8(std::u32string(global(Var::hero_comment_content_limit), U'\u9F8D'));
    std::vector<uint64_t> written;
    for (size_t each = 0; each < writers; ++each) {
        const std::string account = "veteran commenter " + std::to_string(each);
        t.server.playerWithRole(account).state.player_info.name = longestName(400000 + each);
        BareClient writer(t.server, account);
        writer.logIn();
        for (const uint64_t liked : written)
            ASSERT_EQ(writer.ask(Request::hero_comment_consent, codec::encode(cs_ulong{liked})), cs_error::ok);
        const cs_player_comment comment = writer.ask<Request::hero_comment_request>({hero, longest});
        if (written.size() < 3) written.push_back(comment.comment_guid);
    }
}

TEST(GrowingLists, EveryAnswerOfAHeroesBoardFitsTheClientsBufferHoweverManyWriteOnIt) {
    Growing t;
    const uint16_t hero = aVeteransHero(t.player);
    // More than the first page and two more carry.
    constexpr size_t kWriters = 45;
    commentAtTheBound(t, hero, kWriters);

    // Every comment comes once, a page at a time, and no answer carries the whole board.
    std::set<uint64_t> read;
    size_t largest = 0;
    size_t mostComments = 0;
    for (uint16_t page = 1;; ++page) {
        const cs_hero_comment_list answer = t.client->ask<Request::hero_comment_list>({hero, page});
        const size_t comments = answer.top_comments.size() + answer.comments.size();
        if (comments == 0) break;
        for (const auto* list : {&answer.top_comments, &answer.comments})
            for (const cs_hero_comment& comment : *list) EXPECT_TRUE(read.insert(comment.guid).second) << page;
        largest = std::max(largest, framedLength(responseMessage(1, cs_error::ok, codec::encode(answer))));
        mostComments = std::max(mostComments, comments);
    }
    EXPECT_GE(read.size(), kWriters);
    EXPECT_LT(mostComments, read.size() / 2);
    RecordProperty("the largest answer of a hero's board", static_cast<int>(largest));
    EXPECT_LE(largest, clientBuffer());

    std::set<std::string> seen;
    std::set<std::string> unbounded;
    unboundedStrings(cs_hero_comment_list::recordInfo(), seen, unbounded);
    EXPECT_THAT(unbounded, testing::IsEmpty()) << "strings of the board's answer that no bound holds";
}

// The board's window asks for the next page once it shows as many comments as the tables say; a page of fewer would
// leave it short, and the later comments would never be read.
TEST(GrowingLists, ABoardsPageHoldsAsManyCommentsAsItsWindowShowsBeforeItAsksForMore) {
    Growing t;
    constexpr int kShown = 25;
    g_global_var_k.put({.id = idOf(Var::hero_comment_show_count), .val_int = kShown});
    const uint16_t hero = aVeteransHero(t.player);
    commentAtTheBound(t, hero, 45);
    const cs_hero_comment_list first = t.client->ask<Request::hero_comment_list>({hero, 1});
    EXPECT_EQ(first.comments.size(), size_t{kShown});
    const cs_hero_comment_list second = t.client->ask<Request::hero_comment_list>({hero, 2});
    ASSERT_FALSE(second.comments.empty());
    EXPECT_NE(second.comments.front().guid, first.comments.front().guid);
}

}  // namespace
}  // namespace legions::localserver
