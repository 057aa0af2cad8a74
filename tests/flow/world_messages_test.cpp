/*
 * Pushes world messages of several types from the server and records in one string which displays
 * they reach, and in what order. The filled hooks append to that string, so a case passes only if
 * the display comes before the chat, and an empty string means that the message was dropped whole.
 */
#include "flow/world_messages.h"

#include <gmock/gmock.h>

#include "core/text/display_names.h"
#include "tests/flow/featureless_client.h"

namespace legions {
namespace {

TEST(WorldMessages, GoToTheDisplayOfTheirTypeAndThenToTheChat) {
    using Type = cs_worldMsg_type;
    FeaturelessClient client;
    client.logIn();
    std::string seen;
    const auto marquee = WorldMessages::toMarquee.fill([&](const cs_world_msg& message, float wait) {
        seen += fmt::format("marquee {} {},", wait, message.values.size() == 2 ? message.values[1].value : "");
    });
    const auto barrage = WorldMessages::toBarrage.fill([&](auto&) { seen += "barrage,"; });
    const auto luckRound = WorldMessages::toLuckRound.fill([&](auto&) { seen += "record,"; });
    // Appends nothing but rewrites the message in place; "chat rebuilt" then shows that this ran
    // before the chat and on the same message.
    const auto turnplate = WorldMessages::toTurnplate.fill([&](cs_world_msg& message) { message.content = "rebuilt"; });
    const auto chat =
        WorldMessages::toChat.fill([&](const cs_world_msg& message) { seen += "chat " + message.content; });
    const auto name = rewardNameKey.fill([](uint32_t, uint32_t) { return "ui_colour_gold"; });
    const auto rarity = rewardRarity.fill([](uint32_t, uint32_t) { return 2; });

    // With four values the last is the count: 3 adds X3 to the coloured name, 1 adds nothing. With
    // one value fewer the message reaches neither record, marquee nor chat.
    const std::tuple<Type, std::vector<cs_world_msg_value>, std::string> cases[] = {
        {Type::system, {}, "marquee 0 ,chat text"},
        {Type::draw, {}, "marquee 30 ,chat text"},
        {Type::player, {}, "barrage,chat text"},
        {Type::lucky_round, {{"Liu"}, {"1"}, {"5"}, {"3"}}, "record,marquee 0 <color=#1fc209>Gold</color>X3,chat text"},
        {Type::lucky_round, {{"Liu"}, {"1"}, {"5"}, {"1"}}, "record,marquee 0 <color=#1fc209>Gold</color>,chat text"},
        {Type::lucky_round, {{"Liu"}, {"1"}, {"5"}}, ""},
        {Type::new_turnplate, {{"Liu"}, {"1"}, {"5"}}, "chat rebuilt"},
        {Type::new_turnplate, {{"Liu"}}, ""},
    };
    for (const auto& [type, values, expected] : cases) {
        seen.clear();
        client.server.player().push<cs_s_push_type::new_world_msg>({type, "text", true, values});
        client.settle();
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
}  // namespace legions
