/*
 * Builds attribute panels in a bare dialog and compares the texts a player would see with literals
 * or with values read from the hero. A panel is filled through one of its entry calls, frames are
 * run so that the view settles, and the visible texts are read in order, so a hidden row or part
 * shows up as a missing entry. Hero records are changed through the fixture, which is how a
 * listening panel hears of new values.
 */
#include <gmock/gmock.h>

#include "heroes/attrs/ui_battle_attr.h"
#include "heroes/attrs/ui_battle_attr_cell.h"
#include "heroes/attrs/ui_educate_battle_attr.h"
#include "heroes/model/hero_state.h"
#include "support/engine/scratch_templates.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;
using testing::ElementsAre;

constexpr uint16_t kHero = 15001;

class BattleAttrs : public HeroJourney {
public:
    /// Shows the block in a dialog of its own.
    template <class T>
    T& build(const std::string& block) {
        // The block's name becomes the tag. A second call in one test adds the template again and
        // opens another dialog, while the reference to the first block stays in use.
        templates_.add("bench", fmt::format(R"(<Dialog><{} name="it"/></Dialog>)", block));
        open("bench");
        return waitFor("it").get<T>();
    }

    std::vector<std::string> texts(Component& view) { return visibleTexts(view.node()); }

private:
    ScratchTemplates templates_;
};

TEST_F(BattleAttrs, RowsShowValuesAndIncreasesInTheirFormats) {
    struct Case {
        Prop property;
        float value, increase;
        bool withPlus;
        std::vector<std::string> shown;
    };
    // Flat values lose their fraction, 1234.9 to 1234, whereas an increase rounds a half to the
    // even neighbour: 12.5 gives 12 and 13.5 gives 14. An increase of 0 or below shows no text.
    const Case cases[]{
        {Prop::atk, 1234.9f, 12.5f, true, {"Attack", "1234", "+12"}},
        {Prop::atk, 10, 13.5f, true, {"Attack", "10", "+14"}},
        {Prop::hp_max, 10, 0, true, {"Health", "10"}},
        {Prop::hp_max, 10, -3, true, {"Health", "10"}},
        {Prop::atk_percent, 0.0333f, 0.1f, true, {"Attack Bonus", "3.33%", "+10%"}},
        {Prop::dfn, 5, 7, false, {"Defence", "5", "7"}},
    };
    auto& panel = build<UI_BattleAttr>("UI_BattleAttr");
    for (const Case& c : cases) {
        // The cases share one panel, so the row of the case before has to go first.
        panel.HideAll();
        panel.CreateAttr(c.property, c.value, E_g_hero_atk_type::atk);
        panel.Imbue(c.property, c.increase, c.withPlus);
        runFrames();
        EXPECT_EQ(texts(panel), c.shown) << enumName(c.property) << " " << c.increase;
    }
}

TEST_F(BattleAttrs, TheStatListNamesAttackByTheHerosKindAndShowsNoZeroBonus) {
    const HeroPtr hero = giveHero(kHero, 10);
    auto& panel = build<UI_BattleAttr>("UI_BattleAttr");
    panel.Initialize(hero, BattleAttrType::HeroStat, true);
    runFrames();
    const std::string attack = hero->atkType() == E_g_hero_atk_type::atk ? "Attack" : "Tactics";
    const auto whole = [&](Prop p) { return std::to_string(static_cast<int>(hero->heroPropertyDict().valueOr0(p))); };
    EXPECT_THAT(texts(panel), ElementsAre("Health", whole(Prop::hp_max), attack, whole(Prop::atk), "Spell Defence",
                                          whole(Prop::s_dfn), "Defence", whole(Prop::dfn)));
}

TEST_F(BattleAttrs, AListeningPanelFollowsTheHerosPropertiesAndAnotherDoesNot) {
    const HeroPtr hero = giveHero(kHero, 10);
    auto& listening = build<UI_BattleAttr>("UI_BattleAttr");
    listening.Initialize(hero, BattleAttrType::HeroStat, true);
    auto& still = build<UI_BattleAttr>("UI_BattleAttr");
    still.Initialize(hero, BattleAttrType::HeroUpgrade);
    // Entry 0 of a row is its name and entry 1 its value.
    const std::string was = texts(*still.cell(Prop::hp_max))[1];
    change(hero->hero_guid(), [](cs_hero& record) { record.level = 30; });
    runFrames();
    const auto whole = [&](Prop p) { return std::to_string(static_cast<int>(hero->heroPropertyDict().valueOr0(p))); };
    EXPECT_EQ(texts(*listening.cell(Prop::hp_max))[1], whole(Prop::hp_max));
    // Proves that the level change moved the value; without it the check on the still panel would
    // mean nothing.
    EXPECT_NE(whole(Prop::hp_max), was);
    EXPECT_EQ(texts(*still.cell(Prop::hp_max))[1], was);
}

TEST_F(BattleAttrs, ALevelUpShowsTheLevelPartAsIncrease) {
    const HeroPtr hero = giveHero(kHero, 10);
    const HeroPtr before = hero->Copy(true);
    change(hero->hero_guid(), [](cs_hero& record) { record.level = 20; });
    auto& panel = build<UI_BattleAttr>("UI_BattleAttr");
    panel.Initialize(before, BattleAttrType::HeroUpgrade);
    panel.ImbueHeroPropUpdate(*hero, *before);
    runFrames();
    const float gain =
        hero->heroPropertyLevelUp().valueOr0(Prop::hp_max) - before->heroPropertyLevelUp().valueOr0(Prop::hp_max);
    // With no gain the row has no increase text, and its last entry would be the plain value.
    ASSERT_GT(gain, 0);
    EXPECT_EQ(texts(*panel.cell(Prop::hp_max)).back(), "+" + std::to_string(static_cast<int>(std::nearbyint(gain))));
}

TEST_F(BattleAttrs, ASecondListWithoutHideAllKeepsTheFirstListsOtherRowsAbove) {
    auto& panel = build<UI_BattleAttr>("UI_BattleAttr");
    panel.InitializeByCustom({Prop::hp_max, Prop::dfn}, {1, 2}, E_g_hero_atk_type::atk);
    // Defence already has a row, so its value goes from 2 to 3 in place and Health stays above it.
    panel.InitializeByCustom({Prop::dfn}, {3}, E_g_hero_atk_type::atk);
    runFrames();
    EXPECT_THAT(texts(panel), ElementsAre("Health", "1", "Defence", "3"));
    panel.HideAll();
    panel.InitializeByCustom({Prop::dfn}, {4}, E_g_hero_atk_type::atk);
    runFrames();
    EXPECT_THAT(texts(panel), ElementsAre("Defence", "4"));
}

TEST_F(BattleAttrs, TheBreakPreviewShowsIncreasesWithAnArrowAndNoPlus) {
    // Health goes from 100 to 250 between stages 0 and 1, hence the 150 below; defence stays at 5.
    g_hero_stage_k.put({kHero, 0, 100, 10, 5, 5});
    g_hero_stage_k.put({kHero, 1, 250, 30, 5, 8});
    const HeroPtr hero = giveHero(kHero, 10, 0);
    auto& panel = build<UI_BattleAttr>("UI_BattleAttr");
    panel.InitByNextHeroBreach(*hero, 1);
    runFrames();
    EXPECT_EQ(texts(*panel.cell(Prop::hp_max)).back(), "150");
    EXPECT_TRUE(panel.cell(Prop::hp_max)->node().findDescendant("ImbueUp")->activeInTree());
    EXPECT_EQ(texts(*panel.cell(Prop::dfn)).size(), 2u) << "no increase, no panel";
}

TEST_F(BattleAttrs, EducationRowsShowTheStepTheMaximumAndNoEmptyDifference) {
    auto& rows = build<UI_EducateBattleAttrContainer>("UI_EducateBattleAttrContainer");
    // The step is shown as 120 - 100.25 = 19.75, rounded to 19.8. The second row has equal values
    // and so no difference, and the third shows its maximum as a whole number.
    rows.at(0).Initialize(Prop::atk, E_g_hero_atk_type::atk, 1, 100.25f, 120);
    rows.at(1).Initialize(Prop::hp_max_percent, E_g_hero_atk_type::atk, 2, 0.1f, 0.1f);
    rows.at(2).InitMax(Prop::dfn, E_g_hero_atk_type::atk, 0, 80.4f);
    runFrames();
    EXPECT_THAT(texts(rows),
                ElementsAre("Attack", "100.3", "120", "19.8", "Health Bonus", "10%", "10%", "Defence", "80", "Max"));
    rows.HideAll();
    runFrames();
    EXPECT_TRUE(texts(rows).empty());
    EXPECT_EQ(&rows[Prop::atk], &rows[Prop::atk]);
}

}  // namespace
}  // namespace legions
