#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "localserver/features/alliance/alliance.h"
#include "localserver/net/tcp_listener.h"
#include "support/base/expected_error.h"
#include "support/base/recorded_log.h"
#include "support/server/bare_client.h"
#include "support/server/raw_http.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

TEST(LocalServer, AdmitsOnlyTheTokenThatTheEntryServerGave) {
    TestServer server;
    server.world().sessions.give("veteran", "right");
    EXPECT_EQ(BareClient(server).logIn("wrong"), cs_login_result::session_timeout);
    EXPECT_EQ(BareClient(server).logIn("right"), cs_login_result::ok);
}

// Anyone may ask the entry server for any name: one longer than the game's login carries gets no session, and the
// sessions kept are those of the latest accounts to ask.
TEST(LocalServer, TheEntryServerKeepsASessionForTheLatestNamesThatALoginCarries) {
    TestServer server;
    const auto verify = [&](const std::string& account) {
        const std::string path = "/entry_server/login_verify?server_id=1&userid=" + account;
        return bodyOf(exchangeHttp(server.ports().entry, httpRequest("GET", path)));
    };
    const std::string longest(151, 'a');
    EXPECT_THAT(verify(longest + "a"), testing::HasSubstr("entry_tips_loginerror"));
    EXPECT_THAT(verify(longest), testing::HasSubstr(R"("result":"ok")"));
    server.with([&](World& world) {
        EXPECT_FALSE(world.sessions.knows(longest + "a"));
        EXPECT_TRUE(world.sessions.knows(longest));
    });
}

TEST(LocalServer, ASessionIsKeptUntilAsManyOtherAccountsHaveAsked) {
    Sessions sessions;
    sessions.give("first", "1");
    sessions.give("second", "2");
    for (size_t other = 2; other < Sessions::kKept; ++other) sessions.give("other " + std::to_string(other), "x");
    sessions.give("first", "again");
    sessions.give("one more", "x");
    EXPECT_EQ(sessions.size(), Sessions::kKept);
    EXPECT_FALSE(sessions.knows("second")) << "the account that asked longest ago";
    EXPECT_TRUE(sessions.admits("first", "again"));
    EXPECT_FALSE(sessions.admits("first", "1"));
    EXPECT_TRUE(sessions.admits("one more", "x"));
}

TEST(LocalServer, AnswersWhatItCannotServeWithAnError) {
    TestServer server;
    server.serve<cs_request_type::player_equip>([](Player&, const cs_uint16&) { fail("no such row"); });
    BareClient client(server);
    client.logIn();
    const ExpectedError broken("no such row");
    EXPECT_EQ(client.ask(cs_request_type::player_equip), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(client.ask(cs_request_type::player_equip, codec::encode(cs_uint16{1})),
              cs_error::COMMON_TIPS_unknown_error);
}

/// The schema's requests that no feature serves, those it keeps only for their places, and the codes past its last:
/// each is refused as a request for what is not there, as often as it comes, and none writes a line.
TEST(LocalServer, RefusesWhatNoFeatureServesWithoutALine) {
    std::vector<cs_request_type> unserved;
    for (const cs_request_type type : enumValues<cs_request_type>())
        if (!Features::all().requests.contains(type)) unserved.push_back(type);
    EXPECT_THAT(unserved, testing::IsSupersetOf({cs_request_type::challenge_create, cs_request_type::challenge_cancel,
                                                 cs_request_type::find_challenge, cs_request_type::expedition_diff_down,
                                                 cs_request_type::test_command, cs_request_type::new_exchange}));
    const auto past = static_cast<uint16_t>(enumValues<cs_request_type>().back()) + 1;
    for (const int code : {past, 60'000, 65'535}) unserved.push_back(static_cast<cs_request_type>(code));

    TestServer server;
    BareClient client(server);
    client.logIn();
    const RecordedLog log;
    for (const cs_request_type type : unserved) {
        for (int time = 0; time < 3; ++time)
            EXPECT_EQ(client.ask(type), cs_error::COMMON_TIPS_invalid_request) << enumName(type);
    }
    EXPECT_FALSE(log.contains("serves")) << "one who asks for nothing writes nothing";
}

/// A push of a code that no feature takes, past the schema's last or far past it, is dropped as often as it comes and
/// writes nothing; the client is served on as before.
TEST(LocalServer, DropsAPushThatNoFeatureTakesWithoutALine) {
    TestServer server;
    BareClient client(server);
    client.logIn();
    const RecordedLog log;
    const auto past = static_cast<uint16_t>(enumValues<cs_c_push_type>().back()) + 1;
    for (const int code : {static_cast<int>(past), 60'000, 65'535}) {
        for (int time = 0; time < 3; ++time) client.send(clientPushMessage(static_cast<cs_c_push_type>(code), {}));
    }
    EXPECT_FALSE(log.contains("push")) << "one who pushes nothing writes nothing";
    EXPECT_EQ(client.ask(cs_request_type::room_players), cs_error::ok);
}

/// An account without a role is served only on its way to one: the battle that it watches first, and the role. Any
/// other request is refused and changes nothing, a reward no more than a purchase, and a push that would walk it
/// through the town reaches nobody. Once it has its role it is served as any player.
TEST(LocalServer, ServesAnAccountWithoutARoleOnlyWhatComesBeforeOne) {
    TestServer server;
    BareClient veteran(server);
    veteran.logIn();
    veteran.ask<cs_request_type::login_room>();
    BareClient newcomer(server, "newcomer");
    EXPECT_EQ(newcomer.logIn().player_info.name, "");
    const Player& player = *server.world().findPlayer("newcomer");
    const cs_player_state before = player.state;
    for (const cs_request_type type : enumValues<cs_request_type>()) {
        if (type == cs_request_type::firstBattle_replayInfo || type == cs_request_type::create_role) continue;
        EXPECT_EQ(newcomer.ask(type), cs_error::COMMON_TIPS_invalid_request) << enumName(type);
    }
    newcomer.push<cs_c_push_type::room_sync_pos>({player.id(), 1, 1});
    EXPECT_TRUE(player.state == before);
    for (const cs_room_du_pos& moved : veteran.heard<cs_s_push_type::room_sync_pos>())
        EXPECT_NE(moved.du_id, player.id()) << "a newcomer walked through the town";

    newcomer.ask<cs_request_type::firstBattle_replayInfo>();
    newcomer.ask<cs_request_type::create_role>({"Newcomer", g_role_info_k.begin()->id});
    newcomer.ask<cs_request_type::get_youxifenxiang>();
    EXPECT_GT(player.state.diamond, before.diamond);
}

/// What another player asks that names an account without a role is answered as for an id that nobody has, and
/// leaves nothing for it: no contact, whisper, challenge or worship, and nothing that its client, on its way to a
/// role, would hear. Once it has its role it is reached as any player.
TEST(LocalServer, ReachesAnAccountWithoutARoleAsNobody) {
    using Request = cs_request_type;
    TestServer server;
    server.with([](World& world) { presideOverAlliance(world.player("veteran")); });
    BareClient veteran(server);
    veteran.logIn();
    BareClient newcomer(server, "newcomer");
    newcomer.logIn();
    const Player& online = *server.world().findPlayer("newcomer");
    const Player& away = server.player("away");
    const cs_player_state before = online.state;
    const size_t heard = newcomer.pushesHeard().size();
    const auto whisper = [](uint32_t id) {
        return codec::encode(cs_chat_msg{.msg_type = cs_chat_msg_type::text, .content = "Hello", .param = id});
    };
    const auto relation = [](cs_relation kind) {
        return [kind](uint32_t id) { return codec::encode(cs_change_relation_param{id, kind}); };
    };
    const auto id = [](uint32_t id) { return codec::encode(cs_uint32{id}); };
    const struct {
        const char* name;
        Request type;
        std::function<Bytes(uint32_t)> naming;
    } requests[] = {
        {"a whisper", Request::send_whisper_msg, whisper},
        {"a follow", Request::add_relation, relation(cs_relation::followed)},
        {"a block", Request::add_relation, relation(cs_relation::shielded)},
        {"a challenge", Request::request_challenge, id},
        {"an invitation", Request::alliance_invite, id},
        {"a worship", Request::rank_worship,
         [](uint32_t id) { return codec::encode(cs_rank_worship{.player_id = id}); }},
        {"his card", Request::player_show, id},
        {"his alliance", Request::get_player_info, id},
        {"his line-up", Request::query_battleArray, id},
    };
    constexpr uint32_t kNobody = 987654321;
    for (const auto& request : requests) {
        const cs_error toNobody = veteran.ask(request.type, request.naming(kNobody));
        EXPECT_NE(toNobody, cs_error::ok) << request.name;
        for (const Player* roleless : {&online, &away})
            EXPECT_EQ(veteran.ask(request.type, request.naming(roleless->id())), toNobody) << request.name;
    }
    EXPECT_THAT(veteran.ask<Request::get_player_id>({{online.id(), away.id()}}).playerL, testing::IsEmpty());
    EXPECT_TRUE(online.state == before);
    for (size_t told = heard; told < newcomer.pushesHeard().size(); ++told)
        ADD_FAILURE() << "the newcomer heard " << enumName(newcomer.pushesHeard()[told].first);

    server.playerWithRole("away");
    BareClient back(server, "away");
    back.logIn();
    EXPECT_THAT(back.heard<cs_s_push_type::whisper_msgs_init>(), testing::IsEmpty()) << "a whisper waited";
    EXPECT_EQ(veteran.ask(Request::send_whisper_msg, whisper(away.id())), cs_error::ok);
}

/// A step outside any request that refuses, as a `require` at start or in a timed action does when the content lacks
/// what it needs, is logged with the refusal's code: as an unknown exception the log would say nothing of the cause.
TEST(LocalServer, LogsARefusalOutsideARequestByItsCode) {
    TestServer server;
    const ExpectedError refused("a timed action of the local server: refused with hegemony_season_not_open");
    server.with([](World& world) {
        world.after(1, [] { refuse(cs_error::hegemony_season_not_open); });
        world.advance(1);
    });
    EXPECT_EQ(refused.count(), 1);
}

TEST(LocalServer, SpendsAllOfTheCostsOrNone) {
    TestServer server;
    Player& player = server.player("pauper");
    player.state.money = 0;
    player.state.items.clear();
    const Goods coins = Goods::resource(E_g_res_type::money, 60);
    EXPECT_EQ(grant(player, {coins, Goods::item(5, 2)}).items.at(0).count, 2);

    EXPECT_THROW(spend(player, {Goods::item(5, 1), coins, coins}), Refusal);
    spend(player, {Goods::item(5, 2), coins});
    EXPECT_EQ(player.state.money, 0);
    EXPECT_TRUE(player.state.items.empty());
}

/// What a feature keeps beyond the snapshot, of a player or of the world.
struct Tally {
    std::vector<uint32_t> marks;
};

/// The handler pays, changes what it can reach and leaves actions to follow, then is refused: as if it had never
/// run. The same handler that is not refused keeps all of it, its pushes first and its actions after the answer.
TEST(LocalServer, ARefusedRequestChangesNothingThatItsHandlerPaidChangedPushedOrScheduled) {
    TestServer server;
    Player& player = server.player();
    Player& other = *server.world().bots().front();
    player.data<Tally>().marks = {1};
    int ranLater = 0;
    bool refusing = true;
    server.serve<cs_request_type::player_equip>([&](Player& asking, const cs_uint16& id) {
        spend(asking, {Goods::resource(E_g_res_type::diamond, 10)});
        asking.state.player_info.level += 1;
        asking.data<Tally>().marks.push_back(id.value);
        asking.world().data<Tally>().marks.push_back(id.value);
        asking.world().findPlayerById(other.id())->state.diamond += 10;
        other.data<Tally>().marks.push_back(id.value);
        asking.after(0, [&](Player&) { ++ranLater; });
        asking.world().every(30, 30, [&] { ++ranLater; });
        require(!refusing, cs_error::COMMON_TIPS_not_enough_res);
    });
    BareClient client(server);
    client.logIn();
    const Bytes before = codec::encode(player.state);
    const Bytes otherBefore = codec::encode(other.state);
    const uint32_t otherDiamonds = other.state.diamond;

    EXPECT_EQ(client.ask(cs_request_type::player_equip, codec::encode(cs_uint16{7})),
              cs_error::COMMON_TIPS_not_enough_res);
    EXPECT_TRUE(codec::encode(player.state) == before) << "the player's records";
    EXPECT_TRUE(codec::encode(other.state) == otherBefore) << "the other player's records";
    EXPECT_THAT(player.data<Tally>().marks, ::testing::ElementsAre(1));
    EXPECT_THAT(other.data<Tally>().marks, ::testing::IsEmpty());
    EXPECT_THAT(server.world().data<Tally>().marks, ::testing::IsEmpty());
    EXPECT_THAT(client.heard<cs_s_push_type::update_resource>(), ::testing::IsEmpty()) << "a payment was told";
    server.world().advance(120);
    EXPECT_EQ(ranLater, 0);

    refusing = false;
    EXPECT_EQ(client.ask(cs_request_type::player_equip, codec::encode(cs_uint16{8})), cs_error::ok);
    EXPECT_EQ(client.heard<cs_s_push_type::update_resource>().size(), 1u);
    EXPECT_EQ(ranLater, 1) << "the action of the answer ran right after it";
    server.world().advance(30);
    EXPECT_EQ(ranLater, 2);
    EXPECT_THAT(player.data<Tally>().marks, ::testing::ElementsAre(1, 8));
    EXPECT_THAT(server.world().data<Tally>().marks, ::testing::ElementsAre(8));
    EXPECT_EQ(other.state.diamond, otherDiamonds + 10);
}

/// A refused request that founded one alliance, dissolved another and changed a third leaves them as they stood, with
/// what their features keep of them: those that stayed at their own address, the dissolved one in its place.
TEST(LocalServer, ARefusedRequestPutsTheAlliancesBackWhereTheyStood) {
    TestServer server;
    World& world = server.world();
    std::vector<std::unique_ptr<ServerAlliance>>& list = alliancesOf(world).list;
    ASSERT_GE(list.size(), 2u);
    std::vector<const ServerAlliance*> addresses;
    std::vector<Bytes> infos;
    for (const auto& alliance : list) {
        addresses.push_back(alliance.get());
        infos.push_back(codec::encode(alliance->info));
    }
    const uint32_t lastGuid = alliancesOf(world).lastGuid;
    server.serve<cs_request_type::player_equip>([](Player& asking) {
        std::vector<std::unique_ptr<ServerAlliance>>& alliances = alliancesOf(asking.world()).list;
        alliances.front()->info.funds += 500;
        alliances.front()->data<Tally>().marks.push_back(1);
        foundAlliance(asking.world(), {.name = "Refused"});
        alliances.erase(alliances.begin() + 1);
        refuse(cs_error::COMMON_TIPS_invalid_request);
    });
    BareClient client(server);
    client.logIn();

    EXPECT_EQ(client.ask(cs_request_type::player_equip), cs_error::COMMON_TIPS_invalid_request);
    ASSERT_EQ(list.size(), addresses.size());
    for (size_t place = 0; place < list.size(); ++place) {
        if (place != 1) EXPECT_EQ(list[place].get(), addresses[place]) << place;
        EXPECT_TRUE(codec::encode(list[place]->info) == infos[place]) << place;
    }
    EXPECT_THAT(list.front()->data<Tally>().marks, ::testing::IsEmpty());
    EXPECT_EQ(alliancesOf(world).lastGuid, lastGuid);
}

/// The world's shared draws and its guids go on from where the last answered request left them: a refused request
/// that drew and numbered leaves the next request the same draw and the same guid.
TEST(LocalServer, ARefusedRequestLeavesTheNextOneTheSameDrawAndGuid) {
    TestServer server;
    bool refusing = true;
    std::vector<std::pair<uint64_t, uint64_t>> taken;
    server.serve<cs_request_type::player_equip>([&](Player& asking, const cs_uint16&) {
        taken.emplace_back(asking.world().random.next(), asking.newGuid());
        require(!refusing, cs_error::COMMON_TIPS_invalid_request);
    });
    BareClient client(server);
    client.logIn();

    const auto ask = [&client] { return client.ask(cs_request_type::player_equip, codec::encode(cs_uint16{1})); };
    EXPECT_EQ(ask(), cs_error::COMMON_TIPS_invalid_request);
    refusing = false;
    EXPECT_EQ(ask(), cs_error::ok);
    EXPECT_EQ(ask(), cs_error::ok);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[1], taken[0]) << "the refused request moved the draws or the guids on";
    EXPECT_NE(taken[2], taken[1]) << "an answered one moves them";
}

/// Ten draws of the standing pool, every goods of whose items the player holds as many as he can: the draws are made
/// before the goods are found too many, and the refusal puts them back.
TEST(LocalServer, ARecruitDrawRefusedForGoodsThatCannotBeHeldLeavesTheWorldsDrawsAsTheyWere) {
    TestServer server;
    Player& player = server.player();
    player.state.permanent_draw_coin = 100;
    player.state.money = kMostHeld;
    for (const g_rewards_groupedRandom_items& item : g_rewards_groupedRandom_items_k) {
        if (item.reward_type != idOf(E_g_reward_type::item)) continue;
        std::erase_if(player.state.items, [&](const cs_item& held) { return held.id == item.reward_id; });
        player.state.items.push_back({static_cast<uint16_t>(item.reward_id), static_cast<uint32_t>(kMostHeld)});
    }
    BareClient client(server);
    client.logIn();
    Random next = server.world().random;
    const Bytes before = codec::encode(player.state);

    EXPECT_EQ(client.ask(cs_request_type::draw_card,
                         codec::encode(cs_draw{.type = idOf(E_g_card_set::permanent), .is_more = true})),
              cs_error::COMMON_TIPS_invalid_request);
    EXPECT_TRUE(codec::encode(player.state) == before) << "the player's records";
    EXPECT_EQ(server.world().random.next(), next.next()) << "the refused draws moved the world's on";
}

/// The luck round's draw pays before it looks for a slot left: once all are taken, a client that draws again is
/// refused, and keeps what it would have paid.
TEST(LocalServer, ADrawOfTheLuckRoundThatFindsNoSlotLeftTakesNoPayment) {
    TestServer server;
    Player& player = server.player();
    player.state.diamond = 100'000;
    BareClient client(server);
    client.logIn();
    const size_t slots = client.ask<cs_request_type::activity_lucky_round_get_state>().reward_list.size();
    ASSERT_GT(slots, 0u);
    for (size_t draw = 0; draw < slots; ++draw)
        ASSERT_EQ(client.ask(cs_request_type::activity_lucky_round_get_reward), cs_error::ok) << draw;
    const size_t told = client.heard<cs_s_push_type::update_resource>().size();
    const Bytes before = codec::encode(player.state);
    const uint32_t diamonds = player.state.diamond;

    EXPECT_EQ(client.ask(cs_request_type::activity_lucky_round_get_reward), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(player.state.diamond, diamonds);
    EXPECT_TRUE(codec::encode(player.state) == before) << "the refused draw changed the player's records";
    EXPECT_EQ(client.heard<cs_s_push_type::update_resource>().size(), told) << "a payment was told";
}

TEST(LocalServer, TakesACountOfGoodsWithoutWrappingAndRefusesWhatCannotBeHeld) {
    EXPECT_EQ(timesCount(50, 85'899'345), 4'294'967'250u);
    EXPECT_THROW(timesCount(50, 85'899'346), Refusal);  // 2^32 + 4: would cost 4
    EXPECT_THROW(timesCount(2, 4'294'967'295u), Refusal);
    EXPECT_EQ(timesCount(0, 4'294'967'295u), 0u);
    EXPECT_EQ(Goods::item(201, 1).times(4'294'967'295u).count, 4'294'967'295u);

    TestServer server;
    Player& player = server.player("hoarder");
    player.state.money = 0;
    player.state.items = {{201, 13}};
    const Goods tooMany = Goods::item(201, 4'294'967'283u);  // one past what a cell holds, on top of 13
    EXPECT_THROW(grant(player, {Goods::resource(E_g_res_type::money, 60), tooMany}), Refusal);
    EXPECT_THROW(trade(player, {}, {Goods::item(201, 4'294'967'000u), Goods::item(201, 1'000)}), Refusal);
    player.state.money = 60;
    EXPECT_THROW(trade(player, {Goods::resource(E_g_res_type::money, 60)}, {tooMany}), Refusal);
    EXPECT_EQ(player.state.money, 60u);
    EXPECT_EQ(player.state.items, (std::vector<cs_item>{{201, 13}}));

    trade(player, {Goods::resource(E_g_res_type::money, 60)}, {Goods::item(201, 4'294'967'282u)});
    EXPECT_EQ(player.state.money, 0u);
    EXPECT_EQ(player.state.items, (std::vector<cs_item>{{201, 4'294'967'295u}}));
}

TEST(LocalServer, AnAccountsPlayerHasTheSameIdInEveryRunWhoeverCameFirst) {
    const TestServer tables;  // loads what the seeds of a new player read
    World first(0), second(0);
    const uint32_t veteran = first.player("veteran").state.player_id;
    const uint32_t newcomer = first.player("newcomer").state.player_id;
    EXPECT_NE(veteran, newcomer);
    EXPECT_EQ(second.player("newcomer").state.player_id, newcomer);
    EXPECT_EQ(second.player("veteran").state.player_id, veteran);
    second.player("newcomer").state.player_info.name = "Newcomer";  // others find him once he has a role
    EXPECT_EQ(second.findPlayerById(newcomer), &second.player("newcomer"));
}

/// The end of a dropped connection may reach the client a moment after the server has let go of it; until then the
/// client would read nothing and go on as if connected.
TEST(LocalServer, ADroppedConnectionSettlesOnlyOnceTheClientCanSeeItsEnd) {
    TestServer server;
    const TcpSocket client = TcpSocket::connect(kLoopback, server.ports().game, AddressFamily::IPv4);
    server.settleWith(client);
    const std::vector<int> held = server.holdTheEnds();
    ASSERT_EQ(held.size(), 1u);
    server.disconnect();
    const std::jthread late([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (const int descriptor : held) ::close(descriptor);
    });
    server.settleWith(client);
    pollfd watched{client.descriptor(), POLLRDHUP, 0};
    EXPECT_EQ(::poll(&watched, 1, 0), 1) << "the client can see the end";
}

TEST(LocalServer, NamesAPortThatIsInUse) {
    const TestServer first;
    for (const Ports& ports : {Ports{first.ports().game, 0, 0, 0, 0, 0}, Ports{0, 0, 0, first.ports().log, 0, 0}}) {
        EXPECT_THAT(
            [&] { LocalServer({.ports = ports}); },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(std::to_string(ports.game + ports.log))));
    }
}

}  // namespace
}  // namespace legions::localserver
