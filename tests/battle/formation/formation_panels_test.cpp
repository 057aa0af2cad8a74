/*
 * The formation screen is driven through real taps and drags, and its cards, previews and intro
 * are checked. Line-up tests open the formation directly and change boxes by place, while intro
 * tests either enter through the story map or call playIntro with their own end callback. The
 * screen is reached through Battle_Embattle::inst(), which is null once the formation has been
 * left. Changes show on the cards a few frames later, hence the steps before the checks.
 */
#include "base/math/random.h"
#include "battle/battle_targets.h"
#include "battle/formation/panels/battle_embattle_story.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "modes/modes_targets.h"
#include "support/game/formation_steps.h"
#include "tables/rows.h"

namespace legions {
namespace {

using namespace formationSteps;

class FormationPanels : public Journey {
protected:
    static HeroPtr heroWithSkill(uint32_t skillId) {
        const auto rows = g_hero_k.filter([skillId](const g_hero& row) { return row.actively_skill == skillId; });
        return std::make_shared<HeroState>(*rows.at(0));
    }

    // A null hero empties the box. The two frames let the card and the previews catch up with the
    // new line-up.
    void place(int index, const HeroPtr& hero) {
        Battle_Embattle::inst()->changeLegion(*Battle_Embattle::inst()->getBoxInfo(true, index), hero);
        step(2);
    }

    static Node& cardAt(int index) { return Battle_Embattle::inst()->getBoxInfo(true, index)->card().node(); }

    // Returns with the intro still running, a few frames in, so that a test can watch it, wait for
    // it or skip it.
    void startIntro() {
        logIn();
        open("UI_Story_Battle", StoryStageParam(1));
        tap(forceGuide::getName_Story_Index(3));
        settle();
        tapText("Fight");
        waitUntil([this] { return canTap("ClickToSkip"); }, "the intro");
        step(5);
    }
};

TEST_F(FormationPanels, LeadInPreviewsFollowTheLineUp) {
    logIn();
    openStoryFormation(*this);
    EXPECT_TRUE(showsText("Victory condition"));
    // The player's side is cleared first, since his saved line-up may have previews of its own.
    // What is left to count belongs to the enemy.
    for (int index = 0; index < EmbattleInfo::places; ++index) place(index, nullptr);
    const size_t enemyRects = findAll("LeadInRect").size();

    place(2, heroWithSkill(2001));
    place(3, heroWithSkill(2002));
    // Two heroes add only one rectangle: it comes from skill 2001, while 2002 shows as a mark on
    // the cards of its row.
    EXPECT_EQ(findAll("LeadInRect").size(), enemyRects + 1);
    EXPECT_TRUE(cardAt(2).findDescendant("m_BuffImages")->child(0).activeSelf()) << "its row is rallied";

    // Place 8 is in another row than place 2, so the mark goes out there, while the rectangle of
    // the hero who stayed remains.
    dragBetween(pointOf(3), pointOf(8));
    step(2);
    EXPECT_EQ(findAll("LeadInRect").size(), enemyRects + 1);
    EXPECT_FALSE(cardAt(2).findDescendant("m_BuffImages")->child(0).activeSelf());

    // With the hero of skill 2001 gone the count is the enemy's again, although the one with 2002
    // still stands at place 8.
    place(2, nullptr);
    EXPECT_EQ(findAll("LeadInRect").size(), enemyRects);
}

TEST_F(FormationPanels, CardsTellCostAndBonusAndAPressOnAnEnemyTellsOfHim) {
    logIn();
    openStoryFormation(*this);
    tapAt(pointOf(0));
    tap(forceGuide::getName_HeroSelect_Hero(15002));
    waitUntil([] { return Battle_Embattle::inst()->getBoxInfo(true, 0)->hero() != nullptr; }, "the chosen hero");
    settle();
    const HeroState& chosen = *Battle_Embattle::inst()->getBoxInfo(true, 0)->hero();
    std::vector<std::shared_ptr<Sprite>> digits;
    for (const Node* digit : cardAt(0).findDescendant("m_Cose")->findDescendant("m_Grid")->children()) {
        // The grid may keep digits that are switched off, and only those that show are compared.
        if (digit->activeSelf()) digits.push_back(digit->get<Image>().sprite());
    }
    // This holds for a cost of one digit, as a single sprite is expected.
    EXPECT_EQ(digits, std::vector{Sprite::named(fmt::format("digit_{}", chosen.cost()))});

    int bonuses = 0;
    for (int place = 0; place < EmbattleInfo::places; ++place) {
        const HeroPtr& hero = Battle_Embattle::inst()->getBoxInfo(true, place)->hero();
        if (!hero) continue;
        // The mark needs a bonus of at least one percent: 0.02 gives 2 and shows it, 0.004 gives
        // 0.4 and does not.
        const bool hasBonus = hero->EmbattlePowerRelationPercent() * 100 >= 1;
        EXPECT_EQ(cardAt(place).findDescendant("m_Relation")->activeSelf(), hasBonus) << place;
        bonuses += hasBonus;
    }
    // Without this the loop would also pass if no card had a bonus at all.
    EXPECT_GT(bonuses, 0) << "the sample line-up has relations";

    const int enemy = firstHeroPlace(false);
    // The enemy's tip lasts as long as the press. Letting go takes it away and opens the hero's
    // full page instead.
    Input::feedPress(pointOf(enemy, false));
    step(3);
    EXPECT_TRUE(showsText(StringUtil::ToLocal(EmbattleInfo::current().remoteTipsInfo.at(enemy)->heroName)));
    Input::feedRelease(pointOf(enemy, false));
    step(3);
    EXPECT_FALSE(isShown("m_Tips"));
    waitFor("UI_DrawCardHeroInfo");
}

TEST_F(FormationPanels, TheIntroEndsByItselfWithTheLegionsBackInTheirBoxes) {
    startIntro();
    const auto box = Battle_Embattle::inst()->getBoxInfo(true, 2);
    // The centre is noted while the legion is still marching. At the end its box must not cover
    // that point but must cover where the legion stands, which proves that it has moved home.
    const Vec3 marching = box->legion().centre();
    EXPECT_FALSE(isShown(forceGuide::getName_BattlePrepare_StartBtn()));
    waitForFormation(*this);
    EXPECT_FALSE(box->covers(marching));
    EXPECT_TRUE(box->covers(box->legion().centre()));
}

TEST_F(FormationPanels, TheIntroWaitsForItsTalk) {
    logIn();
    openStoryFormation(*this);
    bool hasEnded = false;
    FormationHooks::playIntro(*Battle_Embattle::inst(), 1002, [&] { hasEnded = true; });
    waitForText("The gates are barred");
    wait(2);
    EXPECT_FALSE(hasEnded);
    // Three taps are enough for this talk, and the loop stops early once the callback has run, so
    // that no tap falls on the formation behind it.
    for (int taps = 0; taps < 3 && !hasEnded; ++taps) {
        tapAt({500, 100});
        wait(1);
    }
    EXPECT_TRUE(hasEnded);
}

TEST_F(FormationPanels, TheFerrymanHasHisSayOnceTheArmiesHaveMarchedInAndOnlyTheFirstTime) {
    logIn();
    // The way in is kept as one step because it is taken twice, and the second visit must differ
    // only in what was already seen.
    const auto openTheFerryHouse = [this] {
        open("UI_Story_Battle", StoryStageParam(2));
        tap(forceGuide::getName_Story_Index(2));
        settle();
        tapText("Fight");
    };
    openTheFerryHouse();
    waitForText("Nobody crosses my river");
    // The talk is read over the formation screen, faded in whole, not over the bare field.
    ASSERT_TRUE(isShown(forceGuide::getName_BattlePrepare_StartBtn()));
    for (const char* part : {"m_NodeGO", "BoxsNode"}) EXPECT_EQ(AlphaGroup::of(*find(part)).alpha(), 1) << part;
    EXPECT_FALSE(canTap(forceGuide::getName_BattlePrepare_StartBtn())) << "the line-up waits for the talk";
    EXPECT_TRUE(showsText("The Ferryman"));
    for (const char* line : {"the spears are the fare", "take their fare out of your hide"}) {
        tap("UI_Talk");
        waitForText(line);
    }
    // The third tap closes the last line; only then does the formation become ready.
    tap("UI_Talk");
    waitForFormation(*this);
    EXPECT_FALSE(showsText("take their fare"));

    tap("m_Btn_Close");
    tapText("Yes");
    // The old formation must be gone before the house is opened again, or the next waits could be
    // met by the screen being left.
    waitUntil([] { return !Battle_Embattle::inst(); }, "the formation left");
    settle();
    openTheFerryHouse();
    waitForFormation(*this);
    EXPECT_FALSE(isShown("UI_Talk")) << "a battle's march and talk come once";
}

TEST_F(FormationPanels, HeraldsSpeakWhileTheMarchHalts) {
    logIn();
    openStoryFormation(*this);
    const auto box = Battle_Embattle::inst()->getBoxInfo(true, firstHeroPlace(true));
    // The heralds' talk must end both when it is tapped through and when it is left alone.
    for (const bool isTappedThrough : {true, false}) {
        uint64_t seed = 0;
        while (Random(seed).range(0, 3) != 2) ++seed;
        // Each round sets the shared generator anew, because the intro before it has used up the
        // draw that brings the heralds.
        Random::shared() = Random(seed);
        bool hasEnded = false;
        FormationHooks::playIntro(*Battle_Embattle::inst(), 0, [&] { hasEnded = true; });
        waitForText("Turn back now");
        const Vec3 halted = box->legion().centre();
        wait(2);
        // An exact match is meant: during the talk the legion does not drift at all.
        EXPECT_EQ(box->legion().centre(), halted);
        if (isTappedThrough) {
            for (const char* line : {"We have marched", "let the drums decide"}) {
                tap("Story/m_Background");
                waitForText(line);
            }
            tap("Story/m_Background");
            step(2);
            EXPECT_FALSE(showsText("let the drums decide"));
        }
        waitUntil([&] { return hasEnded; }, "the end of the intro");
        EXPECT_FALSE(showsText("Rebel Herald"));
        // The callback can come before the intro's own node is gone, and the next round must not
        // start with the old one still there.
        waitUntil([] { return !Battle_Embattle::inst()->node().findDown<Battle_Embattle_Story>(Among::All); },
                  "the intro's end");
    }
}

TEST_F(FormationPanels, ATapSkipsTheIntro) {
    startIntro();
    tap("ClickToSkip");
    wait(1.5f);
    EXPECT_TRUE(canTap(forceGuide::getName_BattlePrepare_StartBtn()));
    EXPECT_FALSE(Battle_Embattle::inst()->node().findDown<Battle_Embattle_Story>(Among::All)) << "the intro has gone";
}

}  // namespace
}  // namespace legions
