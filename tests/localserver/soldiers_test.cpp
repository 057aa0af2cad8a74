/*
 * Soldiers are trained, geared and led through a client's requests, and both the answer and the
 * player's holdings are checked. The first fixture puts a small set of rows of its own into the
 * shared tables and runs a list of cases on one player: withVanguards sets the hero up anew, an
 * edit changes a condition, a request goes out. A refusal has to leave the holdings as they were,
 * a success has to change the soldiers. The second fixture keeps the sample rows and trains a
 * veteran's hero, type by type, until the server answers that the last level is reached.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

#include "localserver/features/heroes/possessions.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Gear = std::array<uint16_t, 4>;

/// Vanguards train from level 0 to 2 and lead to Wardens, who need them at level 2. Soldiers open at hero level 10;
/// the fourth piece of the Vanguards' second level takes level 30.
constexpr uint8_t kVanguards = 240;
// 242, which is kVanguards + 2, gets no row here and no place on the hero: it serves as the type
// that he does not lead.
constexpr uint8_t kWardens = 241;
// The index in a set is the place on the soldier less one, so kFirstGear[1] goes in place 2. This
// set serves the step from level 0 and the activation of both types, the second set the rows of
// levels 1 and 2.
constexpr Gear kFirstGear = {60'001, 60'002, 60'003, 60'004};
constexpr Gear kSecondGear = {60'005, 60'006, 60'007, 60'008};
constexpr uint16_t kSubstitute = 60'010;
constexpr uint16_t kHeroId = 60'200;

class Soldiers : public testing::Test {
public:
    // The members are built before this body runs, so the server is there by the time these rows
    // go in. The hero comes last, as he is made from the row of kHeroId.
    Soldiers() {
        g_global_var_k.put({.id = idOf(E_g_global_var::soliders_open_need_level), .val_int = 10});
        g_global_var_k.put({.id = idOf(E_g_global_var::soldier_hero_item_id), .val_int = kSubstitute});
        g_soldiers_type_k.put(typeRow(kVanguards, 0, 0, 1));
        g_soldiers_type_k.put(typeRow(kWardens, kVanguards, 2, 0));
        // A row holds the price of the step away from its level. Level 2 has a row too, but none
        // stands above it, which makes it the last: training there is answered with
        // soldiers_is_max in spite of the row.
        for (uint8_t level = 0; level <= 2; ++level) {
            const Gear& gear = level == 0 ? kFirstGear : kSecondGear;
            // The copies that a step takes equal its level: none from 0, one from 1. The cases
            // about copies therefore start at level 1, and those at level 0 need none.
            g_soldiers_levelup_k.put({.soldiers_type = kVanguards,
                                      .level = level,
                                      .need_res_type = idOf(E_g_res_type::money),
                                      .need_res_sum = 1000,
                                      .need_additional_sum = level,
                                      .need_item_1 = gear[0],
                                      .need_item_2 = gear[1],
                                      .need_item_3 = gear[2],
                                      .need_item_4 = gear[3]});
        }
        for (const uint16_t piece : kFirstGear) g_soldiers_equip_k.put({.item_id = piece, .need_level = 10});
        for (const uint16_t piece : kSecondGear) g_soldiers_equip_k.put({.item_id = piece, .need_level = 20});
        // Has to come after the loop, which gave the same piece level 20. A hero of level 25 can
        // then wear three pieces of the second set but not the fourth.
        g_soldiers_equip_k.put({.item_id = kSecondGear[3], .need_level = 30});

        // The columns not set below keep the values of the row copied here. The result is
        // dereferenced at once, so the tables must hold at least one normal hero.
        g_hero row = *g_hero_k.findIf([](const g_hero& hero) { return hero.type == E_g_hero_type::normal; });
        row.id = kHeroId;
        // The order of the types is the order of soldiers_list, on which the cases rely: entry 0
        // is the Vanguards, entry 1 the Wardens.
        row.soldiers_type1 = kVanguards;
        row.soldiers_type2 = kWardens;
        row.soldiers_type3 = row.soldiers_type4 = row.soldiers_type5 = 0;
        g_hero_k.put(row);
        // The id is that of the substitute's variable plus the initial rarity, so it follows from
        // the hero copied above. Its 3 matches the three substitutes that withVanguards puts in
        // the bag.
        g_global_var_k.put(
            {.id = static_cast<uint16_t>(idOf(E_g_global_var::soldier_hero_item_id) + row.init_rarity), .val_int = 3});
        client.logIn();
        guid = addHero(player, kHeroId).guid;
    }

    // Both types ask for 500 and the first set of gear, and differ only in what opens them. An
    // `after` of 0 names no forerunner.
    static g_soldiers_type typeRow(uint8_t type, uint8_t after, uint8_t afterLevel, uint8_t byDefault) {
        return {.type = type,
                .need_soldiers_type = after,
                .need_soldiers_level = afterLevel,
                .need_res_type = idOf(E_g_res_type::money),
                .need_res_sum = 500,
                .need_item_1 = kFirstGear[0],
                .need_item_2 = kFirstGear[1],
                .need_item_3 = kFirstGear[2],
                .need_item_4 = kFirstGear[3],
                .is_default = byDefault};
    }

    /// A hero of level 25 whose Vanguards are trained to `level` with `worn` on, and a player with money, one of
    /// every piece and three substitutes.
    cs_hero& withVanguards(uint8_t level, const Gear& worn) {
        // The whole hero is replaced under the same guid, so what the case before did to his
        // level, gear and soldiers is gone, while requests can go on naming him.
        cs_hero& hero = heroOf(player, guid);
        hero = recruit(guid, g_hero_k.at(kHeroId));
        // 25 lies above the 10 at which soldiers open and the 20 of the second set, but below the
        // 30 of its fourth piece.
        hero.level = 25;
        // soldiersFrom40 leaves its row in the table and may leave the player at 39. Level 50
        // passes that row, so later cases are not refused with function_not_open.
        player.state.player_info.level = 50;
        // Drops the line-up that an earlier case may have set.
        player.state.bas.clear();
        cs_hero_soldier& soldier = hero.soldiers_list.at(0);
        soldier.level = level;
        // Tying both sides copies the four pieces in one assignment; a 0 in `worn` leaves its
        // place empty.
        std::tie(soldier.equip1, soldier.equip2, soldier.equip3, soldier.equip4) =
            std::tie(worn[0], worn[1], worn[2], worn[3]);
        player.state.money = 10'000;
        // The substitutes have to stay the first entry: the case without copies or substitutes
        // erases begin() to take them away.
        player.state.items = {{kSubstitute, 3}};
        // Pieces already worn are in the bag as well, so a refusal to wear one again cannot come
        // from the lack of it.
        for (const Gear& gear : {kFirstGear, kSecondGear}) {
            for (const uint16_t piece : gear) player.state.items.push_back({piece, 1});
        }
        return hero;
    }

    /// The soldiers open to players from level 40; the player of that level.
    void soldiersFrom40(uint8_t playerLevel) {
        // The row is copied, changed and put back. Nothing here restores it afterwards.
        g_function_unlock row = g_function_unlock_k.at(E_g_function::soldiers);
        row.unlock_player_level = 40;
        g_function_unlock_k.put(row);
        player.state.player_info.level = playerLevel;
        // With VIP at 0 in both, the cases of level 40 and level 39 differ in the level alone.
        player.state.player_info.vip = 0;
    }

    // The same request activates a type that is still closed, as the case of the Wardens does.
    // `copies` are the guids of heroes to give up; without them a step that takes copies has to be
    // met with substitutes.
    cs_error train(uint8_t type, const std::vector<uint64_t>& copies = {}) {
        return client.ask(cs_request_type::request_levelup_soldiers,
                          codec::encode(cs_soldiers_request{copies, guid, type}));
    }
    // Places count from 1. The message wants the place before the type, the reverse of these
    // parameters, and as both are uint8_t a swap would still compile.
    cs_error wear(uint8_t type, uint8_t index, uint16_t piece) {
        return client.ask(cs_request_type::request_soldiers_wear,
                          codec::encode(cs_soldiers_wear{guid, index, type, piece}));
    }
    // Shares its message with wear, but names neither place nor piece: both are 0.
    cs_error wearAll(uint8_t type) {
        return client.ask(cs_request_type::request_soldiers_ghost_wear,
                          codec::encode(cs_soldiers_wear{guid, 0, type, 0}));
    }

    // Must stay ahead of `player` and `client`, which are initialised from it in the order of
    // declaration.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t guid = 0;
    // Set by an edit that adds a hero, and read by the request of the same case.
    uint64_t other = 0;
};

TEST_F(Soldiers, TrainingAndGearAreRefusedWithTheCodeThatTellsWhatIsMissing) {
    struct Case {
        const char* name;
        uint8_t level;
        Gear worn;
        // Runs after withVanguards and before the holdings are noted, so its changes belong to the
        // starting state.
        std::function<void(Soldiers&, cs_hero&)> edit;
        std::function<cs_error(Soldiers&)> ask;
        cs_error expected;
    };
    const auto none = [](Soldiers&, cs_hero&) {};
    // Value-initialised: all four places are 0, which means no piece.
    const Gear bare{};
    const Case cases[] = {
        {"training, fully geared", 0, kFirstGear, none, [](Soldiers& t) { return t.train(kVanguards); }, cs_error::ok},
        {"training, a piece short",
         0,
         {kFirstGear[0], kFirstGear[1], kFirstGear[2], 0},
         none,
         [](Soldiers& t) { return t.train(kVanguards); },
         cs_error::soldiers_not_need_equip},
        {"training, short of money", 0, kFirstGear, [](Soldiers& t, cs_hero&) { t.player.state.money = 999; },
         [](Soldiers& t) { return t.train(kVanguards); }, cs_error::soldiers_not_icon},
        {"training past the last level", 2, kSecondGear, none, [](Soldiers& t) { return t.train(kVanguards); },
         cs_error::soldiers_is_max},
        {"training below the hero's level of soldiers", 0, kFirstGear, [](Soldiers&, cs_hero& hero) { hero.level = 9; },
         [](Soldiers& t) { return t.train(kVanguards); }, cs_error::soldiers_not_meet_hero_level},
        {"training a type that the hero does not lead", 0, kFirstGear, none,
         [](Soldiers& t) { return t.train(kVanguards + 2); }, cs_error::soldiers_not_levelUpInfo},
        {"training, with the copy of another hero", 1, kSecondGear,
         [](Soldiers& t, cs_hero&) {
             // Any hero but kHeroId will do. The bag holds substitutes at this point, so the
             // refusal also shows that they do not step in for a wrong copy.
             t.other = addHero(t.player, g_hero_k.findIf([](const g_hero& row) { return row.id != kHeroId; })->id).guid;
         },
         [](Soldiers& t) { return t.train(kVanguards, {t.other}); }, cs_error::soldiers_not_sum_hero},
        {"training, with a copy", 1, kSecondGear,
         [](Soldiers& t, cs_hero&) { t.other = addHero(t.player, kHeroId).guid; },
         [](Soldiers& t) { return t.train(kVanguards, {t.other}); }, cs_error::ok},
        {"training, with a copy of the line-up", 1, kSecondGear,
         [](Soldiers& t, cs_hero&) {
             // The case before shows that such a copy is accepted, so only the line-up is in the
             // way here. Being refused, it stays with the player, and the later case without
             // copies is still refused: a copy counts only when the request names it.
             t.other = addHero(t.player, kHeroId).guid;
             t.player.state.bas = {{.type = cs_ba_type::defensive, .heros = {t.other}}};
         },
         [](Soldiers& t) { return t.train(kVanguards, {t.other}); }, cs_error::COMMON_TIPS_invalid_request},
        {"training as the soldiers open", 0, kFirstGear, [](Soldiers& t, cs_hero&) { t.soldiersFrom40(40); },
         [](Soldiers& t) { return t.train(kVanguards); }, cs_error::ok},
        {"training before the soldiers open", 0, kFirstGear, [](Soldiers& t, cs_hero&) { t.soldiersFrom40(39); },
         [](Soldiers& t) { return t.train(kVanguards); }, cs_error::function_not_open},
        {"wearing before the soldiers open", 0, bare, [](Soldiers& t, cs_hero&) { t.soldiersFrom40(39); },
         [](Soldiers& t) { return t.wear(kVanguards, 1, kFirstGear[0]); }, cs_error::function_not_open},
        {"training, without copies or substitutes", 1, kSecondGear,
         [](Soldiers& t, cs_hero&) { t.player.state.items.erase(t.player.state.items.begin()); },
         [](Soldiers& t) { return t.train(kVanguards); }, cs_error::soldiers_not_sum_hero},
        {"activating before the forerunner's level", 1, bare,
         [](Soldiers&, cs_hero& hero) {
             // The Wardens wear their full set and 10'000 covers their 500, which leaves the
             // Vanguards' level, 1 where 2 is needed, as the one thing missing.
             cs_hero_soldier& wardens = hero.soldiers_list.at(1);
             std::tie(wardens.equip1, wardens.equip2, wardens.equip3, wardens.equip4) =
                 std::tie(kFirstGear[0], kFirstGear[1], kFirstGear[2], kFirstGear[3]);
         },
         [](Soldiers& t) { return t.train(kWardens); }, cs_error::soldiers_not_meet_soldiers_level},
        {"wearing the piece of its place", 0, bare, none,
         [](Soldiers& t) { return t.wear(kVanguards, 2, kFirstGear[1]); }, cs_error::ok},
        {"wearing the piece of another place", 0, bare, none,
         [](Soldiers& t) { return t.wear(kVanguards, 2, kFirstGear[0]); }, cs_error::soldiers_not_wear_equip},
        {"wearing what is worn", 0, kFirstGear, none, [](Soldiers& t) { return t.wear(kVanguards, 1, kFirstGear[0]); },
         cs_error::soldiers_already_wear_equip},
        {"wearing a piece not in the bag", 0, bare, [](Soldiers& t, cs_hero&) { t.player.state.items.clear(); },
         [](Soldiers& t) { return t.wear(kVanguards, 1, kFirstGear[0]); }, cs_error::soldiers_not_item},
        {"wearing a piece above the hero's level", 1, bare, none,
         [](Soldiers& t) { return t.wear(kVanguards, 4, kSecondGear[3]); }, cs_error::soldiers_not_meet_hero_level},
        {"wearing on a type before its forerunner's level", 0, bare, none,
         [](Soldiers& t) { return t.wear(kWardens, 1, kFirstGear[0]); }, cs_error::soldiers_not_meet_soldiers_level},
        {"wearing all that the bag has",
         0,
         {kFirstGear[0], 0, 0, 0},
         none,
         [](Soldiers& t) { return t.wearAll(kVanguards); },
         cs_error::ok},
        {"wearing all, all worn", 0, kFirstGear, none, [](Soldiers& t) { return t.wearAll(kVanguards); },
         cs_error::soldiers_already_wear_equip},
        {"wearing all, none in the bag", 0, bare, [](Soldiers& t, cs_hero&) { t.player.state.items.clear(); },
         [](Soldiers& t) { return t.wearAll(kVanguards); }, cs_error::soldiers_not_item},
        {"wearing all, a piece above the hero's level", 1, bare, none,
         [](Soldiers& t) { return t.wearAll(kVanguards); }, cs_error::soldiers_not_meet_hero_level},
        {"wearing all on a type before its forerunner's level", 0, bare, none,
         [](Soldiers& t) { return t.wearAll(kWardens); }, cs_error::soldiers_not_meet_soldiers_level},
        {"wearing in a place past the last", 0, bare, none,
         [](Soldiers& t) { return t.wear(kVanguards, 5, kFirstGear[0]); }, cs_error::COMMON_TIPS_invalid_request},
        {"training, with the hero himself as his copy", 1, kSecondGear, none,
         [](Soldiers& t) { return t.train(kVanguards, {t.guid}); }, cs_error::soldiers_not_sum_hero},
        {"leading a type not yet open", 0, bare, none,
         [](Soldiers& t) {
             // The Wardens are not open by default and nothing has activated them, so the hero
             // cannot lead them.
             return t.client.ask(cs_request_type::request_soldiers_change,
                                 codec::encode(cs_soldiers_change{t.guid, kWardens}));
         },
         cs_error::COMMON_TIPS_invalid_request},
    };
    // One server and player serve the whole list. What withVanguards does not reset, such as added
    // heroes, is still there for the next case.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        cs_hero& hero = withVanguards(test.level, test.worn);
        test.edit(*this, hero);
        // An edit that adds a hero may move the one at hand.
        const auto soldiers = heroOf(player, guid).soldiers_list;
        // Noted after the edit, or the edit's own changes, such as money set to 999, would count
        // as the request's.
        const Holdings before(player);

        EXPECT_EQ(test.ask(*this), test.expected);
        if (test.expected == cs_error::ok) {
            EXPECT_NE(heroOf(player, guid).soldiers_list, soldiers);
        } else {
            EXPECT_TRUE(holdsAsBefore(player, before));
        }
    }
}

/// The veteran's heroes as seeded, on the sample rows.
class VeteransSoldiers : public testing::Test {
public:
    VeteransSoldiers() { client.logIn(); }

    cs_error wearAll(uint64_t hero, uint8_t soldiers) {
        return client.ask(cs_request_type::request_soldiers_ghost_wear,
                          codec::encode(cs_soldiers_wear{hero, 0, soldiers, 0}));
    }
    cs_error train(uint64_t hero, uint8_t soldiers, const std::vector<uint64_t>& copies) {
        return client.ask(cs_request_type::request_levelup_soldiers,
                          codec::encode(cs_soldiers_request{copies, hero, soldiers}));
    }

    /// As many new copies of the hero as the next step of its soldiers takes.
    std::vector<uint64_t> copiesFor(uint64_t guid, uint8_t type) {
        // Good only until the first addHero below, which may move the heroes. The number of copies
        // and the hero's id are therefore read before the loop.
        const cs_hero& hero = heroOf(player, guid);
        const cs_hero_soldier& soldier = *std::ranges::find(hero.soldiers_list, type, &cs_hero_soldier::soldiers_type);
        // Null when the type has no row for this level, in which case no copies are made.
        const auto* step = g_soldiers_levelup_k.find(type, soldier.level);
        const uint32_t taken = soldier.is_unlock && step ? step->need_additional_sum : 0;
        const uint16_t id = hero.id;
        std::vector<uint64_t> copies;
        for (uint32_t copy = 0; copy < taken; ++copy) copies.push_back(addHero(player, id).guid);
        return copies;
    }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
};

TEST_F(VeteransSoldiers, AHeroOfTheLastLevelTrainsEachOfItsSoldiersToTheirLastLevel) {
    uint8_t highest = 0;
    for (const g_hero_level& row : g_hero_level_k) highest = std::max(highest, row.level);
    // Of several heroes at the highest level the first is taken.
    cs_hero& top = *std::ranges::max_element(player.state.heros, {}, &cs_hero::level);
    top.level = highest;
    // The guid and the types are copied out now, as the copies added during training may move the
    // hero that `top` refers to.
    const uint64_t guid = top.guid;
    std::vector<uint8_t> types;
    for (const cs_hero_soldier& soldier : top.soldiers_list) types.push_back(soldier.soldiers_type);
    // Plenty of money and of every item, so that a shortage should not be what ends the training.
    player.state.money = 100'000'000;
    for (const g_item& row : g_item_k) player.state.items.push_back({row.id, 1'000});

    // Each type in the order of the list, so that a forerunner is trained before the type that follows it.
    for (const uint8_t type : types) {
        SCOPED_TRACE(testing::Message() << "soldiers " << int(type));
        std::vector<cs_error> answers;
        // Goes on until the first refusal. The bound of 20 ends a training that is never refused,
        // and the check for soldiers_is_max then fails on the last ok.
        for (int step = 0; step < 20 && (answers.empty() || answers.back() == cs_error::ok); ++step) {
            // The answer is left unchecked: if a piece is missing after this, the training that
            // follows is refused and shows it.
            wearAll(guid, type);
            // Copies of the hero on every other step, substitutes on the rest.
            const std::vector<uint64_t> copies = step % 2 == 1 ? copiesFor(guid, type) : std::vector<uint64_t>{};
            answers.push_back(train(guid, type, copies));
            // A copy is used up by a step that succeeds and has to survive one that is refused,
            // such as the last, at the top level.
            for (const uint64_t copy : copies) {
                EXPECT_EQ(std::ranges::count(player.state.heros, copy, &cs_hero::guid),
                          answers.back() == cs_error::ok ? 0 : 1);
            }
        }
        const cs_hero_soldier& trained =
            *std::ranges::find(heroOf(player, guid).soldiers_list, type, &cs_hero_soldier::soldiers_type);
        EXPECT_EQ(answers.back(), cs_error::soldiers_is_max);
        EXPECT_TRUE(trained.is_unlock);
        // Asks for the row above, not for the level's own, since the last level may have a row
        // itself.
        EXPECT_FALSE(g_soldiers_levelup_k.contains(type, trained.level + 1));
    }
}

}  // namespace
}  // namespace legions::localserver
