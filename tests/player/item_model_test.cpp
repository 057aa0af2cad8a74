/*
 * Checks the rules of the item model without its windows: the events that pushes raise, the limits
 * on opening, selling and compounding, the room in bags, and the listing and merging of rewards.
 * Tests put items and resources into the account, call the model and compare either the enum of a
 * check or the verdict given to a callback. Refusals must be decided on the client, so the number
 * of requests that reached the server is checked as well. Reward tests work on small sets made for
 * the purpose, where order and duplicates matter.
 */
#include "player/items/knapsack.h"
#include "player/rewards/rwd_util.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using ItemModel = HeroJourney;
using Type = E_g_reward_type;
using testing::ElementsAre;

constexpr uint8_t kMoney = idOf(E_g_res_type::money);
constexpr uint16_t kVipScroll = 131;

TEST_F(ItemModel, PushesRaiseTheirEventsInOrder) {
    std::string heard;
    // Declared after the text that the handlers write to, so it is destroyed first.
    Owner listener;
    items().at(13052)->eventUpdate.subscribe(&listener, [&] { heard += 'u'; });
    items().eventAddItem.subscribe(&listener, [&] { heard += '+'; });
    items().eventRemoveItem.subscribe(&listener, [&] { heard += '-'; });
    items().eventUpdatePieceTypeItem.subscribe(&listener, [&] { heard += "p "; });
    // From nothing to 5 raises update, add and piece update; 5 to 3 raises no add; 3 to 0 raises a
    // removal in its place. The repeated 0 still raises the two updates, but no second removal.
    for (const uint32_t count : {5, 3, 0, 0}) account().push<cs_s_push_type::update_item>({13052, count});
    deliver();
    EXPECT_EQ(heard, "u+p up u-p up ");
}

TEST_F(ItemModel, ChecksOfBoxesAndSales) {
    // With 120 chests in hand, the refusal of 100 must come from the limit of 99 for one opening
    // and not from a lack of chests.
    const ItemState& chests = giveItem(201, 120);
    for (const uint32_t count : {0, 100}) EXPECT_EQ(chests.canOpenBox(0, count), ItemState::E_CanOpenBox::InvalidCnt);
    EXPECT_EQ(chests.canOpenBox(0, 99), ItemState::E_CanOpenBox::OK);
    EXPECT_EQ(chests.CanAddVipExp(1), ItemState::E_CanAddVipExp::TypeError);
    // The list falls short on item 101, and that is reported although the chest beside it could
    // not be sold at all. Alone, the chest gives the other reason.
    EXPECT_EQ(items().CanSellItems({{101, 1}, {201, 1}}), Items::E_CanSellItems::NotEnoughItem);
    EXPECT_EQ(items().CanSellItems({{201, 1}}), Items::E_CanSellItems::CanNotSell);
    // Works out the price without asking whether the items are held: 2 x 200 coins and 3 x 2 piece
    // coins, listed by currency.
    EXPECT_THAT(items().SellRewards({{101, 2}, {2401, 3}}).resources,
                ElementsAre(cs_resource{kMoney, 400}, cs_resource{idOf(E_g_res_type::piece_coin), 6}));
}

TEST_F(ItemModel, PiecesAreCompounded) {
    std::vector<std::string> ends;
    const auto note = [&](const Verdict& verdict) {
        ends.push_back(verdict.done() ? "done" : refusalKey(verdict.refusal()));
    };
    giveItem(13052, 39).compound_hero(note);
    // Gifts add up: 39 shards are one too few, and this single one brings the 40 that are needed.
    giveItem(13052, 1).compound_hero(note);
    settle();
    EXPECT_THAT(ends, ElementsAre("ui_failTips_common_NotEnoughItem", "done"));
    EXPECT_EQ(roster().heroStates().Count(), 1);

    // With nothing left to compound, the request for all pieces is refused, and no wait may stay
    // on the screen.
    EXPECT_FALSE(accepted([&](auto done) { ItemState::itemPiecesCompound(done); }));
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    const ItemState& shards = giveItem(2401, 65);
    EXPECT_TRUE(accepted([&](auto done) { shards.compoundHeroEquip(done); }));
    // Goes on with the shards that the call before left over; after both, the player has three
    // pieces of gear.
    EXPECT_TRUE(accepted([&](auto done) { ItemState::itemPiecesCompound(done); }));
    EXPECT_EQ(gear().heroEquipStates().Count(), 3);

    const ItemState& jades = giveItem(411, 10);
    EXPECT_EQ(jades.MagicJadeCompoundMaxNum(), 3u);
    // Ten jades are enough for three, but 2999 coins pay for two, so the smaller of the two limits
    // counts. Asking for three then names the money as the reason.
    setResource(E_g_res_type::money, 2999);
    EXPECT_EQ(jades.MagicJadeCompoundMaxNum(), 2u);
    EXPECT_EQ(jades.CanMagicJadeCompound(3), ItemState::E_CanMagicJadeCompound::ResNotEnough);
    EXPECT_EQ(giveItem(415, 3).CanMagicJadeCompound(1), ItemState::E_CanMagicJadeCompound::CanNotCompound);
    EXPECT_TRUE(accepted([&](auto done) { jades.magicJadeCompound(done, 2); }));
    EXPECT_EQ(items().count(412), 2u);
}

// Each refused by the item's own check, in its words, before anything is sent.
TEST_F(ItemModel, WhatIsNoBoxNoShardNoGearPieceOrPastTheBagsRoomIsRefusedUnsent) {
    const ItemState& elixirs = giveItem(101, 3);
    const auto refusalOf = [this](const std::function<void(Answer)>& ask) {
        // Stays without a value if no answer comes, and becomes empty on success, so neither can
        // pass for one of the expected keys.
        std::optional<std::string> key;
        ask([&](const Verdict& verdict) { key = verdict.done() ? "" : refusalKey(verdict.refusal()); });
        settle();
        return key;
    };
    // Adapts calls that answer with a verdict and rewards to the plain answer used by refusalOf.
    // Opening boxes answers with another type and brings its own adapter.
    const auto unrewarded = [](const std::function<void(VerdictWith<cs_rewards>)>& ask) {
        return [ask](Answer done) { ask([done](const Verdict& verdict, const cs_rewards&) { done(verdict); }); };
    };
    struct Case {
        const char* what;
        std::function<void(Answer)> ask;
        const char* expected;
    };
    // A case does nothing until refusalOf calls its function, so gifts, pushes and table changes
    // happen in the order of the list. What one case gives or takes away is still so for the cases
    // after it.
    for (const Case& c : {
             Case{"opening what is no box",
                  [&](Answer done) {
                      elixirs.openBox([done](const Verdict& verdict, const cs_rewards_sweep&) { done(verdict); }, 0, 1);
                  },
                  "ui_failTips_common_NotItembox"},
             Case{"compounding a hero of what is no shard", [&](Answer done) { elixirs.compound_hero(done); },
                  "ui_failTips_heroPiece_typeError"},
             Case{"compounding a hero whom no shards make",
                  [this](Answer done) {
                      // Forty shards would be enough, as the test of compounding shows, so the
                      // refusal can only come from the table row changed below.
                      const ItemState& shards = giveItem(13052, 40);
                      g_hero_aptitude aptitude = g_hero_aptitude_k.at(g_hero_k.at(13052).aptitude_id);
                      // The row is a copy, so the change takes effect when it is put back. A
                      // needed count of zero marks a hero that shards do not make.
                      aptitude.hero_piece_cnt = 0;
                      g_hero_aptitude_k.put(aptitude);
                      shards.compound_hero(done);
                  },
                  "ui_failTips_heroPiece_notCompound"},
             Case{"compounding gear of what is no piece of it",
                  unrewarded([&](auto done) { elixirs.compoundHeroEquip(done); }),
                  "ui_failTips_common_NotCompoundHeroEquip"},
             Case{"reading more VIP scrolls than he holds",
                  [&](Answer done) { giveItem(kVipScroll, 1).AddVipExp(2, done); }, "ui_failTips_common_NotEnoughItem"},
             Case{"reading no VIP scrolls", [&](Answer done) { giveItem(kVipScroll, 1).AddVipExp(0, done); },
                  "ui_failTips_common_InvalidCnt"},
             Case{"selling none of an item",
                  unrewarded([&](auto done) { items().SellItems({{elixirs.id(), 0}}, done); }),
                  "ui_failTips_common_InvalidCnt"},
             Case{"selling nothing", unrewarded([&](auto done) { items().SellItems({}, done); }),
                  "ui_failTips_common_InvalidCnt"},
             Case{"compounding no jades", unrewarded([&](auto done) { giveItem(411, 10).magicJadeCompound(done, 0); }),
                  "ui_failTips_common_InvalidCnt"},
             Case{"compounding more jades than he holds", unrewarded([&](auto done) {
                      const ItemState& jades = giveItem(411, 1);
                      // The division rounds down, so adding one gives the first number of
                      // compounds that the jades held cannot cover. Reading the actual count
                      // matters because the case before has already given ten. With 11 jades at 3
                      // each, 11 / 3 + 1 = 4 would need 12.
                      jades.magicJadeCompound(done, jades.count() / g_hero_magic_item_jade_k.at(411).compose_num + 1);
                  }),
                  "ui_heroMagicItem_SetJade_failerror_NotEnoughMageicJade"},
             Case{"compounding a jade of the highest level",
                  unrewarded([&](auto done) { giveItem(415, 3).magicJadeCompound(done, 1); }),
                  "ui_heroMagicItem_SetJade_failerror_CanNotCompound"},
             Case{"compounding jades without their price", unrewarded([this](auto done) {
                      // The jades are sufficient, which leaves the price as the one obstacle.
                      setResource(E_g_res_type::money, 0);
                      giveItem(411, 10).magicJadeCompound(done, 1);
                  }),
                  "ui_failTips_common_NotEnoughRes"},
             Case{"buying places without the diamonds",
                  [this](Answer done) {
                      // Diamonds are kept as two resources; both are emptied so that neither can
                      // pay.
                      setResource(E_g_res_type::diamond, 0);
                      setResource(E_g_res_type::diamond_real, 0);
                      player().feature<Knapsacks>().at(E_g_knapsack_expansion::hero)->RequestAddCapacity(1, done);
                  },
                  "ui_failTips_common_NotEnoughRes"},
             Case{"buying places of a bag at its most",
                  [this](Answer done) {
                      const auto bag = player().feature<Knapsacks>().at(E_g_knapsack_expansion::equip);
                      // Raises the bag to its greatest capacity. The delivery has to come before
                      // the request, as the check goes by what the client knows.
                      account().push<cs_s_push_type::knapsack_add_capacity>(
                          {idOf(bag->Type()), 50, bag->MaxCapacity()});
                      deliver();
                      bag->RequestAddCapacity(1, done);
                  },
                  "ui_failTips_knapsackexpansion_alreadyfull"},
             Case{"buying more places than one request holds",
                  [](Answer done) {
                      // One more than an unsigned byte can hold; cut down to a byte it would
                      // become 0.
                      player().feature<Knapsacks>().at(E_g_knapsack_expansion::hero)->RequestAddCapacity(256, done);
                  },
                  "ui_failTips_knapsackexpansion_NumError"},
             Case{"buying no places",
                  [](Answer done) {
                      player().feature<Knapsacks>().at(E_g_knapsack_expansion::hero)->RequestAddCapacity(0, done);
                  },
                  "ui_failTips_knapsackexpansion_NumError"},
             Case{"buying more places than are left",
                  [this](Answer done) {
                      const auto bag = player().feature<Knapsacks>().at(E_g_knapsack_expansion::equip);
                      // The bag was filled by an earlier case, so the push sets it back to exactly
                      // two steps below its most. Requests count steps and not places, so a
                      // request for three goes one step too far.
                      const uint16_t twoStepsShort = bag->MaxCapacity() - 2 * bag->CanAddCapacity();
                      account().push<cs_s_push_type::knapsack_add_capacity>({idOf(bag->Type()), 40, twoStepsShort});
                      deliver();
                      bag->RequestAddCapacity(3, done);
                  },
                  "ui_failTips_knapsackexpansion_NumError"},
         })
        EXPECT_EQ(refusalOf(c.ask), c.expected) << c.what;
    // Counted after all the cases, so one request sent by any of them would show here.
    for (const cs_request_type sent :
         {cs_request_type::itembox_open, cs_request_type::hero_compound, cs_request_type::hero_equip_compound,
          cs_request_type::add_knapsack_capacity, cs_request_type::item_add_vip_exp, cs_request_type::item_sell,
          cs_request_type::magic_jade_compound})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

TEST_F(ItemModel, BoughtPlacesEnlargeTheBag) {
    const auto bag = player().feature<Knapsacks>().at(E_g_knapsack_expansion::hero);
    // The part of the roster's capacity that does not come from the bag. It is worked out before
    // the push, so the check below holds whatever that part is.
    const int capacity = roster().capacity_hero() - bag->Capacity();
    account().push<cs_s_push_type::knapsack_add_capacity>({idOf(bag->Type()), 8, 85});
    deliver();
    EXPECT_EQ(roster().capacity_hero(), capacity + 85);
    EXPECT_EQ(bag->CanAddNum(), 42u);
    // The price depends on how many purchases were made before, so three steps are added up one by
    // one, 180 + 200 + 200, and not taken as three times the first.
    EXPECT_EQ(bag->Consume(3), 180u + 200 + 200);
}

TEST_F(ItemModel, RewardSetsAreListedWholeAndMergedOnRequest) {
    // Raised before each use, so the rows of set 4242 are numbered from 1 and do not replace one
    // another.
    uint8_t index = 0;
    for (const auto& [type, id, count] :
         std::initializer_list<std::tuple<Type, uint32_t, uint32_t>>{{Type::item, 101, 1},
                                                                     {Type::item, 102, 0},
                                                                     {Type::item, 101, 3},
                                                                     {Type::hero, 13052, 2},
                                                                     {Type::mount, 1, 3},
                                                                     {Type::energy, 1, 5},
                                                                     {Type::title, 7, 1},
                                                                     {Type::resource, kMoney, 500}})
        g_rewards_k.put({4242, ++index, idOf(type), id, count, 1});

    const cs_rewards set = RwdUtil::RwdId2CSRwds(4242);
    // The two rows of item 101 stay apart and the row with a count of zero is dropped. Two heroes
    // become two entries, while three mounts still give one. No entry is expected for the energy
    // row.
    EXPECT_EQ(set, (cs_rewards{.items = {{101, 1}, {101, 3}},
                               .resources = {{kMoney, 500}},
                               .heros = {{.id = 13052, .is_lock = 1}, {.id = 13052, .is_lock = 1}},
                               .title = {.id = 7},
                               .mounts = {{.id = 1}}}));
    // Merging adds up equal items, (1 + 3) x 2 = 8, but heroes are individuals and stay four
    // entries. The title is not found in the merged set.
    const cs_rewards twice = RwdUtil::Combine(set, set);
    EXPECT_THAT(twice.items, ElementsAre(cs_item{101, 8}));
    EXPECT_EQ(twice.heros.size(), 4u);
    EXPECT_FALSE(RwdUtil::Contains(twice, Type::title, 7));
    // Names are listed after merging, hence x4 for the elixir, and the mount counts once as in the
    // set above.
    EXPECT_THAT(RwdUtil::GetNamesWithRwdID(4242),
                testing::ContainsRegex("Elixir of Ascentx4.*, .*Shi Jianx1.*, .*Coinsx500"));

    // An item with a count of zero does not make a set full, and neither do captures. A hegemony
    // resource does, even with an amount of zero.
    EXPECT_TRUE(RwdUtil::IsEmpty({.items = {{101, 0}}, .hegemony_captures = {13052}}));
    EXPECT_FALSE(RwdUtil::IsEmpty({.hegemony_resources = {{1, 0}}}));
}

TEST_F(ItemModel, BundlesAreFlattenedInAFixedOrder) {
    // Holds duplicates of each listed kind, partly out of order, so that sorting and merging can
    // be told from mere copying.
    const cs_rewards bundle{.items = {{101, 1}, {102, 2}, {101, 3}},
                            .resources = {{kMoney, 500}},
                            .heros = {{.id = 65530}, {.id = 13052}, {.id = 65530}},
                            .hero_magic_weapons = {{.id = 3303}, {.id = 3301}, {.id = 3303}},
                            .energy = {{1, 5}, {3, 1}, {1, 6}},
                            .player_exp = 9};
    // Writes a listing as one line, with the bare id for rows that hide their count, so that
    // order, merging and hidden counts are compared at once.
    const auto cells = [&](bool withMoney, bool overlap) {
        std::string text;
        for (const ListingRwd& row : RwdUtil::ToListingRwd(bundle, withMoney, overlap))
            text += row.HideCount ? fmt::format("{} ", row.TemplateId)
                                  : fmt::format("{}x{} ", row.TemplateId, row.RwdCount);
        return text;
    };
    // Items and heroes keep their given order and their duplicates here. Weapons are sorted and
    // merged even so, with a single one listed as 0, and energy is added up by type: 5 + 6 = 11,
    // then 1.
    EXPECT_EQ(cells(false, false), "101x1 102x2 101x3 65530 13052 65530 3301x0 3303x2 0x9 10x11 10x1 ");
    // With overlap, items and heroes are merged too and heroes come in order of id. Money takes
    // its place between the weapons and the experience.
    EXPECT_EQ(cells(true, true), "101x4 102x2 13052 65530x2 3301x0 3303x2 1x500 0x9 10x11 10x1 ");
}

TEST_F(ItemModel, TheLevelBeforeAGain) {
    account().state.player_info.level = 10;
    // Experience counts within the level, so the player stands 100 points into level 10. The
    // reconnect brings both values to the client.
    account().state.player_exp = 100;
    reconnect();
    const uint32_t ninth = g_player_level_k.at(9).need_exp;
    // Taking away 100 leads back to exactly the start of level 10, which is still the same level.
    // One point more reaches into level 9.
    EXPECT_FALSE(RwdUtil::IsLevelChanged(100));
    EXPECT_EQ(RwdUtil::CalcChangeFromLevel(101), 9);
    EXPECT_EQ(RwdUtil::CalcChangeFromLevel(100 + ninth), 9) << "it stood at the very start of that level";
    EXPECT_EQ(RwdUtil::CalcChangeFromLevel(101 + ninth), 8);
    // A gain larger than all the experience ever needed stops at level 1 and does not run below
    // the table.
    EXPECT_EQ(RwdUtil::CalcChangeFromLevel(1000000), 1);
}

}  // namespace
}  // namespace legions
