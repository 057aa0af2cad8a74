/*
 * Builds one formation panel at a time from its template block, drives it through its own init
 * call and reads the result back from the node tree. Numbers are checked by the sprites of the
 * visible digits, texts by their node names. Where layout or a routine has to run first, the test
 * steps the engine before it looks.
 */
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/panels/battle_embattle_cost.h"
#include "battle/formation/panels/battle_embattle_relation.h"
#include "battle/formation/panels/battle_embattle_story.h"
#include "battle/formation/panels/battle_embattle_tips.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/formation/panels/help_battel_hero.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "heroes/model/hero_util.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

class SmallPanels : public Journey {
protected:
    SmallPanels() { logIn(); }

    Node& show(std::string_view block) {
        // Each call makes a canvas of its own with the block inside it. The fixed name "panel" is
        // what the lookups and the tap paths below rely on, whatever the block is.
        const std::string xml = fmt::format(R"(<Canvas sortingOrder="11"><{} name="panel"/></Canvas>)", block);
        return Template::parse(xml)->instantiate().child("panel");
    }

    // Compares the visible children, in order, with the named sprites. Inactive digits are
    // skipped, as a row may keep spare ones. The comparison is by pointer, so it holds only while
    // Sprite::named hands out the same object for the same name.
    static bool spells(Node& row, const std::vector<std::string>& sprites) {
        std::vector<std::shared_ptr<Sprite>> shown, expected;
        for (const Node* digit : row.children()) {
            if (digit->activeSelf()) shown.push_back(digit->get<Image>().sprite());
        }
        for (const std::string& name : sprites) expected.push_back(Sprite::named(name));
        return shown == expected;
    }
};

TEST_F(SmallPanels, AShorterCostLeavesNoDigitsBehind) {
    Node& panel = show("EmbattleCost");
    panel.get<Battle_Embattle_Cost>().init(7, 45);
    EXPECT_TRUE(spells(panel.child("m_Grid"), {"digit_7", "xie", "digit_4", "digit_5"}));
    // The same panel is used again on purpose: 7 and 45 filled four places, and the three no
    // longer needed must be hidden.
    panel.get<Battle_Embattle_Cost>().init(3);
    EXPECT_TRUE(spells(panel.child("m_Grid"), {"digit_3"}));
}

TEST_F(SmallPanels, ARelationShowsWholePercentAndAtLeastOne) {
    Node& panel = show("EmbattleRelation");
    auto& relation = panel.get<Battle_Embattle_Relation>();
    // The fraction is cut to a whole percent, so 0.129 gives 12 and not 13. A bonus of 0.4 percent
    // would be cut to 0 and is raised to 1, while exactly 0 hides the panel.
    relation.InitializeRelation(0.129f);
    EXPECT_TRUE(spells(panel.child("NumberGrid"), {"digit_1", "digit_2"}));
    relation.InitializeRelation(0.004f);
    EXPECT_TRUE(spells(panel.child("NumberGrid"), {"digit_1"}));
    relation.InitializeRelation(0.f);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(SmallPanels, DigitsOfABonusOrAPowerAdvanceByHalfTheirPreset) {
    struct Case {
        const char* block;
        const char* row;
        float size;
    };
    // Both inputs give three digits, 1.234 as 123 percent and 456 as it is. Digits keep their full
    // size but advance by half of it, so those of 18 stand 9 apart and those of 26 stand 13 apart.
    for (const Case& c : {Case{"EmbattleRelation", "NumberGrid", 18}, Case{"EmbattleTips", "m_Power", 26}}) {
        Node& panel = show(c.block);
        if (std::string_view(c.block) == "EmbattleRelation") {
            panel.get<Battle_Embattle_Relation>().InitializeRelation(1.234f);
        } else {
            panel.get<Battle_EmBattle_Tips>().init({.heroName = "Mei", .power = 456}, true);
        }
        step(2);
        std::vector<float> lefts;
        for (Node* digit : panel.findDescendant(c.row)->children()) {
            if (!digit->activeSelf()) continue;
            EXPECT_EQ(UiRect::of(*digit).size(), Vec2(c.size)) << c.block;
            lefts.push_back(UiRect::of(*digit).worldBounds().x);
        }
        ASSERT_EQ(lefts.size(), 3u) << c.block;
        EXPECT_FLOAT_EQ(lefts[1] - lefts[0], c.size / 2) << c.block;
        EXPECT_FLOAT_EQ(lefts[2] - lefts[1], c.size / 2) << c.block;
        // Removes the whole canvas, not just the block, before the next case builds another.
        panel.parent()->destroy();
    }
}

TEST_F(SmallPanels, ATipHasRoomForFourSkills) {
    Node& panel = show("EmbattleTips");
    // One active and five passive skills make six, two more than the tip has room for.
    const SkillTipsInfo tip{.heroName = "Mei",
                            .heroNameIsLocalTextKey = false,
                            .active = UITools::skillInfo(2001, 1),
                            .passivity = std::vector(5, UITools::skillInfo(3001, 1))};
    panel.get<Battle_EmBattle_Tips>().init(tip, true);
    step(2);
    EXPECT_EQ(findAll("m_SkillName").size(), 4u);
    EXPECT_EQ(textOf("m_SkillName#0"), "Opening Fire");
}

TEST_F(SmallPanels, TheStoryGoesOnByTapsAndThenHides) {
    auto& story = show("EmbattleStory").get<Battle_Embattle_Story>();
    // init yields the routine and start runs it. The first tap brings the second line, and the
    // second tap ends the routine and hides the background.
    const RoutineHandle playing = story.start(story.init(1));
    waitForText("there is a stranger");
    tap("panel/m_Background");
    waitForText("Then open it");
    tap("panel/m_Background");
    step(2);
    EXPECT_TRUE(playing.isDone());
    EXPECT_FALSE(isShown("panel/m_Background"));
}

TEST_F(SmallPanels, APublicHeroAndTheLineUpsCostAreShown) {
    show("PublicHero").get<HelpBattelHero>().Init({.hero_id = 14002, .skill1_id = 3001});
    waitForText(HeroUtil::GetHeroName(14002));

    show("BattleArrayCost");
    step(2);
    EXPECT_EQ(textOf("panel/CostNum"), std::to_string(BattleArrays::current().GetCurrentBaCost(cs_ba_type::offensive)));
}

}  // namespace
}  // namespace legions
