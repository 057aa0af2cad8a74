/*
 * Checks the dots that the heroes of the line-up carry, by changing a hero's record or belongings
 * and then reading the hint tree. Hints hold the result of the last timed check and not the
 * present state, so each change is followed by a wait of two seconds before it is read. Each hero
 * in the line-up has a tree of its own under HeroHints, found by guid, while IsHint on the shared
 * object is the light of the line-up as a whole.
 */
#include "heroes/hints/hero_hints.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/arrays/line_up_hint.h"
#include "battle/line_up/lineup_data.h"
#include "engine/services/preferences.h"
#include "heroes/gear/hero_wearing.h"
#include "player/player_targets.h"
#include "support/game/hero_journey.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kFighter = 14002;
constexpr uint16_t kSecond = 13052;
constexpr uint16_t kSword = 2401;
constexpr uint16_t kFan = 2405;

class HeroHints : public HeroJourney {
protected:
    /// In the line-up, with time for the red dots, which are checked once a second.
    void stand(const std::vector<HeroPtr>& heroes) {
        putInTheLineUp(heroes);
        wait(2);
    }

    static HerosHint& heros() { return *HintMgr::Instance()->GetHintSystem<HerosHint>(); }
};

TEST_F(HeroHints, TheLineUpIsLitWhileAFreeHeroFitsAndEachOfItsHeroesHasATree) {
    const HeroPtr fighter = giveHero(kFighter), second = giveHero(kSecond);
    // With only two places the second line-up below would be full, and the light could go out for
    // want of room instead of for want of a hero.
    ASSERT_GT(BattleArrays::current().heroCnt(), 2);
    stand({fighter});
    EXPECT_TRUE(heros().IsHint);
    EXPECT_TRUE(isShown(forceGuide::getName_MainButton_Button(E_g_function::battle_array) + "/HintIcon"))
        << "the main screen's button shows it";
    EXPECT_EQ(HintMgr::Instance()->GetHintSystem(E_g_function::battle_array),
              HintMgr::Instance()->GetHintSystem<HerosHint>());
    EXPECT_EQ(LineupHooks::heroHint(*fighter), heros().HeroHints.at(fighter->hero_guid()));
    EXPECT_EQ(LineupHooks::heroHint(*second), nullptr) << "only the heroes of the line-up have dots";

    stand({fighter, second});
    EXPECT_FALSE(heros().IsHint) << "no hero is left to add";
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::battle_array) + "/HintIcon"));
    EXPECT_EQ(heros().HeroHints.size(), 2u);
    EXPECT_NE(LineupHooks::heroHint(*second), nullptr);
}

TEST_F(HeroHints, AFreeWeaponOfTheHerosKindLightsItsSlotUntilItIsWorn) {
    const HeroPtr fighter = giveHero(kFighter);
    stand({fighter});
    // The slot is held by reference and read again after later waits, so a refresh has to update
    // this very object; a copy would keep the state from before the weapons were given.
    const auto& slot =
        *heros().HeroHints.at(fighter->hero_guid())->StatTabHint->EquipmentHint->Equips.at(E_g_hero_equip_type::weapon);

    giveEquip({.id = kFan});
    wait(2);
    EXPECT_FALSE(slot.WearHint->IsHint) << "a fan does not suit a fighter";

    const EquipPtr sword = giveEquip({.id = kSword});
    wait(2);
    EXPECT_TRUE(slot.WearHint->IsHint);
    EXPECT_TRUE(LineupHooks::heroHint(*fighter)->IsHint) << "the hero's own dot shows what any slot shows";

    ASSERT_TRUE(accepted([&](auto done) { fighter->growth<HeroWearing>().wearHeroEquip(sword->guid(), done); }));
    wait(2);
    EXPECT_FALSE(slot.WearHint->IsHint) << "a slot that holds a piece asks for none";
}

TEST_F(HeroHints, ADestinyToHaveStaysMarkedUntilTheMarkIsTakenAway) {
    g_function_k.put({.id = idOf(E_g_function::hero_destiny)});
    const HeroPtr fighter = giveHero(kFighter, 30, 2);
    stand({fighter});
    const auto& destiny = *heros()
                               .HeroHints.at(fighter->hero_guid())
                               ->StatTabHint->EducateHint->EducateHintSystems.at(E_g_function::hero_destiny);
    // The cast is unchecked and relies on the entry under hero_destiny being a HeroDestinyHint.
    // Its desc is the key under which the mark is stored.
    const std::string mark = static_cast<const HeroDestinyHint&>(destiny).desc;
    EXPECT_TRUE(destiny.IsHint) << "a hero of level 30 may have two destinies, and has none";
    EXPECT_TRUE(Preferences::has(mark));

    change(fighter->hero_guid(), [](cs_hero& record) { record.destiny_list.resize(2); });
    wait(2);
    EXPECT_TRUE(destiny.IsHint) << "the mark outlives its reason";

    Preferences::remove(mark);
    // The point of experience has no bearing on destinies. It changes the hero's record once more
    // after the mark is gone, and with both destinies filled nothing lights the hint or stores the
    // mark again.
    change(fighter->hero_guid(), [](cs_hero& record) { record.exp += 1; });
    wait(2);
    EXPECT_FALSE(destiny.IsHint);
    EXPECT_FALSE(Preferences::has(mark));
}

}  // namespace
}  // namespace legions
