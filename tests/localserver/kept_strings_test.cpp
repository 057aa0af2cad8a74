// Every string that a request leaves for other players stops at its bound: one past it is refused and leaves nothing
// for anybody, so that no player can fill every other's login with what he says.

#include "support/server/kept_strings.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/social/chat.h"
#include "protocol/catalogue/catalogue.h"
#include "protocol/catalogue/record_info.h"
#include "support/server/bare_client.h"
#include "tables/checks/global_var_rules.h"
#include "tables/rows/role.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

size_t global(E_g_global_var var) {
    return static_cast<size_t>(TableUtil::GetGlobalVarInt(var));
}

/// The most bytes that the schema lets a field of a record hold; without a bound, a fifth of the client's buffer,
/// as each of the lines that once shut every login out.
template <class Record>
size_t schemaMost(std::string_view field) {
    const FieldInfo* info = Record::recordInfo().find(field);
    if (!info) throw std::logic_error("no such field");
    if (info->maximum != codec::noMaximum) return info->maximum;
    ADD_FAILURE() << field << " has no bound";
    return 210'000;
}

void append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

/// What a client has heard of one push, each record as it came.
template <Push Type>
Bytes heardOf(BareClient& client) {
    Bytes bytes;
    for (const auto& record : client.heard<Type>()) append(bytes, codec::encode(record));
    return bytes;
}

/// The veteran, who speaks, and another player online beside him, who hears what the server passes on.
struct StringEdge {
    StringEdge() {
        player.state.player_info.level = 40;
        client.logIn();
        server.playerWithRole("onlooker");
        onlooker.logIn();
    }

    /// What a player logging in now is sent of the world's channel.
    Bytes worldChannelAtLogin() {
        server.playerWithRole("reader");
        BareClient reader(server, "reader");
        reader.logIn();
        Bytes said = heardOf<Push::groupchat_msgs_init>(reader);
        reader.close();
        return said;
    }

    /// What the player away, logging in now, finds waiting for him; he is away again after.
    Bytes waitingForTheAway() {
        BareClient away(server, "away");
        away.logIn();
        Bytes waiting = heardOf<Push::whisper_msgs_init>(away);
        away.close();
        return waiting;
    }

    TestServer server;
    Player& player = server.player();
    Player& away = server.playerWithRole("away");
    BareClient client{server};
    BareClient onlooker{server, "onlooker"};
};

/// A kind of string that a request leaves for others, and where those others find it.
struct KeptString {
    /// The message that sends it, and the record and field that hold it.
    SentString sent;
    const char* name;
    std::function<void(StringEdge&)> setUp;
    std::function<cs_error(StringEdge&, std::string text)> ask;
    /// The most that the client lets a player send, which the server takes.
    std::function<size_t()> most;
    cs_error refusal;
    /// All that the others have, or will be given, of what the player said.
    std::function<Bytes(StringEdge&)> seen;
    /// The refusal of a text that would show the others nothing; none for a string that nobody reads as text.
    std::optional<cs_error> blank = std::nullopt;

    const KeptStringRule& rule() const { return keptStringRule(sent.message, sent.field); }
};

cs_chat_msg lineOf(uint32_t param, std::string content, std::string voice = {}) {
    return {.msg_type = cs_chat_msg_type::text,
            .content = std::move(content),
            .voice_fileName = std::move(voice),
            .param = param};
}

constexpr auto kWorld = static_cast<uint32_t>(cs_groupchat_channel::world);

cs_error say(StringEdge& t, const cs_chat_msg& line) {
    return t.client.ask(Request::send_groupchat, codec::encode(line));
}

cs_error whisper(StringEdge& t, cs_chat_msg line) {
    line.param = t.away.id();
    return t.client.ask(Request::send_whisper_msg, codec::encode(line));
}

Bytes theWorldHears(StringEdge& t) {
    Bytes bytes = t.worldChannelAtLogin();
    append(bytes, heardOf<Push::groupchat_msg>(t.onlooker));
    return bytes;
}

uint16_t firstHero(const StringEdge& t) {
    return t.player.state.heros.at(0).id;
}

Bytes keptAlliance(StringEdge& t) {
    return codec::encode(allianceOf(t.player)->info);
}

/// What every alliance shows of itself.
Bytes keptAlliances(StringEdge& t) {
    Bytes bytes;
    for (const auto& alliance : alliancesOf(t.server.world()).list) append(bytes, codec::encode(alliance->info));
    return bytes;
}

cs_error found(StringEdge& t, const cs_alliance_create& alliance) {
    return t.client.ask(Request::alliance_create, codec::encode(alliance));
}

/// At the head of an alliance of bots, with the seal that a new name takes.
void presiding(StringEdge& t) {
    presideOverAlliance(t.player);
    const auto seal = static_cast<uint16_t>(global(E_g_global_var::change_alliance_name_card_item_id));
    t.player.state.items.push_back({seal, 1});
}

/// A newcomer on an account of his own asks for his role under the name.
cs_error createRole(StringEdge& t, std::string name) {
    BareClient newcomer(t.server, "newcomer " + std::to_string(t.server.world().players().size()));
    newcomer.logIn();
    return newcomer.ask(Request::create_role,
                        codec::encode(cs_create_role{std::move(name), g_role_info_k.begin()->id}));
}

/// What every player shows of himself: an account that has no role yet shows nobody anything.
Bytes everyRole(StringEdge& t) {
    Bytes bytes;
    for (const Player* player : t.server.world().players())
        if (player->hasRole()) append(bytes, codec::encode(player->state.player_info));
    return bytes;
}

const KeptString kKeptStrings[] = {
    {{"create_role", "cs_create_role.name"},
     "the name of a new role",
     {},
     createRole,
     [] { return global(E_g_global_var::playername_char_limit); },
     cs_error::player_name_too_length,
     everyRole,
     cs_error::player_name_invalid},
    {{"send_groupchat", "cs_chat_msg.voice_fileName"},
     "the voice file of a line of the world's channel",
     {},
     [](StringEdge& t, std::string text) { return say(t, lineOf(kWorld, "Hail.", std::move(text))); },
     [] { return schemaMost<cs_chat_msg>("voice_fileName"); },
     cs_error::COMMON_TIPS_invalid_request,
     theWorldHears},
    {{"send_groupchat", "cs_chat_msg.content"},
     "the words of a line of the world's channel",
     {},
     [](StringEdge& t, std::string text) { return say(t, lineOf(kWorld, std::move(text))); },
     chatLineMostBytes,
     cs_error::COMMON_TIPS_invalid_request,
     theWorldHears,
     cs_error::COMMON_TIPS_invalid_request},
    {{"send_whisper_msg", "cs_chat_msg.voice_fileName"},
     "the voice file of a whisper to a player away",
     {},
     [](StringEdge& t, std::string text) { return whisper(t, lineOf(0, "Psst.", std::move(text))); },
     [] { return schemaMost<cs_chat_msg>("voice_fileName"); },
     cs_error::COMMON_TIPS_invalid_request,
     [](StringEdge& t) { return t.waitingForTheAway(); }},
    {{"send_whisper_msg", "cs_chat_msg.content"},
     "the words of a whisper to a player away",
     {},
     [](StringEdge& t, std::string text) { return whisper(t, lineOf(0, std::move(text))); },
     chatLineMostBytes,
     cs_error::COMMON_TIPS_invalid_request,
     [](StringEdge& t) { return t.waitingForTheAway(); },
     cs_error::COMMON_TIPS_invalid_request},
    {{"send_world_msg", "cs_send_world_msg.content"},
     "a barrage",
     {},
     [](StringEdge& t, std::string text) {
         return t.client.ask(Request::send_world_msg, codec::encode(cs_send_world_msg{std::move(text)}));
     },
     barrageMostBytes,
     cs_error::COMMON_TIPS_invalid_request,
     [](StringEdge& t) { return heardOf<Push::new_world_msg>(t.onlooker); },
     cs_error::COMMON_TIPS_invalid_request},
    {{"hero_comment_request", "cs_comment_hero.content"},
     "a comment on a hero",
     {},
     [](StringEdge& t, std::string text) {
         return t.client.ask(Request::hero_comment_request,
                             codec::encode(cs_comment_hero{firstHero(t), std::move(text)}));
     },
     [] { return global(E_g_global_var::hero_comment_content_limit); },
     cs_error::hero_comment_content_too_long,
     [](StringEdge& t) { return codec::encode(t.onlooker.ask<Request::hero_comment_list>({firstHero(t), 1})); },
     cs_error::COMMON_TIPS_invalid_request},
    {{"change_name", "cs_change_name.name"},
     "the player's new name",
     {},
     [](StringEdge& t, std::string text) {
         return t.client.ask(Request::change_name, codec::encode(cs_change_name{std::move(text)}));
     },
     [] { return global(E_g_global_var::playername_char_limit); },
     cs_error::player_name_too_length,
     [](StringEdge& t) { return codec::encode(t.player.state.player_info); },
     cs_error::player_name_invalid},
    {{"alliance_create", "cs_alliance_create.name"},
     "the name of a new alliance",
     {},
     [](StringEdge& t, std::string text) { return found(t, {.name = std::move(text)}); },
     [] { return global(E_g_global_var::alliance_create_name_limit); },
     cs_error::alliance_name_overlength,
     keptAlliances,
     cs_error::alliance_name_null},
    {{"alliance_create", "cs_alliance_create.declaration"},
     "the declaration of a new alliance",
     {},
     [](StringEdge& t, std::string text) { return found(t, {.name = "Long Words", .declaration = std::move(text)}); },
     [] { return global(E_g_global_var::alliance_set_manifesto_content_num_limit); },
     cs_error::alliance_declaration_error,
     keptAlliances,
     cs_error::alliance_declaration_error},
    {{"alliacne_chg_name", "cs_string.s"},
     "the alliance's new name",
     presiding,
     [](StringEdge& t, std::string text) {
         return t.client.ask(Request::alliacne_chg_name, codec::encode(cs_string{std::move(text)}));
     },
     [] { return global(E_g_global_var::alliance_create_name_limit); },
     cs_error::alliance_name_overlength,
     keptAlliance,
     cs_error::alliance_name_null},
    {{"alliance_chg_desc", "cs_string_512.s"},
     "the alliance's notice",
     presiding,
     [](StringEdge& t, std::string text) {
         return t.client.ask(Request::alliance_chg_desc, codec::encode(cs_string_512{std::move(text)}));
     },
     [] { return global(E_g_global_var::alliance_set_notice_content_num_limit); },
     cs_error::COMMON_TIPS_invalid_request,
     keptAlliance,
     cs_error::COMMON_TIPS_invalid_request},
    {{"alliance_can_join", "cs_alliance_join_change.declaration"},
     "the alliance's declaration",
     presiding,
     [](StringEdge& t, std::string text) {
         return t.client.ask(Request::alliance_can_join,
                             codec::encode(cs_alliance_join_change{.join_state = cs_to_join::can_join,
                                                                   .declaration = std::move(text)}));
     },
     [] { return global(E_g_global_var::alliance_set_manifesto_content_num_limit); },
     cs_error::alliance_declaration_error,
     keptAlliance,
     cs_error::alliance_declaration_error},
};

// One past the bound is refused and leaves the others as they were; the bound itself is taken and reaches them,
// which shows that the row looks where the string goes.
TEST(KeptStrings, EachStringLeftForOthersStopsAtItsBound) {
    for (const KeptString& row : kKeptStrings) {
        SCOPED_TRACE(row.name);
        StringEdge edge;
        if (row.setUp) row.setUp(edge);
        const Bytes before = row.seen(edge);

        EXPECT_EQ(row.ask(edge, largestOf(row.rule().counted, row.most() + 1)), row.refusal);
        EXPECT_TRUE(row.seen(edge) == before) << "a refused string reached the others";

        EXPECT_EQ(row.ask(edge, largestOf(row.rule().counted, row.most())), cs_error::ok);
        EXPECT_FALSE(row.seen(edge) == before) << "the string at its bound reached nobody";
    }
}

// What shows nothing is refused as a name that shows nothing is, and reaches nobody: blanks of every width, a line
// break and characters that draw nothing, alone or together; a text that shows is taken after them.
TEST(KeptStrings, EachTextLeftForOthersRefusesOneThatShowsNothing) {
    const char* const nothings[] = {" ", "   ", "\n", "\u3000", "\u200B", "\u2060\uFEFF", " \u3000\n\u200B "};
    for (const KeptString& row : kKeptStrings) {
        if (!row.blank) continue;
        SCOPED_TRACE(row.name);
        StringEdge edge;
        if (row.setUp) row.setUp(edge);
        const Bytes before = row.seen(edge);
        for (const std::string nothing : nothings) {
            SCOPED_TRACE(testing::PrintToString(nothing));
            EXPECT_EQ(row.ask(edge, nothing), *row.blank);
        }
        EXPECT_TRUE(row.seen(edge) == before) << "a text that shows nothing reached the others";
        EXPECT_EQ(row.ask(edge, "Okay"), cs_error::ok);
    }
}

/// A whisper to the player away that shares the veteran's first hero, its link followed by so many bytes more.
cs_error shareFirstHero(StringEdge& t, size_t more) {
    cs_chat_msg line = lineOf(0, "See my hero.");
    line.link_obj = codec::encode(cs_ulong{t.player.state.heros.at(0).guid});
    line.link_obj.insert(line.link_obj.begin(), static_cast<uint8_t>(cs_chat_link_type::hero));
    line.link_obj.resize(line.link_obj.size() + more, 0xEE);
    return whisper(t, line);
}

// A link has no bound of its own: its readers get the thing as the server holds it, whatever followed it.
TEST(KeptStrings, ASharedThingReachesOthersAsTheServerHoldsIt) {
    StringEdge edge;
    ASSERT_EQ(shareFirstHero(edge, 0), cs_error::ok);
    const size_t plain = edge.waitingForTheAway().size();
    ASSERT_GT(plain, 0u);
    ASSERT_EQ(shareFirstHero(edge, 200'000), cs_error::ok);
    EXPECT_EQ(edge.waitingForTheAway().size(), plain);
}

int64_t ruleMost(E_g_global_var limit) {
    for (const GlobalVarRule& rule : globalVarRules())
        if (rule.variable == limit) return rule.most;
    ADD_FAILURE() << enumName(limit) << " has no rule";
    return 0;
}

// Whatever a content author sets a limit to, the longest string that the client then lets a player type is taken,
// and the bound lets in no more unless it says why. A string that no limit of the client's holds says why its bound
// is what it is: a new one that is kept for others with a bound of its own choosing fails here until it does.
TEST(KeptStrings, EachBoundTakesWhatTheClientsLimitLetsAPlayerTypeAtItsMost) {
    for (const KeptStringRule& rule : keptStringRules()) {
        SCOPED_TRACE(fmt::format("{} of {}", rule.sent.field, rule.sent.message));
        EXPECT_NE(rule.limit.has_value(), rule.limitless != nullptr) << "a limit, or why it has none";
        EXPECT_NE(rule.atLogin != nullptr, rule.notAtLogin != nullptr) << "where a login carries it, or why none does";
        const size_t bound = fieldNamed(rule.sent.field).maximum;
        if (!rule.limit || bound == codec::noMaximum) continue;
        const size_t most = static_cast<size_t>(ruleMost(*rule.limit));
        EXPECT_GT(most, 0u);
        EXPECT_LE(largestOf(rule.counted, most).size(), bound);
        if (!rule.widerBound)
            EXPECT_GT(largestOf(rule.counted, most + 1).size(), bound)
                << "the bound lets in more than a player may type, which only a hand-made client sends";
    }
}

/// The strings that a client sends and the server keeps for no other player, by message and field, and why.
const std::map<std::pair<std::string_view, std::string_view>, std::string_view> kNotKept = {
    {{"exchange", "cs_string.s"}, "a gift code, which the server looks up and keeps none of"},
    {{"alliance_list", "cs_string.s"}, "a name to look for, which the list matches and keeps none of"},
    {{"invite_invited", "cs_invite_code.code"}, "an invitation's code, which names the inviter and is not kept"},
    {{"send_groupchat", "cs_chat_msg.link_obj"}, "the shared thing, which the server rebuilds from what it holds"},
    {{"send_whisper_msg", "cs_chat_msg.link_obj"}, "the shared thing, which the server rebuilds from what it holds"},
    {{"response_challenge", "cs_player_id.name"}, "the challenger, whom the answer names by his id alone"},
    {{"pay_check", "cs_pay_check.result"}, "the platform's words, of which the check keeps none"},
    {{"pay_check", "cs_pay_check.ext_info"}, "the platform's words, of which the check keeps none"},
    {{"buy_micropayments_reward", "cs_micropayments_buy_info.channe"}, "the bag's row, which it picks"},
    {{"buy_new_micropayments_reward", "cs_micropayments_buy_info.channe"}, "the bag's row, which it picks"},
};

// The table drives every string that a client sends and the server keeps for others: one that a new message comes
// to send fails here until it has a row, or a reason why nobody else reads it.
TEST(KeptStrings, EveryStringThatAClientSendsHasARowOrAReasonWhyNobodyElseReadsIt) {
    const auto sameAs = [](const SentString& one) {
        return [&one](const SentString& other) { return one.message == other.message && one.field == other.field; };
    };
    std::set<std::pair<std::string_view, std::string_view>> sent;
    for (const SentString& each : clientSentStrings()) {
        const std::pair key(each.message, each.field);
        sent.insert(key);
        const bool kept = std::ranges::any_of(keptStringRules(), sameAs(each), &KeptStringRule::sent);
        EXPECT_NE(kept, kNotKept.contains(key))
            << each.field << " of " << each.message << (kept ? " has a row and a reason" : " has no row");
        if (kept)
            EXPECT_TRUE(std::ranges::any_of(kKeptStrings, sameAs(each), &KeptString::sent)) << "nothing drives it";
    }
    for (const KeptStringRule& rule : keptStringRules())
        EXPECT_TRUE(sent.contains({rule.sent.message, rule.sent.field}))
            << rule.sent.field << " of " << rule.sent.message;
    for (const auto& [key, reason] : kNotKept) EXPECT_TRUE(sent.contains(key)) << key.second << " of " << key.first;
}

}  // namespace
}  // namespace legions::localserver
