// The wire form of the records of the timed activities, the alliance, the wars, player-versus-player, social life,
// the shops and the routines: the bytes are written down from the field lists, not from the schema, so that a field
// moved, retyped or dropped in the schema shows here (the designated initialisers also keep the field order).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/records.h"
#include "protocol/wire_bytes.h"

namespace legions {
namespace {

using codec::decode;
using codec::encode;

// A reward bundle with nothing in it: six empty lists, the title (u16, u8, u16), two empty lists, the experience,
// the two levels, the pass experience and two empty lists.
const std::string kNoRewards = "00 00 00 00 00 00  00 00 00 00 00  00 00  00 00 00 00 00 00  00 00 00 00  00 00";

// The power and the icon are left at their defaults, so the bytes end in zeros. The record takes
// 25 bytes wherever it is nested, with no size in front of it.
const cs_player_id kAl{.id = 7, .server_id = 2, .name = "Al", .level = 9};
const std::string kAlBytes = "07 00 00 00 02 00 02 41 6C 00 09 00  00 00 00 00 00 00 00 00 00 00 00 00  00";

// The space after each piece keeps the last pair of one apart from the first pair of the next;
// without it hex would take "01" and "03" as one word, "0103", and not as two bytes.
std::string wire(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (std::string_view piece : pieces) joined.append(piece).append(" ");
    return joined;
}

TEST(RecordFamilies, ActivitiesHaveTheseBytes) {
    // Each timer takes nine bytes: two 32-bit numbers and a flag. The weight 258 is 0x0102,
    // written 02 01 00 00, so both the width and the byte order of that field show.
    expectWire(
        cs_activity{.type = 5,
                    .start_timer = {100, 60, false},
                    .end_timer = {200, 0, true},
                    .weight = 3,
                    .advertisement_weight = 258,
                    .is_new = true,
                    .set_id = 7,
                    .url = "u"},
        "05 00  64 00 00 00 3C 00 00 00 00  C8 00 00 00 00 00 00 00 01  03 00 00 00  02 01 00 00  01  07 00 00 00"
        "  01 75");
    // The rewards are not named in the initialiser, yet they still take their 25 zero bytes,
    // between is_get and need_times. Leaving a field out of the initialiser never leaves it out of
    // the wire.
    expectWire(
        cs_activity_login_reward{
            .id = 0x0102, .activite_id = 1, .is_get = true, .need_times = 3, .ts = 4, .type = 2, .set_id = 5},
        wire({"02 01 01 01", kNoRewards, "03 04 00 00 00 02 05 00 00 00"}));
}

TEST(RecordFamilies, PaymentsHaveTheseBytes) {
    // The kind takes two bytes, while the id and the voucher flag take one each.
    expectWire(cs_pay_request{.type = cs_pay_type::diamond, .id = 9, .use_voucher = true}, "01 00 09 01");
    // The eight bytes of the guid all differ, so a swapped or missing byte would show. The list of
    // texts has a count of 2, and each text then has its own size in front.
    expectWire(cs_pay_check{.guid = 0x0102030405060708, .result = "ok", .ext_info = {"t", "p"}},
               "08 07 06 05 04 03 02 01  02 6F 6B  02 01 74 01 70");
    // A kind of product beyond the last that this client knows is still read as it is.
    EXPECT_EQ(decoded<cs_pay_request>(hex("0F 00 09 01")).type, cs_pay_type{15});
}

TEST(RecordFamilies, DrawsAndTotalsHaveTheseBytes) {
    // The name has no fixed length, so each field after it starts where the text ends: the id and
    // the number take four bytes each and the type one.
    expectWire(
        cs_activity_lucky_round_lucky_rank{.player_name = "Al", .reward_id = 3, .reward_num = 2, .reward_type = 4},
        "02 41 6C  03 00 00 00  02 00 00 00  04");
    expectWire(cs_activity_luckyDraw_state{.times = 2, .ts = 16}, "02 10 00 00 00 00");
    // 600 is 0x0258, written 58 02 00 00. Of the two counters beside each other, number takes two
    // bytes and residue_number four.
    expectWire(cs_activity_loop_accumulate_pay{.ts = 1,
                                               .pay_number = 600,
                                               .number = 2,
                                               .residue_number = 3,
                                               .end_timer = {10, 20, false},
                                               .group_id = 300},
               "01 00 00 00  58 02 00 00  02 00  03 00 00 00  0A 00 00 00 14 00 00 00 00  2C 01 00 00");
}

TEST(RecordFamilies, ExchangesAndMallsHaveTheseBytes) {
    expectWire(cs_exchange{.ts = 5, .value = 2, .id = 0x0103}, "05 00 00 00  02 00  03 01");
    expectWire(cs_activity_mall{.guid = 1, .have_num = 2, .refresh_ts = {3, 4, true}},
               "01 00 00 00  02 00 00 00  03 00 00 00 04 00 00 00 01");
    // The empty rewards come first although the initialiser does not name them; the channel
    // follows as a two-byte 7 and the level as one byte.
    expectWire(cs_exchange_resp{.need_channel = cs_channel_type::qor, .need_player_level = 5},
               wire({kNoRewards, "07 00 05"}));
}

TEST(RecordFamilies, AllianceRecordsHaveTheseBytes) {
    expectWire(cs_alliance_flag{.id = 2, .name = "ab"}, "02 02 61 62");
    expectWire(cs_alliance_create{.name = "A", .declaration = "hi"}, "01 41 02 68 69");
    // active_id, box_id and times take one byte each, so "01 00 03" is three fields and not a
    // wider number.
    expectWire(
        cs_alliance_member_active{
            .guid = 9, .active_id = 1, .box_id = 0, .times = 3, .timer = {1, 2, false}, .is_get = true},
        "09 00 00 00  01 00 03  01 00 00 00 02 00 00 00 00  01");
    // 70000 is 0x11170, too large for 16 bits, so a field narrowed to two bytes could not hold it.
    expectWire(cs_alliance_maze_point_state{.index = 4, .current_hp = 70000}, "04 00 00 00 70 11 01 00");
    // The reward list writes its count, 02, and then four bytes for each entry. The player at the
    // front is the same 25 bytes as elsewhere.
    expectWire(cs_maze_history{.player_id = kAl,
                               .map_id = 3,
                               .times = 1,
                               .dur_ts = 2,
                               .maze_reward = {5, 6},
                               .sort_index = 1,
                               .score = 8,
                               .ts = 9},
               wire({kAlBytes, "03  01 00 00 00  02 00 00 00  02 05 00 00 00 06 00 00 00  01 00 00 00  08 00 00 00",
                     "09 00 00 00"}));
    // The boss's two start times travel hours first: 8:30 and 20:15.
    expectWire(cs_alliance_boss_open_time{.time_hour1 = 8, .time_hour2 = 20, .time_minute1 = 30, .time_minute2 = 15},
               "08 14 1E 0F");
    // The id takes eight bytes and each of the two kinds takes two: world is 1 and fix is 0. The
    // four zeros at the end belong to what the initialiser leaves out.
    expectWire(
        cs_alliance_boss_auction_buy{
            .id = 1, .type = cs_alliance_boss_auction_type::world, .buy_type = cs_alliance_boss_auction_buy_type::fix},
        "01 00 00 00 00 00 00 00  01 00  00 00  00 00 00 00");
    expectWire(cs_alliance_battle_buff{.circle = 2, .cnt = 5}, "02 05 00 00 00");
    // 1000 is 0x03E8, written E8 03 00 00. The nested alliance adds its id and its name directly,
    // with no size for the whole.
    expectWire(cs_alliance_battle_bid{.city_id = 3, .price = 1000, .alliance_id = {.id = 4, .name = "W"}},
               "03  E8 03 00 00  04 00 00 00 01 57");
    // The guid 0x100000002 has bits in both halves, so a field cut to 32 bits would lose the upper
    // one. The single zeros around the status and at the end stand for fields not set here.
    expectWire(cs_gab_city{.id = 1,
                           .round = 2,
                           .win_alliance_guid = 0x100000002,
                           .status = cs_gab_city_status::fight,
                           .timer = {1, 2, false}},
               "01 02  02 00 00 00 01 00 00 00  00  02 00  00  01 00 00 00 02 00 00 00 00  00");
}

TEST(RecordFamilies, WarRecordsHaveTheseBytes) {
    expectWire(cs_hegemony_pin_info{.ts = 1, .num = 2, .season_id = 3}, "01 00 00 00  02 00  03 00");
    // hero_id is 0x0105 and is written 05 01, which shows a two-byte field next to the eight-byte
    // hero_guid and the one-byte faction_id.
    expectWire(
        cs_hegemony_capture{
            .guid = 1, .target_player_id = kAl, .hero_guid = 2, .hero_id = 0x0105, .faction_id = 3, .ts = 4},
        wire({"01 00 00 00 00 00 00 00", kAlBytes, "02 00 00 00 00 00 00 00  05 01  03  04 00 00 00"}));
    // The season takes two bytes and the team one; the list then has a count of one and a 64-bit
    // hero guid.
    expectWire(cs_hegemony_ba{.season_id = 1, .team_id = 2, .heros = {5}}, "01 00  02  01 05 00 00 00 00 00 00 00");
    // The float travels as its 32-bit pattern with the lowest byte first: 1.5 is 0x3FC00000,
    // written 00 00 C0 3F. Both enums take two bytes, the replay id eight and the rival's id four.
    expectWire(cs_jueZhan_reward{.result = cs_jueZhan_battle_type::draw,
                                 .is_doubleTime = true,
                                 .score = 1.5f,
                                 .replay_id = 3,
                                 .rival_type = cs_juezhan_rival_type::mirror,
                                 .rival_id = 4,
                                 .rival_name = "B",
                                 .rival_camp = 2},
               "02 00  01  00 00 C0 3F  03 00 00 00 00 00 00 00  02 00  04 00 00 00  01 42  02");
    expectWire(cs_rob_target{.playerInfo = kAl, .npc_hero_num = 1, .npc_hero_index = 2}, wire({kAlBytes, "01 02"}));
    // The two timers do not touch: a zero byte of a field not set here lies between them. Moving
    // either timer would shift that byte.
    expectWire(
        cs_worldBoss_timer{.activity_is_open = true, .activity_open_timer = {1, 0, false}, .timer = {2, 3, true}},
        "01  01 00 00 00 00 00 00 00 00  00  02 00 00 00 03 00 00 00 01");
}

TEST(RecordFamilies, ExplorationRecordsHaveTheseBytes) {
    // completion_status takes two bytes while is_get takes one, though both hold 1 here. The
    // heroes are 16-bit ids after a count: 0x0102 is written 02 01 and 7 is written 07 00.
    expectWire(cs_queue_record{.guid = 1,
                               .queue_type = 2,
                               .creat_ts = 3,
                               .completion_status = 1,
                               .event_guid = 5,
                               .is_get = 1,
                               .type = 2,
                               .hp_zj = 3,
                               .use_heroL = {0x0102, 7}},
               "01 00 00 00 00 00 00 00  02  03 00 00 00  01 00  05 00 00 00  01 02 03  02 02 01 07 00");
    // type and find_t take one byte each, between and before four-byte numbers, so a change of
    // either width would shift the rest.
    expectWire(cs_find_resource_record{.id = 1, .type = 9, .ts = 2, .find_t = 3, .find_n = 4},
               "01 00 00 00  09  02 00 00 00  03  04 00 00 00");
}

TEST(RecordFamilies, PlayerVersusPlayerRecordsHaveTheseBytes) {
    expectWire(cs_rtspvp_up_hero_pool{.hero_guid = {1}, .is_up = 1}, "01 01 00 00 00 00 00 00 00  01");
    // The time takes eight bytes and the frame number four, with the flag last.
    expectWire(cs_pvp_ping{.currentLocalServerTS = 2, .currentFrameId = 3, .hasActiveSkillShowedSinceLastPing = true},
               "02 00 00 00 00 00 00 00  03 00 00 00  01");
    // A zero byte stands between the replay id and the final 01, so is_rival_give_up does not
    // directly follow replay_id on the wire.
    expectWire(cs_report{.guid = 1,
                         .rival_name = "R",
                         .is_win = 1,
                         .old_score = 10,
                         .new_score = 25,
                         .ts = 6,
                         .replay_id = 7,
                         .is_rival_give_up = 1},
               "01 00 00 00 00 00 00 00  01 52  01  0A 00 00 00  19 00 00 00  06 00 00 00  07 00 00 00 00 00 00 00"
               "  00 01");
    expectWire(cs_arena_rank_info{.highest_rank = 5, .rank = 9}, "05 00 00 00 09 00 00 00");
    // Widths belong to the record, not to the field's name: alliance_guid takes one byte here,
    // while win_alliance_guid in cs_gab_city takes eight.
    expectWire(cs_rank_alliance{.power = 1, .level = 2, .alliance_guid = 3, .rank = 4, .name = "A"},
               "01 00 00 00  02  03  04 00  01 41");
    expectWire(cs_competition_battle_result{.win_score = 3, .surprise_box = true}, "03 00 00 00 01 00");
    expectWire(cs_rich_man_pk_bet{.circle = 2, .bet_player_id = 7}, "02 07 00 00 00");
}

// The link's three bytes are written as they stand after their size: the kind 2, then 10 27, which
// is 0x2710 or item 10000. The duration 0.5 is 0x3F000000, written 00 00 00 3F, and the zero byte
// before it is a field not set here.
TEST(RecordFamilies, SocialRecordsHaveTheseBytes) {
    // A shared item: its link kind as one byte, then a cs_uint16 with the item's id.
    expectWire(cs_chat_msg{.msg_type = cs_chat_msg_type::text,
                           .content = "hi",
                           .voice_dur = 0.5f,
                           .param = 3,
                           .link_obj = {2, 0x10, 0x27}},
               "00 00  02 68 69  00  00 00 00 3F  03 00 00 00  03 02 10 27");
    // The count is followed by two-byte relations: 2 for friend_ and 3 for shielded.
    expectWire(cs_related_player{.player_info = kAl, .relations = {cs_relation::friend_, cs_relation::shielded}},
               wire({kAlBytes, "02 02 00 03 00"}));
    expectWire(cs_invite_code{.code = "abc"}, "03 61 62 63");
}

TEST(RecordFamilies, ShopAndRoutineRecordsHaveTheseBytes) {
    expectWire(cs_mall{.mall_id = 1, .daily_times = 2, .timer = {3, 4, false}}, "01 02  03 00 00 00 04 00 00 00 00");
    // Two unset fields of two bytes follow the search type, and two more zero bytes lie before the
    // reverse flag. Values that differ from one another make a swap of neighbouring fields
    // visible.
    expectWire(cs_auction_search{.search_type = cs_auction_sell_type::item,
                                 .search_hero_id = 0x0102,
                                 .search_hero_skill_id = 3,
                                 .search_soldier_type = 4,
                                 .search_item_tag = 5,
                                 .search_sort_reverse = 1,
                                 .search_page_num = 2},
               "01 00  00 00  00 00  02 01  03 00 00 00  04  05  00 00  01  02 00");
    expectWire(cs_routine{.routine_type = 3, .count = 10, .is_get = true, .timer = {1, 2, true}},
               "03 00  0A 00 00 00  01  01 00 00 00 02 00 00 00 01");
    expectWire(cs_amass_level{.season_id = 1, .level = 2, .is_advance = true}, "01 00 02 00 01");
    expectWire(cs_expansion_red_envelope{.id = 4, .buy_ts = 5}, "04 05 00 00 00");
}

/// A field whose length the reader bounds: it reads at `most`, and one more makes the whole record fail.
struct Bound {
    // Names the entry in the trace when one of its two checks fails.
    const char* field;
    std::size_t most;
    // Builds the encoded record with the field at this length. A plain function pointer is enough,
    // because the lambdas in the table capture nothing.
    Bytes (*holding)(std::size_t length);
    bool (*reads)(const Bytes& bytes);
};

// Reports just whether decoding succeeded; what the record holds afterwards is not looked at.
template <class T>
bool readsWhole(const Bytes& bytes) {
    T record;
    return decode(bytes, record);
}

// One byte for each letter, so the length asked for is also the length in bytes that the reader
// compares.
std::string text(std::size_t length) {
    return std::string(length, 'a');
}

TEST(RecordFamilies, ABoundedFieldReadsUpToItsMaximum) {
    // For a text the limit counts bytes, for a list its entries. The 65535 entries of ext_info are
    // empty texts of one byte each, which keeps that case small.
    const Bound bounds[] = {
        {"cs_activity.url", 255, [](auto n) { return encode(cs_activity{.url = text(n)}); }, readsWhole<cs_activity>},
        {"cs_activity_login.name", 32, [](auto n) { return encode(cs_activity_login{.name = text(n)}); },
         readsWhole<cs_activity_login>},
        {"cs_activity_login.end_time", 32, [](auto n) { return encode(cs_activity_login{.end_time = text(n)}); },
         readsWhole<cs_activity_login>},
        {"cs_pay_check.ext_info", 65535,
         [](auto n) { return encode(cs_pay_check{.ext_info = std::vector<std::string>(n)}); },
         readsWhole<cs_pay_check>},
        {"cs_alliance_flag.name", 4, [](auto n) { return encode(cs_alliance_flag{.name = text(n)}); },
         readsWhole<cs_alliance_flag>},
        {"cs_alliance_create.name", 32, [](auto n) { return encode(cs_alliance_create{.name = text(n)}); },
         readsWhole<cs_alliance_create>},
        {"cs_alliance_create.declaration", 512,
         [](auto n) { return encode(cs_alliance_create{.declaration = text(n)}); }, readsWhole<cs_alliance_create>},
        {"cs_hegemony_ba.heros", 15,
         [](auto n) { return encode(cs_hegemony_ba{.heros = std::vector<std::uint64_t>(n, 1)}); },
         readsWhole<cs_hegemony_ba>},
        {"cs_rtspvp_up_hero_pool.hero_guid", 200,
         [](auto n) { return encode(cs_rtspvp_up_hero_pool{.hero_guid = std::vector<std::uint64_t>(n, 1)}); },
         readsWhole<cs_rtspvp_up_hero_pool>},
        {"cs_rank_alliance.name", 32, [](auto n) { return encode(cs_rank_alliance{.name = text(n)}); },
         readsWhole<cs_rank_alliance>},
        {"cs_comment_hero.content", 512, [](auto n) { return encode(cs_comment_hero{.content = text(n)}); },
         readsWhole<cs_comment_hero>},
        {"cs_invite_code.code", 16, [](auto n) { return encode(cs_invite_code{.code = text(n)}); },
         readsWhole<cs_invite_code>},
    };
    for (const auto& [field, most, holding, reads] : bounds) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(reads(holding(most)));
        // The writer does not enforce the limit, so one more is still encoded and the refusal
        // comes from the reader. For cs_alliance_flag.name that means 4 bytes pass and 5 fail.
        EXPECT_FALSE(reads(holding(most + 1)));
    }
}

TEST(RecordFamilies, ALimitCountsBytesAndAnUnboundedTextHasNone) {
    // Each character takes three bytes against a limit of 32: ten make 30 and are read, eleven
    // make 33 and are not. The last argument tells decoded which outcome to expect.
    const auto named = [](int characters) {
        std::string name;
        for (int i = 0; i < characters; ++i) name += "中";
        return decoded<cs_alliance_create>(encode(cs_alliance_create{.name = name, .declaration = "d"}),
                                           characters <= 10);
    };
    EXPECT_EQ(named(10).declaration, "d");
    // The name comes before the declaration, so a failure there leaves both at their defaults,
    // although the bytes of the declaration were present.
    EXPECT_EQ(named(11), cs_alliance_create{});

    // 70000 is more than 16 bits can count, and the 300 of the next check is more than 8 bits can,
    // so a limit at either width would show.
    EXPECT_EQ(decoded<cs_report>(encode(cs_report{.rival_name = text(70000)})).rival_name.size(), 70000u);
    EXPECT_EQ(decoded<cs_global_pvp_rank_player>(encode(cs_global_pvp_rank_player{.serverName = text(300)}))
                  .serverName.size(),
              300u);
}

TEST(RecordFamilies, AFailureDeepInAnAllianceListFailsTheAnswer) {
    cs_alliance_list_req answer{.page = 2, .page_num = 9};
    answer.list.alliances.push_back({.guid = 1, .name = "A", .members = {{.player_id = kAl}, {.player_id = kAl}}});
    const Bytes bytes = encode(answer);
    // The complete bytes must read back first; the failure below then comes from the cut alone.
    EXPECT_EQ(decoded<cs_alliance_list_req>(bytes), answer);

    // Cut inside the second member: the brief is not kept, the page is.
    const cs_alliance_list_req cut = decoded<cs_alliance_list_req>(Bytes(bytes.begin(), bytes.end() - 40), false);
    // Both numbers were read before the list, and a failure later in the record does not undo
    // them.
    EXPECT_EQ(cut.page, 2);
    EXPECT_EQ(cut.page_num, 9);
    EXPECT_TRUE(cut.list.alliances.empty());

    // A join rule beyond the last that this client knows reads as it is.
    cs_alliance_brief brief;
    brief.join_state = cs_to_join{3};
    EXPECT_EQ(decoded<cs_alliance_brief>(encode(brief)).join_state, cs_to_join{3});
}

}  // namespace
}  // namespace legions
