// A battle shared on the world channel is a line of that channel, and it shares what the server keeps already.
#include <gmock/gmock.h>

#include <functional>

#include "localserver/features/social/chat.h"
#include "localserver/world/transaction.h"
#include "protocol/codec/streams.h"
#include "support/server/bare_client.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// A battle between these two players, kept by the first.
uint64_t keepBattle(Player& keeper, uint32_t off, uint32_t def) {
    // Only the two player ids are filled in, and the rest of the replay keeps its defaults. The
    // guid handed back is what the tests share, look up and compare.
    cs_battle_replay_info replay;
    replay.bf_info.off_player.player_id = off;
    replay.bf_info.def_player.player_id = def;
    return keepLocalReplay(keeper, replay);
}

/// The battles that the notices heard on the world channel carry.
std::vector<uint64_t> sharedIn(const std::vector<cs_chat_cast_msg>& heard) {
    std::vector<uint64_t> guids;
    for (const cs_chat_cast_msg& cast : heard) {
        const Bytes& link = cast.msg.link_obj;
        // The first byte of a link tells its kind, so an empty link has to be ruled out before
        // that byte is read. Lines of other kinds are passed over, not counted as failures.
        if (link.empty() || link[0] != static_cast<uint8_t>(cs_chat_link_type::battle_replay)) continue;
        cs_msg_battleReplay notice;
        // The encoded notice starts after the kind byte, hence the span from 1.
        EXPECT_TRUE(codec::decode(std::span(link).subspan(1), notice));
        guids.push_back(notice.guid.guid);
    }
    return guids;
}

/// A player who shares, and another who reads the world channel and fights battles of his own.
struct Sharing {
    // Both roles are made before either client logs in, and the reader is logged in before
    // anything is shared, so that the pushes of the world channel reach him.
    Sharing() : sharer(server.playerWithRole("veteran")), reader(server.playerWithRole("reader")) {
        sharerClient.logIn();
        readerClient.logIn();
    }

    /// The battles that the reader has heard shared so far.
    std::vector<uint64_t> heardShared() { return sharedIn(readerClient.heard<cs_s_push_type::groupchat_msg>()); }

    cs_error share(uint64_t guid) {
        return sharerClient.ask(Request::battleReplay_share,
                                codec::encode(cs_battle_replay_guid{cs_battle_replay_guid_type::local, guid}));
    }

    // Declared ahead of the references and the clients, because members are initialised in this
    // order and all of them are built from the server.
    TestServer server;
    Player& sharer;
    Player& reader;
    BareClient sharerClient{server, "veteran"};
    BareClient readerClient{server, "reader"};
};

struct Case {
    const char* name;
    /// Sets the sharer up; the battle that he then asks to share.
    std::function<uint64_t(Sharing&)> setUp;
    cs_error expected;
};

// Each call keeps a new battle, so a case that shares twice asks for two different battles and the
// second answer is about the wait between them.
uint64_t ownAttack(Sharing& t) {
    return keepBattle(t.sharer, t.sharer.id(), t.reader.id());
}

TEST(ReplaySharing, AShareSpeaksAsTheWorldChannelDoesOfABattleThatThePlayerMaySpread) {
    const Case cases[] = {
        {"his own attack", ownAttack, cs_error::ok},
        {"his own defence, kept by his attacker",
         [](Sharing& t) { return keepBattle(t.reader, t.reader.id(), t.sharer.id()); }, cs_error::ok},
        {"another's battle that nobody has shared", [](Sharing& t) { return keepBattle(t.reader, t.reader.id(), 0); },
         cs_error::battleReplay_share_notFound},
        {"another's battle that the world channel holds",
         [](Sharing& t) {
             // The sharer fought on neither side. The reader shares it by a direct call, and the
             // notice that this leaves on the channel is what opens the battle to others.
             const uint64_t guid = keepBattle(t.reader, t.reader.id(), 0);
             shareReplay(t.reader, guid);
             return guid;
         },
         cs_error::ok},
        {"a battle that is not kept", [](Sharing&) { return uint64_t{987654}; }, cs_error::battleReplay_share_notFound},
        {"below the channel's level",
         [](Sharing& t) {
             t.sharer.state.player_info.level = 9;
             return ownAttack(t);
         },
         cs_error::function_not_open},
        {"at the channel's level",
         [](Sharing& t) {
             t.sharer.state.player_info.level = 10;
             return ownAttack(t);
         },
         cs_error::ok},
        {"muted",
         [](Sharing& t) {
             t.sharer.state.is_mute = true;
             return ownAttack(t);
         },
         cs_error::function_not_open},
        {"two seconds after his last share",
         [](Sharing& t) {
             // The first share has to succeed, since it is the one that the wait is counted from.
             EXPECT_EQ(t.share(ownAttack(t)), cs_error::ok);
             t.server.world().advance(2);
             return ownAttack(t);
         },
         cs_error::request_too_frequently},
        {"three seconds after it",
         [](Sharing& t) {
             EXPECT_EQ(t.share(ownAttack(t)), cs_error::ok);
             t.server.world().advance(3);
             return ownAttack(t);
         },
         cs_error::ok},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Sharing t;
        const uint64_t guid = row.setUp(t);
        // A setup may itself have shared a battle. In the case of three seconds the reader has
        // heard one by now and two after the request; dropping the first leaves just the one asked
        // for.
        const size_t heardBefore = t.heardShared().size();
        // Taken after the setup, so that a changed level or a mute is part of it and only what the
        // refused request alters would show.
        const Bytes before = codec::encode(t.sharer.state);
        EXPECT_EQ(t.share(guid), row.expected);
        std::vector<uint64_t> heard = t.heardShared();
        heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(heardBefore));
        if (row.expected == cs_error::ok) {
            // The notice carries the battle that is kept, not a copy of it under a guid of its own.
            EXPECT_THAT(heard, testing::ElementsAre(guid));
        } else {
            EXPECT_THAT(heard, testing::IsEmpty());
            EXPECT_TRUE(codec::encode(t.sharer.state) == before);
        }
    }
}

TEST(ReplaySharing, ARefusedRequestDropsWhatItKeptAndNothingElse) {
    TestServer server;
    Player& player = server.playerWithRole("veteran");
    const uint64_t earlier = keepBattle(player, player.id(), 0);
    uint64_t refused = 0;
    {
        // Leaving this block without a commit is what stands for the refused request.
        Transaction transaction(player);
        refused = keepBattle(player, player.id(), 0);
        // Within the open transaction the battle can already be looked up, so its absence
        // afterwards comes from the rollback.
        ASSERT_NE(keptReplay(server.world(), refused), nullptr);
    }
    EXPECT_EQ(keptReplay(server.world(), refused), nullptr);
    EXPECT_NE(keptReplay(server.world(), earlier), nullptr);
    const uint64_t next = keepBattle(player, player.id(), 0);
    EXPECT_EQ(next, refused) << "the refusal gave its guid back";
    {
        // This battle was kept before the transaction opened, and it must outlast the commit as
        // well.
        Transaction transaction(player);
        EXPECT_NE(keptReplay(server.world(), next), nullptr);
        transaction.commit();
    }
    EXPECT_NE(keptReplay(server.world(), next), nullptr);
}

}  // namespace
}  // namespace legions::localserver
