#include <gmock/gmock.h>

#include "localserver/features/alliance/alliance.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// Names that a hand-made client may send for an alliance, and the code each is refused with. Spaces stand within a
/// name; a name of nothing else, or one that holds a character that draws as nothing or a filler that draws as a space
/// and is none ("Ro" U+3164 "wan" reads as another's "Rowan"), is refused; so is one that begins with a combining mark
/// or holds no letter or digit, since its marks land on the text before it, or it reads as a part of that text. A name
/// is at most `alliance_create_name_limit` units long, 14 in the sample, a character past the first 127 counting two.
const std::vector<std::pair<std::string, cs_error>> kRefusedNames = {
    {"", cs_error::alliance_name_null},
    {"   ", cs_error::alliance_name_null},
    {"\u3000\u3000\u3000", cs_error::alliance_name_null},
    {"\u00A0\u00A0\u00A0", cs_error::alliance_name_null},
    {"\u200B\u200B\u200B", cs_error::alliance_name_null},
    {"\uFEFF", cs_error::alliance_name_null},
    {"\u3164\u3164", cs_error::alliance_name_null},
    {"\u115F", cs_error::alliance_name_null},
    {"\uFFFC", cs_error::alliance_name_null},
    {"\U00016FE4", cs_error::alliance_name_null},
    {"Pine\u200BWardens", cs_error::alliance_name_special_char},
    {"Pine Wardens\u202E", cs_error::alliance_name_special_char},
    {"Pine\nWardens", cs_error::alliance_name_special_char},
    {"Ro\u115Fwan", cs_error::alliance_name_special_char},
    {"Ro\u3164wan", cs_error::alliance_name_special_char},
    {"Ro\uFFA0wan", cs_error::alliance_name_special_char},
    {"Ro\u2800wan", cs_error::alliance_name_special_char},
    {"Pine\u3000Guard\u1160", cs_error::alliance_name_special_char},
    {"Pine\uFFFC", cs_error::alliance_name_special_char},
    {"Pine\uE000Wardens", cs_error::alliance_name_special_char},
    {"Pine\U000F0001", cs_error::alliance_name_special_char},
    {"Ro\U00016FE4wan", cs_error::alliance_name_special_char},
    {"\u0301\u0301\u0301", cs_error::alliance_name_special_char},
    {"\u0300\u0316", cs_error::alliance_name_special_char},
    {" \u0301Pine", cs_error::alliance_name_special_char},
    {"\u3000\u20DD", cs_error::alliance_name_special_char},
    {"\U0001D159", cs_error::alliance_name_special_char},
    {". \u0301\u0301", cs_error::alliance_name_special_char},
    {".\u0301\u0301\u0301r", cs_error::alliance_name_special_char},
    {"Pine \u0301Wardens", cs_error::alliance_name_special_char},
    {"\u2605 \u2605", cs_error::alliance_name_special_char},
    {"Pine \U0001D159", cs_error::alliance_name_special_char},
    {"Pine \xF0\x9F\x98\x80", cs_error::alliance_name_special_char},
    {"Fifteen letters", cs_error::alliance_name_overlength},
    {"\u7EA2\u65D7\u7EA2\u65D7\u7EA2\u65D7\u7EA2\u65D7", cs_error::alliance_name_overlength},
};

/// Founded first, and names that read as them: they are one name in the form in which names are kept.
const char* const kFirstNames[] = {"Iron Wolves", "Caf\u00E9"};
const char* const kLookAlikes[] = {
    "Iron Wolves ", " Iron Wolves", "Iron\u00A0Wolves", "Iron  Wolves", "Iron\u3000Wolves", "Cafe\u0301", "Cafe\u0301 ",
};

/// A player who may found an alliance: at the alliance's level, with the diamonds that it costs.
void readyToFound(Player& player) {
    player.state.player_info.level = g_function_unlock_k.at(E_g_function::alliance).unlock_player_level;
    player.state.diamond = 1000;
}

std::string allianceNameOf(TestServer& server, const std::string& account) {
    ServerAlliance* alliance = allianceOf(*server.world().findPlayer(account));
    return alliance ? alliance->info.name : "";
}

TEST(AllianceNames, FoundingUnderANameThatShowsNothingIsRefusedAndCostsNothing) {
    TestServer server;
    readyToFound(server.playerWithRole("ann"));
    BareClient ann(server, "ann");
    ann.logIn();
    for (const auto& [name, expected] : kRefusedNames) {
        EXPECT_EQ(ann.ask(Request::alliance_create, codec::encode(cs_alliance_create{name, "All welcome"})), expected)
            << name;
        EXPECT_EQ(allianceNameOf(server, "ann"), "") << name;
        EXPECT_EQ(server.player("ann").state.diamond, 1000u) << name;
    }
    EXPECT_EQ(ann.ask(Request::alliance_create, codec::encode(cs_alliance_create{"Pine\u3000Guard ", ""})),
              cs_error::ok);
    EXPECT_EQ(allianceNameOf(server, "ann"), "Pine Guard") << "kept as it reads, with a plain space";
}

/// Each founder founds his own; one who founds under a name that reads as another's pays nothing and founds none.
TEST(AllianceNames, FoundingUnderANameThatReadsAsAnothersIsRefusedAndCostsNothing) {
    TestServer server;
    int founders = 0;
    const auto founder = [&] {
        const std::string account = "founder" + std::to_string(++founders);
        readyToFound(server.playerWithRole(account));
        return account;
    };
    for (const char* first : kFirstNames) {
        const std::string account = founder();
        BareClient client(server, account);
        client.logIn();
        ASSERT_EQ(client.ask(Request::alliance_create, codec::encode(cs_alliance_create{first, ""})), cs_error::ok);
    }
    const std::string account = founder();
    BareClient late(server, account);
    late.logIn();
    for (const char* name : kLookAlikes) {
        EXPECT_EQ(late.ask(Request::alliance_create, codec::encode(cs_alliance_create{name, ""})),
                  cs_error::alliance_name_duplicate)
            << name;
        EXPECT_EQ(allianceNameOf(server, account), "") << name;
        EXPECT_EQ(server.player(account).state.diamond, 1000u) << name;
    }
    // A search finds them as they read.
    for (const auto& [sought, found] :
         {std::pair{"Cafe\u0301", "Caf\u00E9"}, std::pair{"Iron\u00A0Wolves ", "Iron Wolves"}}) {
        const auto page = late.ask<Request::alliance_list>({.page = 1, .is_find = {true}, .content = {sought}});
        ASSERT_EQ(page.list.alliances.size(), 1u) << sought;
        EXPECT_EQ(page.list.alliances.front().name, found);
    }
    // A hair space is a space: kept as a plain one, "Ro wan" reads apart from "Rowan".
    EXPECT_EQ(late.ask(Request::alliance_create, codec::encode(cs_alliance_create{"Ro\u200Awan", ""})), cs_error::ok);
    EXPECT_EQ(allianceNameOf(server, account), "Ro wan");
}

TEST(AllianceNames, ARenameIsRefusedByTheSameRuleAndKeepsTheSeal) {
    TestServer server;
    presideOverAlliance(server.player());
    BareClient veteran(server);
    veteran.logIn();
    const std::string before = allianceNameOf(server, "veteran");
    const auto items = server.player().state.items;
    for (const auto& [name, expected] : kRefusedNames) {
        EXPECT_EQ(veteran.ask(Request::alliacne_chg_name, codec::encode(cs_string{name})), expected) << name;
        EXPECT_EQ(allianceNameOf(server, "veteran"), before) << name;
        EXPECT_EQ(server.player().state.items, items) << name;
    }
    readyToFound(server.playerWithRole("ann"));
    BareClient ann(server, "ann");
    ann.logIn();
    ASSERT_EQ(ann.ask(Request::alliance_create, codec::encode(cs_alliance_create{"Iron Wolves", ""})), cs_error::ok);
    for (const char* name : {"Iron Wolves ", "Iron\u00A0Wolves", before.c_str()}) {
        EXPECT_EQ(veteran.ask(Request::alliacne_chg_name, codec::encode(cs_string{name})),
                  cs_error::alliance_name_duplicate)
            << name;
        EXPECT_EQ(allianceNameOf(server, "veteran"), before) << name;
        EXPECT_EQ(server.player().state.items, items) << name;
    }
    // The longest name that the rule allows, renamed to with the seal.
    server.player().state.items.push_back(
        {static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::change_alliance_name_card_item_id)), 1});
    const std::string longest = "\u7EA2\u65D7\u7EA2\u65D7\u7EA2\u65D7\u7EA2";
    EXPECT_EQ(veteran.ask(Request::alliacne_chg_name, codec::encode(cs_string{longest})), cs_error::ok);
    EXPECT_EQ(allianceNameOf(server, "veteran"), longest);
}

}  // namespace
}  // namespace legions::localserver
