/*
 * Drives hero growth through the server's request interface and checks both the answer and what
 * the player holds afterwards. A fixture writes its own hero and stage rows into the global
 * tables, logs a client in and offers one helper per request; tests edit the player's state
 * directly, send a request and read the state back. The first test runs a table of cases on one
 * shared fixture, so a reset comes before each case. The later tests take up arithmetic at the top
 * of 32 bits, the clearing of references to a dismissed hero, and level caps. Heroes are tracked
 * by guid, because requests add and remove entries in the player's list.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/wars/decisive_war.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

/// A purple hero with stages 0 to 2: the first breakthrough takes hero level 20, 100 stage experience and the item, the
/// second no experience; at most two heroes feed one. Inheriting takes one of the item.
constexpr uint16_t kHeroId = 60'400;
// Both breaking through and inheriting are paid with this item, so emptying the player's items
// starves either request.
constexpr uint8_t kStageItem = 250;

// Fixture whose helpers turn guids into encoded requests or put a hero into one of the places that
// can tie him down. The state is public so that the captureless lambdas in the case table can
// reach it through a Growth reference.
class Growth : public testing::Test {
public:
    Growth() {
        // The row is copied from an existing normal hero so that the columns not set below keep
        // usable content. The copy therefore also shares that hero's unique_id, which matters
        // where a test needs two different heroes.
        g_hero row = *g_hero_k.findIf([](const g_hero& hero) { return hero.type == E_g_hero_type::normal; });
        row.id = kHeroId;
        row.isNPC = false;
        row.init_rarity = idOf(E_g_hero_rarity::purple);
        g_hero_k.put(row);
        // One consumption row and one inheritance row per stage, each asking for a single item.
        // Stage 2 is the last stage row this hero gets, which is what the case about going past
        // the last stage relies on.
        for (uint8_t stage = 0; stage <= 2; ++stage) {
            g_hero_stage_k.put({.hero_id = kHeroId, .stage = stage});
            g_hero_stage_consumption_k.put(
                {.rarity = row.init_rarity, .stage_level = stage, .need_item_id = kStageItem, .need_value = 1});
            g_hero_inherit_k.put(
                {.rarity = row.init_rarity, .stage = stage, .need_item_id = kStageItem, .need_item_cnt = 1});
        }
        // Need of 100 at stage 0 is what the overflow tests subtract: a hero filled to UINT32_MAX
        // ends at UINT32_MAX - 100.
        g_hero_stage_condition_k.put({.stage = 0, .need_hero_level = 20, .need_exp = 100});
        g_hero_stage_condition_k.put({.stage = 1, .need_hero_level = 20, .need_exp = 0});
        g_global_var_k.put({.id = idOf(E_g_global_var::hero_stage_consume_hero_cnt_max), .val_int = 2});
        client.logIn();
        // Placeholder hero: ready() empties the list and assigns guid anew, so a test has to call
        // ready() before it uses guid or food.
        guid = addHero(player, kHeroId).guid;
    }

    /// The hero at level 30 and stage 0, two fresh heroes of its kind to feed it, nothing in the line-ups, and a
    /// player of level 50 with money and the item.
    cs_hero& ready() {
        // Resets the player only. Rows changed in the global tables, and the player's vip, carry
        // over from one case to the next, so a case that edits them must leave values that later
        // cases can live with.
        player.state.heros.clear();
        cs_hero& hero = addHero(player, kHeroId);
        // This reference is used only before the next addHero, since growing the list may move its
        // entries; that is also why the return statement looks the hero up again by guid.
        hero.level = 30;
        guid = hero.guid;
        // Three guids, one more than the configured maximum of two, so that the whole vector can
        // serve as a request with too many heroes.
        food = {addHero(player, kHeroId).guid, addHero(player, kHeroId).guid, addHero(player, kHeroId).guid};
        // Emptied together with the places below, because a hero in one of them may be refused as
        // fodder, for dismissal or as a card. A leftover from an earlier case would otherwise be
        // able to change the answer of the next one.
        player.state.bas.clear();
        player.state.explore.queue_list.clear();
        player.state.hegemony_bas.clear();
        player.state.rts_pvp_hero_pool.clear();
        fightingOf(player).lineUp.reset();
        player.state.player_info.level = 50;
        player.state.money = 1'000'000;
        // Replaces the whole inventory, so the stage item is all that is held. Cases that need a
        // shortage clear it again in their edit.
        player.state.items = {{kStageItem, 100}};
        return heroOf(player, guid);
    }

    // The hero that gains is always guid; fed lists the heroes used up for him. The vector is
    // passed through unchecked so that tests can send empty lists and duplicates.
    cs_error train(const std::vector<uint64_t>& fed) {
        return client.ask(cs_request_type::hero_add_exp, codec::encode(cs_hero_use_herocard{guid, fed}));
    }
    cs_error breakThrough(const std::vector<uint64_t>& fed) {
        return client.ask(cs_request_type::hero_upgrade_stage, codec::encode(cs_hero_upgrade_stage{guid, fed}));
    }
    // Takes both ends explicitly, unlike the two helpers above, so that a case can name the same
    // hero as source and target.
    cs_error inherit(uint64_t source, uint64_t target) {
        return client.ask(cs_request_type::hero_inherit, codec::encode(cs_ulong_double{source, target}));
    }
    // Shorthand for one hero. A bare {} as the only argument would select this overload with guid
    // 0, so a request to dismiss nobody has to spell out an empty std::vector<uint64_t>.
    cs_error recycle(uint64_t hero) { return recycle(std::vector{hero}); }
    cs_error recycle(const std::vector<uint64_t>& heroes, bool keepingPieces = false) {
        return client.ask(
            cs_request_type::hero_disintegrate,
            codec::encode(cs_hero_disintegrate{heroes, keepingPieces, cs_hero_disintegrate_type::recruit}));
    }
    cs_error putIn(uint64_t hero) { return client.ask(cs_request_type::card_put_in, codec::encode(cs_ulong{hero})); }
    // Overwrites every line-up with a single one that holds the hero in its first slot. The type
    // matters: a competition line-up lets a hero be dismissed but not put in as a card, while
    // offensive and defensive ones refuse dismissal.
    void placeInALineUp(uint64_t hero, cs_ba_type type = cs_ba_type::offensive) {
        player.state.bas = {{.type = type, .heros = {hero}}};
    }
    void sendExploring(uint64_t hero) { player.state.explore.queue_list = {{.hero01_guid = hero, .queue_type = 1}}; }
    void placeInAHegemonyTeam(uint64_t hero) {
        player.state.hegemony_bas = {{.season_id = 1, .team_id = 1, .heros = {hero}}};
    }
    /// The hero was bought at the auction so long ago, in seconds, of the freeze that follows a purchase.
    void boughtAgo(uint64_t hero, uint32_t seconds) { heroOf(player, hero).auction_freeze_ts = player.now() - seconds; }
    /// A fresh hero of the ranks of that rarity, with pieces of his own.
    void holdAHeroOf(E_g_hero_rarity rarity) {
        // Requires an item row under the hero's own id, which stands for his pieces. The result
        // must exist, as it is dereferenced without a test.
        const g_hero& row = *g_hero_k.findIf([&](const g_hero& hero) {
            return hero.type == E_g_hero_type::normal && hero.init_rarity == idOf(rarity) && g_item_k.contains(hero.id);
        });
        other = addHero(player, row.id).guid;
    }
    /// A fresh card of that type.
    void holdACardOf(E_g_hero_type type) {
        other = addHero(player, g_hero_k.findIf([&](const g_hero& row) { return row.type == type; })->id).guid;
    }
    /// Inheriting opens to players from level 40; the player of that level.
    void inheritingFrom40(uint8_t playerLevel) {
        // Changes a copy and puts it back, so the other columns of the row stay as they are. The
        // row outlives the case, but ready() sets the player to level 50, so later cases still
        // find inheriting open at 40.
        g_function_unlock row = g_function_unlock_k.at(E_g_function::recycle_hero_inherit);
        row.unlock_player_level = 40;
        g_function_unlock_k.put(row);
        player.state.player_info.level = playerLevel;
        // With vip at 0, the player's level is left as the value that the paired cases vary: 40 is
        // accepted and 39 gets function_not_open.
        player.state.player_info.vip = 0;
    }
    // The table counts the freeze in days; for example 2 days give 172,800 seconds. It is read for
    // the player's current vip, so it has to be asked for after any change of vip.
    uint32_t freezeSeconds() const { return g_vip_k.at(player.state.player_info.vip).auction_freeze * 86'400; }

    // Declared first because player and client are initialised from it, and members are built in
    // the order of their declaration.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    uint64_t guid = 0;
    std::vector<uint64_t> food;
    uint64_t other = 0;
};

// Each case is one request against a freshly prepared player. Limits are tested from both sides
// where they can be, so that a shifted comparison fails one case of the pair: a freeze of exactly
// its full length has ended, and one second less has not.
TEST_F(Growth, UsesUpOnlyFreeHeroesAndRefusesAHeroAtItsLimitsOrShortOfItsMeans) {
    // edit prepares the state before the snapshot is taken, ask sends the one request under test,
    // and expected also decides which check follows: ok demands a changed hero list, anything else
    // demands unchanged holdings.
    struct Case {
        const char* name;
        std::function<void(Growth&, cs_hero&)> edit;
        std::function<cs_error(Growth&)> ask;
        cs_error expected;
    };
    const auto none = [](Growth&, cs_hero&) {};
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const cs_error short_ = cs_error::COMMON_TIPS_not_enough_res;
    const auto trainOnOne = [](Growth& t) { return t.train({t.food[0]}); };
    const auto breakOnOne = [](Growth& t) { return t.breakThrough({t.food[0]}); };
    const auto passOn = [](Growth& t) { return t.inherit(t.guid, t.food[0]); };
    const auto dismissOne = [](Growth& t) { return t.recycle(t.food[0]); };
    const auto putInOne = [](Growth& t) { return t.putIn(t.food[0]); };
    // The name is printed with a failure through SCOPED_TRACE. A new case may use ok only if its
    // request changes the hero list, since the loop checks for that.
    const Case cases[] = {
        {"training", none, trainOnOne, cs_error::ok},
        {"locking a destiny that the hero has not", none,
         [](Growth& t) {
             return t.client.ask(
                 cs_request_type::hero_destiny_lock,
                 codec::encode(cs_hero_destiny_lock{.hero_guid = t.guid, .property = 99, .is_lock = 1}));
         },
         refused},
        {"training on one hero twice", none, [](Growth& t) { return t.train({t.food[0], t.food[0]}); }, refused},
        {"training on nobody", none, [](Growth& t) { return t.train({}); }, refused},
        {"training on a protected hero", [](Growth& t, cs_hero&) { heroOf(t.player, t.food[0]).is_protect = true; },
         trainOnOne, refused},
        {"training on a hero of the line-up", [](Growth& t, cs_hero&) { t.placeInALineUp(t.food[0]); }, trainOnOne,
         refused},
        {"training a hero at its last level",
         [](Growth&, cs_hero& hero) {
             // The last level is taken from the table rather than written as a number, so the case
             // follows the content.
             for (const g_hero_level& row : g_hero_level_k) hero.level = std::max(hero.level, row.level);
             // Experience has to be full as well: at the last level with experience below
             // need_exp, training is still accepted, as the last test of the file shows.
             hero.exp = g_hero_level_k.at(hero.level).need_exp;
         },
         trainOnOne, refused},
        {"training short of money", [](Growth& t, cs_hero&) { t.player.state.money = 0; }, trainOnOne, short_},
        {"training on a card that raises stages", [](Growth& t, cs_hero&) { t.holdACardOf(E_g_hero_type::upgrade); },
         [](Growth& t) { return t.train({t.other}); }, refused},
        {"breaking through", none, breakOnOne, cs_error::ok},
        {"breaking through on one hero twice", none, [](Growth& t) { return t.breakThrough({t.food[0], t.food[0]}); },
         refused},
        {"breaking through on three", none, [](Growth& t) { return t.breakThrough(t.food); }, refused},
        {"breaking through below the stage's level", [](Growth&, cs_hero& hero) { hero.level = 19; }, breakOnOne,
         refused},
        {"breaking through without the item", [](Growth& t, cs_hero&) { t.player.state.items.clear(); }, breakOnOne,
         short_},
        // The stage is not reached, so the item is not spent yet; it is asked for all the same.
        {"breaking through short of the stage's experience without the item",
         [](Growth& t, cs_hero&) {
             t.player.state.items.clear();
             t.holdAHeroOf(E_g_hero_rarity::blue);
         },
         [](Growth& t) { return t.breakThrough({t.other}); }, short_},
        {"breaking through on a card of experience", [](Growth& t, cs_hero&) { t.holdACardOf(E_g_hero_type::exp); },
         [](Growth& t) { return t.breakThrough({t.other}); }, refused},
        {"breaking through on a hero of the line-up", [](Growth& t, cs_hero&) { t.placeInALineUp(t.food[0]); },
         breakOnOne, refused},
        {"breaking through on a hero where no experience is taken", [](Growth&, cs_hero& hero) { hero.stage = 1; },
         breakOnOne, refused},
        {"breaking through past the last stage", [](Growth&, cs_hero& hero) { hero.stage = 2; },
         [](Growth& t) { return t.breakThrough({}); }, refused},
        {"passing on training", none, passOn, cs_error::ok},
        {"passing on as the function opens", [](Growth& t, cs_hero&) { t.inheritingFrom40(40); }, passOn, cs_error::ok},
        {"passing on before the function opens", [](Growth& t, cs_hero&) { t.inheritingFrom40(39); }, passOn,
         cs_error::function_not_open},
        {"passing on no training", [](Growth&, cs_hero& hero) { hero.level = 1; }, passOn, refused},
        {"passing on to itself", none, [](Growth& t) { return t.inherit(t.guid, t.guid); }, refused},
        {"passing on to a hero of another rarity",
         [](Growth& t, cs_hero&) {
             const g_hero& other = *g_hero_k.findIf([](const g_hero& row) {
                 return row.type == E_g_hero_type::normal && row.init_rarity != E_g_hero_rarity::purple;
             });
             t.other = addHero(t.player, other.id).guid;
         },
         [](Growth& t) { return t.inherit(t.guid, t.other); }, refused},
        {"dismissing", none, [](Growth& t) { return t.recycle(t.food[0]); }, cs_error::ok},
        {"dismissing a protected hero", [](Growth& t, cs_hero&) { heroOf(t.player, t.food[0]).is_protect = true; },
         [](Growth& t) { return t.recycle(t.food[0]); }, refused},
        {"dismissing nobody", none, [](Growth& t) { return t.recycle(std::vector<uint64_t>{}); }, refused},
        {"dismissing a purple hero keeping his pieces",
         [](Growth& t, cs_hero&) { t.holdAHeroOf(E_g_hero_rarity::purple); },
         [](Growth& t) { return t.recycle({t.other}, true); }, cs_error::ok},
        {"dismissing a blue hero keeping his pieces", [](Growth& t, cs_hero&) { t.holdAHeroOf(E_g_hero_rarity::blue); },
         [](Growth& t) { return t.recycle({t.other}, true); }, refused},
        {"training on a hero away exploring", [](Growth& t, cs_hero&) { t.sendExploring(t.food[0]); }, trainOnOne,
         refused},
        {"breaking through on a hero away exploring", [](Growth& t, cs_hero&) { t.sendExploring(t.food[0]); },
         breakOnOne, refused},
        {"dismissing a hero away exploring", [](Growth& t, cs_hero&) { t.sendExploring(t.food[0]); }, dismissOne,
         refused},
        {"dismissing a hero of a hegemony team", [](Growth& t, cs_hero&) { t.placeInAHegemonyTeam(t.food[0]); },
         dismissOne, refused},
        {"dismissing a hero of the duels' pool",
         [](Growth& t, cs_hero&) { t.player.state.rts_pvp_hero_pool = {t.food[0]}; }, dismissOne, refused},
        {"dismissing a hero of the defence",
         [](Growth& t, cs_hero&) { t.placeInALineUp(t.food[0], cs_ba_type::defensive); }, dismissOne, refused},
        {"dismissing a hero of the decisive war's line-up",
         [](Growth& t, cs_hero&) { fightingOf(t.player).lineUp = cs_ba{cs_ba_type::offensive, {t.food[0]}}; },
         dismissOne, refused},
        {"dismissing a hero of the competition's line-up",
         [](Growth& t, cs_hero&) { t.placeInALineUp(t.food[0], cs_ba_type::competition); }, dismissOne, cs_error::ok},
        {"putting a card in", none, putInOne, cs_error::ok},
        {"putting every card in beside one away exploring", [](Growth& t, cs_hero&) { t.sendExploring(t.food[0]); },
         [](Growth& t) { return t.client.ask(cs_request_type::card_put_in_allAvailable); }, cs_error::ok},
        {"putting in a protected card", [](Growth& t, cs_hero&) { heroOf(t.player, t.food[0]).is_protect = true; },
         putInOne, refused},
        {"putting in a locked card", [](Growth& t, cs_hero&) { heroOf(t.player, t.food[0]).is_lock = true; }, putInOne,
         refused},
        {"putting in a card of the line-up", [](Growth& t, cs_hero&) { t.placeInALineUp(t.food[0]); }, putInOne,
         refused},
        {"putting in a card of the competition's line-up",
         [](Growth& t, cs_hero&) { t.placeInALineUp(t.food[0], cs_ba_type::competition); }, putInOne, refused},
        {"putting in a card away exploring", [](Growth& t, cs_hero&) { t.sendExploring(t.food[0]); }, putInOne,
         refused},
        {"putting in a trained card", [](Growth& t, cs_hero&) { heroOf(t.player, t.food[0]).level = 2; }, putInOne,
         refused},
        {"putting every card in with none that may go",
         [](Growth& t, cs_hero&) {
             // Protects the trained hero and all his food alike, so no candidate remains and the
             // request is refused instead of succeeding with nothing done.
             for (cs_hero& hero : t.player.state.heros) hero.is_protect = true;
         },
         [](Growth& t) { return t.client.ask(cs_request_type::card_put_in_allAvailable); }, refused},
        {"putting in a trained card of experience",
         [](Growth& t, cs_hero&) {
             // Counterpart of the case with a trained card: level 2 keeps a normal hero from being
             // put in, but not a card of type exp.
             const g_hero& card = *g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::exp; });
             t.other = addHero(t.player, card.id).guid;
             heroOf(t.player, t.other).level = 2;
         },
         [](Growth& t) { return t.putIn(t.other); }, cs_error::ok},
        {"putting in a card past its first stage", [](Growth& t, cs_hero&) { heroOf(t.player, t.food[0]).stage = 1; },
         putInOne, refused},
        {"putting in a card with a jade hole open",
         [](Growth& t, cs_hero&) { heroOf(t.player, t.food[0]).magic_item.at(0).is_unlock = true; }, putInOne, refused},
        {"putting in a card with a skill raised",
         [](Growth& t, cs_hero&) { heroOf(t.player, t.food[0]).passively_skill_l.at(1) = {3003, 1}; }, putInOne,
         refused},
        {"putting in a card as its freeze from a purchase ends",
         [](Growth& t, cs_hero&) { t.boughtAgo(t.food[0], t.freezeSeconds()); }, putInOne, cs_error::ok},
        {"putting in a card in its freeze from a purchase",
         [](Growth& t, cs_hero&) { t.boughtAgo(t.food[0], t.freezeSeconds() - 1); }, putInOne, refused},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The reference handed to edit is valid until a hero is added, so an edit that calls
        // addHero or one of the hold helpers should not touch its second parameter afterwards.
        test.edit(*this, ready());
        // Taken after the edit, so that the preparation itself does not count as a change made by
        // the request.
        const Holdings before(player);

        EXPECT_EQ(test.ask(*this), test.expected);
        if (test.expected == cs_error::ok) {
            EXPECT_NE(player.state.heros, before.heroes);
        } else {
            // A refusal must be complete: neither heroes nor means may be taken before the request
            // turns out to be invalid.
            EXPECT_TRUE(holdsAsBefore(player, before));
        }
    }
}

/// A hero who leaves the player leaves every place that lets him go: no record of the player names him after.
// A fodder of the hero's own kind is worth his rarity's stage experience times a coefficient of content: past what
// 32 bits hold, it is worth all that they hold, where the bare cast made it nothing and took the hero for no stage.
TEST_F(Growth, AFodderWorthMoreStageExperienceThanIsHeldFillsTheStage) {
    ready();
    // Chosen to pass 32 bits by a little: with an afford_stage_exp of 30 the product is
    // 4,294,967,310, which is 15 above UINT32_MAX, while 29 would stay below it.
    g_global_var_k.put({.id = idOf(E_g_global_var::hero_stage_same_coef), .val_float = 143165577.0F});
    // Guards the premise. If the content gave purple heroes less stage experience, the product
    // would fit and the test would no longer exercise the limit, so it stops here.
    ASSERT_GT(143165577.0 * g_hero_rarity_k.at(idOf(E_g_hero_rarity::purple)).afford_stage_exp, double{UINT32_MAX});

    ASSERT_EQ(breakThrough({food[0]}), cs_error::ok);
    EXPECT_EQ(heroOf(player, guid).stage, 1);
    // The worth stops at 4,294,967,295 and stage 0 takes its 100, leaving 4,294,967,195. That
    // remainder also covers the need of 0 at stage 1, yet the hero stands at stage 1: one request
    // raises one stage.
    EXPECT_EQ(heroOf(player, guid).stage_exp, UINT32_MAX - 100);
}

// The experience that a hero already holds towards his next stage and that of his fodder stop at the top together:
// one ordinary fodder onto a stage nearly full fills it, where the wrapped sum left him a little short of nothing.
TEST_F(Growth, FodderOntoStageExperienceNearItsTopFillsTheStage) {
    ready();
    // Leaves room for a single point, so a fodder worth 2 or more carries the sum past the top.
    heroOf(player, guid).stage_exp = UINT32_MAX - 1;

    ASSERT_EQ(breakThrough({food[0]}), cs_error::ok);
    EXPECT_EQ(heroOf(player, guid).stage, 1);
    // Same remainder as in the test above: the sum is held at UINT32_MAX before the 100 for stage
    // 0 is taken off.
    EXPECT_EQ(heroOf(player, guid).stage_exp, UINT32_MAX - 100);
}

// A hero's worth as fodder is his experience and that of his levels: past what experience holds it is more than the
// player can pay to train on, or can hold in money when he is dismissed, where a wrapped sum was worth a little.
TEST_F(Growth, AFodderWorthMoreExperienceThanIsHeldIsNeitherTrainedOnNorDismissedForLittle) {
    ready();
    // The fodder's own experience nearly fills 32 bits, so adding what his level and rarity are
    // worth goes beyond them.
    heroOf(player, food[0]).exp = UINT32_MAX - 1;
    // One snapshot serves both requests. The training has to be refused without using up food[0],
    // or the dismissal after it would have no hero to ask about.
    const Holdings before(player);
    EXPECT_EQ(train({food[0]}), cs_error::COMMON_TIPS_not_enough_res);
    EXPECT_EQ(recycle(food[0]), cs_error::COMMON_TIPS_invalid_request);
    EXPECT_TRUE(holdsAsBefore(player, before));
}

// Puts one hero in three places that do not prevent his dismissal, beside another hero who stays,
// and checks that only the first one's traces go. The way of removal differs: line-ups and saved
// explorations keep their slots, the expedition list drops the entry.
TEST_F(Growth, AHeroWhoLeavesThePlayerLeavesThePlacesThatLetHimGo) {
    ready();
    const uint64_t leaving = food[0], staying = food[1];
    // A competition line-up is used because an offensive or defensive one would have the dismissal
    // refused.
    placeInALineUp(leaving, cs_ba_type::competition);
    player.state.bas.front().heros.push_back(staying);
    // A saved exploration does not bind its heroes, unlike an entry in queue_list, which makes the
    // dismissal fail.
    player.state.explore.save_bal = {{.queue_type = 1, .hero01_guid = staying, .hero02_guid = leaving}};
    player.state.expedition.heros = {{.hero_guid = leaving, .fp_remain_hp = 1}, {.hero_guid = staying}};

    ASSERT_EQ(recycle(leaving), cs_error::ok);
    // The slot of the leaving hero becomes 0 instead of being erased, so the one who stays keeps
    // his second position.
    EXPECT_THAT(player.state.bas.front().heros, testing::ElementsAre(0, staying));
    EXPECT_EQ(player.state.explore.save_bal.front().hero01_guid, staying);
    EXPECT_EQ(player.state.explore.save_bal.front().hero02_guid, 0u);
    EXPECT_THAT(player.state.expedition.heros,
                testing::ElementsAre(testing::Field(&cs_expedition_player_hero::hero_guid, staying)));
}

/// A hero who leaves in the middle of an expedition's battle is not kept by its result.
TEST_F(Growth, AHeroWhoLeavesDuringAnExpeditionsBattleIsNotKeptByItsResult) {
    ready();
    // The heroes in food are all of one kind and share this unique_id, so the second member of the
    // team is looked up among normal heroes with a different one.
    const uint32_t unique = g_hero_k.at(kHeroId).unique_id;
    const g_hero& another = *g_hero_k.findIf(
        [&](const g_hero& row) { return row.type == E_g_hero_type::normal && row.unique_id != unique; });
    const uint64_t leaving = food[0], staying = addHero(player, another.id).guid;
    // Both at the level that the expedition takes a hero at.
    for (const uint64_t hero : {leaving, staying})
        heroOf(player, hero).level = static_cast<uint8_t>(std::max<int>(
            heroOf(player, hero).level, TableUtil::GetGlobalVarInt(E_g_global_var::expedition_hero_put_level)));
    // Puts the expedition at an easy battle with nobody recorded yet, so whatever stands in heros
    // at the end was written during the requests below.
    player.state.expedition.battle_index = {idOf(E_g_expedition_battle_type::easy), 1};
    player.state.expedition.get_index = 0;
    player.state.expedition.heros.clear();
    const cs_expedition_battle_start start{{cs_ba_type::offensive, {leaving, staying}}};
    ASSERT_EQ(client.ask(cs_request_type::expedition_battle_start, codec::encode(start)), cs_error::ok);

    // The dismissal falls between start and result on purpose: the battle was started with a
    // line-up that still names this hero, and the result must not bring him back from it.
    ASSERT_EQ(recycle(leaving), cs_error::ok);
    ASSERT_EQ(client.ask(cs_request_type::expedition_battle_result,
                         codec::encode(cs_battle_result{.type = cs_battle_result_type::def_win})),
              cs_error::ok);
    EXPECT_THAT(player.state.expedition.heros,
                testing::ElementsAre(testing::Field(&cs_expedition_player_hero::hero_guid, staying)));
}

/// A player's level caps his heroes': a hero that cannot leave its level fills it and keeps what fills it. A later rise
/// of the player's level does not move the hero by itself; the next training counts the kept experience.
TEST_F(Growth, AHeroHeldBackByThePlayersLevelKeepsItsFullLevelForTheNextTraining) {
    // The reference is used only to prepare the state. Training removes the fodder from the same
    // list, so the checks after it go through heroOf.
    cs_hero& hero = ready();
    // One below the hero, 29 against 30, which is enough to keep him from rising to 31.
    player.state.player_info.level = static_cast<uint8_t>(hero.level - 1);
    // Starting from zero lets gainExp with exactly one level's need lift the player from 29 to 30
    // later on.
    player.state.player_exp = 0;
    const uint32_t need = g_hero_level_k.at(hero.level).need_exp;
    // One point short, so a single fodder fills the level and has experience to spare.
    hero.exp = need - 1;

    ASSERT_EQ(train({food[0]}), cs_error::ok);
    EXPECT_EQ(heroOf(player, guid).level, 30);
    EXPECT_EQ(heroOf(player, guid).exp, need) << "the surplus past the full level is lost";
    EXPECT_EQ(train({food[1]}), cs_error::COMMON_TIPS_invalid_request) << "a full level at the cap takes nothing";

    // Raises the player alone. The checks that follow show that the hero's level and experience
    // are left as they were until he is trained again.
    gainExp(player, g_player_level_k.at(player.state.player_info.level).need_exp);
    ASSERT_EQ(player.state.player_info.level, 30);
    EXPECT_EQ(heroOf(player, guid).level, 30);
    EXPECT_EQ(heroOf(player, guid).exp, need);

    ASSERT_EQ(train({food[1]}), cs_error::ok);
    EXPECT_EQ(heroOf(player, guid).level, 31);
    // The kept experience equals need, so the level is paid for in full by it and the whole worth
    // of the fresh fodder remains: need + afford_exp - need.
    EXPECT_EQ(heroOf(player, guid).exp, g_hero_rarity_k.at(idOf(E_g_hero_rarity::purple)).afford_exp);
}

/// A hero at the last level fills it, also for a player whose level lies beyond it.
TEST_F(Growth, AHeroAtTheLastLevelFillsItForAPlayerAboveThatLevel) {
    cs_hero& hero = ready();
    for (const g_hero_level& row : g_hero_level_k) hero.level = std::max(hero.level, row.level);
    // Copied before training, because the reference may not survive the removal of the fodder.
    const uint8_t last = hero.level;
    hero.exp = 0;
    // With the player ten levels above the last one, his level is not what holds the hero back;
    // the end of the level table is.
    player.state.player_info.level = static_cast<uint8_t>(last + 10);

    ASSERT_EQ(train({food[0], food[1]}), cs_error::ok);
    EXPECT_EQ(heroOf(player, guid).level, last);
    // An upper bound rather than an exact value, since two fresh heroes need not be worth enough
    // to fill the last level.
    EXPECT_LE(heroOf(player, guid).exp, g_hero_level_k.at(last).need_exp);
}

}  // namespace
}  // namespace legions::localserver
