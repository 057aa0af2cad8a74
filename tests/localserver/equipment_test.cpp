/*
 * Sends equipment requests from a logged-in client to a test server, then checks the answer and
 * what the player holds afterwards. The fixture writes its own piece, gem and step rows into the
 * content tables before login, so costs and limits are known numbers, then gives the player a hero
 * and two such pieces. Most checks share one table of cases: worn() resets the piece, a case's
 * edit disturbs the state, holdings are recorded, the request is sent, and holdings are compared.
 * Two further tests put extreme values into the tables: a gem worth nothing and a price near the
 * 32-bit limit.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "localserver/features/heroes/possessions.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// A piece that rises to level 2 for 100 money a level, the second level from player level 40; that takes gems to inlay
/// level 2, the first from player level 20 and one star, the second from player level 45 and two stars; the stars from
/// player level 30 with one more such piece; one gem of the first kind counts 10.
constexpr uint16_t kPiece = 60'300;
// Counts 10 where each inlay step asks 10, so one gem pays for exactly one inlay level and two
// gems for two.
constexpr uint16_t kGem = 60'310;
constexpr uint16_t kWeapon = 60'320;

// One instance serves a whole table of cases, so state left by one case reaches the next unless
// worn() resets it or the case sets it itself. Pieces and heroes are held by guid and looked up
// again at each use.
class Equipment : public testing::Test {
public:
    Equipment() {
        // The model must have a cultivation ceiling that covers level 0, or cultivating the copy
        // would be refused, and must not be a weapon, since a weapon also has to match the hero's
        // attack.
        const g_hero_equip& model = *g_hero_equip_k.findIf([](const g_hero_equip& row) {
            return ceilingOf(row.rarity, 0) != nullptr && row.type != E_g_hero_equip_type::weapon;
        });
        // Copying a content row and changing only its id keeps the other columns, rarity among
        // them, at real values and leaves the model row as it was.
        g_hero_equip row = model;
        row.id = kPiece;
        g_hero_equip_k.put(row);
        // Each row describes the step that leaves its level: row 0 is the rise from 0 to 1, and
        // row 1, which asks player level 40, the rise from 1 to 2. Row 2 exists too, yet a piece
        // at level 2 is expected to be refused.
        for (uint8_t level = 0; level <= 2; ++level) {
            g_hero_equip_levelup_condition_k.put({.equip_id = kPiece,
                                                  .level = level,
                                                  .need_player_level = static_cast<uint8_t>(level == 1 ? 40 : 1),
                                                  .need_money = 100});
            g_hero_equip_inlay_k.put({.equip_id = kPiece, .level = level});
            // A star costs one more piece of the same id and 100 money; worn() gives 1000 money,
            // so a refused star is not for want of money.
            g_hero_equip_add_star_k.put({.equip_id = kPiece,
                                         .stage = level,
                                         .need_player_level = 30,
                                         .need_same_cnt = 1,
                                         .need_res_type = idOf(E_g_res_type::money),
                                         .need_res_value = 100});
        }
        // Inlaying itself opens at 26, below the first step's level.
        g_hero_equip_inlay_condition_k.put({.level = 0, .need_player_level = 30, .need_value = 10, .need_star = 1});
        // The second step asks more than the first in both player level and stars, so a request
        // for two levels can be stopped between them by either one.
        g_hero_equip_inlay_condition_k.put({.level = 1, .need_player_level = 45, .need_value = 10, .need_star = 2});
        // A player at level 50 with a two-star piece meets this row, so the refusal at inlay level
        // 2 comes from its being the last level and not from an unmet condition.
        g_hero_equip_inlay_condition_k.put({.level = 2, .need_player_level = 30, .need_value = 10, .need_star = 1});
        g_global_var_k.put({.id = idOf(E_g_global_var::hero_equip_inlay_item0_id), .val_int = kGem});
        g_global_var_k.put({.id = idOf(E_g_global_var::hero_equip_inlay_item0_afford), .val_int = 10});
        client.logIn();
        const g_hero& hero = *g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::normal; });
        wearer = addHero(player, hero.id).guid;
        guid = addEquip(player, kPiece).guid;
        spare = addEquip(player, kPiece).guid;
    }

    // Gives the first row in table order of that rarity whose highest level is not below the given
    // one, or null when none covers it.
    static const g_hero_equip_cultivate_ceiling* ceilingOf(uint8_t rarity, uint8_t level) {
        return g_hero_equip_cultivate_ceiling_k.findIf([&](const g_hero_equip_cultivate_ceiling& row) {
            return row.hero_equip_rarity == rarity && level <= row.hero_equip_level_max;
        });
    }

    /// The piece worn at level 0 with no star, by a player of level 50 with money, gems and cultivation's items.
    cs_hero_equip& worn() {
        cs_hero_equip& equip = equipOf(player, guid);
        // Assigning a whole new value also clears stars, inlay level and cultivated values left by
        // the case before.
        equip = {.guid = guid, .id = kPiece};
        player.state.player_info.level = 50;
        player.state.money = 1000;
        // Replaces the whole bag, so gems or items left over from an earlier case are gone. The
        // VIP level is not reset here; cases that depend on it set it themselves.
        player.state.items = {
            {kGem, 5}, {static_cast<uint16_t>(globalCount(E_g_global_var::hero_cultivate_consume_item_id)), 100}};
        player.state.diamond = 10'000;
        // The hero's worn list is emptied first because an earlier case may have left this piece
        // or a weapon on him.
        takeOff();
        wear(player, heroOf(player, wearer), equip);
        return equip;
    }

    cs_error levelUp() {
        return client.ask(cs_request_type::hero_equip_levelup, codec::encode(cs_hero_equip_levelup{guid, 1}));
    }
    // Names the hero and not the piece, so it reaches the piece only through what he wears.
    cs_error levelUpAll() {
        return client.ask(cs_request_type::hero_equip_ghost_levelup,
                          codec::encode(cs_hero_equip_ghost_levelup{wearer, 0}));
    }
    cs_error inlay(uint32_t gems = 1) {
        return client.ask(cs_request_type::hero_equip_inlay, codec::encode(cs_hero_equip_inlay{guid, kGem, gems}));
    }
    // Names no gem: the server chooses which items to spend, unlike inlay(), which says which gem
    // and how many.
    cs_error inlayLevel() {
        return client.ask(cs_request_type::hero_equip_ghost_inlay, codec::encode(cs_ulong_double{guid, 1}));
    }
    cs_error addStar(uint64_t used) {
        return client.ask(cs_request_type::hero_equip_add_star, codec::encode(cs_equip_add_star{guid, {used}}));
    }
    cs_error cultivate(E_g_hero_equip_cultivate_times times = E_g_hero_equip_cultivate_times::one) {
        return client.ask(cs_request_type::hero_equip_cultivate,
                          codec::encode(cs_hero_equip_cultivate{guid, static_cast<uint8_t>(times), 1, true}));
    }
    // Only the hero's list is cleared; the piece stays among the player's own, so equipOf still
    // finds it and requests can name it while it is in the bag.
    void takeOff() { heroOf(player, wearer).equip_l.clear(); }
    /// The VIP level that opens the last of cultivation's ways, with the items and diamonds for fifty rolls.
    void openEveryWay() {
        player.state.player_info.vip = 4;
        player.state.items = {
            {static_cast<uint16_t>(globalCount(E_g_global_var::hero_cultivate_consume_item_id)), 1000}};
    }
    /// A weapon in the bag, of the wearer's kind of attack or of another.
    void holdAWeapon(bool ofHisAttack) {
        g_hero_equip row =
            *g_hero_equip_k.findIf([](const g_hero_equip& r) { return r.type == E_g_hero_equip_type::weapon; });
        row.id = kWeapon;
        // The weapon fits when its attack type equals the hero's: for a hero of type 1 the row
        // gets 1 to fit, or 2 to be refused.
        row.atk_type = static_cast<uint8_t>(g_hero_k.at(heroOf(player, wearer).id).atk_type + (ofHisAttack ? 0 : 1));
        g_hero_equip_k.put(row);
        other = addEquip(player, kWeapon).guid;
    }
    cs_error wearOther() {
        return client.ask(cs_request_type::hero_equip_wear, codec::encode(cs_hero_equip_wear{wearer, other}));
    }

    // The order of these members matters: the player reference and the client are both made from
    // the server, so it has to be declared before them.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t wearer = 0, guid = 0, spare = 0;
    /// A piece of another kind than the worn one.
    uint64_t other = 0;
};

TEST_F(Equipment, RisesInlaysAndTakesStarsOnlyWornAndWithinTheLevelsAndMeansOfThePlayer) {
    // The edit runs after worn() has reset the piece and before holdings are recorded, so its own
    // changes do not count as taken or given by the request.
    struct Case {
        const char* name;
        std::function<void(Equipment&, cs_hero_equip&)> edit;
        std::function<cs_error(Equipment&)> ask;
        cs_error expected;
        /// Where the piece's inlay stands after a request that goes several levels.
        std::optional<uint8_t> inlayLevel = std::nullopt;
    };
    const auto none = [](Equipment&, cs_hero_equip&) {};
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const cs_error short_ = cs_error::COMMON_TIPS_not_enough_res;
    const auto levelUp = [](Equipment& t) { return t.levelUp(); };
    const auto levelUpAll = [](Equipment& t) { return t.levelUpAll(); };
    const auto inlay = [](Equipment& t) { return t.inlay(); };
    const auto inlayLevel = [](Equipment& t) { return t.inlayLevel(); };
    const auto addStar = [](Equipment& t) { return t.addStar(t.spare); };
    const auto withAStar = [](Equipment&, cs_hero_equip& equip) { equip.star_value = 1; };
    // Breaks two rules at once, level 39 under the 40 asked and 99 money under the 100 asked, so
    // the answer shows which check the server makes first.
    const auto aboveThePlayerShortOfMoney = [](Equipment& t, cs_hero_equip& equip) {
        equip.level = 1;
        t.player.state.player_info.level = 39;
        t.player.state.money = 99;
    };
    const Case cases[] = {
        {"rising", none, levelUp, cs_error::ok},
        {"rising in the bag", [](Equipment& t, cs_hero_equip&) { t.takeOff(); }, levelUp, refused},
        {"rising past the last level", [](Equipment&, cs_hero_equip& equip) { equip.level = 2; }, levelUp, refused},
        {"rising above the player's level",
         [](Equipment& t, cs_hero_equip& equip) {
             equip.level = 1;
             t.player.state.player_info.level = 39;
         },
         levelUp, refused},
        {"rising short of money", [](Equipment& t, cs_hero_equip&) { t.player.state.money = 99; }, levelUp, short_},
        // The level bars the piece first: no money would raise it.
        {"rising above the player's level short of money", aboveThePlayerShortOfMoney, levelUp, refused},
        {"rising all above the player's level short of money", aboveThePlayerShortOfMoney, levelUpAll, refused},
        {"rising by no level", none,
         [](Equipment& t) {
             return t.client.ask(cs_request_type::hero_equip_levelup, codec::encode(cs_hero_equip_levelup{t.guid, 0}));
         },
         refused},
        {"rising all", none, levelUpAll, cs_error::ok},
        {"rising all short of money", [](Equipment& t, cs_hero_equip&) { t.player.state.money = 99; }, levelUpAll,
         short_},
        {"rising all at the last level", [](Equipment&, cs_hero_equip& equip) { equip.level = 2; }, levelUpAll,
         refused},
        {"inlaying", withAStar, inlay, cs_error::ok},
        {"inlaying a level", withAStar, inlayLevel, cs_error::ok},
        {"inlaying without the star", none, inlay, refused},
        {"inlaying no gems", withAStar, [](Equipment& t) { return t.inlay(0); }, refused},
        {"inlaying in the bag",
         [](Equipment& t, cs_hero_equip& equip) {
             equip.star_value = 1;
             t.takeOff();
         },
         inlay, refused},
        {"inlaying past the last inlay level",
         [](Equipment&, cs_hero_equip& equip) {
             equip.star_value = 2;
             equip.inlay_level = 2;
         },
         inlay, refused},
        {"inlaying two levels at once", [](Equipment&, cs_hero_equip& equip) { equip.star_value = 2; },
         [](Equipment& t) { return t.inlay(2); }, cs_error::ok, 2},
        {"inlaying two levels at once below the second's player level",
         [](Equipment& t, cs_hero_equip& equip) {
             equip.star_value = 2;
             // One under the 45 of the second step: the first level is still inlaid and the answer
             // is ok, so the case has to check the inlay level to tell one level from two.
             t.player.state.player_info.level = 44;
         },
         [](Equipment& t) { return t.inlay(2); }, cs_error::ok, 1},
        {"inlaying two levels at once short of the second's stars", withAStar, [](Equipment& t) { return t.inlay(2); },
         cs_error::ok, 1},
        {"inlaying below the player's level",
         [](Equipment& t, cs_hero_equip& equip) {
             equip.star_value = 1;
             t.player.state.player_info.level = 29;
         },
         inlay, refused},
        {"inlaying a level without gems",
         [](Equipment& t, cs_hero_equip& equip) {
             equip.star_value = 1;
             t.player.state.items.clear();
         },
         inlayLevel, short_},
        {"taking a star", none, addStar, cs_error::ok},
        {"taking a star in the bag", [](Equipment& t, cs_hero_equip&) { t.takeOff(); }, addStar, refused},
        {"taking a star below the player's level",
         [](Equipment& t, cs_hero_equip&) { t.player.state.player_info.level = 29; }, addStar, refused},
        {"taking a star with a piece of another kind",
         [](Equipment& t, cs_hero_equip&) {
             const uint16_t other = g_hero_equip_k.findIf([](const g_hero_equip& row) { return row.id != kPiece; })->id;
             t.other = addEquip(t.player, other).guid;
         },
         [](Equipment& t) { return t.addStar(t.other); }, refused},
        {"taking a star with a worn piece",
         [](Equipment& t, cs_hero_equip&) {
             const uint16_t id =
                 g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::normal; })->id;
             // The spare stays on this second hero for the rest of the table, as worn() clears
             // only the first hero's list. A case that needs to spend the spare therefore belongs
             // above this one.
             wear(t.player, addHero(t.player, id), equipOf(t.player, t.spare));
         },
         addStar, refused},
        {"taking a star with the piece itself", none, [](Equipment& t) { return t.addStar(t.guid); }, refused},
        {"wearing a weapon of the hero's attack", [](Equipment& t, cs_hero_equip&) { t.holdAWeapon(true); },
         [](Equipment& t) { return t.wearOther(); }, cs_error::ok},
        {"wearing a weapon of another attack", [](Equipment& t, cs_hero_equip&) { t.holdAWeapon(false); },
         [](Equipment& t) { return t.wearOther(); }, refused},
        {"cultivating", none, [](Equipment& t) { return t.cultivate(); }, cs_error::ok},
        {"cultivating a piece whose rarity and level no ceiling covers", none,
         [](Equipment& t) {
             const cs_hero_equip& equip = equipOf(t.player, t.guid);
             // Kept as a copy, since the row it is read from is erased on the next line. Erasing
             // and restoring both happen inside the request step, so the following cases find the
             // table whole.
             const g_hero_equip_cultivate_ceiling kept = *ceilingOf(g_hero_equip_k.at(equip.id).rarity, equip.level);
             g_hero_equip_cultivate_ceiling_k.erase(kept.id);
             const cs_error answer = t.cultivate();
             g_hero_equip_cultivate_ceiling_k.put(kept);
             return answer;
         },
         refused},
        {"cultivating fifty times before the way is open",
         [](Equipment& t, cs_hero_equip&) {
             t.openEveryWay();
             // Overrides the 4 just set, leaving the player one VIP level short while the items
             // for fifty rolls are in hand, so only the closed way can be the cause.
             t.player.state.player_info.vip = 3;
         },
         [](Equipment& t) { return t.cultivate(E_g_hero_equip_cultivate_times::fifty); }, cs_error::function_not_open},
        {"cultivating fifty times once the way is open", [](Equipment& t, cs_hero_equip&) { t.openEveryWay(); },
         [](Equipment& t) { return t.cultivate(E_g_hero_equip_cultivate_times::fifty); }, cs_error::ok},
        {"cultivating a piece at its ceilings",
         [](Equipment&, cs_hero_equip& equip) {
             // Looked up for level 0, where worn() puts the piece. With all four values at their
             // ceiling no roll could raise any of them, and the request is refused before items
             // are spent.
             const auto& ceiling = *ceilingOf(g_hero_equip_k.at(kPiece).rarity, 0);
             equip.cultivate.critical = ceiling.critical;
             equip.cultivate.critical_resist = ceiling.critical_resist;
             equip.cultivate.evade = ceiling.evade;
             equip.cultivate.evade_resist = ceiling.evade_resist;
         },
         [](Equipment& t) { return t.cultivate(); }, refused},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        cs_hero_equip& equip = worn();
        test.edit(*this, equip);
        const Holdings before(player);

        EXPECT_EQ(test.ask(*this), test.expected);
        // An accepted request that changes nothing fails as surely as a refused one that takes
        // something.
        if (test.expected == cs_error::ok) {
            EXPECT_FALSE(holdsAsBefore(player, before)) << "nothing was taken or given";
            if (test.inlayLevel) EXPECT_EQ(equipOf(player, guid).inlay_level, *test.inlayLevel);
        } else {
            EXPECT_TRUE(holdsAsBefore(player, before));
        }
        // A star that was taken uses up the spare, so a new one is added before the next case asks
        // for it.
        if (std::ranges::count(player.state.hero_equip_l, spare, &cs_hero_equip::guid) == 0)
            spare = addEquip(player, kPiece).guid;
    }
}

/// The content may leave a gem's value at 0: such an item is no gem, neither inlaid alone nor taken for one level,
/// where it comes before the gems that count.
TEST_F(Equipment, AGemThatCountsNothingIsNeitherTakenNorInlaid) {
    constexpr uint16_t kWorthless = 60'309;
    g_global_var_k.put({.id = idOf(E_g_global_var::hero_equip_inlay_item3_id), .val_int = kWorthless});
    g_global_var_k.put({.id = idOf(E_g_global_var::hero_equip_inlay_item3_afford), .val_int = 0});
    // One star and player level 50 meet the first inlay step, so the refusal below can only come
    // from the gem's value.
    worn().star_value = 1;
    // Added after worn(), which replaces the whole bag and would drop it.
    player.state.items.push_back({kWorthless, 5});
    const Holdings before(player);
    EXPECT_EQ(client.ask(cs_request_type::hero_equip_inlay, codec::encode(cs_hero_equip_inlay{guid, kWorthless, 1})),
              cs_error::COMMON_TIPS_invalid_request);
    EXPECT_TRUE(holdsAsBefore(player, before));

    EXPECT_EQ(inlayLevel(), cs_error::ok);
    EXPECT_EQ(equipOf(player, guid).inlay_level, 1);
    EXPECT_EQ(itemsHeld(player, kWorthless), 5u);
    EXPECT_LT(itemsHeld(player, kGem), 5u);
}

// The money of the levels that a piece rises at once, or gives back when it is broken up, is a sum of content: past
// what a purse holds it is more than anyone has, where a wrapped sum raised two levels, or paid back, for a few coins.
TEST_F(Equipment, LevelsWhoseMoneyPassesWhatAPurseHoldsAreNotRaisedOrPaidBackForAFew) {
    // Player level 1 leaves money as the only bar to the second rise. The two steps sum to 100 +
    // 4294967245 = 4294967345, which in 32 bits would wrap to 49, well within the 1000 held.
    g_hero_equip_levelup_condition_k.put(
        {.equip_id = kPiece, .level = 1, .need_player_level = 1, .need_money = UINT32_MAX - 50});
    worn();
    // Rising all goes as far as the money reaches: the first step is paid, 1000 - 100 = 900, and
    // the second is left alone, with the answer still ok.
    ASSERT_EQ(levelUpAll(), cs_error::ok);
    EXPECT_EQ(equipOf(player, guid).level, 1);
    EXPECT_EQ(player.state.money, 900u);

    // At level 2 the spare has both steps behind it, so breaking it up would have to pay back the
    // same sum. The request is refused whole, and the piece is kept.
    equipOf(player, spare).level = 2;
    const Holdings before(player);
    EXPECT_EQ(client.ask(cs_request_type::hero_equip_disintegrate, codec::encode(cs_hero_equip_disintegrate{{spare}})),
              cs_error::COMMON_TIPS_invalid_request);
    EXPECT_TRUE(holdsAsBefore(player, before));
}

}  // namespace
}  // namespace legions::localserver
