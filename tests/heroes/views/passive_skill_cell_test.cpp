/*
 * Puts a known set of skills on a hero's first page, opens the hero's information and initializes
 * single skill cells again with the settings each test needs. Renaming a cell by its position lets
 * the tests reach its parts by paths such as "slot1/UpDate". Taps end in the two filled hooks or
 * in a callback, which leave counts to compare. Where a test changes the hero's record without
 * calling show() again, it expects the cell on screen to follow by itself.
 */
#include "heroes/card_hooks.h"
#include "heroes/views/ui_hero_passively_cell.h"
#include "heroes/windows/hero_show_data.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

/// A hero at stage 6 whose first page holds a skill that can still rise, one at its top, an empty slot and the sky eye.
class PassiveSkillCell : public HeroJourney {
public:
    HeroPtr hero = giveHero(15001, 50, 6);
    std::vector<uint8_t> levelUps;
    int skyEyes = 0;
    decltype(CardHooks::openSkillLevelUp)::Filling raising{
        CardHooks::openSkillLevelUp, [this](const HeroPtr&, uint8_t slot) { levelUps.push_back(slot); }};
    decltype(CardHooks::openSkyEye)::Filling watching{CardHooks::openSkyEye, [this](const HeroPtr&) { ++skyEyes; }};

    // The skills are written before the window opens, so that its cells start from them. Of the
    // two filled slots, the one at level 3 can still rise and the one at level 10 cannot.
    PassiveSkillCell() {
        change(hero->hero_guid(), [](cs_hero& record) {
            record.passively_skill_l[0] = {3002, 3};
            record.passively_skill_l[1] = {3003, 10};
            record.passively_skill_l[2] = {};
        });
        open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(hero, false));
        for (Node* cell : findAll("PassivelySkillGrid/m_HeroPassivelySkillCell(Clone)")) cells.emplace_back(cell);
    }

    /// Shows the slot at this position again, named "slot" followed by the position.
    UI_HeroPassivelyCell& show(uint8_t position, PassivelyCellSettings settings) {
        // Positions count from one and the vector from zero, so position 4 is cells[3]. A position
        // past the cells found makes at() throw, and so does 0, which turns into a huge index.
        auto& cell = cells.at(position - 1)->get<UI_HeroPassivelyCell>();
        cell.node().setName(fmt::format("slot{}", position));
        cell.Initialize(hero, position, std::move(settings));
        step();
        return cell;
    }

    // Kept in the order in which findAll returned them, which show() takes for the order of the
    // slots.
    std::vector<Ref<Node>> cells;
};

TEST_F(PassiveSkillCell, RaisesOnlyASkillBelowItsTop) {
    show(1, {.isUpdateBtn = true});
    show(2, {.isUpdateBtn = true});
    show(3, {.isUpdateBtn = true});
    EXPECT_EQ(textOf("slot1/grade"), "III");
    EXPECT_FALSE(isShown("slot2/UpDate") || isShown("slot3/UpDate"));
    tap("slot1/UpDate");
    // The hook is given the slot counted from one, although the record keeps this skill at index
    // 0.
    EXPECT_EQ(levelUps, std::vector<uint8_t>{1});

    // No show() follows: the cell has to drop its button because the record changed, here from
    // level 3 to 10.
    change(hero->hero_guid(), [](cs_hero& record) { record.passively_skill_l[0].skill_level = 10; });
    EXPECT_FALSE(isShown("slot1/UpDate"));
}

TEST_F(PassiveSkillCell, TheSkyEyeButtonShowsUntilItsTaskIsDone) {
    // The fourth position lies past the three entries of passively_skill_l that the constructor
    // sets.
    show(4, {.isShowEyeBtn = true});
    EXPECT_FALSE(isShown("slot4/Lock"));
    EXPECT_EQ(textOf("slot4/SkillName"), "Sky Eye");
    tap("slot4/SkyEyebtn");
    EXPECT_EQ(skyEyes, 1);

    // Its task done, the slot needs the button no more.
    change(hero->hero_guid(), [](cs_hero& record) { record.eye_data.is_unlock = 1; });
    EXPECT_FALSE(isShown("slot4/SkyEyebtn"));
}

TEST_F(PassiveSkillCell, ATapRunsTheCallbackOfAnOpenSlotOnly) {
    int chosen = 0;
    const auto choose = [&] { ++chosen; };
    show(1, {.clickcallback = choose, .shadow = true});
    tap("slot1");
    EXPECT_EQ(chosen, 1);

    // At stage 0 the second slot is locked although skill 3003 is still recorded in it, so the tap
    // below must leave the count at 1.
    change(hero->hero_guid(), [](cs_hero& record) { record.stage = 0; });
    show(2, {.clickcallback = choose});
    EXPECT_TRUE(isShown("slot2/Lock"));
    tap("slot2");
    EXPECT_EQ(chosen, 1);

    UI_HeroPassivelyCell& monsterGiver = show(1, {.clickcallback = choose, .materials = true});
    // A cell barred from selection answers a tap with a message in place of the callback, so the
    // count stays at 1 even though a callback was given.
    monsterGiver.CantSelectInHero(true);
    tap("slot1");
    waitForText("cannot give away");
    EXPECT_EQ(chosen, 1);
}

TEST_F(PassiveSkillCell, MarksWhatAChoiceWouldDo) {
    UI_HeroPassivelyCell& filled = show(1, {.shadow = true});
    UI_HeroPassivelyCell& empty = show(3, {.shadow = true});
    const cs_hero_passively_skill offered{3001, 1};
    // Both cells get the same offer: the one that holds a skill proposes to replace it, the empty
    // one to add it.
    filled.SetHighlight(true, &offered, true);
    empty.SetHighlight(true, &offered, true);
    EXPECT_TRUE(isShown("slot1/Replace") && isShown("slot3/Add"));
    EXPECT_FALSE(isShown("slot1/Mask") || isShown("slot1/Add") || isShown("slot3/Replace"));

    filled.SetUpdateSkill(true);
    EXPECT_EQ(textOf("slot1/OldGrade"), "III");
    // The preview is one above the recorded level, 3 + 1 = 4, and the record itself is not
    // touched. The old grade is in Roman numerals while the new one is a digit.
    EXPECT_EQ(textOf("slot1/NewGrade"), "4");
    EXPECT_FALSE(isShown("slot1/BradeBg"));

    filled.SetDefaultState();
    EXPECT_FALSE(isShown("slot1/Replace"));
    EXPECT_TRUE(isShown("slot1/Mask"));
}

TEST_F(PassiveSkillCell, WritesGradesAsDigitsOnlyUpToTheFifthAndWhenNotCounted) {
    // The flag matters at 5, which gives "5" or "V", while 6 is Roman even without it.
    EXPECT_EQ(UI_HeroPassivelyCell::skillLevel(5, false), "5");
    EXPECT_EQ(UI_HeroPassivelyCell::skillLevel(5, true), "V");
    EXPECT_EQ(UI_HeroPassivelyCell::skillLevel(6, false), "VI");
}

}  // namespace
}  // namespace legions
