#include "modes/pvp/pvp_state_new.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

/// Two veterans in one duel: the first to queue attacks.
class PvpBanPickRoom : public Journey {
protected:
    PvpBanPickRoom() : off(server, "veteran2"), def(server, "veteran3") {
        off.logIn();
        def.logIn();
        off.ask<Request::pvp_match>();
        def.ask<Request::pvp_match>();
        settle();
    }

    static cs_error select(BareClient& client, uint8_t slot, uint64_t guid, uint8_t heroType = 0) {
        const cs_pvp_bp_selectedHeros record{.heros = {{.index = {slot}, .hero_type = heroType, .hero = guid}}};
        return client.ask(Request::pvp_bp_select, codec::encode(record));
    }
    static cs_error skip(BareClient& client, uint8_t roomState) {
        return client.ask(Request::pvp_bp_skip, codec::encode(cs_pvp_bp_skip{roomState}));
    }
    /// The hero of the snapshot at `at`, which both veterans hold alike.
    const cs_hero& hero(size_t at) { return off.snapshot().heros.at(at); }
    uint64_t guidOf(BareClient& client, uint16_t heroId) {
        for (const cs_hero& own : client.snapshot().heros) {
            if (own.id == heroId) return own.guid;
        }
        return 0;
    }

    BareClient off;
    BareClient def;
};

TEST_F(PvpBanPickRoom, TurnsBeginOnceBothStandReadyAndEveryActIsCheckedAndTold) {
    off.push<cs_c_push_type::pvp_bp_ready>();
    EXPECT_TRUE(off.heard<Push::pvp_bp_pick>().empty());
    def.push<cs_c_push_type::pvp_bp_ready>();
    const auto first = off.heard<Push::pvp_bp_pick>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].isOff);
    EXPECT_EQ(first[0].number, 1);
    EXPECT_EQ(first[0].durationSecond, 30);
    EXPECT_EQ(def.heard<Push::pvp_bp_pick>().size(), 1u);

    EXPECT_NE(select(def, 0, guidOf(def, hero(0).id)), cs_error::ok) << "not the defender's turn";
    EXPECT_NE(select(off, 15, hero(0).guid), cs_error::ok) << "beyond the line-up";
    EXPECT_NE(select(off, 0, 12345), cs_error::ok) << "not his hero";
    EXPECT_EQ(select(off, 0, hero(0).guid), cs_error::ok);
    EXPECT_NE(select(off, 1, hero(1).guid), cs_error::ok) << "one pick in this turn";
    const auto picked = def.heard<Push::pvp_bp_heroSelecetd>();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].index.index, 0);
    EXPECT_EQ(picked[0].hero.hero_id, hero(0).id);

    EXPECT_NE(skip(off, first[0].roomStateMachine + 1), cs_error::ok) << "a stale room state";
    ASSERT_EQ(skip(off, first[0].roomStateMachine), cs_error::ok);
    const auto second = def.heard<Push::pvp_bp_pick>();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_FALSE(second[1].isOff);
    EXPECT_NE(second[1].roomStateMachine, first[0].roomStateMachine);
    EXPECT_NE(select(def, 0, guidOf(def, hero(0).id)), cs_error::ok) << "the character is taken";
    EXPECT_EQ(select(def, 3, guidOf(def, hero(1).id)), cs_error::ok);
    EXPECT_EQ(def.ask(Request::pvp_bp_exchange, codec::encode(cs_pvp_bp_exchange{{3}, {4}})), cs_error::ok);
    EXPECT_EQ(off.heard<Push::pvp_bp_herosExchanged>().size(), 1u);
    EXPECT_EQ(def.ask(Request::pvp_bp_unselect, codec::encode(cs_ba_index{4})), cs_error::ok);
    EXPECT_EQ(off.heard<Push::pvp_bp_heroUnselected>().size(), 1u);
    EXPECT_EQ(select(def, 4, guidOf(def, hero(1).id)), cs_error::ok);
    EXPECT_EQ(select(def, 5, guidOf(def, hero(2).id)), cs_error::ok);
    ASSERT_EQ(skip(def, second[1].roomStateMachine), cs_error::ok);

    const auto third = off.heard<Push::pvp_bp_pick>();
    ASSERT_EQ(third.size(), 3u);
    ASSERT_EQ(skip(off, third[2].roomStateMachine), cs_error::ok);
    ASSERT_EQ(off.heard<Push::pvp_bp_ban>().size(), 1u);
    ASSERT_EQ(def.heard<Push::pvp_bp_ban>().size(), 1u);
    const cs_pvp_bp_banedHeros two{.indexes = {{4}, {5}}};
    EXPECT_NE(off.ask(Request::pvp_bp_ban, codec::encode(two)), cs_error::ok) << "one ban allowed";
    EXPECT_EQ(off.ask(Request::pvp_bp_ban, codec::encode(cs_pvp_bp_banedHeros{{{4}}})), cs_error::ok);
    const auto banned = def.heard<Push::pvp_bp_heroBaned>();
    ASSERT_EQ(banned.size(), 1u);
    EXPECT_EQ(banned[0].value, hero(1).id);
    EXPECT_EQ(def.heard<Push::pvp_bp_pick>().size(), 3u) << "the defender's ban is still to come";
    ASSERT_EQ(skip(def, def.heard<Push::pvp_bp_ban>()[0].roomStateMachine), cs_error::ok);
    EXPECT_EQ(def.heard<Push::pvp_bp_pick>().size(), 4u);
    EXPECT_NE(select(def, 6, guidOf(def, hero(1).id)), cs_error::ok) << "a banned character";

    EXPECT_EQ(off.ask(Request::pvp_chat, codec::encode(cs_uint8{2})), cs_error::ok);
    const auto chats = def.heard<Push::pvp_chat>();
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0].value, 2);
}

TEST_F(PvpBanPickRoom, ATurnLeftAloneEndsWhenItsTimeIsUp) {
    off.push<cs_c_push_type::pvp_bp_ready>();
    def.push<cs_c_push_type::pvp_bp_ready>();
    wait(31);
    const auto turns = def.heard<Push::pvp_bp_pick>();
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_FALSE(turns[1].isOff);
}

}  // namespace
}  // namespace legions
