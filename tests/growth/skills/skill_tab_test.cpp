// The skill tab of a hero, its skill popups and the archive, by taps against the local server.
#include "base/text/strings.h"
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "growth/details/hero_details_data.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/growth_targets.h"
#include "growth/skills/skill_windows_data.h"
#include "player/functions/func_util.h"
#include "player/items/item_hooks.h"
#include "player/player_targets.h"
#include "support/engine/scratch_templates.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

constexpr uint16_t kLearner = 15002;  // Cleaving charge and Triumph

// Shows the tab alone in a small host dialog, without the details window around it. The hero's
// stage 4 opens three slots on a page, of which Triumph fills the first.
class SkillTab : public HeroJourney {
public:
    HeroPtr hero = giveHero(kLearner, 30, 4);

    /// The tab as the details window holds it.
    void openTab(const HeroPtr& shown) {
        // The host must be added before it is opened by name. Its one node, place, is the parent
        // that the tab is built under.
        templates_.add("skill_tab_host", R"(<Dialog size="900 560"><Node name="place" size="* 480"/></Dialog>)");
        open("skill_tab_host");
        Node& page = Assets::load<Template>("hero_details_tab_skill")->instantiate(&waitFor("place"));
        // The tab has no hero until it is initialised, so this comes before settling and before
        // any check.
        page.get<UI_HeroDetails_BaseWithoutEvent>().Initialize(shown);
        settle();
    }

    std::vector<std::string> slotNames() {
        std::vector<std::string> names;
        for (Node* cell : findAll("PassivelySkillGrid/PassivelySkillCell(Clone)"))
            names.push_back(textOf(cell->name()));
        return names;
    }

private:
    // Kept as a member, so it lives as long as the test that shows the host template.
    ScratchTemplates templates_;
};

TEST_F(SkillTab, APageChangeIsAskedOfTheServerAndTold) {
    // Index 3 falls on the second page, so Keen Edge should appear once Page II is tapped.
    change(hero->hero_guid(), [](cs_hero& record) { record.passively_skill_l.at(3) = {3001, 2}; });
    openTab(hero);
    EXPECT_TRUE(isShown(forceGuide::getName_HeroPassivelyCell1()));
    tapText("Page II");
    waitForText("The hero now uses this page of skills");
    // Pages count from zero: Page II is 1.
    EXPECT_EQ(hero->passivelyCurrentPage(), 1);
    EXPECT_THAT(visibleTexts(), testing::Contains("Keen Edge"));
    EXPECT_FALSE(isShown(forceGuide::getName_HeroPassivelyCell1())) << "the first slot is on the first page";
}

TEST_F(SkillTab, ARefusedPageChangeSaysNothingAndGoesBackToTheHerosPage) {
    openTab(hero);
    // Set up before the tap, so that the request made by choosing Page III is the one refused. The
    // hero's page stays 0, and the tab has to follow the hero and not the toggle.
    server.refuseNext(cs_request_type::request_change_skill_use_page, cs_error::not_have_hero);
    tapText("Page III");
    settle();
    EXPECT_FALSE(showsText("The hero now uses this page of skills"));
    EXPECT_EQ(hero->passivelyCurrentPage(), 0);
    EXPECT_THAT(visibleTexts(), testing::Contains("Triumph")) << "the hero's own page is shown again";
}

TEST_F(SkillTab, AHeroOfAnotherPlayerChangesNoPage) {
    // Built straight from the table row and never given to the account, so the hero is not one of
    // the player's own.
    openTab(std::make_shared<HeroState>(g_hero_k.at(kLearner)));
    EXPECT_FALSE(isShown("PassivelySkillArea")) << "only an owner's passive skills show";
    EXPECT_FALSE(showsText("Passive Skills")) << "nor a heading with nothing under it";
}

TEST_F(SkillTab, IconsOpenTheirPopupsAtTheirLevels) {
    openTab(hero);
    // The two kinds of skill open different popups: the first skill cell leads to
    // UI_HeroPassivelySkillDesc1, a passive slot to UI_HeroPassivelySkillDesc.
    tap("SkillCell/SkillIcon");
    waitFor("UI_HeroPassivelySkillDesc1");
    EXPECT_THAT(visibleTexts(), testing::Contains("Trampling Charge"));
    closeWindow();
    // The tap goes to the icon inside the slot. A tap on the slot itself does not open the
    // inheriting window.
    tap(forceGuide::getName_HeroPassivelyCell1() + "/SkillIcon");
    waitFor("UI_HeroPassivelySkillDesc");
    EXPECT_THAT(visibleTexts(), testing::Contains("Triumph"));
    EXPECT_EQ(findAll("cell(Clone)").size(), 10u) << "a row for each level";
}

TEST_F(SkillTab, ReplaceOpensTheInheritingWindowOnTheHerosPage) {
    openTab(hero);
    tap(forceGuide::getName_HeroSkillAttend());
    waitFor("UI_HeroPassivelySkill");
}

/// The slots only show what the hero has; the replace button is the way to put a skill into one.
TEST_F(SkillTab, AnOpenSlotOpensNothingWhenTapped) {
    openTab(hero);
    // Without an empty open slot on the page the first round of the loop would prove nothing, so
    // the test stops here.
    ASSERT_THAT(slotNames(), testing::Contains("Empty")) << "the sample hero has an empty open slot";
    const std::string filled = forceGuide::getName_HeroPassivelyCell1();
    ASSERT_EQ(textOf(filled + "/SkillName"), "Triumph");
    // The first path finds an empty slot, the second the one that holds Triumph.
    for (const std::string& slot : {std::string("PassivelySkillCell(Clone)"), filled}) {
        tap(slot);
        settle();
        EXPECT_FALSE(isShown("UI_HeroPassivelySkill")) << slot;
    }
}

/// The slots of a page open at the stages +1, +2 and +4, and the sky eye's at +6.
class SkillSlotLocks : public HeroJourney {
public:
    static constexpr uint16_t kGold = 15001;

    // Writes the four stages into the global table itself, so the texts expected below do not
    // depend on the values loaded there.
    SkillSlotLocks() {
        using enum E_g_global_var;
        const std::pair<E_g_global_var, int> stages[] = {{hero_skill_passively_unlock_1_need_hero_stage, 1},
                                                         {hero_skill_passively_unlock_2_need_hero_stage, 2},
                                                         {hero_skill_passively_unlock_3_need_hero_stage, 4},
                                                         {hero_skill_passively_unlock_4_need_hero_stage, 6}};
        for (const auto& [variable, stage] : stages) g_global_var_k.put({.id = idOf(variable), .val_int = stage});
    }

    /// The tab's passive slots from the line-up's card of the hero on, by taps from the main screen.
    void reachTheSkillsFromTown(const HeroPtr& hero) {
        cs_ba ba{.type = cs_ba_type::offensive, .heros = Guids(15)};
        ba.heros[0] = hero->hero_guid();
        // The line-up is set in the server's state and also pushed, so that the account and the
        // client agree before the main screen is used.
        account().state.bas = {ba};
        account().push<cs_s_push_type::update_battleArray>(ba);
        // The card tapped below exists only once the client has taken in the pushed line-up.
        deliver();
        tap(forceGuide::getName_MainButton_Button(E_g_function::battle_array));
        tap(forceGuide::getName_Lineup_Hero(hero->hero_id()));
        waitFor("UI_HeroDetails");
        tapText("Skills");
        settle();
    }

    /// A hero of that rarity: the gold hero's row, made so rare.
    HeroPtr heroOfRarity(uint8_t rarity, uint8_t stage) {
        // Works on a copy of the row and puts it back under the same id, so only the rarity
        // changes. Later calls replace the rarity set by earlier ones, which is why each case
        // makes its hero anew.
        g_hero row = g_hero_k.at(kGold);
        row.init_rarity = rarity;
        g_hero_k.put(row);
        return giveHero(kGold, 50, stage);
    }

    /// What each passive slot of the tab shows of its lock: "open", or its lock mark, its text and its sky-eye button.
    std::vector<std::string> slotLooks() {
        std::vector<std::string> looks;
        for (const Node* cell : waitFor("PassivelySkillGrid").children()) {
            // Hidden cells are left out, so the length of the result is the number of slots the
            // hero's rarity gives: one look for rarity 1, four for rarity 4.
            if (cell->activeSelf()) looks.push_back(lookOf(*cell));
        }
        return looks;
    }

    // Joins what is visible of the three parts. A lock without text and a description reading
    // Opens at +1 give "Lock, Opens at +1"; with no part visible the slot is open.
    std::string lookOf(const Node& cell) {
        std::vector<std::string> parts;
        for (const char* part : {"Lock", "LockDesc", "SkyEyebtn"}) {
            const Ref<Node> node = cell.findDescendant(part);
            // A part that the cell lacks and one that is hidden, itself or through a parent, count
            // alike as not shown.
            if (!node || !node->activeInTree()) continue;
            const std::string text = join(visibleTexts(*node), " ");
            // A part with no visible text is told by its node name, which is how the sky-eye
            // button comes to read SkyEyebtn.
            parts.push_back(text.empty() ? std::string(part) : text);
        }
        return parts.empty() ? "open" : join(parts, ", ");
    }
};

TEST_F(SkillSlotLocks, AHeroAtTheSkyEyesStageIsNotToldThatItsSlotOpensAtThatStage) {
    // Stage 6 is reached but the eye is not unlocked, so only the eye's button may remain on the
    // fourth slot.
    reachTheSkillsFromTown(giveHero(kGold, 50, 6));
    EXPECT_FALSE(showsText("Opens at")) << "the fourth slot waits for the eye's task alone";
    EXPECT_EQ(slotLooks().back(), "SkyEyebtn");
    tap("SkyEyebtn");
    waitFor("UI_Hero_SkyEye");
}

TEST_F(SkillSlotLocks, EachSlotTellsTheStageThatOpensItUntilTheHeroHasIt) {
    const std::string eye = "SkyEyebtn", stage1 = "Lock, Opens at +1", stage2 = "Lock, Opens at +2",
                      stage4 = "Lock, Opens at +4", stage6 = "Lock, Opens at +6";
    // One hero and the page to look at, with the looks expected from the first slot to the last.
    // eyeOpen tells whether the eye's task is done, whatever the stage.
    struct Case {
        uint8_t rarity, stage;
        bool eyeOpen;
        const char* page;
        std::vector<std::string> looks;
    };
    // Rarities 1, 2 and 3 give as many slots, and 4 to 6 give four. The fourth slot needs both
    // stage and eye: at stage 5 with the eye open it still names +6, at stage 6 with the eye shut
    // it shows the button, and at stage 6 with the eye open it is open.
    const Case cases[] = {
        {1, 0, false, "Page I", {stage1}},
        {1, 1, false, "Page II", {"open"}},
        {2, 1, false, "Page I", {"open", stage2}},
        {2, 2, false, "Page III", {"open", "open"}},
        {3, 3, false, "Page I", {"open", "open", stage4}},
        {3, 4, false, "Page II", {"open", "open", "open"}},
        {4, 5, false, "Page I", {"open", "open", "open", stage6}},
        {4, 6, false, "Page III", {"open", "open", "open", eye}},
        {5, 0, false, "Page II", {stage1, stage2, stage4, stage6}},
        {5, 6, true, "Page I", {"open", "open", "open", "open"}},
        {5, 5, true, "Page I", {"open", "open", "open", stage6}},
        {6, 10, false, "Page II", {"open", "open", "open", eye}},
        {6, 7, true, "Page III", {"open", "open", "open", "open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            fmt::format("rarity {}, stage {}, eye {}, {}", c.rarity, c.stage, c.eyeOpen ? "open" : "shut", c.page));
        const HeroPtr hero = heroOfRarity(c.rarity, c.stage);
        // The eye is set before the window opens, so the slots are drawn from the finished record.
        change(hero->hero_guid(), [&](cs_hero& record) { record.eye_data.is_unlock = c.eyeOpen ? 1 : 0; });
        open("UI_HeroDetails", UI_HeroDetails::Data(hero));
        tapText("Skills");
        // The cases spread over all three pages, since a page's slots follow the same stages
        // whichever page is shown.
        tapText(c.page);
        settle();
        EXPECT_EQ(slotLooks(), c.looks);
        // Closed at the end of each case, so that the next one does not read the slots of the hero
        // before.
        closeWindow();
    }
}

using SkillArchive = HeroJourney;

TEST_F(SkillArchive, ListsEachInnateSkillOnceAndTheHeroesThatBringIt) {
    FuncUtil::OpenWindowByFunctionType(E_g_function::heroSkillList);
    waitFor("UI_HeropassivelySkillFile");
    // The count is taken over all visible texts, so a skill listed once for each hero would fail
    // here: two heroes bring Triumph, as the tap on it shows.
    EXPECT_EQ(std::ranges::count(visibleTexts(), std::string("Triumph")), 1);
    EXPECT_FALSE(showsText("Black Tortoise")) << "the beasts' skills come from the tower";
    tapText("Triumph");
    EXPECT_EQ(findAll("HeroLocation/Hero(Clone)").size(), 2u);

    // Narrows the list to Common, which drops Triumph and keeps Keen Edge.
    tap("DropDown");
    tapText("Common");
    EXPECT_FALSE(showsText("Triumph"));
    EXPECT_THAT(visibleTexts(), testing::Contains("Keen Edge"));
}

TEST_F(SkillArchive, ANumberThatImprovesLaterIsHiddenUntilItsLevel) {
    // A copy and not a reference, because the put below overwrites this very row and the last line
    // needs the old values.
    const g_hero_skill usual = g_hero_skill_k.at(3007);
    g_hero_skill improving = usual;
    improving.skill_attribute_1 = "ui_skill_attr_bonus";
    improving.attribute_1_data = 1;
    improving.level_unlock_c_number = 2;
    improving.c2 = 4;
    improving.level_unlock_is_n2_improved = 1;
    // The altered row must be in the table before the popup is opened, as the popup is asked for
    // by id alone.
    g_hero_skill_k.put(improving);
    ItemHooks::openPassiveSkill(3007);
    waitFor("UI_HeroPassivelySkillDesc");
    const std::vector<Node*> rows = findAll("cell(Clone)");
    // The loop takes its bound from the rows found, so without this check an empty popup would
    // pass.
    ASSERT_EQ(rows.size(), 10u);
    for (size_t level = 1; level <= rows.size(); ++level) {
        // Levels count from one and rows from zero.
        const std::vector<std::string> texts = visibleTexts(*rows[level - 1]);
        const bool hidden = std::ranges::find(texts, std::string("—")) != texts.end();
        // With the values set above, levels 1 to 3 show a dash where the number would be, and
        // levels 4 to 10 show no dash.
        EXPECT_EQ(hidden, level < 4) << "level " << level;
    }
    // Puts the saved row back, so the altered numbers do not stay in the table.
    g_hero_skill_k.put(usual);
}

TEST_F(SkillArchive, EveryPassiveSkillHeadsTheNumbersOfItsLevels) {
    for (const g_hero_skill& skill : g_hero_skill_k) {
        // The table also holds skills that are not passive, and those are passed over.
        if (skill.is_passitively_skill != 1) continue;
        ItemHooks::openPassiveSkill(skill.id);
        waitFor("UI_HeroPassivelySkillDesc");
        // Only the first skillName node is read, the one that heads the popup. The skill's id is
        // added to the message, since one loop covers the whole table.
        EXPECT_THAT(visibleTexts(*findAll("skillName").front()), testing::Contains("Bonus")) << "skill " << skill.id;
        // Without closing, the next wait would be met at once by the popup of the skill before.
        closeWindow();
    }
}

TEST_F(SkillArchive, AnItemsSkillOpensAtItsFirstLevel) {
    ItemHooks::openPassiveSkill(3011);
    waitFor("UI_HeroPassivelySkillDesc");
    EXPECT_THAT(visibleTexts(), testing::Contains("Master's Edge"));
}

// Drives the popup of a tower skill. What the player knows arrives by server push, while the
// caller chooses whether the popup shows buttons or the formula.
class TowerSkillPopup : public HeroJourney {
public:
    static constexpr uint32_t kTaught = 3003, kUnlearnt = 3021;

    // Pushes the skill's record and delivers it at once. Teaching the same skill again moves it to
    // the new level.
    void teach(uint32_t skill, uint8_t level) {
        cs_skill_tower record{skill, level};
        account().push<cs_s_push_type::skill_skill_tower_update>(record);
        deliver();
    }

    void openPopup(uint32_t skill, bool buttons, bool formula) {
        using Data = UI_HeroPassivelySkill_SkillTower_Desc::SkillTowerDescData;
        open("UI_HeroPassivelySkill_SkillTower_Desc", Data(g_hero_skill_k.at(skill), buttons, formula));
    }
};

TEST_F(TowerSkillPopup, ATaughtSkillIsRaisedAndPassedOnInTheTransferWindow) {
    teach(kTaught, 2);
    openPopup(kTaught, true, false);
    EXPECT_THAT(visibleTexts(), testing::Contains("Stout Heart(II)"));
    EXPECT_FALSE(isShown("FormulaCanvas"));
    tap("skillTowerExportBtn");
    waitFor("UI_Skill_Tower_Import_Export");
    // The level changes while the transfer window lies on top. Closing that window brings the
    // popup back, and it must then read III and not the II it was opened with.
    teach(kTaught, 3);
    closeWindow();
    EXPECT_THAT(visibleTexts(), testing::Contains("Stout Heart(III)")) << "back on top it tells the new level";
}

TEST_F(TowerSkillPopup, AtTheTopGradeThereIsNoRaising) {
    // Level 10 is the top grade: the button for raising goes, the one for passing the skill on
    // stays.
    teach(kTaught, 10);
    openPopup(kTaught, true, false);
    EXPECT_FALSE(isShown("skillTowerLevelUpBtn"));
    EXPECT_TRUE(isShown("skillTowerExportBtn"));
}

TEST_F(TowerSkillPopup, AnUnlearntSkillShowsItsFormulaAtTheFirstLevel) {
    // Nothing is pushed for this skill, so the popup falls back to level I. The two flags are the
    // reverse of the other tests: no buttons, but the formula.
    openPopup(kUnlearnt, false, true);
    EXPECT_THAT(visibleTexts(), testing::Contains("Black Tortoise(I)"));
    EXPECT_FALSE(isShown("BtnCanvas"));
    EXPECT_TRUE(isShown("formulaCell"));
}

}  // namespace
}  // namespace legions
