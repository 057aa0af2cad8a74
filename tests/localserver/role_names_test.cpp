#include <gmock/gmock.h>

#include <set>

#include "support/server/bare_client.h"
#include "tables/rows/role.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int count = 0; count < times; ++count) text += piece;
    return text;
}

/// The client's own rule, applied by the server whatever the client sent. The limit counts UTF-16 units: each Deseret
/// letter takes two, each of the two characters of Zhao Yun one, in three bytes. A name of faces, stars or notes alone
/// holds no letter, and reads as an ornament of the line that shows it; a face, a note or a letter of a script that
/// the game's type does not draw would read as an empty box.
std::vector<std::pair<std::string, cs_error>> names() {
    const int limit = TableUtil::GetGlobalVarInt(E_g_global_var::playername_char_limit);
    const std::string_view face = "\xF0\x9F\x98\x80";
    const std::string_view longI = "\U00010400";
    return {
        {"", cs_error::player_name_no_null},
        {"   ", cs_error::player_name_invalid},
        {"Rowan Ash", cs_error::player_name_invalid},
        {"\u3000\u3000\u3000", cs_error::player_name_invalid},
        {"\u00A0\u00A0\u00A0", cs_error::player_name_invalid},
        {"\u200B\u200B\u200B", cs_error::player_name_invalid},
        {"\uFEFF", cs_error::player_name_invalid},
        {"\u3164\u3164", cs_error::player_name_invalid},
        {"\u115F", cs_error::player_name_invalid},
        {"Rowan\u3000Ash", cs_error::player_name_invalid},
        {"\u0301\u0301\u0301", cs_error::player_name_invalid},
        {"\u0300\u0316", cs_error::player_name_invalid},
        {"\u0301Rowan", cs_error::player_name_invalid},
        {"\U0001D159", cs_error::player_name_invalid},
        {".\u0301\u0301", cs_error::player_name_invalid},
        {".\u0301\u0301\u0301r", cs_error::player_name_invalid},
        {"\u2605\u2605", cs_error::player_name_invalid},
        {repeated(face, 2), cs_error::player_name_invalid},
        {repeated("r", limit), cs_error::ok},
        {repeated("赵云", limit / 2), cs_error::ok},
        {repeated(longI, limit / 2), cs_error::ok},
        {repeated("r", limit + 1), cs_error::player_name_too_length},
        {repeated("r", 64), cs_error::player_name_too_length},
        {repeated(longI, limit / 2 + 1), cs_error::player_name_too_length},
        {"Row\tan", cs_error::name_illegal},
        {"Row\x7f", cs_error::name_illegal},
        {"Rowan\xE2\x80\xAE", cs_error::name_illegal},
        {"\xE2\x81\xA6Rowan", cs_error::name_illegal},
        {"Vete\u200Bran", cs_error::name_illegal},
        {"Veteran\uFEFF", cs_error::name_illegal},
        {"Rowan\uFFFC", cs_error::name_illegal},
        {"Ro\uE000wan", cs_error::name_illegal},
        {"Rowan\U000F0001", cs_error::name_illegal},
        {"Rowan" + std::string(face), cs_error::name_illegal},
        {"Rowan\U0001D159", cs_error::name_illegal},
        {"\u0915\u093F", cs_error::name_illegal},
        {"Ro\U00016FE4wan", cs_error::player_name_invalid},
        {"Ro\u200Awan", cs_error::player_name_invalid},
        {"Veteran ", cs_error::player_name_invalid},
        {"Veteran", cs_error::player_name_duplicate},
        {"Cafe\u0301", cs_error::player_name_duplicate},
    };
}

/// Another player of the world already bears "Café", typed as one character.
void seatTheChef(TestServer& server) {
    server.player("chef").state.player_info.name = "Caf\u00E9";
}

TEST(RoleNames, ARoleIsCreatedOnlyUnderANameThatTheClientsRuleAllows) {
    TestServer server;
    server.player("veteran");
    seatTheChef(server);
    const uint8_t role = g_role_info_k.begin()->id;
    int newcomers = 0;
    for (const auto& [name, expected] : names()) {
        const std::string account = "newcomer" + std::to_string(++newcomers);
        BareClient newcomer(server, account);
        newcomer.logIn();
        EXPECT_EQ(newcomer.ask(Request::create_role, codec::encode(cs_create_role{name, role})), expected) << name;
        const std::string& taken = server.world().findPlayer(account)->state.player_info.name;
        EXPECT_EQ(taken, expected == cs_error::ok ? name : "") << name;
    }
    BareClient newcomer(server, "zoe");
    newcomer.logIn();
    EXPECT_EQ(newcomer.ask(Request::create_role, codec::encode(cs_create_role{"Zoe\u0308", role})), cs_error::ok);
    EXPECT_EQ(server.world().findPlayer("zoe")->state.player_info.name, "Zo\u00EB")
        << "kept with the accent joined to its letter, as others compare it";
}

TEST(RoleNames, ARenameIsRefusedByTheSameRuleAndCostsNothingThen) {
    TestServer server;
    seatTheChef(server);
    BareClient veteran(server);
    veteran.logIn();
    for (const auto& [name, expected] : names()) {
        if (expected == cs_error::ok) continue;
        const auto before = server.player().state.items;
        EXPECT_EQ(veteran.ask(Request::change_name, codec::encode(cs_change_name{name})), expected) << name;
        EXPECT_EQ(server.player().state.player_info.name, "Veteran") << name;
        EXPECT_EQ(server.player().state.items, before) << name;
    }
    EXPECT_EQ(veteran.ask(Request::change_name, codec::encode(cs_change_name{"赵云"})), cs_error::ok);
    EXPECT_EQ(server.player().state.player_info.name, "赵云");
}

// A long-time player's name comes of his account, and others read it as they read any: it keeps the rules that a
// name of one's own choice keeps. A newcomer who asks for it is told only that it is taken.
TEST(RoleNames, AVeteransNameFromHisAccountKeepsTheRulesOfAChosenName) {
    TestServer server;
    const std::string accounts[] = {"veteran",
                                    "veteran talker 3",
                                    "veteran" + std::string(70, 'x'),
                                    "veteran" + std::string(71, 'x'),
                                    "veteran\u200B\u3000\uFEFFtail",
                                    "veteran\U0001F600face",
                                    "veteran" + repeated("\u8D75", 40)};
    std::set<std::string> taken;
    for (const std::string& account : accounts) server.player(account);
    const uint8_t role = g_role_info_k.begin()->id;
    int newcomers = 0;
    for (const std::string& account : accounts) {
        const std::string name = server.world().findPlayer(account)->state.player_info.name;
        SCOPED_TRACE(account + " named " + name);
        EXPECT_TRUE(name.starts_with("Vet"));
        EXPECT_TRUE(taken.insert(name).second) << "borne by two";
        BareClient newcomer(server, "newcomer" + std::to_string(++newcomers));
        newcomer.logIn();
        EXPECT_EQ(newcomer.ask(Request::create_role, codec::encode(cs_create_role{name, role})),
                  cs_error::player_name_duplicate);
    }
    EXPECT_EQ(server.world().findPlayer("veteran talker 3")->state.player_info.name, "Veterantalke");
}

}  // namespace
}  // namespace legions::localserver
