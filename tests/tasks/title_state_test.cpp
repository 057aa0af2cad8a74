/*
 * Drives the client's title state against the local server and checks the result in the state, in
 * the open profile and in the town's flying captions. A test seeds the server's record of titles
 * and VIP level, logs in so that the client reads it, then changes titles by server pushes or by
 * equip requests. The requests go through the client's own check first, so the tests tell apart a
 * request never sent, one refused by the server and one accepted. Seeding has to come before the
 * login; later changes have to be pushed.
 */
#include "tasks/titles/title_state.h"

#include "heroes/collections/hero_roster.h"
#include "heroes/hero_hooks.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Can = Title::E_CanEquip;
using Status = cs_title_status;

constexpr cs_title kStarOff{.id = 1, .index = 1, .status = Status::player_off};
constexpr cs_title kConquerorOn{.id = 2, .index = 1, .status = Status::player_on};
constexpr cs_title kGuardOff{.id = 3, .index = 1, .status = Status::player_off};

/// One title worn at most, two from VIP 5.
class Titles : public Journey {
protected:
    Titles() { seed({}, 0); }

    // Replaces the whole list and the VIP level on the server's side only, and pushes nothing to a
    // client that is already logged in.
    void seed(std::vector<cs_title> titles, uint8_t vip) {
        server.player().state.titles = std::move(titles);
        server.player().state.player_info.vip = vip;
    }

    static TitleState& state() { return player().feature<TitleState>(); }
    static std::vector<uint16_t> ids() {
        std::vector<uint16_t> held;
        for (const auto& title : state().titles()) held.push_back(title->id());
        return held;
    }

    /// Whether the request was accepted; nothing when none was sent.
    std::optional<bool> equip(uint16_t id) {
        // Stays empty when the verdict is neither done nor carries a server error, which is how a
        // refusal by the client itself shows.
        std::optional<bool> accepted;
        state().get(id)->equip([&](const Verdict& verdict) {
            if (verdict.done() || verdict.refusal().error()) accepted = verdict.done();
        });
        // The callback writes to a local by reference, so the answer has to arrive before this
        // method returns.
        settle();
        return accepted;
    }

    // The push type is a template argument, so the runtime value is matched by hand; a type other
    // than these two sends nothing.
    void push(cs_s_push_type type, const cs_title& title) {
        if (type == cs_s_push_type::title_add) server.player().push<cs_s_push_type::title_add>(title);
        if (type == cs_s_push_type::title_update) server.player().push<cs_s_push_type::title_update>(title);
        step(4);
    }

    /// Taps through the town's flying titles, and gives the names that flew. One opens as the last one lands.
    std::vector<std::string> flownTitles() {
        std::vector<std::string> names;
        settle();
        // The bound of five ends the loop even if the window never closes.
        for (int shown = 0; shown < 5 && isShown("UI_FlyRwd"); ++shown) {
            names.push_back(textOf("UI_FlyRwd/caption"));
            tapAt({500, 300});
            wait(1.5f);
            settle();
        }
        return names;
    }
};

TEST_F(Titles, TheProfileShowsTheTitlesWornAndFollowsAChange) {
    seed({kStarOff, kConquerorOn}, 5);
    logIn();
    tap("UI_PlayerInfo/" + forceGuide::getName_PlayerHeadBtn());
    waitFor("UI_PlayerRole");
    settle();
    EXPECT_EQ(textOf("UI_PlayerRole/TitleName1"), "Conqueror I");
    EXPECT_FALSE(isShown("UI_PlayerRole/Title2"));
    EXPECT_FALSE(showsText("Rising Star"));

    push(cs_s_push_type::title_update, {.id = 1, .index = 1, .status = Status::player_on});
    settle();
    EXPECT_EQ(textOf("UI_PlayerRole/TitleName1"), "Rising Star") << "in the order they are owned";
    EXPECT_EQ(textOf("UI_PlayerRole/TitleName2"), "Conqueror I");

    server.player().push<cs_s_push_type::title_delete>({.value = 1});
    step(4);
    settle();
    EXPECT_EQ(textOf("UI_PlayerRole/TitleName1"), "Conqueror I") << "a title taken away goes from the open profile";
    EXPECT_FALSE(isShown("UI_PlayerRole/Title2"));
}

TEST_F(Titles, AProfileWithoutTitlesWornShowsNoPlaques) {
    seed({kStarOff}, 0);
    logIn();
    tap("UI_PlayerInfo/" + forceGuide::getName_PlayerHeadBtn());
    waitFor("UI_PlayerRole");
    settle();
    EXPECT_TRUE(isShown("UI_PlayerRole"));
    EXPECT_FALSE(isShown("UI_PlayerRole/Titles"));
}

TEST_F(Titles, TheLimitRisesByOneFromTheVipLevelOfTheGlobal) {
    // The login is repeated for each pair, since the limit is read from the player's VIP level: 4
    // gives one title, 5 gives two.
    for (const auto& [vip, most] : {std::pair<uint8_t, uint32_t>{4, 1}, {5, 2}}) {
        seed({kConquerorOn, kGuardOff}, vip);
        logIn();
        EXPECT_EQ(state().titleOnPlayerCntMax(), most) << "VIP " << int(vip);
        EXPECT_EQ(state().titleOnPlayerCntCurrent(), 1u);
    }
}

TEST_F(Titles, AtTheLimitOnlyAWornTitleMayBeSent) {
    seed({kConquerorOn, kGuardOff}, 0);
    logIn();
    EXPECT_EQ(state().get(3)->canEquip(), Can::AlreadyMax);
    EXPECT_EQ(equip(3), std::nullopt) << "nothing is sent over the limit";
    // Confirms that the empty result above means no request, not one left unanswered.
    EXPECT_EQ(server.requestCount(cs_request_type::title_equip), 0);
    EXPECT_EQ(state().get(2)->canEquip(), Can::OK);
    EXPECT_EQ(equip(2), true);
    EXPECT_FALSE(state().get(2)->onPlayer()) << "the server takes a worn one off";
    const HeroPtr hero = player().feature<HeroRoster>().heroStates().Values().front();
    // Measured with title 2 already off and title 3 not yet on, so the later difference is title
    // 3's alone.
    const float defence = hero->property(E_g_battle_prop::dfn_percent);
    EXPECT_EQ(equip(3), true);
    EXPECT_TRUE(state().get(3)->onPlayer());
    EXPECT_EQ(HeroHooks::TitleGloablBuffIdL(player()), std::vector<uint32_t>{44});
    EXPECT_FLOAT_EQ(hero->property(E_g_battle_prop::dfn_percent), defence + 0.04f) << "the 4% defence it tells of";

    // Title 3 is worn, so this request would take it off; after the refusal it must still be worn.
    server.refuseNext(cs_request_type::title_equip, cs_error::COMMON_TIPS_invalid_request);
    EXPECT_EQ(equip(3), false);
    EXPECT_TRUE(state().get(3)->onPlayer());
}

TEST_F(Titles, AnAddReplacesTheHeldIdAndEachAddFliesInTown) {
    seed({kConquerorOn, kGuardOff}, 0);
    logIn();
    open("UI_Hat");
    push(cs_s_push_type::title_add, {.id = 2, .index = 2});
    push(cs_s_push_type::title_add, kStarOff);
    // The held list starts as 2, 3; the add of 2 drops the old record and appends the new one,
    // giving 3, 2, and then 1 is appended.
    EXPECT_EQ(ids(), (std::vector<uint16_t>{3, 2, 1}));
    EXPECT_EQ(state().get(2)->index(), 2);
    closeWindow();
    EXPECT_EQ(flownTitles(), (std::vector<std::string>{"Conqueror II", "Rising Star"}));
}

TEST_F(Titles, OnlyANewLevelFliesAndItReplacesTheOneWaiting) {
    seed({kGuardOff}, 0);
    logIn();
    open("UI_Hat");
    push(cs_s_push_type::title_add, {.id = 2, .index = 1});
    // Changes only the status of a held title, its index staying 1, so no flight is expected from
    // it.
    push(cs_s_push_type::title_update, {.id = 3, .index = 1, .status = Status::player_on});
    push(cs_s_push_type::title_update, {.id = 2, .index = 2});
    // Title 9 is not held: the update must neither add it nor make it fly.
    push(cs_s_push_type::title_update, {.id = 9, .index = 1});
    EXPECT_EQ(state().get(2)->stat().name, g_title_k.at(2, 2).name) << "the row follows the record";
    EXPECT_EQ(state().get(2)->buffId(), 43u);
    // Deleting an id that is not held leaves the list as it is; only the delete of 3 shortens it.
    server.player().push<cs_s_push_type::title_delete>({.value = 7});
    server.player().push<cs_s_push_type::title_delete>({.value = 3});
    step(4);
    EXPECT_EQ(ids(), std::vector<uint16_t>{2});
    closeWindow();
    EXPECT_EQ(flownTitles(), std::vector<std::string>{"Conqueror II"});
}

}  // namespace
}  // namespace legions
