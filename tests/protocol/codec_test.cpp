/*
 * Pins the binary form of values, sizes, lists and records against bytes written out in
 * hexadecimal, and pins what the reader does with input that is odd, too long or cut short.
 * expectWire checks both directions, while decoded starts from a fresh record and checks whether
 * decoding was expected to succeed. The closing assertions run at compile time and tie request and
 * push codes to their record types.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/codec/lists.h"
#include "protocol/pushes.h"
#include "protocol/records.h"
#include "protocol/requests.h"
#include "protocol/wire_bytes.h"

namespace legions {
namespace {

using namespace codec;
using testing::ElementsAre;

TEST(Codec, ValuesHaveTheseBytes) {
    // Numbers travel with the lowest byte first, so -2 in 32 bits is FE FF FF FF.
    expectWire<std::int8_t>(-3, "FD");
    expectWire<std::uint16_t>(1, "01 00");
    expectWire<std::int16_t>(-1, "FF FF");
    expectWire<std::int32_t>(-2, "FE FF FF FF");
    expectWire<std::uint64_t>(0x8102030405060708, "08 07 06 05 04 03 02 81");
    expectWire(1.0f, "00 00 80 3F");
    expectWire(1.0, "00 00 00 00 00 00 F0 3F");
    expectWire(true, "01");
    expectWire(std::string(), "00");
    // A text's size counts bytes, not characters: one for the letter and three for the Chinese
    // character make 4.
    expectWire(std::string("a中"), "04 61 E4 B8 AD");
    expectWire(Bytes{0xFF, 0}, "02 FF 00");
    expectWire(cs_error::COMMON_TIPS_unknown_error, "9F 00");
    expectWire(cs_login_result{0x1234}, "34 12");
    expectWire(cs_timer{1, 60, true}, "01 00 00 00 3C 00 00 00 01");
    // The count comes first, then each entry as a one-byte type and a four-byte value: 300 is
    // 0x012C, written 2C 01 00 00.
    expectWire(cs_resource_list{{{2, 300}, {13, 1}}}, "02 02 2C 01 00 00 0D 01 00 00 00");
    expectWire(cs_player_id{.id = 7, .server_id = 2, .name = "Al", .level = 9, .power = 256, .icon_index = 1},
               "07 00 00 00 02 00 02 41 6C 00 09 00 00 01 00 00 00 00 00 00 00 00 00 00 01");
}

TEST(Codec, ASizeTakesItsShortestFormAndIsReadInAny) {
    const auto read = [](const Bytes& bytes) {
        ByteReader reader(bytes);
        std::uint32_t size = 0;
        return ProtocolReader::readDynSize(reader, size) ? std::optional(size) : std::nullopt;
    };
    // The top two bits of the first byte tell how many bytes follow, and the rest holds the size
    // with its highest byte first, unlike the numbers above. For 300, 0x012C, the two-byte mark
    // 0x40 joins the high byte 01 to give 41, then 2C. The cases stand on both sides of each
    // change of length.
    const std::pair<std::uint32_t, const char*> cases[] = {{0, "00"},
                                                           {63, "3F"},
                                                           {64, "40 40"},
                                                           {300, "41 2C"},
                                                           {0x3FFF, "7F FF"},
                                                           {0x4000, "80 40 00"},
                                                           {0x3FFFFF, "BF FF FF"},
                                                           {0x400000, "C0 40 00 00"},
                                                           {0x3FFFFFFF, "FF FF FF FF"}};
    Bytes written;
    ByteWriter writer(written);
    for (const auto& [size, digits] : cases) {
        // The writer appends to this same buffer, so it is emptied before each case.
        written.clear();
        ProtocolWriter::writeDynSize(writer, size);
        EXPECT_EQ(written, hex(digits));
        EXPECT_EQ(ProtocolWriter::dynSizeLength(size), written.size()) << size;
        EXPECT_EQ(read(hex(digits)), size);
    }
    // Five would fit in one byte, yet the two-byte and three-byte forms are read too; the next
    // form after them lacks its third byte and gives no size.
    EXPECT_EQ(read(hex("40 05")), 5u);
    EXPECT_EQ(read(hex("80 00 05")), 5u);
    EXPECT_EQ(read(hex("80 00")), std::nullopt);
    // The longest form leaves 30 bits for the size, and this value needs 31.
    EXPECT_THROW(ProtocolWriter::writeDynSize(writer, 0x40000000), std::length_error);
}

// A list's count takes more bytes the more entries it holds: its room is reckoned at its largest.
TEST(Codec, AListTakesItsCountAndItsEntriesAndItsRoomLeavesTheLargestCount) {
    for (const std::size_t count : {0, 1, 63, 64, 16383, 16384}) {
        // The zero entries still take four bytes each, so the count's own bytes are the only part
        // that varies in length.
        const cs_uint32_l list{std::vector<std::uint32_t>(count)};
        const std::size_t bytes = encode(list).size();
        EXPECT_EQ(listLength(count, 4 * count), bytes) << count;
        EXPECT_EQ(entriesRoom(bytes, count), 4 * count) << count;
    }
    // A count of up to 63 takes one byte and leaves 999 of 1000; 64 takes two and leaves 998.
    EXPECT_EQ(entriesRoom(1000, 63), 999u);
    EXPECT_EQ(entriesRoom(1000, 64), 998u);
    // Two bytes for the count do not fit in one, and the result stops at zero instead of wrapping
    // round.
    EXPECT_EQ(entriesRoom(1, 64), 0u);
}

TEST(Codec, OddButCompleteInputIsAccepted) {
    // The byte 02 reads as true and is written back in the usual form, 01.
    EXPECT_EQ(encode(decoded<cs_bool>(hex("02"))), hex("01"));
    // Bytes left after the record do not make decoding fail.
    EXPECT_EQ(decoded<cs_uint8>(hex("05 AA BB")).value, 5);
    // A stray FF and a character cut off after E4 each become U+FFFD. The writer replaces FF too,
    // so one byte of text grows to three, and the size says three.
    EXPECT_EQ(decoded<cs_string>(hex("04 61 FF 62 E4")).s, "a\uFFFDb\uFFFD");
    EXPECT_EQ(encode(cs_string{"\xFF"}), hex("03 EF BF BD"));

    // Decoding appends to a list that already holds entries, so a record that is reused keeps its
    // old ones.
    cs_uint32_l filled{{1}};
    EXPECT_TRUE(decode(hex("01 02 00 00 00"), filled));
    EXPECT_THAT(filled.value_l, ElementsAre(1, 2));
}

TEST(Codec, MaximaBindOnlyTheReader) {
    // The name may take 4 bytes: one letter and the Chinese character fill them, a second letter
    // makes 5. The writer still writes it, and the reader refuses it and leaves the name empty.
    EXPECT_EQ(decoded<cs_alliance_flag>(encode(cs_alliance_flag{.name = "a中"})).name, "a中");
    EXPECT_EQ(decoded<cs_alliance_flag>(encode(cs_alliance_flag{.name = "ab中"}), false).name, "");
    EXPECT_EQ(decoded<cs_player_id_list>(encode(cs_player_id_list{std::vector(50, 1u)})).playerL.size(), 50u);
    EXPECT_EQ(decoded<cs_player_id_list>(encode(cs_player_id_list{std::vector(51, 1u)}), false).playerL.size(), 0u);
}

TEST(Codec, AShortRecordKeepsWhatWasRead) {
    // Seven bytes hold the first number and three quarters of the second, so the second and the
    // flag keep their defaults.
    EXPECT_EQ(decoded<cs_timer>(hex("01 00 00 00 3C 00 00"), false), (cs_timer{1, 0, false}));
    EXPECT_EQ(decoded<cs_timer>(hex("01 00 00 00 3C 00 00 00 02")), (cs_timer{1, 60, true}));
    // The count promises three entries, but the input ends within the second; just the complete
    // one is kept.
    EXPECT_THAT(decoded<cs_resource_list>(hex("03 02 2C 01 00 00 0D 01"), false).l, ElementsAre(cs_resource{2, 300}));
}

TEST(Codec, ListsKeptWithinAHeroMayGrowBeyondTheirRoom) {
    cs_hero hero{.guid = 5, .id = 101};
    for (std::uint32_t id = 1; id <= 20; ++id) hero.passively_skill_l.push_back({id, 1});
    hero.weapon_l = {{1, 7, 2}, {3, 8, 2}, {5, 9, 2}};
    hero.soldiers_list.push_back({.soldiers_type = 2, .guid = 5});
    const Bytes bytes = encode(hero);
    EXPECT_EQ(decoded<cs_hero>(bytes), hero);

    // The fixed fields take 20 bytes, the passive list's size one, each skill five: cut inside the fourth.
    const cs_hero cut = decoded<cs_hero>(Bytes(bytes.begin(), bytes.begin() + 20 + 1 + 3 * 5 + 2), false);
    EXPECT_THAT(cut.passively_skill_l,
                ElementsAre(hero.passively_skill_l[0], hero.passively_skill_l[1], hero.passively_skill_l[2]));
    // The weapons follow the skills, and reading stops at the cut.
    EXPECT_TRUE(cut.weapon_l.empty());
}

TEST(Codec, ACountThatTheInputCannotBackAllocatesNothing) {
    // The size claims 0x3FFFFFFF entries with one byte behind it. Reserving by the claim alone
    // would ask for a huge block.
    EXPECT_LE(decoded<cs_resource_list>(hex("FF FF FF FF 01"), false).l.capacity(), 1u);
    // 40 80 claims 128 bytes, but one follows.
    EXPECT_LT(decoded<cs_string>(hex("40 80 61"), false).s.capacity(), 128u);
}

TEST(Codec, AReaderStaysFailed) {
    const Bytes bytes = hex("01 02");
    const std::uint8_t* data = nullptr;
    ByteReader exhausted(bytes);
    EXPECT_TRUE(exhausted.read(2, data));
    // Reading nothing at the end of the input succeeds, as long as no read has failed.
    EXPECT_TRUE(exhausted.read(0, data));

    ByteReader overrun(bytes);
    EXPECT_TRUE(overrun.read(1, data));
    // One byte is already read, so adding SIZE_MAX to that position would wrap to 0 and seem to
    // fit.
    EXPECT_FALSE(overrun.read(SIZE_MAX, data));
    EXPECT_FALSE(overrun.read(0, data));
    EXPECT_EQ(overrun.readWhole(1), nullptr);

    ByteReader whole(bytes);
    // Asking readWhole for too much returns null without failing the reader: the next call still
    // gets both bytes.
    EXPECT_EQ(whole.readWhole(3), nullptr);
    // The pointer leads into the input itself, so the input must outlive its use.
    EXPECT_EQ(whole.readWhole(2), bytes.data());
    EXPECT_EQ(whole.remaining(), 0u);
}

TEST(Messages, CodesKeepTheirNumbersAndNames) {
    EXPECT_EQ(cs_request_type::get_growth_gift_reward, cs_request_type{420});
    EXPECT_EQ(cs_s_push_type::update_growth_gift_state, cs_s_push_type{346});
    EXPECT_EQ(cs_c_push_type::pvp_battle_finished, cs_c_push_type{7});
    // The enumerator's trailing underscore avoids the C++ keyword and is dropped from the name.
    EXPECT_EQ(enumName(cs_groupchat_channel::union_), "union");
}

// A request type without a RequestParam type makes this false instead of stopping the build, so
// the absence can be asserted too.
template <cs_request_type type>
concept Sendable = requires { typename RequestParam<type>; };

static_assert(std::same_as<RequestParam<cs_request_type::player_show>, cs_uint32>);
static_assert(std::same_as<RequestResult<cs_request_type::create_role>, NoRecord>);
// One request may allow more than one result type: this one takes both cs_rewards and cs_ulong.
static_assert(ResultOf<cs_rewards, cs_request_type::buy_limit_time_box>);
static_assert(ResultOf<cs_ulong, cs_request_type::buy_limit_time_box>);
static_assert(ResultOf<cs_rewards, cs_request_type::competition_get_surprise_box>);
static_assert(!ResultOf<cs_ulong, cs_request_type::player_show>);
static_assert(Sendable<cs_request_type::login_room> && !Sendable<cs_request_type::test_command>);
static_assert(std::same_as<PushBody<cs_s_push_type::pvp_battle_finished>, NoRecord>);
static_assert(std::same_as<PushBody<cs_c_push_type::room_sync_pos>, cs_room_du_pos>);

}  // namespace
}  // namespace legions
