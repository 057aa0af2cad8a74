/*
 * Plays the hero selection that comes before a player duel, from two sides. One fixture sends
 * encoded requests from two bare clients and reads the pushes each hears; the other drives the
 * client's own PvpBanPick against a bot, with a view that records what it is told. Turns start
 * once both sides are ready, and a pick turn ends by a skip quoting its room state or by running
 * out of time. Later checks build on earlier steps, because heard push lists keep growing: a count
 * of 3 includes the pushes already read.
 */
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/pvp/pvp_ban_pick.h"
#include "battle/runtime/battle_mgr.h"
#include "modes/pvp/pvp_state_new.h"
#include "support/base/expected_error.h"
#include "support/game/formation_steps.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

/// Two veterans in one duel: the first to queue attacks.
class PvpBanPickRoom : public Journey {
protected:
    // The order of the two match requests matters: the tests rely on the first to queue being the
    // attacker, who takes the first turn.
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
    // The room state must come from the push that opened the current turn or ban, since the server
    // refuses any other value.
    static cs_error skip(BareClient& client, uint8_t roomState) {
        return client.ask(Request::pvp_bp_skip, codec::encode(cs_pvp_bp_skip{roomState}));
    }
    /// The hero of the snapshot at `at`, which both veterans hold alike.
    const cs_hero& hero(size_t at) { return off.snapshot().heros.at(at); }
    // Both accounts hold the same hero ids but are addressed by their own guids, so a hero read
    // from the attacker's snapshot has to be looked up again for the defender. Gives 0 when the
    // client has no such hero.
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

    // The guid is the defender's own and the slot is empty, which leaves the turn as the reason
    // for refusal.
    EXPECT_NE(select(def, 0, guidOf(def, hero(0).id)), cs_error::ok) << "not the defender's turn";
    EXPECT_NE(select(off, 15, hero(0).guid), cs_error::ok) << "beyond the line-up";
    EXPECT_NE(select(off, 0, 12345), cs_error::ok) << "not his hero";
    EXPECT_EQ(select(off, 0, hero(0).guid), cs_error::ok);
    EXPECT_NE(select(off, 1, hero(1).guid), cs_error::ok) << "one pick in this turn";
    const auto picked = def.heard<Push::pvp_bp_heroSelecetd>();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].index.index, 0);
    EXPECT_EQ(picked[0].hero.hero_id, hero(0).id);

    // The sum narrows back to uint8_t, so 255 would wrap to 0 and still differ from the current
    // state.
    EXPECT_NE(skip(off, first[0].roomStateMachine + 1), cs_error::ok) << "a stale room state";
    ASSERT_EQ(skip(off, first[0].roomStateMachine), cs_error::ok);
    const auto second = def.heard<Push::pvp_bp_pick>();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_FALSE(second[1].isOff);
    EXPECT_NE(second[1].roomStateMachine, first[0].roomStateMachine);
    EXPECT_NE(select(def, 0, guidOf(def, hero(0).id)), cs_error::ok) << "the character is taken";
    EXPECT_EQ(select(def, 3, guidOf(def, hero(1).id)), cs_error::ok);
    // Box 4 is empty, so the exchange simply moves the hero from 3 to 4. That is why the unselect
    // below names box 4.
    EXPECT_EQ(def.ask(Request::pvp_bp_exchange, codec::encode(cs_pvp_bp_exchange{{3}, {4}})), cs_error::ok);
    EXPECT_EQ(off.heard<Push::pvp_bp_herosExchanged>().size(), 1u);
    EXPECT_EQ(def.ask(Request::pvp_bp_unselect, codec::encode(cs_ba_index{4})), cs_error::ok);
    EXPECT_EQ(off.heard<Push::pvp_bp_heroUnselected>().size(), 1u);
    // Taking the hero back returned the pick. This turn allows two, which now go to boxes 4 and 5,
    // the ones the bans below refer to.
    EXPECT_EQ(select(def, 4, guidOf(def, hero(1).id)), cs_error::ok);
    EXPECT_EQ(select(def, 5, guidOf(def, hero(2).id)), cs_error::ok);
    ASSERT_EQ(skip(def, second[1].roomStateMachine), cs_error::ok);

    const auto third = off.heard<Push::pvp_bp_pick>();
    ASSERT_EQ(third.size(), 3u);
    // A turn can be skipped without picking anything. This one is the last before the bans, and
    // both sides are told.
    ASSERT_EQ(skip(off, third[2].roomStateMachine), cs_error::ok);
    ASSERT_EQ(off.heard<Push::pvp_bp_ban>().size(), 1u);
    ASSERT_EQ(def.heard<Push::pvp_bp_ban>().size(), 1u);
    const cs_pvp_bp_banedHeros two{.indexes = {{4}, {5}}};
    EXPECT_NE(off.ask(Request::pvp_bp_ban, codec::encode(two)), cs_error::ok) << "one ban allowed";
    // A ban names the rival's box, while the push that reports it carries the hero id: box 4 comes
    // back as the id of hero 1.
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

TEST_F(PvpBanPickRoom, AScreenReadyAgainInTheSameMatchLeavesTheTurnsGoing) {
    off.push<cs_c_push_type::pvp_bp_ready>();
    def.push<cs_c_push_type::pvp_bp_ready>();
    const uint8_t roomState = off.heard<Push::pvp_bp_pick>().at(0).roomStateMachine;
    ASSERT_EQ(select(off, 0, hero(0).guid), cs_error::ok);
    off.push<cs_c_push_type::pvp_bp_ready>();
    def.push<cs_c_push_type::pvp_bp_ready>();
    EXPECT_EQ(off.heard<Push::pvp_bp_pick>().size(), 1u) << "no new plan";
    EXPECT_NE(select(def, 0, guidOf(def, hero(0).id)), cs_error::ok) << "the attacker's pick still stands";
    // The state saved before the second ready is still accepted, which shows that the turn was not
    // restarted.
    EXPECT_EQ(skip(off, roomState), cs_error::ok);
    EXPECT_EQ(def.heard<Push::pvp_bp_pick>().size(), 2u);
}

TEST_F(PvpBanPickRoom, ATurnLeftAloneEndsWhenItsTimeIsUp) {
    off.push<cs_c_push_type::pvp_bp_ready>();
    def.push<cs_c_push_type::pvp_bp_ready>();
    // One second more than the 30 announced for the turn.
    wait(31);
    const auto turns = def.heard<Push::pvp_bp_pick>();
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_FALSE(turns[1].isOff);
}

/// What the screen would show, kept for the test to read.
struct KeptView : PvpBanPickView {
    void showStart(bool) override {}
    void SetPvpStateInfo(const std::string& statusKey, const std::string&) override { status = statusKey; }
    void setTimer(uint32_t) override {}
    void SetPvpTipsText(const std::string&) override {}
    void showBanMark(uint8_t, bool) override {}
    void showMessage(const std::string& key) override { messages.push_back(key); }
    void tell(const Refusal& refusal) override { messages.push_back(refusal.code()); }
    // Agrees at once, inside the call, so no question ever holds up the flow under test.
    void confirm(const std::string&, std::optional<uint32_t>, std::function<void()> yes) override { yes(); }
    void showWaiting(bool) override {}
    void openPicker(uint8_t) override {}
    void showRivalInfo(uint8_t) override {}
    void placeHero(bool, uint8_t, uint16_t) override {}
    void placeRivalHero(uint8_t, const cs_ba_tips_hero&) override {}
    void swapHeroes(bool, uint8_t, uint8_t) override {}
    void showEmoticon(bool mine, uint8_t emoticon) override { emoticons.emplace_back(mine, emoticon); }

    std::string status;
    // Message keys and refusal codes share this list in the order they arrive.
    std::vector<std::string> messages;
    std::vector<std::pair<bool, uint8_t>> emoticons;
};

// Different heroes can be the same character through a shared unique_id. With no row, or a
// unique_id of 0, the hero stands for itself: hero 7 gives 3 if its unique_id is 3, and 7 if it is
// 0.
uint16_t characterOf(uint16_t heroId) {
    const auto row = g_hero_k.find(heroId);
    return row && row->unique_id != 0 ? row->unique_id : heroId;
}

// An id of 0 marks an empty box, so {12, 0, 9, 0, ...} counts 2.
size_t placed(const std::array<uint16_t, PvpBanPick::kSlots>& boxes) {
    return static_cast<size_t>(std::ranges::count_if(boxes, [](uint16_t id) { return id != 0; }));
}

// Kept apart from the fixture above, whose constructor would already have queued two veterans.
class PvpBanPickWithABot : public Journey {};

TEST_F(PvpBanPickWithABot, PicksAndBansReachBothSidesAndABannedCharacterIsRefused) {
    logIn();
    EXPECT_FALSE(FormationHooks::banPickLink()) << "no duel on";
    PVPStateNew& pvp = player().feature<PVPStateNew>();
    pvp.match([](const Verdict&) {});
    wait(5);
    ASSERT_TRUE(pvp.isPlaying());
    const std::shared_ptr<PvpBanPickLink> link = FormationHooks::banPickLink();
    ASSERT_TRUE(link);
    KeptView view;
    PvpBanPick banPick(*link, view, pvp.isOff(), characterOf);
    // Listening has to begin before the server hears that the scene is ready, or the first turn
    // could arrive with no screen to take it.
    link->listen(&banPick);
    PVPStateNew::toServer_enterBattleSceneOK();
    settle();
    ASSERT_TRUE(banPick.isMyTurn());
    EXPECT_EQ(view.status, "battle_embattle_pvp_select_local");

    const auto& heroes = server.player().state.heros;
    // An ASSERT in here leaves only the lambda; the test itself carries on.
    const auto pick = [&](uint8_t slot, const cs_hero& hero) {
        ASSERT_TRUE(banPick.canSelectHero(hero.id));
        banPick.changeLegion(slot, hero.id, hero.guid);
        settle();
    };
    pick(0, heroes.at(0));
    EXPECT_EQ(banPick.heroes(false)[0], heroes.at(0).id);
    banPick.pressStart();
    settle();
    EXPECT_FALSE(banPick.isMyTurn());
    // The bot may move its picks about before it ends its turn.
    waitUntil([&] { return banPick.isMyTurn(); }, "the player's next turn");
    EXPECT_EQ(placed(banPick.heroes(true)), 2u) << "the bot's picks appear in the rival's boxes";

    // Passes over heroes that can't be chosen, such as characters the bot took. If hero 2 is
    // taken, boxes 1 and 2 get heroes 1 and 3.
    size_t next = 1;
    for (uint8_t slot = 1; slot <= 2; ++slot) {
        while (!banPick.canSelectHero(heroes.at(next).id)) ++next;
        pick(slot, heroes.at(next++));
    }
    banPick.pressStart();
    settle();
    ASSERT_EQ(banPick.banMaxNum(), 1);
    // The first filled box is the one to ban: {0, 0, 31, ...} gives slot 2.
    const auto rivalSlot = std::ranges::find_if(banPick.heroes(true), [](uint16_t id) { return id != 0; });
    const uint8_t slot = static_cast<uint8_t>(rivalSlot - banPick.heroes(true).begin());
    banPick.clickBox(true, slot);
    // The same button that ended the pick turns now sends the ban marked by the click.
    banPick.pressStart();
    settle();
    EXPECT_EQ(placed(banPick.heroes(true)), 1u) << "the ban removes one";
    wait(3);
    // The player placed one hero and then two more, so one ban leaves 2 of 3.
    EXPECT_EQ(placed(banPick.heroes(false)), 2u) << "the bot bans one of the player's";
    ASSERT_EQ(banPick.bannedHeroes().size(), 2u);
    // The search for free heroes may have left refusals here, and the check below expects exactly
    // one message.
    view.messages.clear();
    EXPECT_FALSE(banPick.canSelectHero(banPick.bannedHeroes().back()));
    EXPECT_EQ(view.messages, std::vector<std::string>{"battle_embattle_selectHeroUniqueError2"});

    banPick.sendEmoticon(1);
    settle();
    EXPECT_EQ(view.emoticons, (std::vector<std::pair<bool, uint8_t>>{{true, 1}}));
    // The link holds a plain pointer to banPick, a local of this test, so it must let go before
    // the scope ends.
    link->listen(nullptr);
    EXPECT_EQ(PVPStateNew::banPickScreen, nullptr);
}

// Enters a duel's formation directly, without matching first, so there is no link to follow.
// Accepting the question must take the battle down, seen by BattleMgr having no instance left.
TEST_F(PvpBanPickWithABot, ADuelsFormationWithoutADuelOnCanBeLeft) {
    logIn();
    auto record = std::make_shared<EmbattleInfo>();
    record->type = E_g_battle_type::pvp;
    record->enter();
    // With nothing to wait for, the screen asks at once whether to leave.
    waitForText("Yes");
    tapText("Yes");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
}

}  // namespace
}  // namespace legions
