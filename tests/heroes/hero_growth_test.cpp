/*
 * Follows heroes through what makes them stronger: feeding, breakthrough, destiny, soldiers,
 * mounts, inheritance, the card book and gathering. Growth objects are taken from a hero with
 * growth<T>() and keep answering for that hero, so one object serves for the checks before and
 * after a change. Requests go through the fixture's server and their pushes update the states that
 * the tests read. Amounts are often set one below and then at a limit, to pin down where a check
 * turns. The last test loads records that the tables have no rows for.
 */
#include "heroes/collections/capacities.h"
#include "heroes/collections/card_book.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/growth/hero_breakthrough.h"
#include "heroes/growth/hero_destiny.h"
#include "heroes/growth/hero_training.h"
#include "heroes/hero_hooks.h"
#include "heroes/model/hero_util.h"
#include "heroes/mounts/mounts.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using HeroGrowth = HeroJourney;
using Request = cs_request_type;

constexpr uint16_t kBlue = 13052;
constexpr uint16_t kExpCard = 65530;
constexpr uint16_t kElixir = 101;

TEST_F(HeroGrowth, FeedingRaisesLevelAndPowerWhileACopyShowsTheStateBefore) {
    const HeroPtr hero = giveHero(kBlue), card = giveHero(kExpCard);
    // Has to be taken before the feeding; it is compared with the hero at the end.
    const HeroPtr before = hero->Copy(true);
    const uint32_t money = player().playerMoney();
    EXPECT_EQ(card->growth<HeroTraining>().GetHeroExp(), 200u);

    EXPECT_TRUE(accepted([&](auto done) { hero->growth<HeroTraining>().addExp({card->hero_guid()}, done); }));

    // The first three levels take 25 + 40 + 65 = 130.
    EXPECT_EQ(hero->level(), 4);
    // The card is worth 200, of which 130 went into levels, so 70 remain towards the next one.
    EXPECT_EQ(hero->exp(), 70u);
    // The needs of levels 4 to 9 add up to 1475, and the 70 already gathered are taken off, which
    // leaves 1405.
    EXPECT_EQ(HeroUtil::GetHeroLevelNeedExp(*hero, 10), 100u + 145 + 200 + 265 + 340 + 425 - 70);
    // Training costs one coin for each point of experience.
    EXPECT_EQ(player().playerMoney(), money - 200);
    EXPECT_EQ(roster().find(card->hero_guid()), nullptr);
    EXPECT_GT(hero->power(), before->power());
    EXPECT_EQ(before->level(), 1);
}

TEST_F(HeroGrowth, ARefusedCheckSendsNothingAndStillCallsBack) {
    using enum HeroTraining::E_CanAddExp;
    const HeroPtr hero = giveHero(kBlue), guarded = giveHero(kBlue), card = giveHero(kExpCard),
                  teacher = giveHero(65533);
    const auto training = hero->growth<HeroTraining>();
    EXPECT_TRUE(accepted([&](auto done) { guarded->growth<HeroTraining>().setProtect(done); }));

    EXPECT_EQ(training.canUseExpItem({}), IsZeroCnt);
    // The unknown guid is reported although the list holds a protected hero as well, who gives
    // another answer when he stands alone.
    EXPECT_EQ(training.canUseExpItem({999999, guarded->hero_guid()}), NotHaveHero);
    EXPECT_EQ(training.canUseExpItem({guarded->hero_guid()}), InvalidBattleArray);
    EXPECT_EQ(training.canUseExpItem({teacher->hero_guid()}), CanNotByTrain);
    EXPECT_FALSE(accepted([&](auto done) { training.addExp({guarded->hero_guid()}, done); }));
    EXPECT_EQ(server.requestCount(Request::hero_add_exp), 0);

    // Puts the hero at the highest level his player allows, one point short of full. He can still
    // be fed there, and the next point closes it. The level has to be set first, since the table
    // is read with it.
    change(hero->hero_guid(), [](cs_hero& record) {
        record.level = static_cast<uint8_t>(HeroRoster::heroMaxLevel(player().level()));
        record.exp = g_hero_level_k.at(record.level).need_exp - 1;
    });
    EXPECT_EQ(training.canUseExpItem({card->hero_guid()}), OK);
    change(hero->hero_guid(), [](cs_hero& record) { ++record.exp; });
    EXPECT_EQ(training.canUseExpItem({card->hero_guid()}), AlreadyMaxLevel);
    // The hero is still full at this point, so the answer shows that a lack of money is told
    // before the level limit.
    setResource(E_g_res_type::money, 199);
    EXPECT_EQ(training.canUseExpItem({card->hero_guid()}), NotEnoughMoney);
}

// A fodder's worth past what experience holds is as much as it holds, as the server takes it: more than a player can
// pay to train on, or all the stage experience that he needs, never a wrapped little that the client would offer.
TEST_F(HeroGrowth, AFodderWorthMoreThanExperienceHoldsIsWorthAllThatItHolds) {
    const HeroPtr hero = giveHero(kBlue), card = giveHero(kExpCard), twin = giveHero(kBlue), twin2 = giveHero(kBlue);
    // Adding the card's own 200 to this would wrap round to 198, a price that the player could
    // easily pay.
    change(card->hero_guid(), [](cs_hero& record) { record.exp = UINT32_MAX - 1; });
    EXPECT_EQ(card->growth<HeroTraining>().GetHeroExp(), UINT32_MAX);
    EXPECT_EQ(hero->growth<HeroTraining>().canUseExpItem({card->hero_guid()}),
              HeroTraining::E_CanAddExp::NotEnoughMoney);

    // A hero of the same kind is worth 30 times this factor, so 3,000,000,000 for one. That still
    // fits in 32 bits, while 6,000,000,000 for two does not and must stop at the largest value.
    g_global_var_k.put({.id = idOf(E_g_global_var::hero_stage_same_coef), .val_float = 1e8F});
    const auto breaking = hero->growth<HeroBreakthrough>();
    ASSERT_EQ(breaking.HerosAffordStageExp({twin->hero_guid()}), 3'000'000'000u);
    EXPECT_EQ(breaking.HerosAffordStageExp({twin->hero_guid(), twin2->hero_guid()}), UINT32_MAX);
}

TEST_F(HeroGrowth, Breakthrough) {
    using Can = HeroBreakthrough::E_CanUpgradeStage;
    const HeroPtr hero = giveHero(kBlue, 10), twin = giveHero(kBlue), other = giveHero(13002),
                  card = giveHero(kExpCard);
    const auto breaking = hero->growth<HeroBreakthrough>();
    EXPECT_EQ(breaking.currStageMax(), 2);
    // The first stage takes no heroes, so offering even a fitting one is refused.
    EXPECT_EQ(breaking.canStageUpgrade({twin->hero_guid()}), Can::NotZero);
    EXPECT_EQ(breaking.canStageUpgrade({}), Can::notEnoughItem);
    giveItem(kElixir, 24);
    // The twin is at level 1; now that the elixirs are there, it is the level that stops him.
    EXPECT_EQ(twin->growth<HeroBreakthrough>().canStageUpgrade({}), Can::notEnoughLevel);
    EXPECT_TRUE(accepted([&](auto done) { breaking.upgradeStage(done, {}); }));

    EXPECT_EQ(breaking.canStageUpgrade({hero->hero_guid()}), Can::isSameGuid);
    EXPECT_EQ(breaking.canStageUpgrade({card->hero_guid()}), Can::notNormal);
    // The same guid six times over is refused for the number, before the repetition matters.
    EXPECT_EQ(breaking.canStageUpgrade(Guids(6, twin->hero_guid())), Can::useHeroCntOver);
    // A hero of the same kind counts three times, 3 * 30 = 90, and a different one counts 30.
    EXPECT_EQ(breaking.HerosAffordStageExp({twin->hero_guid(), other->hero_guid()}), 90u + 30);
    const float health = hero->heroHPMax();
    EXPECT_TRUE(accepted([&](auto done) { breaking.upgradeStage(done, {twin->hero_guid()}); }));

    EXPECT_EQ(hero->stage(), 2);
    // Of the 24 elixirs given, 12 are left after the two stages.
    EXPECT_EQ(items().count(kElixir), 12u);
    EXPECT_FLOAT_EQ(hero->heroHPMax(), health + 400 + 500) << "the stage and its genius";
    EXPECT_EQ(giveHero(kBlue, 60, 10)->growth<HeroBreakthrough>().canStageUpgrade({}), Can::alreadyMax);
}

TEST_F(HeroGrowth, DestinyIsDearerWithLocksAndCanBePaidInDiamonds) {
    using enum HeroDestiny::E_CanComprehend;
    const HeroPtr hero = giveHero(kBlue, 30, 2);
    const auto destiny = hero->growth<HeroDestiny>();
    giveItem(102, 7);
    EXPECT_TRUE(accepted([&](auto done) { destiny.Comprehend(done); }));
    ASSERT_EQ(hero->destinyList().size(), 2u);
    // Locking one of the two destinies raises what the next attempt costs.
    EXPECT_TRUE(accepted([&](auto done) { destiny.LockDestiny(done, hero->destinyList()[0].prop, true); }));
    EXPECT_EQ(destiny.comprehendItemCount(), 7);

    // The items run short, and exactly 20 diamonds make up for them; 19 do not.
    setResource(E_g_res_type::diamond, 5 * 4);
    EXPECT_EQ(destiny.CanComprehend(false), OK);
    setResource(E_g_res_type::diamond, 5 * 4 - 1);
    EXPECT_EQ(destiny.CanComprehend(false), NotEnoughItemOrResource);
    // With the flag set, the same shortage is not a refusal.
    EXPECT_EQ(destiny.CanComprehend(true), OK);
}

TEST_F(HeroGrowth, SoldiersAreEquippedTrainedAndExchanged) {
    using Train = HeroSoldiers::Hero_soldiers;
    using Wear = HeroSoldiers::Hero_soldiers_wear;
    const HeroPtr hero = giveHero(kBlue, 30);
    const auto soldiers = hero->growth<HeroSoldiers>();
    // This hero is at level 1, below what soldiers ask, whereas the main one is at level 30.
    EXPECT_EQ(giveHero(kBlue)->growth<HeroSoldiers>().can_sodiers_levelup({}, 1), Train::not_hero_level);
    EXPECT_EQ(soldiers.can_sodiers_levelup({}, 2), Train::not_levelUpInfo);
    EXPECT_EQ(soldiers.can_sodiers_levelup({}, 1), Train::not_need_equip);
    EXPECT_EQ(soldiers.can_ghost(1), HeroSoldiers::Ghost_Wear::not_item);
    for (const uint16_t id : {301, 302, 303, 304}) giveItem(id, 5);
    // Item 301 does not fit place 2, but the request below puts it into place 1 of the same
    // soldiers.
    EXPECT_EQ(soldiers.can_wear(301, 1, 2), Wear::soldiers_not_wear_equip);
    EXPECT_TRUE(accepted([&](auto done) { soldiers.request_soldiers_wear(done, 301, 1, 1); }));
    EXPECT_EQ(soldiers.can_wear(301, 1, 1), Wear::already_wear_equip);
    // Soldiers of type 21 build on type 1, which has not been trained yet.
    EXPECT_EQ(soldiers.can_ghost(21), HeroSoldiers::Ghost_Wear::not_meet_soldiers_level);

    // Wearing has to come first, as training asks for the equipment. The && stops at the first
    // refusal, so nothing is trained half equipped.
    const auto equipAndTrain = [&](uint8_t type) {
        return accepted([&](auto done) { soldiers.request_ghost_wear(done, type); }) &&
               accepted([&](auto done) { soldiers.request_levelup_soldiers(done, {}, type); });
    };
    EXPECT_TRUE(equipAndTrain(1) && equipAndTrain(1));
    EXPECT_EQ(soldiers.get_all_soldiers_property(1).at(E_g_battle_prop::atk), 20);
    // A copied hero has to carry the soldiers' levels along, or comparisons of before and after
    // would be wrong.
    EXPECT_EQ(hero->Copy(true)->growth<HeroSoldiers>().soldiers_level(1), 2);

    // The next training needs five of item 108. With four the count is refused, and the fifth
    // moves the check on to the missing equipment.
    giveItem(108, 4);
    EXPECT_EQ(soldiers.can_sodiers_levelup({}, 1), Train::not_sum_hero);
    giveItem(108, 1);
    EXPECT_EQ(soldiers.can_sodiers_levelup({}, 1), Train::not_need_equip);
    const uint32_t money = player().playerMoney();
    const int trained = server.requestCount(Request::request_levelup_soldiers);
    // The equipment is missing too, so this shows that the price is refused ahead of it.
    setResource(E_g_res_type::money, 0);
    EXPECT_EQ(soldiers.mayLevelupSoldiers({}, 1).refusal().lackingCurrency(), E_g_res_type::money)
        << "told with the offer to pay otherwise";
    EXPECT_FALSE(accepted([&](auto done) { soldiers.request_levelup_soldiers(done, {}, 1); }));
    EXPECT_EQ(server.requestCount(Request::request_levelup_soldiers), trained);
    setResource(E_g_res_type::money, money);

    for (const uint16_t id : {305, 306, 307, 308}) {
        // The equipment of type 21 is not given but made from what is held, one piece after the
        // other, before it can be put on.
        EXPECT_EQ(soldiers.can_compound_soldiers_equip(id), HeroSoldiers::compound_soldiers_equip::ok);
        EXPECT_TRUE(accepted([&](auto done) { soldiers.request_compound_soldiers_equip(done, id); }));
    }
    const uint32_t power = hero->power();
    EXPECT_TRUE(equipAndTrain(21));
    // Training type 21 alone changes nothing; the power rises once the hero has been switched over
    // to them.
    EXPECT_EQ(hero->power(), power) << "they are not the ones it leads";
    EXPECT_TRUE(accepted([&](auto done) { soldiers.request_soldiers_change(done, 21); }));
    EXPECT_GT(hero->power(), power);
}

TEST_F(HeroGrowth, MountsAndRidingStrengthenEveryHero) {
    using Lesson = RidingState::Consume;
    Mounts& mounts = player().feature<Mounts>();
    const HeroPtr hero = giveHero(kBlue);
    const auto mare = mounts.mountStates().at(2);
    const float attack = hero->heroAtk(), health = hero->heroHPMax();
    EXPECT_EQ(mare->canRide(), MountState::E_CanRide::NotHave);

    ItemState& tallies = giveItem(502, 45);
    EXPECT_TRUE(accepted([&](auto done) { tallies.mountCompound(done); }));
    EXPECT_EQ(tallies.canMountCompound(), ItemState::E_CanMountCompound::Had);
    EXPECT_TRUE(accepted([&](auto done) { mare->ride(done); }));
    EXPECT_TRUE(accepted([&](auto done) { mare->Upgrade(done); }));
    EXPECT_EQ(mounts.curMount(), mare);
    // The hero never touches the mount himself: riding and upgrading belong to the player and
    // still change him, by 75 attack here.
    EXPECT_FLOAT_EQ(hero->heroAtk(), attack + 50 + 25);
    // The change of mount is not pure gain, as it takes 400 health away.
    EXPECT_FLOAT_EQ(hero->heroHPMax(), health - 400);

    const auto riding = mounts.ridingState();
    // Uses up the day's lessons for money, so that the next one is refused for the count and not
    // for the price.
    for (int i = 0; i < RidingState::levelupTimesMaxDaily(); ++i)
        EXPECT_TRUE(accepted([&](auto done) { riding->levelup(Lesson::money, done); }));
    EXPECT_EQ(riding->canLevelup(Lesson::money, false), RidingState::E_CanLevelup::NotEnoughTimes);
    EXPECT_EQ(riding->canLevelup(Lesson::item, false), RidingState::E_CanLevelup::NotEnoughItem);
    while (riding->level() == 6) ASSERT_TRUE(accepted([&](auto done) { riding->levelup(Lesson::diamond, done); }));
    // Leaving riding level 6 adds 5 attack on top of the mount's 75.
    EXPECT_FLOAT_EQ(hero->heroAtk(), attack + 75 + 5);

    EXPECT_TRUE(accepted([&](auto done) { Mounts::mountHide(done); }));
    EXPECT_TRUE(mounts.isMountHide());
}

TEST_F(HeroGrowth, RecyclingInheritanceAndTheCardBook) {
    using Recycle = HeroRoster::E_CanDisintegrate;
    // Guids are kept instead of states, because some of these heroes are used up along the way.
    const uint64_t old = giveHero(14002, 30, 2)->hero_guid(), heir = giveHero(14003)->hero_guid();
    const uint64_t common = giveHero(kBlue)->hero_guid();
    EXPECT_EQ(roster().CanHeroInherit(common, common), HeroRoster::E_CanHeroInherit::RarityError);
    EXPECT_EQ(roster().CanHeroInherit(old, heir), HeroRoster::E_CanHeroInherit::NotEnoughItem);
    // The page tells these two in texts of its own.
    EXPECT_EQ(refusalKey(roster().mayInherit(common, heir).refusal()), "ui_generalrecycel_generalinherit_rarityerror");
    EXPECT_EQ(refusalKey(roster().mayInherit(old, heir).refusal()), "ui_generalrecycel_generalinherit_notenoughtitem");
    constexpr uint64_t kNotHeld = 987654321;
    // Either side may be missing, and both cases are told with the same text.
    for (const auto& [source, target] : {std::pair{kNotHeld, heir}, std::pair{old, kNotHeld}})
        EXPECT_EQ(refusalKey(roster().mayInherit(source, target).refusal()), "ui_failTips_heroInherit_NotHaveHero");
    EXPECT_FALSE(accepted([&](auto done) { roster().HeroInherit(kNotHeld, heir, done); }));
    EXPECT_EQ(server.requestCount(Request::hero_inherit), 0);
    giveItem(105, 3);
    EXPECT_TRUE(accepted([&](auto done) { roster().HeroInherit(old, heir, done); }));
    // The heir started at level 1 and takes over the level of the old hero.
    EXPECT_EQ(roster().at(heir)->level(), 30);

    CardBook& book = player().feature<CardBook>();
    // What he inherited makes him a grown hero, and the card book takes only untouched ones.
    EXPECT_EQ(book.canPutIn(heir), CardBook::CanPutIn::not_initial);
    EXPECT_EQ(book.canPutIn(common), CardBook::CanPutIn::ok);
    // Nothing has been spent on this hero, so there is nothing to give back.
    EXPECT_EQ(roster().canDisintegrate({common}, true), Recycle::NotHaveCanRetainHero);
    EXPECT_TRUE(accepted([&](auto done) { book.request_put_in(common, done); }));
    EXPECT_EQ(book.cardStates().at(kBlue)->count(), 1u);
    waitForText("A new hero has entered the card book.");

    setResource(E_g_res_type::diamond, 199);
    // 199 diamonds do not cover two heroes, but the request below shows that they are enough for
    // one.
    EXPECT_EQ(roster().canDisintegrate({old, heir}, true), Recycle::NotEnoughResource);
    EXPECT_TRUE(
        accepted([&](auto done) { roster().disintegrate({old}, done, true, cs_hero_disintegrate_type::dust); }));
    // Recycling to dust has left enough of item 14002 to make the hero anew.
    EXPECT_EQ(items().at(14002)->can_compound(), ItemState::E_CanCompoundHero::OK);

    server.refuseNext(Request::hero_disintegrate, cs_error::not_have_hero);
    EXPECT_FALSE(
        accepted([&](auto done) { roster().disintegrate({heir}, done, false, cs_hero_disintegrate_type::dust); }));
}

TEST_F(HeroGrowth, TheFirstOfAKindIsGatheredAndAFullBagWarns) {
    int firsts = 0;
    // The result is kept in a variable so that the hook stays filled while the heroes are given.
    const auto counting = HeroHooks::firstOfItsKind.fill([&](PlayerState&, uint16_t) { ++firsts; });
    const HeroPtr hero = giveHero(kBlue);
    const float health = hero->heroHPMax();
    giveHero(14002);
    giveHero(14002);
    // One for the blue hero and one for 14002, whose second copy no longer counts.
    EXPECT_EQ(firsts, 2);
    // Gathering 14002 strengthens the blue hero too, although he was there first.
    EXPECT_FLOAT_EQ(hero->heroHPMax(), health + 40);

    // Holds exactly as many empty heroes as there is room for. That fits, so neither a full bag
    // nor a message is reported yet.
    cs_rewards bundle{.heros = std::vector<cs_hero>(roster().remainCanGetHeroCnt())};
    EXPECT_EQ(IsFullOfCSRewards(player(), bundle), FullType::None);
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox());
    // Fills that room with cards, after which the same bundle no longer fits.
    localserver::grant(account(), {{E_g_reward_type::hero, kExpCard, static_cast<uint32_t>(bundle.heros.size())}});
    deliver();
    EXPECT_EQ(IsFullOfCSRewards(player(), bundle), FullType::FullHero);
    EXPECT_TRUE(UIDlgMgr::isOpenMessageBox());

    EXPECT_TRUE(HeroDestiny::CanCombineSpecialCard());
    // The cards that filled the bag are what gets combined, so this step depends on the grant
    // above.
    EXPECT_TRUE(accepted([&](auto done) { HeroDestiny::CombineSpecialCard(done); }));
    EXPECT_FALSE(HeroDestiny::CanCombineSpecialCard());
    std::optional<Verdict> again;
    // Called without waiting for the server: the refusal has to arrive before the call returns,
    // and the ASSERT guards against a callback that did not run.
    HeroDestiny::CombineSpecialCard([&](const Verdict& verdict, const cs_rewards&) { again = verdict; });
    ASSERT_TRUE(again && again->refused());
    EXPECT_EQ(refusalKey(again->refusal()), "ui_failTips_combineExpCard_notenough");
}

TEST_F(HeroGrowth, WhatTheTablesDoNotKnowIsPassedOver) {
    cs_player_state& state = account().state;
    cs_hero& damaged = localserver::addHero(account(), kBlue);
    // The first skill is unknown and the second is known, so a gap must stay at place 1 and not
    // shift the second forward.
    damaged.passively_skill_l = {{77777, 1}, {3001, 1}};
    damaged.equip_l = {{4242, 2501}};
    damaged.weapon_l = {{1, 4243, 3501}};
    damaged.destiny_list = {{200, 5}};
    // Copied before state.heros grows, since growing may move the record that the reference stands
    // for.
    const uint64_t guid = damaged.guid;
    state.heros.push_back({.guid = 5555, .id = 1});
    state.hero_equip_l.push_back({.guid = 5556, .id = 1});
    state.hero_gather_record.push_back(1);
    state.mounts.push_back({.id = 99});
    state.items.push_back({9, 1});
    // The account was edited directly without a push, so the client has to load it anew to see the
    // records.
    reconnect();

    // The hero with id 1 is dropped on loading, and the one with damaged lists is kept.
    EXPECT_EQ(roster().heroStates().Count(), 1);
    const HeroPtr hero = roster().at(guid);
    EXPECT_GT(hero->power(), 0u);
    // The pieces he is said to wear do not exist, so there is nothing to take off.
    EXPECT_FALSE(hero->growth<HeroWearing>().canghostDownWear());
    EXPECT_EQ(hero->getHeroPassivelySkill(1).skill_id, 0u);
    EXPECT_EQ(hero->getHeroPassivelySkill(2).skill_id, 3001u);
    // A place past the end of the list answers with skill 0, the same as an unknown skill.
    EXPECT_EQ(hero->getHeroPassivelySkill(12).skill_id, 0u);
}

}  // namespace
}  // namespace legions
