/*
 * These journeys cover the destiny page of the hero window: a hero is given a prepared list of
 * destinies, the page is opened on him, and rolls and locks are pressed while the screen is
 * compared with the list in the hero's state. Every list goes into the record before the page
 * opens. An entry holds a property, its value, its slot counted from 0 and, where given, its lock;
 * the switches on the page are addressed by that same slot order.
 */
#include "growth/education/hero_educate_data.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {
namespace {

constexpr uint16_t kHero = 13052;
constexpr uint16_t kRollItem = 102;
constexpr uint8_t kHp = idOf(E_g_battle_prop::hp_max);
constexpr uint8_t kAtk = idOf(E_g_battle_prop::atk);
constexpr uint8_t kDfn = idOf(E_g_battle_prop::dfn);

class HeroDestinyJourney : public HeroJourney {
protected:
    /// Level 45 opens three slots.
    HeroPtr heroWith(std::initializer_list<cs_hero_destiny> destiny, uint8_t stage = 2) {
        const HeroPtr hero = giveHero(kHero, 45, stage);
        // The whole list is replaced, so an empty one leaves a hero who has open slots and nothing
        // in them.
        change(hero->hero_guid(), [&](cs_hero& record) { record.destiny_list = destiny; });
        return hero;
    }
    void openDestiny(const HeroPtr& hero) {
        open("UI_HeroEducate", UI_HeroEducate::Data(hero, E_g_function::hero_destiny, true));
    }
    std::vector<Node*> slots() { return findAll("Slot(Clone)"); }
    /// The switches of the open slots, in their order.
    UIToggle& lockOf(size_t slot) { return findAll("PropRow/Switch").at(slot)->get<UIToggle>(); }
    // Counts from 0 over the switches of the open slots; at() throws for a slot without one. The
    // tap is a toggle, so on a locked slot it asks for the unlocking.
    void tapLock(size_t slot) {
        tap(*findAll("PropRow/Switch").at(slot));
        settle();
    }
    // All the texts of the item cell together, so that two costs can be compared without reading
    // the numbers out of them.
    std::vector<std::string> cost() { return visibleTexts(waitFor("ItemCell")); }
};

TEST_F(HeroDestinyJourney, BelowTheStageTheTabIsLockedAndThePageSaysSo) {
    const HeroPtr hero = heroWith({}, 1);
    openDestiny(hero);
    waitForText("Destiny opens at breakthrough +2.");
    EXPECT_FALSE(isShown("BtnGraspe"));
    // Going to Training and back presses the Destiny tab itself, which openDestiny() passes by
    // when it opens the page directly.
    tapText("Training");
    settle();
    tapText("Destiny");
    waitForText("Destiny opens at breakthrough +2");
}

TEST_F(HeroDestinyJourney, ARollFillsTheOpenSlotsAndALockRaisesTheCost) {
    const HeroPtr hero = heroWith({});
    giveItem(kRollItem, 50);
    openDestiny(hero);
    EXPECT_EQ(slots().size(), 4u) << "three open and the next to open";
    // The expected level is read from the table: the first row that grants more than the three
    // slots open at level 45. A change of the table's levels then does not break the test.
    const auto opensAt =
        std::ranges::find_if(g_hero_level_k, [](const g_hero_level& row) { return row.destiny_count > 3; });
    ASSERT_NE(opensAt, g_hero_level_k.end());
    EXPECT_EQ(visibleTexts(*slots().back()),
              (std::vector<std::string>{"Opens at hero level", std::to_string(opensAt->level)}))
        << "a hero level, without the breakthrough's plus";
    tapText("Comprehend");
    settle();
    ASSERT_EQ(hero->destinyList().size(), 3u);
    // Taken after the first roll and before the lock, so that the lock is the one difference
    // between the two costs.
    const auto before = cost();

    tapLock(0);
    // The switches follow the slots, but the list need not be in that order, so the lock may sit
    // on any of the three entries.
    EXPECT_TRUE(hero->destinyList().front().is_lock || hero->destinyList().at(1).is_lock ||
                hero->destinyList().at(2).is_lock);
    EXPECT_TRUE(lockOf(0).Checked());
    EXPECT_NE(cost(), before) << "a lock makes the roll dearer";
    // A copy, not a reference: the next roll changes the list, and the entry has to be compared
    // with what it was before.
    const auto locked = *std::ranges::find_if(hero->destinyList(), &cs_hero_destiny::is_lock);
    tapText("Comprehend");
    settle();
    EXPECT_EQ(*std::ranges::find_if(hero->destinyList(), &cs_hero_destiny::is_lock), locked) << "it stays";
}

TEST_F(HeroDestinyJourney, ARefusedOrFailedLockSetsTheSwitchBack) {
    const HeroPtr hero = heroWith({{kHp, 100, 0}, {kAtk, 10, 1, true}});
    openDestiny(hero);
    // Slot 2 is open but has no entry, as the list fills only slots 0 and 1.
    tapLock(2);
    waitForText("This slot has no destiny yet.");
    EXPECT_FALSE(lockOf(2).Checked());

    // Slot 1 starts locked, so the tap asks to unlock it. After the refusal the switch must return
    // to locked, the opposite direction from the empty slot above.
    server.refuseNext(cs_request_type::hero_destiny_lock, cs_error::COMMON_TIPS_invalid_request);
    tapLock(1);
    EXPECT_TRUE(lockOf(1).Checked()) << "the server has not unlocked it";
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(HeroDestinyJourney, TheLastUnlockedSlotCannotBeLocked) {
    // Slots 1 and 2 are locked already, which leaves slot 0 as the last one that a roll could
    // change.
    const HeroPtr hero = heroWith({{kHp, 100, 0}, {kAtk, 10, 1, true}, {kDfn, 5, 2, true}});
    openDestiny(hero);
    tapLock(0);
    waitForText("At least one slot must stay unlocked.");
    EXPECT_FALSE(lockOf(0).Checked());
    EXPECT_FALSE(hero->destinyList().front().is_lock);
}

TEST_F(HeroDestinyJourney, AnEntryBeyondTheOpenSlotsIsLeftOut) {
    // The open slots are 0, 1 and 2. Slot 7 is far outside and slot 3 is the first one outside: it
    // is on screen as the next to open, yet its value must not show. Contains compares whole
    // texts, so "+100" does not pass for "+10".
    const HeroPtr hero = heroWith({{kHp, 100, 0}, {kDfn, 5, 7}, {kAtk, 10, 3}});
    openDestiny(hero);
    EXPECT_EQ(slots().size(), 4u);
    EXPECT_THAT(visibleTexts(), testing::Contains("+100"));
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("+5")));
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("+10")));
}

TEST_F(HeroDestinyJourney, ATopGradeAsksFirstAndShortItemsArePaidInDiamonds) {
    // A value of 1000 is what brings up the question here, and no items are given, so the cost
    // shows in diamonds.
    const HeroPtr hero = heroWith({{kHp, 1000, 0}});
    openDestiny(hero);
    EXPECT_TRUE(isShown("Diamond")) << "no items, so diamonds";
    tapText("Comprehend");
    waitForText("A destiny of the top grade will be rolled again. Go on?");
    tapText("No");
    settle();
    EXPECT_EQ(hero->destinyList().front().value, 1000u);
}

TEST_F(HeroDestinyJourney, WithoutItemsOrDiamondsTheRollAsksToPayInRealOnes) {
    const HeroPtr hero = heroWith({});
    setResource(E_g_res_type::diamond, 0);
    openDestiny(hero);
    tapText("Comprehend");
    waitForText("You are short of diamonds.");
    tapText("Yes");
    settle();
    // The hero began with an empty list, so three entries prove that the roll went through after
    // the Yes.
    EXPECT_EQ(hero->destinyList().size(), 3u) << "paid in real diamonds";
}

}  // namespace
}  // namespace legions
