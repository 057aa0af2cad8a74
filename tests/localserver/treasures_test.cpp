/*
 * Checks how the server judges requests about a hero's treasures and jades: raising, refining and
 * wearing a treasure, opening holes, and setting or taking out jades. The fixture writes its own
 * treasure into the global tables, so the limits under test are known numbers rather than those of
 * the sample data. Each case starts from the same reset state, changes one or two things in it,
 * and sends one request through the client. The error code is compared, and so are the player's
 * holdings before and after the request.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "localserver/features/heroes/possessions.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// A treasure of levels 1 to 3, the second from player level 40, and of stages 0 to 2, the first from player level 30
/// with one more such treasure; each one fed counts 100.
constexpr uint16_t kTreasure = 60'600;
// One is asked for at each stage; ready() hands out five, so a refining is not refused for want of
// it.
constexpr uint16_t kStageItem = 250;
/// Two jades of might, one of virtue, and what opens the holes; the wearer is of the stage from which jades are used.
constexpr uint16_t kMight = 411, kGreaterMight = 412, kVirtue = 421;
constexpr uint16_t kHoleItem = 110;

// The constructor fills the tables and adds the heroes once for a test, while ready() resets the
// player and may run many times. The guids of the treasures are 0 until ready() has run, so it
// must come before feed(), refine() or wearTheSpare().
class Treasures : public testing::Test {
public:
    // The rows are written before the login, and the heroes are kept by guid and looked up again
    // at each use.
    Treasures() {
        // An existing row serves as the template, so columns not set here hold plausible values.
        // The kind that only feeds others is passed over, because this treasure has to be worn and
        // raised. The result is dereferenced at once, so the table must hold such a row.
        g_hero_magic_weapon row = *g_hero_magic_weapon_k.findIf(
            [](const g_hero_magic_weapon& treasure) { return treasure.type != E_g_hero_magic_weapon_type::exp; });
        row.id = kTreasure;
        row.afford_exp = 100;
        g_hero_magic_weapon_k.put(row);
        for (uint8_t level = 1; level <= 3; ++level) {
            g_hero_magic_weapon_levelup_k.put({.weapon_id = kTreasure, .level = level});
            // The gate of 40 stands on the row of level 2, and it is the row of the treasure's
            // present level that counts: at level 2 a player of level 39 is refused, although the
            // row of level 3 asks only for 1. One spare gives 100 experience, just the need_exp of
            // a row.
            g_hero_magic_weapon_levelup_condition_k.put({.weapon_id = kTreasure,
                                                         .level = level,
                                                         .need_player_level = static_cast<uint8_t>(level == 2 ? 40 : 1),
                                                         .need_exp = 100});
        }
        for (uint8_t stage = 0; stage <= 2; ++stage) {
            // Every stage asks the same, so only the player's level has to be moved to cross the
            // limit: 29 is refused against 30, and the 50 of ready() passes.
            g_hero_magic_weapon_upgrade_k.put({.weapon_id = kTreasure,
                                               .stage = stage,
                                               .need_player_level = 30,
                                               .need_item_id = kStageItem,
                                               .need_item_cnt = 1,
                                               .need_same_cnt = 1,
                                               .need_money = 100});
        }
        client.logIn();
        const uint16_t id = g_hero_k.findIf([](const g_hero& hero) { return hero.type == E_g_hero_type::normal; })->id;
        // Both heroes are of the same table row; the second is there to wear the spare while the
        // first wears the treasure under test.
        wearer = addHero(player, id).guid;
        other = addHero(player, id).guid;
    }

    /// The treasure worn at level 1 and stage 0, one spare in the bag, and a player of level 50 with money and the
    /// item.
    void ready() {
        // Both heroes and the bag are emptied first, because an earlier case may have put the
        // spare on the other hero or used it up. The two treasures added next get guids of their
        // own, which replace the old ones.
        for (const uint64_t hero : {wearer, other}) heroOf(player, hero).weapon_l.clear();
        player.state.hero_magic_weapon_l.clear();
        guid = addTreasure(player, kTreasure).guid;
        spare = addTreasure(player, kTreasure).guid;
        treasureOf(player, guid).level = 1;
        wear(player, heroOf(player, wearer), treasureOf(player, guid));
        // Level 50 clears both gates, 40 for the rise and 30 for refining, so a case that wants a
        // refusal by level has to lower it.
        player.state.player_info.level = 50;
        player.state.money = 1'000'000;
        // The whole list is replaced, which also drops whatever an earlier case pushed into it.
        player.state.items = {{kStageItem, 5}, {kHoleItem, 10}, {kMight, 1}, {kGreaterMight, 1}, {kVirtue, 1}};
        cs_hero& hero = heroOf(player, wearer);
        // Exactly the lowest stage that may use jades, so a single decrement in a case puts the
        // hero below it.
        hero.stage = static_cast<uint8_t>(globalCount(E_g_global_var::hero_magic_item_need_stage));
        // Only the index survives; the other fields fall back to their defaults, which leaves the
        // hole closed and empty.
        for (cs_hero_magic_item_hole& hole : hero.magic_item) hole = {hole.index};
    }

    // Anything but an attack treasure goes to the second slot. The cases take 3 minus this value
    // for the wrong slot, which turns 1 into 2 and 2 into 1.
    uint8_t slotOfItsType() const {
        const bool attack = g_hero_magic_weapon_k.at(kTreasure).type == E_g_hero_magic_weapon_type::atk;
        return idOf(attack ? E_g_hero_magic_weapon_slot::slot1 : E_g_hero_magic_weapon_slot::slot2);
    }
    // The spare goes to the other hero, whose slots ready() has emptied, so no worn treasure
    // stands in the way.
    cs_error wearTheSpare(int slot) {
        return client.ask(cs_request_type::hero_magic_weapon_wear,
                          codec::encode(cs_hero_magic_weapon_wear{other, spare, static_cast<uint8_t>(slot)}));
    }

    // The index must be one that the hero has, since the search result is dereferenced without a
    // check. The reference leads into the player's state, so writing through it edits the hero
    // directly.
    cs_hero_magic_item_hole& hole(uint8_t index) {
        return *std::ranges::find(heroOf(player, wearer).magic_item, index, &cs_hero_magic_item_hole::index);
    }
    /// The holes up to `last` open, the first holding a jade of might.
    void open(uint8_t last) {
        // Written straight into the state, so neither the order of opening nor its price plays a
        // part. The jade placed in the first hole is not taken from the bag, which still holds one
        // of the same kind.
        for (uint8_t index = 1; index <= last; ++index) hole(index).is_unlock = true;
        hole(1).jade_id = kMight;
    }
    cs_error unlock(uint8_t index) {
        return client.ask(cs_request_type::hero_magic_item_hole_unlock,
                          codec::encode(cs_hero_magic_item_hole_unlock{
                              index, cs_hero_magic_item_hole_unlock_consume_type::item, wearer}));
    }
    cs_error setJade(uint8_t index, uint16_t jade) {
        return client.ask(cs_request_type::hero_magic_item_set_jade,
                          codec::encode(cs_hero_magic_item_set_jade{index, jade, wearer}));
    }
    // Uses the same message as setting a jade, with 0 in the jade's place; the hole alone tells
    // which one comes out.
    cs_error takeJadeOut(uint8_t index) {
        return client.ask(cs_request_type::hero_magic_item_unsnatch_jade,
                          codec::encode(cs_hero_magic_item_set_jade{index, 0, wearer}));
    }
    cs_error setBestJades() {
        return client.ask(cs_request_type::hero_magic_item_ghost_set_jade, codec::encode(cs_ulong{wearer}));
    }
    cs_error takeJadesOut() {
        return client.ask(cs_request_type::hero_magic_item_ghost_unsnatch_jade, codec::encode(cs_ulong{wearer}));
    }
    /// The jades open to players from level 40; the player of that level.
    void jadesFrom40(uint8_t playerLevel) {
        // The changed row stays in the table for the cases that follow, as ready() does not
        // restore it. They still pass, because ready() sets the player to level 50, above the 40
        // asked here. The VIP level is cleared so that the player's level alone decides.
        g_function_unlock row = g_function_unlock_k.at(E_g_function::hero_magic_item);
        row.unlock_player_level = 40;
        g_function_unlock_k.put(row);
        player.state.player_info.level = playerLevel;
        player.state.player_info.vip = 0;
    }

    cs_error feed(const std::vector<uint64_t>& used) {
        return client.ask(cs_request_type::hero_magic_weapon_levelup,
                          codec::encode(cs_hero_magic_weapon_levelup{guid, used}));
    }
    cs_error refine(const std::vector<uint64_t>& used) {
        return client.ask(cs_request_type::hero_magic_weapon_upgrade,
                          codec::encode(cs_hero_magic_weapon_upgrade{guid, used}));
    }

    // The order of declaration matters: the player's reference and the client are both made from
    // the server, so it has to be constructed before them.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t wearer = 0, other = 0, guid = 0, spare = 0;
};

TEST_F(Treasures, RiseRefineAndTakeJadesOnlyWithinTheLevelsStagesOrderAndMeansOfThePlayer) {
    struct Case {
        const char* name;
        // Runs after ready() and before the holdings are recorded, so what it changes counts as
        // the state before the request.
        std::function<void(Treasures&)> edit;
        std::function<cs_error(Treasures&)> ask;
        cs_error expected;
    };
    const auto none = [](Treasures&) {};
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const auto feedOnTheSpare = [](Treasures& t) { return t.feed({t.spare}); };
    const auto refineOnTheSpare = [](Treasures& t) { return t.refine({t.spare}); };
    // Worn by the other hero, not by the one whose treasure rises: fodder is refused whoever wears
    // it.
    const auto spareWorn = [](Treasures& t) {
        wear(t.player, heroOf(t.player, t.other), treasureOf(t.player, t.spare));
    };
    const Case cases[] = {
        {"rising", none, feedOnTheSpare, cs_error::ok},
        {"rising in the bag", [](Treasures& t) { heroOf(t.player, t.wearer).weapon_l.clear(); }, feedOnTheSpare,
         refused},
        {"rising past the last level", [](Treasures& t) { treasureOf(t.player, t.guid).level = 3; }, feedOnTheSpare,
         refused},
        {"rising above the player's level",
         [](Treasures& t) {
             treasureOf(t.player, t.guid).level = 2;
             t.player.state.player_info.level = 39;
         },
         feedOnTheSpare, refused},
        {"rising on nothing", none, [](Treasures& t) { return t.feed({}); }, refused},
        {"rising on a worn treasure", spareWorn, feedOnTheSpare, refused},
        {"rising on one treasure twice", none, [](Treasures& t) { return t.feed({t.spare, t.spare}); }, refused},
        {"rising on itself", none, [](Treasures& t) { return t.feed({t.guid}); }, refused},
        {"rising short of money", [](Treasures& t) { t.player.state.money = 0; }, feedOnTheSpare,
         cs_error::COMMON_TIPS_not_enough_res},
        {"refining", none, refineOnTheSpare, cs_error::ok},
        {"refining above the player's level", [](Treasures& t) { t.player.state.player_info.level = 29; },
         refineOnTheSpare, refused},
        {"refining on a worn treasure", spareWorn, refineOnTheSpare, refused},
        {"refining a treasure in the bag on itself", [](Treasures& t) { heroOf(t.player, t.wearer).weapon_l.clear(); },
         [](Treasures& t) { return t.refine({t.guid}); }, refused},
        {"wearing a treasure in its slot", none, [](Treasures& t) { return t.wearTheSpare(t.slotOfItsType()); },
         cs_error::ok},
        {"wearing a treasure in the other slot", none,
         [](Treasures& t) { return t.wearTheSpare(3 - t.slotOfItsType()); }, refused},
        {"wearing a treasure that only feeds others",
         [](Treasures& t) {
             const g_hero_magic_weapon& lore = *g_hero_magic_weapon_k.findIf(
                 [](const g_hero_magic_weapon& row) { return row.type == E_g_hero_magic_weapon_type::exp; });
             // The spare's guid now names the new treasure, so wearTheSpare() sends that one; the
             // next ready() sets it anew.
             t.spare = addTreasure(t.player, lore.id).guid;
         },
         [](Treasures& t) { return t.wearTheSpare(idOf(E_g_hero_magic_weapon_slot::slot2)); }, refused},
        {"opening the first hole", none, [](Treasures& t) { return t.unlock(1); }, cs_error::ok},
        {"opening a hole below the stage of jades", [](Treasures& t) { --heroOf(t.player, t.wearer).stage; },
         [](Treasures& t) { return t.unlock(1); }, refused},
        {"opening a hole before jades open", [](Treasures& t) { t.jadesFrom40(39); },
         [](Treasures& t) { return t.unlock(1); }, cs_error::function_not_open},
        {"opening a hole as jades open", [](Treasures& t) { t.jadesFrom40(40); },
         [](Treasures& t) { return t.unlock(1); }, cs_error::ok},
        {"opening the second hole before the first", none, [](Treasures& t) { return t.unlock(2); }, refused},
        {"opening the third hole after the second", [](Treasures& t) { t.open(2); },
         [](Treasures& t) { return t.unlock(3); }, cs_error::ok},
        {"opening the third hole before the second", [](Treasures& t) { t.open(1); },
         [](Treasures& t) { return t.unlock(3); }, refused},
        {"opening an open hole", [](Treasures& t) { t.open(1); }, [](Treasures& t) { return t.unlock(1); }, refused},
        {"setting a jade", [](Treasures& t) { t.open(2); }, [](Treasures& t) { return t.setJade(2, kVirtue); },
         cs_error::ok},
        {"setting a jade below the stage of jades",
         [](Treasures& t) {
             t.open(2);
             --heroOf(t.player, t.wearer).stage;
         },
         [](Treasures& t) { return t.setJade(2, kVirtue); }, refused},
        {"setting a jade before jades open",
         [](Treasures& t) {
             t.open(2);
             t.jadesFrom40(39);
         },
         [](Treasures& t) { return t.setJade(2, kVirtue); }, cs_error::function_not_open},
        {"setting a jade into a closed hole", [](Treasures& t) { t.open(1); },
         [](Treasures& t) { return t.setJade(2, kVirtue); }, refused},
        {"setting a second jade of might", [](Treasures& t) { t.open(2); },
         [](Treasures& t) { return t.setJade(2, kGreaterMight); }, refused},
        {"setting a jade of might over the one in its hole", [](Treasures& t) { t.open(2); },
         [](Treasures& t) { return t.setJade(1, kGreaterMight); }, cs_error::ok},
        {"setting an item that is no jade",
         [](Treasures& t) {
             t.open(2);
             // The player does hold the item, so the refusal comes from what it is and not from
             // its absence.
             t.player.state.items.push_back({101, 1});
         },
         [](Treasures& t) { return t.setJade(2, 101); }, refused},
        {"setting a hero's id",
         [](Treasures& t) {
             t.open(2);
             t.player.state.items.push_back({15001, 1});
         },
         [](Treasures& t) { return t.setJade(2, 15001); }, refused},
        {"taking a jade out", [](Treasures& t) { t.open(2); }, [](Treasures& t) { return t.takeJadeOut(1); },
         cs_error::ok},
        {"taking a jade out of an empty hole", [](Treasures& t) { t.open(2); },
         [](Treasures& t) { return t.takeJadeOut(2); }, refused},
        {"taking a jade out below the stage of jades",
         [](Treasures& t) {
             t.open(2);
             --heroOf(t.player, t.wearer).stage;
         },
         [](Treasures& t) { return t.takeJadeOut(1); }, refused},
        {"setting the best jades", [](Treasures& t) { t.open(2); }, [](Treasures& t) { return t.setBestJades(); },
         cs_error::ok},
        {"setting the best jades with none that betters a hole",
         [](Treasures& t) {
             t.open(1);
             // The bag holds only the same jade as the one open hole, and the greater jade of
             // might is gone, so no exchange would be an improvement.
             t.player.state.items = {{kMight, 1}};
         },
         [](Treasures& t) { return t.setBestJades(); }, refused},
        {"setting the best jades below the stage of jades",
         [](Treasures& t) {
             t.open(2);
             --heroOf(t.player, t.wearer).stage;
         },
         [](Treasures& t) { return t.setBestJades(); }, refused},
        {"taking every jade out", [](Treasures& t) { t.open(2); }, [](Treasures& t) { return t.takeJadesOut(); },
         cs_error::ok},
        {"taking every jade out with none set", none, [](Treasures& t) { return t.takeJadesOut(); }, refused},
        {"taking every jade out below the stage of jades",
         [](Treasures& t) {
             t.open(2);
             --heroOf(t.player, t.wearer).stage;
         },
         [](Treasures& t) { return t.takeJadesOut(); }, refused},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ready();
        test.edit(*this);
        const Holdings before(player);

        EXPECT_EQ(test.ask(*this), test.expected);
        if (test.expected == cs_error::ok) {
            // An answer of ok is not enough: a handler that reports success and changes nothing
            // fails here.
            EXPECT_FALSE(holdsAsBefore(player, before)) << "nothing was taken or given";
        } else {
            // A refusal must come before anything is paid; a handler that takes the price and then
            // refuses fails here.
            EXPECT_TRUE(holdsAsBefore(player, before));
        }
    }
}

// Fodder whose experience passes what it holds together is worth all that it holds, and costs as much money: more than
// the player has, where a wrapped sum fed it for nothing.
TEST_F(Treasures, FodderWorthMoreExperienceThanIsHeldIsMoreThanThePlayerCanPay) {
    constexpr uint16_t kDear = 60'601;
    g_hero_magic_weapon row = g_hero_magic_weapon_k.at(kTreasure);
    row.id = kDear;
    // Two of these add up to 4,294,967,296, which is 0 in 32 bits. Even one is worth
    // 2,147,483,648, far above the 1,000,000 money that ready() gives.
    row.afford_exp = 1u << 31;
    g_hero_magic_weapon_k.put(row);
    ready();
    // Added after ready(), which would otherwise clear them out of the bag.
    const uint64_t first = addTreasure(player, kDear).guid, second = addTreasure(player, kDear).guid;
    const Holdings before(player);
    EXPECT_EQ(feed({first, second}), cs_error::COMMON_TIPS_not_enough_res);
    EXPECT_TRUE(holdsAsBefore(player, before));
}

}  // namespace
}  // namespace legions::localserver
