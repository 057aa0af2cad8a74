/*
 * Plays through the life of a hero's gear against the fixture's server: wearing, levelling, inlay,
 * stars, rolled attributes, recycling, treasures and jade. A step is first asked of the client's
 * own check, then sent through accepted(), which tells whether the callback reported success.
 * Where the client should refuse by itself, the server's request count must not move. Results are
 * read back from the same hero and gear states, so they also show that pushes reached those states
 * and that power was summed again.
 */
#include "heroes/gear/hero_magic_item_hole_state.h"
#include "heroes/gear/hero_wearing.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

using HeroGearJourney = HeroJourney;
using Equip = HeroEquipState;
using Treasure = HeroMagicWeaponState;
using Hole = HeroMagicItemHoleState;
using Wearing = HeroWearing;
using testing::ElementsAre;

constexpr uint16_t kFighter = 14002;
constexpr uint16_t kSword = 2401;
constexpr uint16_t kFan = 2405;
constexpr uint8_t kMoney = idOf(E_g_res_type::money);

TEST_F(HeroGearJourney, WearingAndRaisingEquipmentRaisesPower) {
    const HeroPtr hero = giveHero(kFighter);
    const auto wearing = hero->growth<HeroWearing>();
    const EquipPtr sword = giveEquip({.id = kSword}), fan = giveEquip({.id = kFan});
    const float attack = hero->heroAtk();
    const uint32_t power = hero->power();
    EXPECT_EQ(wearing.canWearHeroEquip(fan->guid()), Wearing::E_CanWearHeroEquip::NotSameAtkType);
    EXPECT_EQ(wearing.canWearHeroEquip(987654321), Wearing::E_CanWearHeroEquip::NotHaveHeroEquip)
        << "a piece that he does not hold";
    // A refused check still has to call back, with a refusal, and the request count shows that
    // nothing went out.
    EXPECT_FALSE(accepted([&](auto done) { wearing.wearHeroEquip(987654321, done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_wear), 0);
    // Equipment is levelled only while a hero wears it, so this must come before the sword is put
    // on.
    EXPECT_EQ(sword->canLevelup(1), Equip::E_CanLevelUp::NotEquiped);
    EXPECT_FALSE(accepted([&](auto done) { sword->levelup(done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_levelup), 0);

    EXPECT_TRUE(accepted([&](auto done) { wearing.wearHeroEquip(sword->guid(), done); }));
    // The copy is taken between wearing and levelling; it has to keep level 0 while the original
    // moves on.
    const EquipPtr before = sword->Copy();
    EXPECT_TRUE(accepted([&](auto done) { sword->levelup(done); }));
    // Wearing the sword gives 80 attack and its first level 8 more.
    EXPECT_FLOAT_EQ(hero->heroAtk(), attack + 80 + 8);
    // Power grows by 88 * 5 = 440 for the attack and by 160 * 1.38 = 220.8 for the sword's
    // critical, 660.8 in all. The tolerance of 1 covers the rounding to a whole number.
    EXPECT_NEAR(hero->power(), power + 88 * 5 + 160 * 1.38, 1);
    EXPECT_EQ(before->level(), 0);

    // The price of raising the sword the rest of the way is exactly 160, so 159 has to be refused.
    setResource(E_g_res_type::money, 159);
    EXPECT_EQ(wearing.canGhostLevelup(), Wearing::E_CanGhostLevelup::NotEnoughMoney);
    setResource(E_g_res_type::money, 160);
    EXPECT_TRUE(accepted([&](auto done) { wearing.ghostLevelup(done); }));
    EXPECT_EQ(sword->level(), sword->curMaxLevel());
    EXPECT_EQ(wearing.canGhostLevelup(), Wearing::E_CanGhostLevelup::CanNotGhost);

    // Three pieces are on offer beside the worn sword. The treasure and 2403 are put on, while
    // 2203 is left out and the sword keeps its place.
    giveTreasure(3402);
    giveEquip({.id = 2203});
    giveEquip({.id = 2403});
    EXPECT_TRUE(accepted([&](auto done) { wearing.ghostWear(done); }));
    EXPECT_THAT(wearing.equipIdL(), ElementsAre(kSword, 2403));
    EXPECT_THAT(wearing.magicWeaponIdL(), ElementsAre(3402));
    EXPECT_TRUE(accepted([&](auto done) { wearing.ghostDownWear(done); }));
    // Taking everything off must bring back the exact power from the start, so no bonus of the
    // gear may linger.
    EXPECT_EQ(hero->power(), power);
    EXPECT_FALSE(sword->isOnHero());
}

TEST_F(HeroGearJourney, APieceThatMovedKeepsItsNewWearerWhateverTheOrderOfPushes) {
    const HeroPtr from = giveHero(kFighter), to = giveHero(kFighter);
    const EquipPtr sword = giveEquip({.id = kSword}, from);
    const TreasurePtr horn = giveTreasure(3401, from);
    // The copy keeps a record that still lists both pieces, which matters further down.
    const HeroPtr before = from->Copy(true);

    // The new wearer's lists arrive while the old wearer's record still names the same pieces.
    change(to->hero_guid(), [&](cs_hero& record) {
        record.equip_l = from->record().equip_l;
        record.weapon_l = from->record().weapon_l;
    });
    // This record carries a guid and nothing else, so its gear lists are empty. Emptying the old
    // wearer late must not take the pieces from the new one.
    account().push<cs_s_push_type::update_hero>({.guid = from->hero_guid()});
    deliver();
    // Copying a stale copy builds a state from the old lists once more, and that must not claim
    // the pieces back either.
    before->Copy(true);

    EXPECT_EQ(sword->heroGuid(), to->hero_guid());
    EXPECT_EQ(gear().CanDisintegrateHeroEquip({sword->guid()}), HeroGear::E_CanDisintegrateHeroEquip::HaveEquiped);
    EXPECT_EQ(gear().canDisintegrateWeapons({horn->guid()}), HeroGear::E_CanDisintegrateWeapon::OnHero);

    // When the wearer who really holds them is emptied, both pieces do become free.
    account().push<cs_s_push_type::update_hero>({.guid = to->hero_guid()});
    deliver();
    EXPECT_FALSE(sword->isOnHero() || horn->isOnHero());
}

TEST_F(HeroGearJourney, InlayWaitsForStars) {
    using Inlay = Equip::E_CanInlay;
    const HeroPtr hero = giveHero(kFighter);
    const EquipPtr sword = giveEquip({.id = kSword, .inlay_level = 3}, hero);
    // Some equipment takes no inlay whatever is held, and 2202 is such a piece.
    EXPECT_EQ(giveEquip({.id = 2202}, hero)->CanInlayLimit(), Inlay::CanNotInlay);
    EXPECT_EQ(sword->canGhostInaly(), Inlay::NotEnoughItem);
    // Item 101 is not one of the inlay gems, so it is turned down by its id.
    EXPECT_EQ(sword->canInaly({101, 1, 1}), Inlay::InvalidItemId);
    giveItem(123, 4);
    EXPECT_TRUE(accepted([&](auto done) { sword->ghostInlay(1, done); }));
    EXPECT_EQ(sword->inlayLevel(), 4);
    // At inlay level 4 the sword needs a star before it can go further, and gems no longer help.
    EXPECT_EQ(sword->CanInlayLimit(), Inlay::StarNotEnough);
    EXPECT_EQ(sword->StarAddInlay().at(1), 8);

    // A star is paid with another piece of equipment, which is why the spare is given next.
    EXPECT_EQ(sword->IsCanAddStar(), Equip::E_CanAddStar::EquipNotEnough);
    const EquipPtr spare = giveEquip({.id = kSword});
    const uint32_t money = player().playerMoney();
    // One coin short of the price. The refusal has to name the currency, and the money is put back
    // afterwards so that the same call can succeed.
    setResource(E_g_res_type::money, sword->NextStarState()->need_res_value - 1);
    EXPECT_EQ(sword->mayAddStar().refusal().lackingCurrency(), E_g_res_type::money)
        << "told with the offer to pay otherwise";
    EXPECT_FALSE(accepted([&](auto done) { sword->RequestAddStar(done, {spare->guid()}); }));
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_add_star), 0);
    setResource(E_g_res_type::money, money);
    EXPECT_TRUE(accepted([&](auto done) { sword->RequestAddStar(done, {spare->guid()}); }));
    // A dialog may stand open while the gems held change: none, or more than are held, is refused unsent.
    const auto gem = Equip::InlayItems()[2];
    const auto inlays = server.requestCount(cs_request_type::hero_equip_inlay);
    for (const uint32_t count : {0u, items().count(gem.ItemId) + 1})
        EXPECT_FALSE(accepted([&](auto done) { sword->inlay(gem, count, done); })) << count << " gems";
    EXPECT_EQ(server.requestCount(cs_request_type::hero_equip_inlay), inlays);
    EXPECT_TRUE(accepted([&](auto done) { sword->inlay(gem, 1, done); }));
    EXPECT_EQ(sword->inlayValue(), 200u);
}

TEST_F(HeroGearJourney, ARollCountsOnlyOnceItIsSaved) {
    const auto once = Equip::CultivateTimes::one;
    const auto withOre = Equip::CultivateConsume::all_item;
    const HeroPtr hero = giveHero(kFighter);
    const EquipPtr sword = giveEquip({.id = kSword}, hero);
    EXPECT_EQ(sword->CanCultivate(once, withOre), Equip::HeroCanCultivate::NotEnoughItem);
    // A piece whose four attributes are at their limits is refused for that reason, although the
    // ore is missing as well.
    EXPECT_EQ(giveEquip({.id = kSword, .cultivate = {160, 160, 80, 80}})->CanCultivate(once, withOre),
              Equip::HeroCanCultivate::AllAttrIsFull);
    giveItem(103, 100);
    // A roll may leave critical untouched, so it is repeated until there is an unsaved change to
    // look at. The ASSERT ends the test if a roll is refused, for instance when the ore runs out,
    // and so keeps the loop from running on.
    while (sword->equip().cultivate.unsave_critical == 0)
        ASSERT_TRUE(accepted([&](auto done) { sword->Cultivate(once, withOre, done); }));
    const float rolled = sword->equip().cultivate.unsave_critical;
    EXPECT_TRUE(sword->IsForceSave());
    // The hero still has the sword's plain 160, because an unsaved roll must not count.
    EXPECT_EQ(hero->property(E_g_battle_prop::critical), 160);

    EXPECT_TRUE(accepted([&](auto done) { sword->SaveCultivateResult(done); }));
    EXPECT_FALSE(sword->IsUnsave());
    EXPECT_EQ(hero->property(E_g_battle_prop::critical), 160 + rolled);
    // After saving, the roll is kept as the previous one, so that a view can still show what was
    // gained.
    EXPECT_EQ(sword->heroPropertyPrevCultivateUnsave().at(E_g_battle_prop::critical), rolled);

    EXPECT_TRUE(accepted([&](auto done) { sword->CultivateRebirth(done); }));
    // Rebirth pays back the ore of all the rolls made, however many the loop needed, up to the 100
    // given.
    EXPECT_EQ(items().count(103), 100u);
}

TEST_F(HeroGearJourney, RecyclingPreviews) {
    // Built from a bare record without an owner, so the preview depends on nothing but the record
    // and the tables.
    const Equip grown(nullptr, {.id = kSword,
                                .level = 2,
                                .inlay_level = 2,
                                .inlay_value = 20,
                                .star_value = 2,
                                .cultivate = {.consume2_times = 3}});
    const cs_rewards refund = grown.DisintegrateCSRewards();
    // Its inlay took 150 + 300 + 20.
    EXPECT_EQ(refund.items, (std::vector<cs_item>{{123, 2}, {122, 1}, {121, 2}, {103, 12}, {kSword, 40}}));
    // Refunds of one currency stay separate entries in a fixed order, and comparing whole vectors
    // would fail if they were merged.
    EXPECT_EQ(
        refund.resources,
        (std::vector<cs_resource>{
            {idOf(E_g_res_type::piece_coin), 40}, {kMoney, 240}, {kMoney, 3000}, {kMoney, 10000}, {kMoney, 20000}}));

    const cs_rewards ofTreasure =
        Treasure(nullptr, {.id = 3401, .level = 10, .exp = 5, .stage = 1}).DisintegrateCSRewards();
    // The last entry has a count of 0 and stays in the list, so whoever shows this preview has to
    // cope with an empty stack.
    EXPECT_EQ(ofTreasure.items, (std::vector<cs_item>{{4401, 1}, {4403, 4}, {104, 5}, {4401, 0}}));
    EXPECT_EQ(ofTreasure.resources, (std::vector<cs_resource>{{kMoney, 4505}, {kMoney, 5000}}));

    // The row is replaced by one with nothing but its id, so the smallest gem is worth 0. What the
    // larger gems cannot cover is then left over, which is reported as an error, and the list has
    // four items in place of five.
    g_global_var_k.put({.id = idOf(E_g_global_var::hero_equip_inlay_item0_afford)});
    const ExpectedError leftOver("不是倍数关系");
    EXPECT_EQ(grown.DisintegrateCSRewards().items.size(), 4u) << "a gem that is worth nothing is not paid out";
}

TEST_F(HeroGearJourney, SuitsListOnlyBonusesThatGiveSomething) {
    g_hero_equip_suits suit = g_hero_equip_suits_k.at(2400);
    // With its value at 0 the bonus for two pieces gives nothing. It has to drop out, which makes
    // 3 the least count and leaves two bonuses.
    suit.two_prop0_value = 0;
    g_hero_equip_suits_k.put(suit);
    const auto info = Equip(g_hero_equip_k.at(kSword)).SuitInfos();
    EXPECT_EQ(info->LeastSuitCount, 3);
    ASSERT_EQ(info->Buffs.size(), 2u);
    EXPECT_EQ(info->Buffs[1].Props.size(), 2u);
    // A piece that belongs to no suit yields a null result, so callers must test it before reading
    // the suit.
    EXPECT_FALSE(Equip(g_hero_equip_k.at(kFan)).SuitInfos());
}

TEST_F(HeroGearJourney, TreasuresAreCompoundedWornFedAndRefined) {
    using Slot = E_g_hero_magic_weapon_slot;
    const HeroPtr hero = giveHero(kFighter);
    const auto wearing = hero->growth<HeroWearing>();
    // Two of each piece are enough for two treasures: asking for 3 is too many, 0 is no order at
    // all, and both are refused unsent.
    for (const uint16_t piece : HeroGear::getPieceItemIdL(3401)) giveItem(piece, 2);
    EXPECT_FALSE(accepted([&](auto done) { gear().magicWeaponCompound(3401, 3, done); }));
    EXPECT_FALSE(accepted([&](auto done) { gear().magicWeaponCompound(3401, 0, done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::hero_magic_weapon_compound), 0);
    EXPECT_TRUE(accepted([&](auto done) { gear().magicWeaponCompound(3401, 2, done); }));
    const TreasurePtr horn = gear().heroMagicWeaponStates().At(0).Value,
                      spare = gear().heroMagicWeaponStates().At(1).Value;

    // The horn belongs in slot 1, so a free slot 2 does not help it.
    EXPECT_EQ(wearing.canWearHeroMagicWeapon(horn->guid(), Slot::slot2), Wearing::E_CanWearHeroMagicWeapon::Error);
    EXPECT_TRUE(accepted([&](auto done) { wearing.wearHeroMagicWeapon(horn->guid(), Slot::slot1, done); }));
    EXPECT_FALSE(wearing.CanEquipThisTreasure(*horn, Slot::slot1));
    // A worn treasure cannot serve as food, not even for itself.
    EXPECT_EQ(horn->canLevelup({horn->guid()}), Treasure::E_CanLevelup::HaveEquiped);

    const float attack = hero->heroAtk();
    const TreasurePtr chronicle = giveTreasure(3403);
    // Remembers the money so that it can be set to 0 for the refusal and restored for the feeding
    // that should succeed.
    const uint32_t money = player().playerMoney();
    setResource(E_g_res_type::money, 0);
    EXPECT_EQ(horn->mayLevelup({chronicle->guid()}).refusal().lackingCurrency(), E_g_res_type::money)
        << "a feeding without its price";
    EXPECT_FALSE(accepted([&](auto done) { horn->levelup({chronicle->guid()}, done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::hero_magic_weapon_levelup), 0);
    setResource(E_g_res_type::money, money);
    EXPECT_TRUE(accepted([&](auto done) { horn->levelup({chronicle->guid()}, done); }));
    EXPECT_EQ(horn->level(), 5);
    // Reaching level 5 is worth 20 attack to the wearer, measured from after the horn was put on.
    EXPECT_FLOAT_EQ(hero->heroAtk(), attack + 20);

    EXPECT_EQ(horn->canUpgrade({}), Treasure::E_CanUpgrade::NotEnoughItem);
    giveItem(104, 15);
    // The first stage takes no second treasure, so offering one is a wrong count. The next stage
    // does take one, which is what the spare is kept for.
    EXPECT_EQ(horn->canUpgrade({spare->guid()}), Treasure::E_CanUpgrade::CntError);
    setResource(E_g_res_type::money, 0);
    EXPECT_EQ(horn->mayUpgrade({}).refusal().lackingCurrency(), E_g_res_type::money) << "a stage without its price";
    EXPECT_FALSE(accepted([&](auto done) { horn->upgrade({}, done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::hero_magic_weapon_upgrade), 0);
    setResource(E_g_res_type::money, money);
    EXPECT_TRUE(accepted([&](auto done) { horn->upgrade({}, done); }));
    EXPECT_TRUE(accepted([&](auto done) { horn->upgrade({spare->guid()}, done); }));
    EXPECT_EQ(hero->property(E_g_battle_prop::damage), 150 + 80) << "its relation and its stage";

    const int upgraded = server.requestCount(cs_request_type::hero_magic_weapon_upgrade);
    // The record goes straight into the account at stage 5, a stage that play could not reach
    // here. The check has to answer for it without looking for a next stage.
    const TreasurePtr topmost = gear().findTreasure(giveGear(cs_hero_magic_weapon{.id = 3401, .level = 1, .stage = 5},
                                                             account().state.hero_magic_weapon_l, nullptr));
    EXPECT_EQ(topmost->canUpgrade({}), Treasure::E_CanUpgrade::AlreadyMaxStage) << "past the last stage";
    EXPECT_FALSE(accepted([&](auto done) { topmost->upgrade({}, done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::hero_magic_weapon_upgrade), upgraded);
}

// The guide counts a treasure's level as reachable one player level early, and its stage only once it may be taken.
TEST_F(HeroGearJourney, ATreasureLevelIsInReachALevelBeforeItsStage) {
    using Reach = std::pair<uint8_t, uint8_t>;
    const TreasurePtr horn = giveTreasure(3401);
    // Pushes a player of the given level and reads back the highest treasure level and stage in
    // reach, in that order.
    const auto reachAt = [&](uint8_t playerLevel) {
        account().state.player_info.level = playerLevel;
        account().push<cs_s_push_type::player_info_update>(account().state.player_info);
        deliver();
        return Reach{horn->CurMaxMagicWeaponLevel(), horn->CurMaxMagicWeaponStageLevel()};
    };
    EXPECT_EQ(reachAt(27), Reach(14, 0)) << "level 14 asks 28, stage 1 as well";
    EXPECT_EQ(reachAt(28), Reach(14, 1));
    // Level 1 is the floor, and one level of lead does not lift it.
    EXPECT_EQ(reachAt(1), Reach(1, 0));
}

TEST_F(HeroGearJourney, AnUnwornTreasureTakesItsPushButTellsNobody) {
    const HeroPtr hero = giveHero(kFighter);
    const TreasurePtr horn = giveTreasure(3401);
    Owner listening;
    int updates = 0;
    // Counts the notices that reach a listener. The state itself is read separately, as the two
    // may differ.
    horn->eventUpdate.subscribe(&listening, [&] { ++updates; });

    cs_hero_magic_weapon raised = horn->magicWeapon();
    raised.level = 4;
    account().push<cs_s_push_type::hero_magic_weapon_update>(raised);
    deliver();
    EXPECT_EQ(horn->level(), 4);
    EXPECT_EQ(updates, 0);

    // Wearing the horn raises no notice of its own: the count below is 1 after the second push.
    EXPECT_TRUE(accepted([&](auto done) {
        hero->growth<HeroWearing>().wearHeroMagicWeapon(horn->guid(), E_g_hero_magic_weapon_slot::slot1, done);
    }));
    // Taken after wearing, so the later gain comes from levels 4 to 9 and not from putting the
    // horn on.
    const uint32_t power = hero->power();
    raised.level = 9;
    account().push<cs_s_push_type::hero_magic_weapon_update>(raised);
    deliver();
    EXPECT_EQ(updates, 1);
    EXPECT_GT(hero->power(), power) << "the wearer is summed again";
}

TEST_F(HeroGearJourney, JadeHolesOpenInTurnAndTakeEachTypeOnce) {
    const HeroPtr hero = giveHero(kFighter, 30, 3);
    const auto wearing = hero->growth<HeroWearing>();
    // Looks the hole up afresh on each call, so a check sees the state after the last accepted
    // step.
    const auto hole = [&](uint8_t index) { return hero->magicItem().at(E_g_hero_magic_item_hole_type{index}); };
    EXPECT_EQ(giveHero(kFighter)->growth<HeroWearing>().IsCanGhostSetJade(),
              Wearing::CanGhostSetJade::HeroStageNotEnough);
    // Hole 1 is still closed, so hole 2 is refused whichever payment is chosen.
    EXPECT_EQ(hole(2).IsCanUnlockHole(Hole::Payment::res), Hole::CanUnlockHole::PreviousHoleNotUnlock);
    EXPECT_EQ(hole(1).IsCanUnlockHole(Hole::Payment::item), Hole::CanUnlockHole::ItemNotEnough);
    giveItem(411, 2);
    // Two jades are held, but no hole is open to take them, and that too is reported as having no
    // jade.
    EXPECT_EQ(wearing.IsCanGhostSetJade(), Wearing::CanGhostSetJade::NotHaveJade);
    for (const uint8_t index : {1, 2})
        EXPECT_TRUE(accepted([&](auto done) { hole(index).heroUnlockMagicItemHole(Hole::Payment::res, done); }));

    EXPECT_TRUE(accepted([&](auto done) { hole(1).herokMagicItemSetJade(411, done); }));
    // A second 411 is in the bag, yet one type may sit in a hero's holes only once. The jade of
    // another type given below is what makes the automatic setting possible.
    EXPECT_EQ(hole(2).IsCanSetJade(411), Hole::CanSetJade::TypeRepeat);
    EXPECT_EQ(wearing.IsCanGhostSetJade(), Wearing::CanGhostSetJade::NotHaveJade);
    giveItem(412, 1);
    EXPECT_EQ(wearing.IsCanGhostSetJade(), Wearing::CanGhostSetJade::OK);
    EXPECT_TRUE(accepted([&](auto done) { wearing.herokMagicItemGoustSetJade(done); }));
    EXPECT_EQ(hero->heroForce(), hero->heroStat().force + 6);

    // Here the client's check passes and the server says no. The refusal has to reach the callback
    // and leave the jade set, so that the next call can still take it out.
    server.refuseNext(cs_request_type::hero_magic_item_unsnatch_jade, cs_error::not_have_hero);
    EXPECT_FALSE(accepted([&](auto done) { hole(1).herokMagicItemUnsnatchJade(done); }));
    EXPECT_TRUE(accepted([&](auto done) { wearing.herokMagicItemGoustUnsnatchJade(done); }));
    EXPECT_EQ(hole(1).IsCanUnsnatchJade(), Hole::CanUnsnatchJade::NotSetJade);
    // One 411 never left the bag and the other has come back from hole 1.
    EXPECT_EQ(items().count(411), 2u);
    EXPECT_EQ(hole(3).IsCanUnsnatchJade(), Hole::CanUnsnatchJade::HoleLocked);
    const int unsnatched = server.requestCount(cs_request_type::hero_magic_item_unsnatch_jade);
    EXPECT_FALSE(accepted([&](auto done) { hole(3).herokMagicItemUnsnatchJade(done); }));
    EXPECT_EQ(server.requestCount(cs_request_type::hero_magic_item_unsnatch_jade), unsnatched);
}

}  // namespace
}  // namespace legions
