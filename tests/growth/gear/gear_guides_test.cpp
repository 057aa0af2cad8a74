#include "battle/battle_targets.h"
#include "growth/growth_targets.h"
#include "guide/forced/step_info.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/game/guide_steps.h"
#include "support/game/hero_journey.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

/// A player whose first hero stands alone in the line-up, with nothing on.
class GearGuides : public HeroJourney {
protected:
    GearGuides() {
        first_ = giveHero(13052, 30);
        putInTheLineUp({first_});
    }

    void follow(const std::string& target) { guideSteps::follow(*this, target); }
    void listen(const char* words) { guideSteps::listen(*this, words); }
    static bool isEmpty(const char* guide) { return forceGuide::StepList::find(guide)().empty(); }

    HeroPtr first_;
};

TEST_F(GearGuides, TheIntensifyGuidePutsAFreeWeaponOnAndRaisesIt) {
    using namespace forceGuide;
    const EquipPtr fan = giveEquip({.id = 2305});  // another way of fighting
    const EquipPtr sword = giveEquip({.id = 2301});
    UIWindowMgr::forceGuide("HeroEquipIntensify");
    listen("A weapon makes a hero far stronger.");
    follow(getName_MainButton_Button(E_g_function::battle_array));
    follow(getName_Lineup_Hero(first_->hero_id()));
    follow(getName_HeroInfo_heroEquipment("weapon"));
    follow(getName_HeroEquipWearCell(2301));
    follow(getName_HeroEquipWear_BtnOK());
    follow(getName_HeroInfo_heroEquipment("weapon"));
    follow(getName_HeroEquipmentLevelup_LevelupBtn());
    listen("Intensifying raises what a piece adds. Coins are all it takes.");  // the currency that it costs
    guideSteps::closeToTheTown(*this, 3);
    EXPECT_EQ(first_->equipStates().at(E_g_hero_equip_type::weapon), sword);
    EXPECT_GT(sword->level(), 0);
    EXPECT_FALSE(fan->isOnHero());
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

TEST_F(GearGuides, TheIntensifyGuideIsForAHeroWithoutAWeaponWhoCouldTakeOne) {
    giveEquip({.id = 2305});
    EXPECT_TRUE(isEmpty("HeroEquipIntensify")) << "no weapon of this hero's way";
    giveEquip({.id = 2301}, first_);
    EXPECT_TRUE(isEmpty("HeroEquipIntensify")) << "the hero has a weapon";
}

TEST_F(GearGuides, TheInlayGuideInlaysALevelAndClosesItsPopup) {
    using namespace forceGuide;
    const EquipPtr sword = giveEquip({.id = 2301}, first_);
    giveItem(122, 5);
    UIWindowMgr::forceGuide("HeroEquipInlay");
    follow(getName_MainButton_Button(E_g_function::battle_array));
    follow(getName_Lineup_Hero(first_->hero_id()));
    follow(getName_HeroInfo_heroEquipment("weapon"));
    follow(getName_FuncToggle(E_g_function::hero_equip_inlay));
    follow(getName_HeroEquipEducate_AutoInlay());
    follow(getName_Loot_OKBtn());
    guideSteps::closeToTheTown(*this, 3);
    EXPECT_EQ(sword->inlayLevel(), 1);
}

TEST_F(GearGuides, TheInlayGuideWaitsForGemsThatFillALevel) {
    giveEquip({.id = 2301}, first_);
    giveItem(121, 2);
    EXPECT_TRUE(isEmpty("HeroEquipInlay")) << "two small gems do not reach the first level";
    giveItem(122, 5);
    EXPECT_FALSE(isEmpty("HeroEquipInlay"));
}

}  // namespace
}  // namespace legions
