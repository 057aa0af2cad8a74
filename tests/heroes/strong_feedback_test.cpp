/*
 * Tests the popup that sets a hero or a piece of gear before and after a growth side by side, and
 * the growth step that leads up to it. The tests of the popup build a record with an earlier and a
 * later side, open the window with it, wait for its button and read the texts. The tests of the
 * step run it instead, from the warning through the request to the popup that it opens itself.
 * Popups share the name of their button, so a loop waits until one is gone before opening the
 * next.
 */
#include <gmock/gmock.h>

#include "heroes/feedback/growth_step.h"
#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "player/player_targets.h"
#include "support/engine/scratch_templates.h"
#include "support/game/hero_journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using testing::Contains;
using testing::Not;

constexpr uint16_t kHero = 15001;
const std::string kOk = forceGuide::getName_Loot_OKBtn();

class StrongFeedback : public HeroJourney {
public:
    /// The hero as it is, and a copy as it was at an earlier level and stage.
    std::pair<HeroPtr, HeroPtr> grown(uint8_t fromLevel, uint8_t toLevel, uint8_t fromStage, uint8_t toStage) {
        const HeroPtr hero = giveHero(kHero, fromLevel, fromStage);
        // The copy has to be taken before the change below, which alters the hero itself.
        const HeroPtr before = hero->Copy(true);
        change(hero->hero_guid(), [&](cs_hero& record) {
            record.level = toLevel;
            record.stage = toStage;
        });
        // The earlier state comes first in the pair, and callers unpack it in that order.
        return {before, hero};
    }
};

TEST_F(StrongFeedback, ALevelShowsItsGainsOnceTheTitleHasPlayedAndClosesByItsButton) {
    const auto [before, after] = grown(10, 20, 0, 0);
    const UI_StrongFeedback::HeroUpgrade record(*before, *after);
    // The live hero moves on to level 30 after the record was made. The popup must still say 20,
    // so the record may not lean on the live hero.
    change(after->hero_guid(), [](cs_hero& hero) { hero.level = 30; });
    open("UI_StrongFeedback", record);
    EXPECT_FALSE(isShown(kOk)) << "the button waits for the body";
    waitFor(kOk);
    const float gain = record.curData->heroPropertyLevelUp().valueOr0(E_g_battle_prop::hp_max) -
                       record.hisData->heroPropertyLevelUp().valueOr0(E_g_battle_prop::hp_max);
    EXPECT_THAT(visibleTexts(), Contains("20")) << "the copy keeps the level it was made at";
    // The gain is rounded to the nearest whole number before it is compared: a difference of 41.7
    // is looked for as +42.
    EXPECT_THAT(visibleTexts(), Contains("+" + std::to_string(static_cast<int>(std::nearbyint(gain)))));
    tap(kOk);
    waitUntilGone(kOk);
}

TEST_F(StrongFeedback, ATitleWithoutAnAnimationShowsTheBodyAndTheButtonAtOnce) {
    ScratchTemplates templates;
    // This title holds a text and no animation, so there is no end of a title to wait for. The
    // popup must bring its body and button all the same.
    templates.add("StrongFeedbackTitle_HeroUpgrade",
                  R"(<Node size="* 96"><Text name="Title" key="ui_strongfeedback_title_HeroUpgrade"/></Node>)");
    const auto [before, after] = grown(10, 20, 0, 0);
    open("UI_StrongFeedback", UI_StrongFeedback::HeroUpgrade(*before, *after));
    waitFor(kOk);
    EXPECT_THAT(visibleTexts(), Contains("20"));
}

TEST_F(StrongFeedback, ABreakTellsOfThePassiveSlotOrElseTheGeniusThatItsStageBrings) {
    // Geniuses come at every second stage; the passive slots open at stages 0, 2 and 4.
    struct Case {
        uint8_t stage;
        bool slotTip;
        // Null where the stage must show no genius.
        const char* genius;
    };
    // Stage 2 is due both a slot and a genius, and the slot is the one told. Stage 3 brings
    // neither. Stage 6 is even and past the last slot, so the genius is shown.
    const Case cases[]{{2, true, nullptr}, {3, false, nullptr}, {6, false, "Unshaken"}};
    for (const Case& c : cases) {
        // The level stays at 40 on both sides, so the stage alone differs.
        const auto [before, after] = grown(40, 40, c.stage - 1, c.stage);
        open("UI_StrongFeedback", UI_StrongFeedback::HeroBreak(*before, *after));
        waitFor(kOk);
        const auto tip = "Passive skill slot 2 is now open";
        EXPECT_EQ(showsText(tip), c.slotTip) << int(c.stage);
        EXPECT_EQ(isShown("GeniusCell"), c.genius != nullptr) << int(c.stage);
        if (c.genius) {
            EXPECT_EQ(textOf("GeniusName"), c.genius);
        }
        tap(kOk);
        waitUntilGone(kOk);
    }
}

TEST_F(StrongFeedback, APieceOfGearShowsItsLevelsAndAnEmptySlotShowsNoBody) {
    constexpr uint16_t kTactician = 13048;
    // The check of the attack's name further down has a meaning just for a hero of this kind of
    // attack, so the table is asked first.
    ASSERT_EQ(g_hero_k.at(kTactician).atk_type, idOf(E_g_hero_atk_type::s_atk));
    const HeroPtr hero = giveHero(kTactician, 40);
    const TreasurePtr worn = giveTreasure(3501, hero, 2);
    UI_StrongFeedback::TreasureUpgrade record;
    record.hisData = UI_StrongFeedback::Treasure(*hero, E_g_hero_magic_weapon_slot::slot1);
    ASSERT_TRUE(record.hisData.magicWeapon);
    EXPECT_FALSE(record.hisData.props_Level.empty());
    record.curData = record.hisData;
    // A copy of the record is raised, so the worn treasure stays at level 2 and the popup shows 2
    // and 3 side by side.
    cs_hero_magic_weapon raised = worn->magicWeapon();
    raised.level = 3;
    record.curData.magicWeapon = std::make_shared<HeroMagicWeaponState>(&player(), raised);
    open("UI_StrongFeedback", record);
    waitFor(kOk);
    EXPECT_THAT(visibleTexts(), Contains("Lv. 2"));
    EXPECT_THAT(visibleTexts(), Contains("Lv. 3"));
    EXPECT_EQ(textOf("AttrName"), "Attack") << "a treasure names attack so, whatever the hero's kind of it";
    tap(kOk);
    waitUntilGone(kOk);

    UI_StrongFeedback::InlayUpgrade bare;
    bare.hisData = bare.curData = UI_StrongFeedback::InlayUpgrade::HeroData(*hero, E_g_hero_equip_type::weapon);
    // The hero was given no weapon, so both sides hold a null piece. The popup must still open and
    // offer its button.
    ASSERT_FALSE(bare.curData.equip);
    open("UI_StrongFeedback", bare);
    waitFor(kOk);
    EXPECT_THAT(visibleTexts(), Not(Contains("Inlay Lv.")));
}

TEST_F(StrongFeedback, AStarShowsTheInlayLevelsItOpensOnlyWhenItOpensSome) {
    const HeroPtr hero = giveHero(kHero, 40);
    const EquipPtr sword = giveEquip({.id = 2501, .star_value = 1}, hero);
    // Inlay level before, after, and whether the row is to be shown: 3 to 5 opens two levels and
    // reads +2, while 3 to 3 opens none and hides the row.
    const std::tuple<uint8_t, uint8_t, bool> cases[]{{3, 5, true}, {3, 3, false}};
    for (const auto& [was, now, shown] : cases) {
        UI_StrongFeedback::StarUpUpgrade record;
        record.hisData = record.curData = UI_StrongFeedback::InlayUpgrade::HeroData(*hero, E_g_hero_equip_type::weapon);
        // Starts from the sword's own record on both rounds. The sword itself stays at one star,
        // so the rounds do not build on each other.
        cs_hero_equip starred = sword->equip();
        starred.star_value = 2;
        record.curData.equip = std::make_shared<HeroEquipState>(&player(), starred);
        record.hisInlayLv = was;
        record.curInlayLv = now;
        open("UI_StrongFeedback", record);
        waitFor(kOk);
        EXPECT_EQ(isShown("InlayRow"), shown);
        if (shown) {
            EXPECT_EQ(textOf("InlayGain"), "+2");
        }
        tap(kOk);
        waitUntilGone(kOk);
    }
}

TEST_F(StrongFeedback, APassiveSkillPastLevelFiveReadsAsAGradeAndAnEmptySlotAsEmpty) {
    const HeroPtr hero = giveHero(kHero, 40, 4);
    // The passives are emptied before the copy is taken, so the earlier side has an empty slot in
    // both rounds.
    change(hero->hero_guid(), [](cs_hero& record) {
        for (auto& passive : record.passively_skill_l) passive = {};
    });
    const HeroPtr before = hero->Copy(true);
    const uint8_t slot = 1;
    // Level 5 is the last shown as a plain number with its caption. Level 6 is shown as the grade
    // VI, without the caption.
    const std::pair<uint8_t, const char*> levels[]{{5, "5"}, {6, "VI"}};
    for (const auto& [level, shown] : levels) {
        change(hero->hero_guid(), [&](cs_hero& record) {
            // The list is lengthened to four entries if it is shorter, never cut, so that the
            // first one exists. Clearing it then removes what the round before had put there.
            record.passively_skill_l.resize(std::max<size_t>(record.passively_skill_l.size(), 4));
            for (auto& passive : record.passively_skill_l) passive = {};
            record.passively_skill_l[0] = {3002, level};
        });
        // Slots count from 1 and the record's entries from 0. The assertion makes sure that the
        // entry just written is the one the popup will read.
        ASSERT_EQ(hero->getHeroPassivelySkill(slot).skill_level, level)
            << "the slot that the record's first entry fills";
        open("UI_StrongFeedback", UI_StrongFeedback::HeroSkillLvUp(slot, *before, *hero, false));
        waitFor(kOk);
        EXPECT_EQ(textOf("After/SkillLevel"), shown);
        EXPECT_EQ(isShown("After/LevelCaption"), level <= 5);
        EXPECT_EQ(textOf("Before/SkillName"), "Empty");
        EXPECT_FALSE(isShown("Before/LevelRow"));
        tap(kOk);
        waitUntilGone(kOk);
    }
}

TEST_F(StrongFeedback, AQuickIntensifyShowsOnlyThePiecesWhoseLevelRose) {
    const HeroPtr hero = giveHero(kHero, 40);
    giveEquip({.id = 2401, .level = 5}, hero);
    giveEquip({.id = 2402, .level = 5}, hero);
    UI_StrongFeedback::EquipQuickIntensify record;
    record.hisData = record.curData = UI_StrongFeedback::EquipQuickIntensify::HeroData(*hero);
    // A reference to the pointer inside curData, so assigning to it changes that side alone, and
    // hisData keeps the piece at level 5.
    EquipPtr& sword = record.curData.equips.at(E_g_hero_equip_type::weapon);
    cs_hero_equip raised = sword->equip();
    raised.level = 8;
    sword = std::make_shared<HeroEquipState>(&player(), raised);
    open("UI_StrongFeedback", record);
    waitFor(kOk);
    // Two pieces are worn and one has risen, from 5 to 8, so a single gain of +3 may appear.
    EXPECT_EQ(findAll("LevelGain").size(), 1u);
    EXPECT_EQ(textOf("LevelGain"), "+3");
}

/// Feeds `fodder` to the hero as the training page does, after the question of a precious hero.
GrowthStep feeding(const HeroPtr& hero, uint64_t fodder) {
    // The hero and the fodder's guid are captured by value, because the step is returned and runs
    // after this function has ended.
    GrowthStep step = GrowthSteps::training(
        hero, [hero, fodder](Answer answered) { hero->growth<HeroTraining>().addExp({fodder}, std::move(answered)); });
    step.warnings = {{.IsWarning = true, .Msg = "ui_warning_hero_train_precious_purple"}};
    return step;
}

TEST_F(StrongFeedback, AStepAsksThenWaitsThenShowsTheLevelAndThenThePower) {
    const HeroPtr hero = giveHero(kHero, 1);
    const HeroPtr fodder = giveHero(15002, 30);
    // With the hero in the line-up, his new level also moves the power that the end of the test
    // waits for.
    putInTheLineUp({hero});
    feeding(hero, fodder->hero_guid()).run();
    tapText("Yes");
    waitFor(kOk);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    // The level reached depends on the experience that the fodder gives, so the test asks for a
    // rise and reads the shown number from the hero.
    EXPECT_GT(hero->level(), 1);
    EXPECT_THAT(visibleTexts(), Contains(std::to_string(hero->level())));
    EXPECT_FALSE(isShown("UITips_FlyPower")) << "the power waits for the popup";
    tap(kOk);
    // The tip on power may come just after the popup has been confirmed, which is why its absence
    // was checked before the tap.
    waitFor("UITips_FlyPower");
}

TEST_F(StrongFeedback, ARefusedStepLowersTheWaitingScreenAndShowsNothing) {
    const HeroPtr hero = giveHero(kHero, 1);
    // No hero was given under this guid, so the request is refused. The step must then end the
    // waiting without a popup, and the level stays at 1.
    feeding(hero, 999'999).run();
    tapText("Yes");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown(kOk));
    EXPECT_EQ(hero->level(), 1);
}

TEST_F(StrongFeedback, ADeclinedWarningSendsNothing) {
    const HeroPtr hero = giveHero(kHero, 1);
    const HeroPtr fodder = giveHero(15002, 30);
    // The fodder is a real hero that would raise the level, so a level still at 1 shows that
    // declining kept the request from being sent.
    feeding(hero, fodder->hero_guid()).run();
    tapText("No");
    settle();
    EXPECT_FALSE(isShown(kOk));
    EXPECT_EQ(hero->level(), 1);
}

TEST_F(StrongFeedback, AStepThatRaisesAMasteryShowsItAboveItsOwnPopup) {
    const HeroPtr hero = giveHero(kHero, 40);
    std::vector<uint64_t> pieces;
    for (const uint16_t id : {2401, 2402, 2403, 2404}) {
        // The sword starts at 9 and the other three pieces at 10, so one more level on the sword
        // completes the first mastery, which the assertion below finds not yet reached.
        pieces.push_back(giveEquip({.id = id, .level = static_cast<uint8_t>(id == 2401 ? 9 : 10)}, hero)->guid());
    }
    ASSERT_EQ(hero->GetCurMasteryStat(E_g_hero_mastery_type::equip_levelup), nullptr);
    GrowthStep step{
        .hero = hero,
        .request =
            [&](Answer answered) {
                // Plays the server's part. The raised sword is announced and delivered before the
                // answer is given, so the hero already has the new gear when the step compares him
                // with his earlier state. Answering first would leave the mastery unseen.
                cs_hero_equip& sword = localserver::equipOf(account(), pieces[0]);
                sword.level = 10;
                localserver::announce(account(), sword);
                deliver();
                answered({});
            },
        .feedback = [](const HeroState& before,
                       const HeroState& after) { return OpenRecord(UI_StrongFeedback::HeroUpgrade(before, after)); },
        .mastery = E_g_hero_mastery_type::equip_levelup};
    step.run();
    waitFor(kOk);
    EXPECT_THAT(visibleTexts(), Contains("Intensify mastery reaches level 1"));
    // Confirms the mastery, which lies on top. The button waited for next has the same name and
    // belongs to the popup underneath.
    tap(kOk);
    waitFor(kOk);
    EXPECT_THAT(visibleTexts(), Contains("Level Up")) << "the step's own popup lies below";
}

}  // namespace
}  // namespace legions
