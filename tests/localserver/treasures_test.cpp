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
constexpr uint16_t kStageItem = 250;

class Treasures : public testing::Test {
public:
    Treasures() {
        g_hero_magic_weapon row = *g_hero_magic_weapon_k.findIf(
            [](const g_hero_magic_weapon& treasure) { return treasure.type != E_g_hero_magic_weapon_type::exp; });
        row.id = kTreasure;
        row.afford_exp = 100;
        g_hero_magic_weapon_k.put(row);
        for (uint8_t level = 1; level <= 3; ++level) {
            g_hero_magic_weapon_levelup_k.put({.weapon_id = kTreasure, .level = level});
            g_hero_magic_weapon_levelup_condition_k.put({.weapon_id = kTreasure,
                                                         .level = level,
                                                         .need_player_level = static_cast<uint8_t>(level == 2 ? 40 : 1),
                                                         .need_exp = 100});
        }
        for (uint8_t stage = 0; stage <= 2; ++stage) {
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
        wearer = addHero(player, id).guid;
        other = addHero(player, id).guid;
    }

    /// The treasure worn at level 1 and stage 0, one spare in the bag, and a player of level 50 with money and the
    /// item.
    void ready() {
        for (const uint64_t hero : {wearer, other}) heroOf(player, hero).weapon_l.clear();
        player.state.hero_magic_weapon_l.clear();
        guid = addTreasure(player, kTreasure).guid;
        spare = addTreasure(player, kTreasure).guid;
        treasureOf(player, guid).level = 1;
        wear(player, heroOf(player, wearer), treasureOf(player, guid));
        player.state.player_info.level = 50;
        player.state.money = 1'000'000;
        player.state.items = {{kStageItem, 5}};
    }

    cs_error feed(const std::vector<uint64_t>& used) {
        return client.ask(cs_request_type::hero_magic_weapon_levelup,
                          codec::encode(cs_hero_magic_weapon_levelup{guid, used}));
    }
    cs_error refine(const std::vector<uint64_t>& used) {
        return client.ask(cs_request_type::hero_magic_weapon_upgrade,
                          codec::encode(cs_hero_magic_weapon_upgrade{guid, used}));
    }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t wearer = 0, other = 0, guid = 0, spare = 0;
};

TEST_F(Treasures, RiseAndRefineOnlyOnSpareTreasuresWithinTheLevelsAndMeansOfThePlayer) {
    struct Case {
        const char* name;
        std::function<void(Treasures&)> edit;
        std::function<cs_error(Treasures&)> ask;
        cs_error expected;
    };
    const auto none = [](Treasures&) {};
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const auto feedOnTheSpare = [](Treasures& t) { return t.feed({t.spare}); };
    const auto refineOnTheSpare = [](Treasures& t) { return t.refine({t.spare}); };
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
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ready();
        test.edit(*this);
        const Holdings before(player);

        EXPECT_EQ(test.ask(*this), test.expected);
        if (test.expected == cs_error::ok) {
            EXPECT_NE(player.state.hero_magic_weapon_l, before.treasures);
        } else {
            EXPECT_TRUE(holdsAsBefore(player, before));
        }
    }
}

}  // namespace
}  // namespace legions::localserver
