// The player's own claims, payments and gates and those of recruiting hold on the server, whatever a client asks:
// each asked one past its edge beside the last that it allows, and a claim asked again beside its first.

#include <gmock/gmock.h>

#include "localserver/features/activities/activities.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "tests/localserver/table_limits.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using F = E_g_function;

// The level gate cases expect this exact code rather than the general `refused`, so a refusal for
// some other reason, such as a missing payment, does not pass for a closed door.
const cs_error closed = cs_error::function_not_open;

// This is the default `then` of the setters that take one, so that they can call it without
// testing for an empty function. It also stands in cases that need no preparation.
const Setter none = [](AtTheEdge&) {};

// The balances are set far above what a case spends, so that a refusal comes from the rule under
// test and not from an empty purse. Only balances are touched: levels, activities and records stay
// as they were.
const Setter rich = [](AtTheEdge& t) {
    cs_player_state& state = t.player.state;
    state.money = 100000000;
    state.diamond = 1000000;
    state.diamond_real = 1000000;
    state.diamondReal_draw_coin = 100;
    state.permanent_draw_coin = 100;
};

// `short_` counts the levels missing below the function's door: 0 puts the player right at it, 1
// puts them one level under it.
Setter levelFor(F function, int short_, Setter then = none) {
    // The captures are by value because the setter runs long after this function has returned,
    // when references to its parameters would dangle. The same holds for the other setters and
    // askers built here.
    return [=](AtTheEdge& t) {
        then(t);
        // The level is set after `then` has run, so that nothing in that preparation can lift the
        // player back over the door or drop them below it.
        t.levelFor(function, short_);
    };
}

Asker drawFrom(E_g_card_set pool) {
    return asking(Request::draw_card, cs_draw{idOf(pool), false, false});
}

using Activity = E_g_activity_type;

Setter notRunning(Activity type, Setter then = none) {
    return [=](AtTheEdge& t) {
        // The preparation comes first and the closing last, so the activity is shut when the
        // request arrives whatever `then` did. The change is made to the server's world and not to
        // the player's state.
        then(t);
        closeActivity(t.server.world(), type);
    };
}
/// The activity pool runs on a set of the rotation's rows, or of none.
Setter poolRunsOnSet(uint32_t set) {
    return [=](AtTheEdge& t) {
        rich(t);
        // The set goes in as the activity's own parameter, so the activity does run and only its
        // set is wrong. With 99, which no rotation holds, the draw must be refused for want of
        // rows and not because the pool is closed.
        openActivity(t.server.world(), Activity::card_set, {.setId = set});
    };
}
/// The player's records hold chests of a kind that is not, with draws enough for any of the rotation's chests.
const Setter drawnForAChestThatIsNot = [](AtTheEdge& t) {
    rich(t);
    // The record's kind, 9, is the same as the one that the claim sends, so the server finds a
    // matching record. The 1000 draws rule out too few draws as the cause of the refusal.
    t.player.state.activity_card_set_box_l.push_back({.type = 9, .draw = {.times = 1000, .ts = t.player.now()}});
};
/// Every group of the permanent pool's draws drawn with no chance, or every item of them with no weight.
Setter permanentPoolEmptied(bool ofItems) {
    return [=](AtTheEdge& t) {
        rich(t);
        // A pool leads to its reward groups through its system id. Groups of other systems are
        // skipped below, so the other pools keep their chances.
        const uint32_t system = g_card_set_k.at(idOf(E_g_card_set::permanent)).system_id;
        // Each group is taken by value, since a changed copy is put back into the table under the
        // same key.
        for (g_rewards_groupedRandom group : g_rewards_groupedRandom_k) {
            if (group.system_id != system) continue;
            if (!ofItems) {
                group.prob = 0;
                g_rewards_groupedRandom_k.put(group);
                continue;
            }
            // The groups keep their chance in this variant, so the draw gets as far as choosing an
            // item. The weight rows are put back with their keys alone; the fields left out of the
            // initializer take their defaults, which is what takes the weight away.
            for (const g_rewards_groupedRandom_items& item : g_rewards_groupedRandom_items_k)
                if (item.group_id == group.group_id)
                    g_rewards_groupedRandom_items_weight_k.put({.group_id = item.group_id, .index = item.index});
        }
        // Past the day's free draw, which costs nothing to put back.
        countersToday(t.player).card_set_permanent_used_free_times = 255;
    };
}
Asker claimChest(E_g_card_set_rewards_type kind) {
    return asking(Request::get_card_set_rewards, cs_activity_card_set_request{.type = idOf(kind)});
}

/// The offers' table holds no row of the double reward.
const Setter withoutTheDoubleReward = [](AtTheEdge&) {
    // The offer is looked up by its kind and erased by its id, because the two need not be equal.
    const g_unlimited_privileges* row =
        g_unlimited_privileges_k.findIf([](const g_unlimited_privileges& offer) { return offer.type == 3; });
    // The pointer is dereferenced on the next line, so a missing row has to stop the setter here.
    // The assertion leaves only this lambda, not the whole test.
    ASSERT_NE(row, nullptr);
    g_unlimited_privileges_k.erase(row->id);
};
/// The seal's offer is moved to an id that is not its kind, or taken out of the table.
Setter sealOffer(bool kept) {
    return [=](AtTheEdge&) {
        // The row is copied before it is erased, because the copy has to outlive the table's own
        // row.
        g_unlimited_privileges offer =
            *g_unlimited_privileges_k.findIf([](const g_unlimited_privileges& row) { return row.type == 1; });
        g_unlimited_privileges_k.erase(offer.id);
        // Only the id changes and the kind stays 1. With `kept`, a search by kind still finds the
        // offer while a search for id 1 does not, and the claim must still succeed. Without it
        // neither search finds the seal, and the claim must be refused.
        offer.id = 7;
        if (kept) g_unlimited_privileges_k.put(offer);
    };
}
/// The pool's next purchase of energy, which the VIP level allows, has no price.
const Setter energyUnpriced = [](AtTheEdge& t) {
    rich(t);
    // The pool is emptied so that a full pool cannot be the reason for the refusal.
    t.setEnergy(E_g_energy_type::pve, 0);
    // Prices are keyed by pool and by the number of the purchase within the day. After 0 purchases
    // today the row of purchase 1 is erased; after 2 it would be the row of purchase 3.
    g_energy_cost_number_k.erase(idOf(E_g_energy_type::pve), countersToday(t.player).pve_energy_buy_times + 1);
};

/// The pool's own row is taken out of the table, its flasks held.
const Setter poolUnlisted = [](AtTheEdge& t) {
    rich(t);
    t.setEnergy(E_g_energy_type::pve, 0);
    // The flask's item id is read from the pool's row, so this has to come before that row is
    // erased. The one flask is enough for the request that uses one, which leaves the missing row
    // as the cause of its refusal.
    t.player.state.items.push_back({g_energy_type_k.at(E_g_energy_type::pve).item_id, 1});
    g_energy_type_k.erase(E_g_energy_type::pve);
};

/// Soldiers' gear made of pieces; its recipe is taken out of the table.
constexpr uint16_t kGearOfPieces = 305;
const Setter gearWithoutARecipe = [](AtTheEdge& t) {
    rich(t);
    for (const g_soldiers_equip_compoundtree* part : g_soldiers_equip_compoundtree_k.rowsOf(kGearOfPieces)) {
        // The pieces are handed out in full from each recipe row before the row is erased, as its
        // id and count are read from it. The player then lacks no material, only the recipe.
        t.player.state.items.push_back({part->need_id, part->need_count});
        g_soldiers_equip_compoundtree_k.erase(part->item_id, part->need_id);
    }
};

/// The first hero's aptitude of no pieces, which pieces do not make.
const Setter aptitudeOfNoPieces = [](AtTheEdge& t) {
    rich(t);
    // `hero` carries an id from a setter to the asker that runs after it. Other cases keep a
    // good's guid, an order's id or a wardrobe piece in it as well.
    t.hero = g_hero_k.begin()->id;
    g_hero_aptitude aptitude = g_hero_aptitude_k.at(g_hero_k.begin()->aptitude_id);
    // The aptitude's row is changed in the table itself, so it holds for any hero that shares this
    // aptitude and not just for the first one.
    aptitude.hero_piece_cnt = 0;
    g_hero_aptitude_k.put(aptitude);
};

/// So many cards of the first hero held.
Setter cardsHeld(uint32_t count) {
    return [=](AtTheEdge& t) {
        t.hero = g_hero_k.begin()->id;
        // The whole list is replaced and not added to, so the count held is exactly `count` and
        // the edge between 2 and 3 cards is sharp.
        t.player.state.cards = {{.template_id = static_cast<uint16_t>(t.hero), .count = count}};
    };
}

Asker takeCardsOut(uint32_t count) {
    // The message is built inside the lambda because the hero's id is known only once the setter
    // has run. `asking` would need it while the table of cases is still being put together.
    return [=](AtTheEdge& t) {
        return t.client.ask(Request::card_get_out,
                            codec::encode(cs_card_get_out{static_cast<uint16_t>(t.hero), count}));
    };
}

Setter payRewardIs(cs_pay_rwd_status status) {
    // The status is written straight into the state, without a purchase, so each of its three
    // values can be tried alone.
    return [=](AtTheEdge& t) { t.player.state.pay_rwd_status_first = status; };
}

/// The privileges that the veteran holds and has claimed today, and the double reward taken or not.
Setter privileges(bool seal, bool treasury, bool claimedToday = false, bool doubled = false) {
    return [=](AtTheEdge& t) {
        // The order here is seal, treasury, double reward, while the parameters have
        // `claimedToday` before `doubled`. Keep that in mind when adding a case with several
        // flags.
        t.player.state.unlimited_privileges = {seal, treasury, doubled};
        // Both daily marks move together, so a veteran who has claimed today has claimed for the
        // seal and for the treasury alike.
        countersToday(t.player).is_already_super_gm = claimedToday;
        countersToday(t.player).is_already_unlimited_privileges = claimedToday;
    };
}

Asker claimPrivilege(uint8_t type) {
    // The kinds asked for in the cases are 1 for the seal, 2 for the treasury and 3 for the double
    // reward of both.
    return asking(Request::get_daily_privilege_Rewards, cs_uint8{type});
}

/// A month card that runs or not, its reward of the day taken or not; the perpetual card bought or not.
Setter cards(bool month, bool taken, bool perpetual = false) {
    return [=](AtTheEdge& t) {
        // The card's timer starts 10 before now. With a length of 86400 it still runs; with a
        // length of 5 it ended 5 ago. The start stays the same, so only the length decides.
        t.player.state.month_timer = {static_cast<uint32_t>(t.player.now() - 10), month ? 86400u : 5u};
        t.player.state.is_buy_perpetual_card = perpetual;
        // Both cards' daily marks follow `taken`. In the case of the perpetual card not bought
        // they are clear, so the refusal has to come from the missing card.
        t.player.state.daily_calendar.month_card_refresh = taken;
        t.player.state.daily_calendar.perpetual_card_refresh = taken;
    };
}

/// The package's vouchers.
uint32_t packageVouchers() {
    // The row is package 1, the same id that the voucher request and the placed order name. Change
    // them together, or the amounts below no longer sit at the edge.
    return g_pay_diamond_real_k.at(1).use_voucher;
}

/// The package's vouchers held but `short_`, with the quota used to its last package but `over`.
Setter vouchers(uint32_t short_, uint32_t over) {
    return [=](AtTheEdge& t) {
        cs_voucher& vouchers = t.player.state.voucher;
        // Say the package costs 60 and the quota is 100. Arguments 0, 0 give 60 held and 40 used,
        // and 40 + 60 lands exactly on 100. Arguments 1, 0 give 59 held, one short. Arguments 0, 1
        // give 41 used, and 41 + 60 = 101 passes the quota.
        vouchers.value = packageVouchers() - short_;
        // The numbers are unsigned, so the quota must be no smaller than the package's price;
        // `short_` likewise must not exceed that price.
        vouchers.voucher_used_quota = vouchers.voucher_max_quota - packageVouchers() + over;
        vouchers.voucher_last_reset = t.player.timer(86400);
    };
}

// The last member chooses payment in vouchers; `orderPlaced` sends the same package with false to
// pay in money.
const Asker packageForVouchers = asking(Request::pay_request, cs_pay_request{cs_pay_type::diamond, 1, true});

/// An order of the package placed in money, and checked once already when `checked`; its id in `hero`.
Setter orderPlaced(bool checked) {
    return [=](AtTheEdge& t) {
        // The order is placed through a real request, since its id is given out by the server and
        // comes back in the answer.
        t.hero = t.client.ask<Request::pay_request>({cs_pay_type::diamond, 1, false}).order_id;
        if (checked)
            EXPECT_EQ(t.client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = t.hero})), cs_error::ok);
    };
}

const Asker checkTheOrder = [](AtTheEdge& t) {
    // This relies on `orderPlaced` having run first, as that is what leaves the order's id in
    // `hero`.
    return t.client.ask(Request::pay_check, codec::encode(cs_pay_check{.guid = t.hero}));
};

/// The first piece of the wardrobe, owned or not.
Setter wardrobePiece(bool owned) {
    return both(rich, [=](AtTheEdge& t) {
        t.hero = g_player_equipment_k.begin()->id;
        auto& owns = t.player.state.equips;
        // Any copy of the piece is removed first, so the player ends with exactly one or none,
        // whatever the wardrobe held at the start.
        std::erase_if(owns, [&](const cs_player_equip& piece) { return piece.equip_id == t.hero; });
        // The owned piece is not yet worn, so the request to wear it has something to change.
        if (owned) owns.push_back({static_cast<uint16_t>(t.hero), cs_player_equip_state::possessButNotEquiped});
    });
}

Asker onThePiece(Request type) {
    return [=](AtTheEdge& t) { return t.client.ask(type, codec::encode(cs_uint16{static_cast<uint16_t>(t.hero)})); };
}

// Each row gives a name, the state to prepare, the request and the expected answer; some of the
// allowed rows add `changedHoldings`. A name that says "it" refers to the rows above, so keep
// related rows together and in order.
TEST(TableLimits, ThePlayersClaimsAndRecruitingHoldOnTheServerAndARefusalMovesNothing) {
    // The flag records that the gift has been taken, so true is the state that refuses and false
    // the one that pays out.
    const Setter launchGiftTaken = [](AtTheEdge& t) { t.player.state.online_benefits = true; };
    const Setter launchGiftWaits = [](AtTheEdge& t) { t.player.state.online_benefits = false; };
    const Case cases[] = {
        {"the royal pool at the level of its door", levelFor(F::draw_diamondReal, 0, rich),
         drawFrom(E_g_card_set::diamond_real), cs_error::ok},
        {"the royal pool below it", levelFor(F::draw_diamondReal, 1, rich), drawFrom(E_g_card_set::diamond_real),
         closed},
        {"the recruit shop at its level", levelFor(F::store_recruit, 0, rich), asking(Request::recruit_shop_refresh),
         cs_error::ok},
        {"the recruit shop below it", levelFor(F::store_recruit, 1, rich), asking(Request::recruit_shop_refresh),
         closed},
        {"a good of it below it",
         levelFor(F::store_recruit, 1,
                  both(rich, [](AtTheEdge& t) { t.hero = t.player.state.recruit_shop_goods.items.at(1).guid; })),
         [](AtTheEdge& t) { return t.client.ask(Request::recruit_shop_goods_buy, codec::encode(cs_ulong{t.hero})); },
         closed},
        {"every card held taken out", cardsHeld(2), takeCardsOut(2), cs_error::ok},
        {"a card more than held", cardsHeld(2), takeCardsOut(3), refused},
        {"none taken out", cardsHeld(2), takeCardsOut(0), refused},
        {"draw coins from their row of the mall", rich,
         [](AtTheEdge& t) {
             // The row is read from the global variable when the case runs, so it follows the
             // tables. The next case asks for row 1 instead, a row of the mall that is not sold as
             // draw coins.
             const auto row = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::draw_coin_mall_id));
             return t.client.ask(Request::buy_draw_coin, codec::encode(cs_uint32_double{row, 1}));
         },
         cs_error::ok},
        {"another row of the mall as draw coins", rich, asking(Request::buy_draw_coin, cs_uint32_double{1, 1}),
         refused},

        {"the first purchase's reward that waits", payRewardIs(cs_pay_rwd_status::can_get),
         asking(Request::pay_first_rwd, cs_pay_rwd_request{cs_pay_rwd_type::first}), cs_error::ok, changedHoldings},
        {"it taken again", payRewardIs(cs_pay_rwd_status::got),
         asking(Request::pay_first_rwd, cs_pay_rwd_request{cs_pay_rwd_type::first}), refused},
        {"it before a purchase", payRewardIs(cs_pay_rwd_status::none),
         asking(Request::pay_first_rwd, cs_pay_rwd_request{cs_pay_rwd_type::first}), refused},
        {"the seal's reward of the day", privileges(true, false), claimPrivilege(1), cs_error::ok, changedHoldings},
        {"it taken again today", privileges(true, false, true), claimPrivilege(1), refused},
        {"it without the seal", privileges(false, false), claimPrivilege(1), refused},
        {"the treasury's without it", privileges(true, false), claimPrivilege(2), refused},
        {"the double reward of both", privileges(true, true), claimPrivilege(3), cs_error::ok, changedHoldings},
        {"the double reward taken again", privileges(true, true, false, true), claimPrivilege(3), refused},
        {"the double reward with one of them", privileges(true, false), claimPrivilege(3), refused},
        {"the double reward that the offers' table lacks", both(privileges(true, true), withoutTheDoubleReward),
         claimPrivilege(3), refused},
        {"the seal's reward of an offer whose id is not its kind", both(privileges(true, false), sealOffer(true)),
         claimPrivilege(1), cs_error::ok, changedHoldings},
        {"it when the offers' table lacks the seal", both(privileges(true, false), sealOffer(false)), claimPrivilege(1),
         refused},
        {"the month card's reward of the day", cards(true, false), asking(Request::pay_card_daily_rwd, cs_uint8{1}),
         cs_error::ok, changedHoldings},
        {"it taken again today", cards(true, true), asking(Request::pay_card_daily_rwd, cs_uint8{1}), refused},
        {"it after the card has run out", cards(false, false), asking(Request::pay_card_daily_rwd, cs_uint8{1}),
         refused},
        {"the perpetual card's without it", cards(true, false), asking(Request::pay_card_daily_rwd, cs_uint8{2}),
         refused},
        {"the reward of a card that is not", cards(true, false), asking(Request::pay_card_daily_rwd, cs_uint8{99}),
         refused},
        {"a package of diamonds that is not", rich,
         asking(Request::pay_request, cs_pay_request{.type = cs_pay_type::diamond, .id = 99}), refused},
        {"a card that is not", rich, asking(Request::pay_request, cs_pay_request{.type = cs_pay_type::card, .id = 99}),
         refused},
        {"an order of a kind that nothing is sold as", rich,
         asking(Request::pay_request, cs_pay_request{.type = cs_pay_type::medicbox, .id = 1}), refused},
        {"a package for the vouchers held", vouchers(0, 0), packageForVouchers, cs_error::ok},
        {"a voucher short", vouchers(1, 0), packageForVouchers, refused},
        {"past the quota", vouchers(0, 1), packageForVouchers, refused},
        {"an order checked once", orderPlaced(false), checkTheOrder, cs_error::ok},
        {"it checked again", orderPlaced(true), checkTheOrder, cs_error::order_invalid},
        {"the launch's gift", launchGiftWaits, asking(Request::get_online_benefits_reward), cs_error::ok,
         changedHoldings},
        {"it taken again", launchGiftTaken, asking(Request::get_online_benefits_reward), refused},
        {"a talk of the guide that is none", none, asking(Request::guide_talk_complete), refused},
        {"a talk of the guide below its level",
         [](AtTheEdge& t) {
             // The guide's current index has to name the same talk whose level is raised here, or
             // the level would not be what decides. The talk then needs level 5 and the player has
             // 4, one short.
             g_guide talk = g_guide_k.at(1, 1);
             talk.need_player_level = 5;
             g_guide_k.put(talk);
             t.player.state.guide.current_index = {1, 1};
             t.player.state.player_info.level = 4;
         },
         asking(Request::guide_talk_complete), refused},
        {"energy of a pool that is none", rich, asking(Request::buy_energy, cs_buy_energy{99, 1}), refused},
        {"flasks of a pool that is none", rich, asking(Request::item_use_energy, cs_buy_energy{99, 1}), refused},
        {"energy of a purchase that its price table lacks", energyUnpriced,
         asking(Request::buy_energy, cs_buy_energy{idOf(E_g_energy_type::pve), 1}), refused},
        {"energy of a pool that the table lacks", poolUnlisted,
         asking(Request::buy_energy, cs_buy_energy{idOf(E_g_energy_type::pve), 1}), refused},
        {"its flasks used", poolUnlisted,
         asking(Request::item_use_energy, cs_buy_energy{idOf(E_g_energy_type::pve), 1}), refused},
        {"a privilege that is not", privileges(false, false),
         asking(Request::pay_request, cs_pay_request{cs_pay_type::unlimited_privileges, 99}), refused},
        {"the double reward, which is not sold", privileges(true, false),
         asking(Request::pay_request, cs_pay_request{cs_pay_type::unlimited_privileges, 3}), refused},
        {"a privilege paid in vouchers, which it takes none of",
         [](AtTheEdge& t) { t.player.state.unlimited_privileges = {}; },
         asking(Request::pay_request, cs_pay_request{cs_pay_type::unlimited_privileges, 1, true}), refused},
        {"a restock of the recruit shop below its level",
         levelFor(F::store_recruit, 1, [](AtTheEdge& t) { t.player.state.recruit_shop_goods.timer = {0, 1}; }),
         asking(Request::recruit_shop_goods_get), closed},
        {"the royal chest while its activity does not run", notRunning(Activity::card_set_box),
         claimChest(E_g_card_set_rewards_type::diamondReal), refused},
        {"the activity pool's chest while it does not run", notRunning(Activity::card_set),
         claimChest(E_g_card_set_rewards_type::activity), refused},
        {"a chest of a kind that is not", drawnForAChestThatIsNot, claimChest(E_g_card_set_rewards_type{9}), refused},
        {"a pool that is not", rich, asking(Request::draw_card, cs_draw{99, false, false}), refused},
        {"the activity pool while it does not run", notRunning(Activity::card_set, rich),
         drawFrom(E_g_card_set::activity), refused},
        {"the activity pool on a set that no rotation holds", poolRunsOnSet(99), drawFrom(E_g_card_set::activity),
         refused},
        {"the permanent pool with no group that has a chance", permanentPoolEmptied(false),
         drawFrom(E_g_card_set::permanent), refused},
        {"it with no item that has a weight", permanentPoolEmptied(true), drawFrom(E_g_card_set::permanent), refused},
        {"a piece of the wardrobe bought", wardrobePiece(false), onThePiece(Request::buy_playerEquipment), cs_error::ok,
         changedHoldings},
        {"it bought again", wardrobePiece(true), onThePiece(Request::buy_playerEquipment), refused},
        {"a piece that is not", rich, asking(Request::buy_playerEquipment, cs_uint16{999}), refused},
        {"it worn without it", wardrobePiece(false), onThePiece(Request::player_equip), refused},
        {"it worn", wardrobePiece(true), onThePiece(Request::player_equip), cs_error::ok},
    };
    expectEach(cases);
}

/// The first mount held at that stage, or not held, with its pieces to hand.
Setter mountHeld(bool held, uint8_t stage = 0) {
    return [=](AtTheEdge& t) {
        const g_mount& mount = *g_mount_k.begin();
        auto& mounts = t.player.state.mounts;
        // An earlier copy of the mount is removed first, so that the stage asked for is the only
        // one held and "not held" is really so.
        std::erase_if(mounts, [&](const cs_mount& one) { return one.id == mount.id; });
        if (held) mounts.push_back({.id = mount.id, .stage = stage});
        // Pieces and riding level are given even when the mount is not held. A refusal then comes
        // from the missing mount or its last stage, not from want of pieces or of skill.
        t.player.state.items.push_back({mount.piece_item_id, 100});
        t.player.state.riding.level = mount.need_riding_level;
    };
}

Asker onTheMount(Request type) {
    return [=](AtTheEdge& t) {
        // The id is that of the table's first mount, the same one that `mountHeld` prepares.
        const uint16_t id = g_mount_k.begin()->id;
        // Riding takes a whole mount record as its message, while the other request sent here
        // takes a bare id, so the two are encoded apart.
        if (type == Request::mount_ride) return t.client.ask(type, codec::encode(cs_mount{.id = id}));
        return t.client.ask(type, codec::encode(cs_uint16{id}));
    };
}

/// The last stage of the first mount.
uint8_t lastStage() {
    // The highest stage is searched for, so the order of the rows does not matter: stages 1, 3, 2
    // give 3. The case one stage below subtracts 1 from the result, so it needs at least 1. Both
    // cases call this inside a lambda, so the table is read when they run.
    uint8_t last = 0;
    for (const g_mount_upgrade& row : g_mount_upgrade_k)
        if (row.id == g_mount_k.begin()->id) last = std::max(last, row.stage);
    return last;
}

/// Fodder of riding held or not; the riding far from its last level.
Setter fodderHeld(uint32_t count) {
    return [=](AtTheEdge& t) {
        const uint32_t fodder = g_riding_levelup_consume_item_k.begin()->item_id;
        // All the fodder of this kind goes first, so exactly `count` is left; for 0 no entry is
        // added at all, rather than one with a count of zero.
        std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id == fodder; });
        if (count != 0) t.player.state.items.push_back({static_cast<uint16_t>(fodder), count});
        // The first member is the level; at level 1 the last level cannot be what refuses the
        // lesson.
        t.player.state.riding = {1, 0};
    };
}

/// Fodder held, the riding so many levels short of its last.
Setter ridingShortOfTheLast(uint8_t short_) {
    return [=](AtTheEdge& t) {
        // This has to come first, because it also sets the riding back to level 1 and would
        // overwrite the level set below.
        fodderHeld(1)(t);
        // The last row of the table is taken as the last level, so this relies on the rows
        // standing in order of level. With a last level of 60, a `short_` of 1 gives 59, where a
        // lesson is allowed, and 0 gives 60, where it is refused.
        t.player.state.riding = {static_cast<uint8_t>(g_riding_levelup_k.back().level - short_), 0};
    };
}

/// Three jades of the first level, and of the last, which makes none.
Setter jadesHeld(uint16_t jade) {
    // Three jades are enough to make one of the next level. The same three are held in the refused
    // cases, so those fail on the level or on the count asked for, not on material.
    return both(rich, [=](AtTheEdge& t) { t.player.state.items.push_back({jade, 3}); });
}

TEST(TableLimits, MountsRidingAndCompoundsHoldOnTheServerAndARefusalMovesNothing) {
    // The four lesson cases share this request, so what differs between them is only the fodder
    // held and the riding's level.
    const Asker feedFodder =
        asking(Request::riding_levelup, cs_riding_levelup{idOf(E_g_riding_levelup_consume_type::item)});
    const Case cases[] = {
        {"a mount held, ridden", mountHeld(true), onTheMount(Request::mount_ride), cs_error::ok},
        {"a mount not held, ridden", mountHeld(false), onTheMount(Request::mount_ride), refused},
        {"a mount raised below its last stage",
         [](AtTheEdge& t) { mountHeld(true, static_cast<uint8_t>(lastStage() - 1))(t); },
         onTheMount(Request::mount_upgrade), cs_error::ok, changedHoldings},
        {"one raised past it", [](AtTheEdge& t) { mountHeld(true, lastStage())(t); },
         onTheMount(Request::mount_upgrade), refused},
        {"a mount not held, raised", mountHeld(false), onTheMount(Request::mount_upgrade), refused},
        {"a lesson of the fodder held", fodderHeld(1), feedFodder, cs_error::ok, changedHoldings},
        {"a lesson of fodder without any", fodderHeld(0), feedFodder, refused},
        {"a lesson a level short of the last", ridingShortOfTheLast(1), feedFodder, cs_error::ok, changedHoldings},
        {"a lesson at the last level", ridingShortOfTheLast(0), feedFodder, refused},
        {"jades made into the next level", jadesHeld(411),
         asking(Request::magic_jade_compound, cs_compound_jade{411, 1}), cs_error::ok, changedHoldings},
        {"jades of the last level, which make none", jadesHeld(415),
         asking(Request::magic_jade_compound, cs_compound_jade{415, 1}), refused},
        {"none made of them", jadesHeld(411), asking(Request::magic_jade_compound, cs_compound_jade{411, 0}), refused},
        {"gear made of an item that is no piece", rich, asking(Request::hero_equip_compound, cs_uint16{1}), refused},
        {"soldiers' gear whose recipe the tables lack", gearWithoutARecipe,
         asking(Request::compound_soldiers_equip, cs_uint16{kGearOfPieces}), refused},
        {"a hero of an aptitude that no pieces make", aptitudeOfNoPieces,
         [](AtTheEdge& t) {
             // The id comes from the setter through `hero`, so the request names the very hero
             // whose aptitude was changed.
             return t.client.ask(Request::hero_compound, codec::encode(cs_uint16{static_cast<uint16_t>(t.hero)}));
         },
         refused},
    };
    expectEach(cases);
}

/// A new account's client, logged in without a role yet.
const Setter newAccount = [](AtTheEdge& t) {
    // The client is kept in `others`, which owns it, so that it is still logged in when the asker
    // sends its request.
    t.others.emplace_back(std::make_unique<BareClient>(t.server, "newcomer"))->logIn();
};

Asker createRole(bool ownAccount, uint8_t role = 1) {
    return [=](AtTheEdge& t) {
        // The player's own account already has a role, so asking through it tries for a second
        // one. The other branch takes the client added last and needs `newAccount` to have run
        // before.
        BareClient& client = ownAccount ? t.client : *t.others.back();
        return client.ask(Request::create_role, codec::encode(cs_create_role{.name = "Newcomer", .role_id = role}));
    };
}

/// So many of the name cards that a rename takes.
Setter nameCards(uint32_t count) {
    return [=](AtTheEdge& t) {
        // The card's item id comes from the global variable that names it, so the cases follow the
        // tables and not a fixed number.
        const auto card = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::change_name_card_item_id));
        std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id == card; });
        if (count != 0) t.player.state.items.push_back({card, count});
    };
}

// The request is the same with and without a card. Without one the expected answer is the error
// for missing resources and not the general `refused`.
const Asker rename = asking(Request::change_name, cs_change_name{"Renamed"});

TEST(TableLimits, RolesAreMadeOnceOnTheServerAndARefusalMovesNothing) {
    const Case cases[] = {
        {"a role made for a new account", newAccount, createRole(false), cs_error::ok},
        {"a role made again", newAccount, createRole(true), refused},
        {"a role of no kind", newAccount, createRole(false, 99), refused},
        {"a rename for a name card", nameCards(1), rename, cs_error::ok, changedHoldings},
        {"a rename without one", nameCards(0), rename, cs_error::COMMON_TIPS_not_enough_res},
    };
    expectEach(cases);
}

}  // namespace
}  // namespace legions::localserver
