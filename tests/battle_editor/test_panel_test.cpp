/*
 * Drives the battle editor's test panel in its launched scene, partly through its setters and
 * partly by typing into fields and tapping buttons, and reads the outcome back from the panel's
 * rows. Each side has nine rows, and an id of 0 means a row without a hero. ReadyOK then carries
 * the rows into the editor's own lists, which the later code reads through edInst.
 */
#include "battle_editor/test_battle_ed.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The editor's test panel, as its scene makes it.
class TestPanel : public Journey {
public:
    // The scene is up once its text shows, so the panel is asked for after that wait.
    TestPanel() {
        launch("BattleED");
        waitForText("Attackers");
        panel = TestBattleED::testEDInst();
    }

    std::vector<int> ids(bool isMine) {
        std::vector<int> all;
        for (const Ref<TestBattleEDHero>& row : panel->GetEDHeros(isMine)) all.push_back(row->GetId());
        return all;
    }

    TestBattleED* panel = nullptr;
};

TEST_F(TestPanel, CountsAndDefaultsActOnTheFirstRowsOfOneSide) {
    panel->_enemyDefaultHeros = {12001, 12002, 12003, 12013, 12041, 12056, 13001, 13002, 13004};
    panel->SetId(false, 500);
    panel->SetNum(false, 5);
    panel->SetDefault(false);
    EXPECT_THAT(ids(false), ElementsAre(12001, 12002, 12003, 12013, 12041, 0, 0, 0, 0));
    EXPECT_THAT(ids(true), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));

    // The five ids from above do not outlast this round: the rows end at 0, and the first row's
    // level stays 1 though 9 was asked for.
    panel->SetNum(false, 0);
    panel->SetId(false, 7);
    panel->SetLevel(false, 9);
    panel->SetDefault(false);
    EXPECT_THAT(ids(false), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0)) << "a count of 0 changes nothing";
    EXPECT_EQ(panel->GetEDHeros(false)[0]->GetLevel(), 1);

    panel->SetNum(true, 40);
    panel->SetId(true, 15001);
    EXPECT_THAT(ids(true), ElementsAreArray(std::vector<int>(9, 15001))) << "a count above the rows means all rows";
}

TEST_F(TestPanel, BadTextIsIgnoredAndAnEmptyIdIsNoHero) {
    type("mineOptions/paramsInput", "many");
    tap("mineOptions/SetId");
    type("mineOptions/paramsInput", "70000");
    tap("mineOptions/SetId");
    EXPECT_THAT(ids(true), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
    type("mineOptions/paramsInput", "15002");
    tap("mineOptions/SetId");
    // Index 8 is the last of the nine rows, so a tap with no count given reaches the whole side.
    EXPECT_EQ(ids(true)[8], 15002);

    TestBattleEDHero& row = *panel->GetEDHeros(true)[0];
    type("mineEDHeroContainer/heroId", "");
    EXPECT_FALSE(row.GetEDHero());
    type("mineEDHeroContainer/heroLevel", "x");
    row.SetId(14001);
    const BattleEDHero hero = row.GetEDHero().value();
    EXPECT_EQ(hero.id, 14001);
    EXPECT_EQ(hero.level, 1) << "a level that is no number stays at 1";
    EXPECT_EQ(hero.soldier_num, 24);
    EXPECT_EQ(hero.move_speed, 1);
}

TEST_F(TestPanel, ReadyWritesNineRowsASideIntoTheEditorWhateverItsListsHeld) {
    panel->edInst->mine = {BattleEDHero{.id = 15003, .level = 30, .actively_level = 5, .soldier_type = 2}};
    panel->edInst->enemy.clear();
    panel->SetDefault(true);
    panel->GetEDHeros(true)[0]->SetLevel(40);
    panel->ReadyOK();
    EXPECT_EQ(panel->edInst->mine.size(), 9u);
    // The entry that was there is updated: id 15003 becomes 15001 and level 30 becomes 40, while
    // its 5 and 2 stay.
    const BattleEDHero& first = panel->edInst->mine[0];
    EXPECT_EQ(first.id, 15001);
    EXPECT_EQ(first.level, 40);
    EXPECT_EQ(first.actively_level, 5) << "the rows hold the hero, his level and his stage, and nothing else";
    EXPECT_EQ(first.soldier_type, 2);
    EXPECT_EQ(panel->edInst->enemy.size(), 9u);
    EXPECT_TRUE(panel->edInst->node().activeSelf());
}

TEST_F(TestPanel, TheTextureTallyCountsWholeMegabytes) {
    // At 4 bytes a pixel the first texture is exactly 4 MB. The second adds 40,000 bytes, about
    // 0.04 MB, which the text leaves out.
    panel->AddSize(1024, 1024);
    panel->AddSize(100, 100);
    EXPECT_EQ(textOf("textureSize"), "4 MB");
}

}  // namespace
}  // namespace legions
