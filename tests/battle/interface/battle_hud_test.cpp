/*
 * Runs the battle display over a paused field and checks what it shows for damage, death, melee,
 * buffs, turn lines and speech. A test acts on a legion or on the manager, waits for a chosen
 * moment and then reads texts, sprites and positions from the legion's bar. The waits are part of
 * each check: they fall before, during or after an animation, so a change of timing in the display
 * can break a test whose logic still holds.
 */
#include "battle/interface/hud/battle_hud_gauges.h"
#include "battle/interface/hud/battle_hud_legion_buff.h"
#include "battle/interface/hud/battle_hud_mgr.h"
#include "battle/interface/hud/battle_speech.h"
#include "battle/interface/texts/battle_hud_image_text.h"
#include "battle/interface/texts/battle_hud_text.h"
#include "battle/interface/texts/battle_image_text.h"
#include "battle_interface_fixture.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "support/engine/text_check.h"
#include "support/game/gallery.h"
#include "support/game/guide_steps.h"
#include "tables/rows/hero.h"
#include "ui/text/colorful_text.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The battle stands still, so that only what the test does is shown.
class BattleHud : public BattleInterface {
public:
    // begin() must come first, since it sets the field that is paused here and that the accessors
    // dereference without a check.
    BattleHud() {
        begin();
        field->setPause(true);
        wait(2);
    }
    BattleHUDMgr& mgr() const { return part<BattleHUDMgr>(); }

    template <class View>
    std::size_t copiesOf(Among among) const {
        return mgr().node().findAllDown<View>(among).size();
    }
    // Names come in the order of the tree walk, which the ElementsAre checks rely on. Every image
    // found must have a sprite, as it is dereferenced unchecked.
    static std::vector<std::string> spritesUnder(const Node& node) {
        std::vector<std::string> names;
        for (const auto& image : node.findAllDown<Image>()) names.push_back(image->sprite()->name());
        return names;
    }
};

TEST_F(BattleHud, NumbersLookAsTheirKindAndSideAsk) {
    const Color red = Color::fromBytes(0xff, 0x30, 0x20, 255);
    const Color white = Color::fromBytes(0xd8, 0xd0, 0xc0, 255);
    const Color yellow = Color::fromBytes(0xff, 0xb0, 0x20, 255);
    const Color green = Color::fromBytes(0x40, 0xd0, 0x40, 255);
    using enum DamageType;
    // The side picks the colour of a normal hit, red for one's own legion and white for the enemy,
    // while skill and heal have their own. A critical hit adds a word, joined by a no-break space,
    // and scales to 1.2. A counter keeps its own word even when critical. An evasion drops both
    // the number and the critical flag: it reads "Dodge" on one's own side and "Miss" on the
    // other.
    const struct {
        DamageType type;
        bool isOwn, isCritical;
        std::string text, state;
        Color colour;
        float scale;
    } cases[] = {
        {Normal, true, true, "Crit\u00a0120", "NormalDmg-4", red, 1.2f},
        {Normal, false, true, "Crit\u00a0120", "NormalDmg-2", white, 1.2f},
        {Skill, false, false, "120", "NormalDmg-1", yellow, 1.5f},
        {CounterDamage, false, true, "Counter\u00a0120", "NormalDmg-2", white, 1.2f},
        {Heal, true, false, "120", "NormalDmg-1", green, 1},
        {Evade, true, true, "Dodge", "NormalDmg-1", red, 1},
        {Evade, false, false, "Miss", "NormalDmg-1", white, 1},
    };
    const std::size_t before = copiesOf<BattleImageText_Event>(Among::All);
    for (const auto& c : cases) {
        BattleLegion& legion = c.isOwn ? hero(archer) : enemy();
        mgr().createText(c.type, "120", legion, c.isCritical);
        const auto shown = barOf(legion).m_TextNode->findDown<BattleImageText_Event>();
        EXPECT_EQ(shown->text->text(), c.text);
        EXPECT_EQ(shown->anim->currentState(), c.state) << c.text;
        EXPECT_EQ(shown->text->EndColor(), c.colour) << c.text;
        EXPECT_EQ(shown->node().localScale().x, c.scale) << c.text;
        // Lets the text run out before the next case, so that findDown meets just the new one and
        // the count after the loop can show reuse.
        wait(1.3f);
    }
    EXPECT_LE(copiesOf<BattleImageText_Event>(Among::All), before + 1) << "one text serves them all";
}

TEST_F(BattleHud, ADeadLegionsBarFadesAndGivesItsTextsBackOnce) {
    BattleLegion& victim = hero(archer);
    // Held as a Ref because the bar is destroyed during the test, and the check after the second
    // wait asks whether it has gone.
    const Ref<BattleHUDLegion> bar = barOf(victim);
    const std::size_t cells = findAll("m_HeroIcon").size();
    mgr().CreateText(1, victim);
    victim.takeDamage(enemy(), victim.hp(), false, DamageType::Normal);
    victim.checkDie();
    // The legion is already dead here, so this text must not appear, although its bar is still
    // fading.
    mgr().createText(DamageType::Normal, "late", victim, false);
    wait(0.9f);
    EXPECT_TRUE(bar && isShown("m_Ka_touxiang"));
    EXPECT_FALSE(showsText("late"));
    EXPECT_EQ(findAll("m_HeroIcon").size(), cells - 1);
    // The bar is still there at 0.9 seconds and gone by 1.7, while its hero icon has left the
    // count at the first of these.
    wait(0.8f);
    EXPECT_FALSE(bar);

    mgr().CreateText(0, enemy());
    mgr().CreateText(7, enemy());
    mgr().CreateText(8, enemy());
    wait(0.3f);
    EXPECT_THAT(spritesUnder(*barOf(enemy()).m_ImageNode), ElementsAre("TuJi_02", "BengShe_02"));
    // The word shown earlier for the victim must not add a fourth to this count.
    EXPECT_EQ(copiesOf<BattleImageWord>(Among::All), 3u) << "the original and two copies";
}

TEST_F(BattleHud, TheNumbersOfALegionStackInsteadOfLandingOnOneAnother) {
    for (const char* number : {"111", "222", "333"}) {
        mgr().createText(DamageType::Normal, number, enemy(), false);
        // Short enough that the three numbers are on screen together, without which they could not
        // overlap.
        wait(0.1f);
    }
    const std::vector<std::string> numbers{"111", "222", "333"};
    for (const TextFault& fault : findTextFaults()) {
        // Faults of other texts on the screen are not this test's concern.
        if (std::ranges::count(numbers, fault.text) == 0) continue;
        EXPECT_NE(fault.kind, "overlaps") << fault.describe();
    }
    // Guards the loop above, which would also pass if the numbers were not shown.
    EXPECT_THAT(visibleTexts(*barOf(enemy()).m_TextNode), testing::UnorderedElementsAre("111", "222", "333"));
}

TEST_F(BattleHud, LostHealthLeavesATrailThatShrinks) {
    BattleHUDGauges& gauges = barOf(enemy()).gauges();
    enemy().hud()->updateHP(0.5f);
    enemy().hud()->onDamage();
    wait(0.4f);
    // A full bar is 40 wide, so half health is 20 at once. The trail still stands at 40 after 0.4
    // seconds and has shrunk to 20 a second later.
    EXPECT_EQ(gauges.m_Hp->rect().width(), 20);
    EXPECT_EQ(gauges.m_HPEffect->width(), 40);
    wait(1);
    EXPECT_EQ(gauges.m_HPEffect->width(), 20);
    // A share above 1 is clamped: 7 fills the bar to 40 and no further.
    enemy().hud()->updateHP(7);
    EXPECT_EQ(gauges.m_Hp->rect().width(), 40);
}

TEST_F(BattleHud, BarsOfAMeleeAreStackedBySide) {
    mgr().attack(hero(archer), enemy());
    EXPECT_FALSE(mgr().isLegionInJoin(hero(archer))) << "only melee legions join";
    mgr().attack(hero(infantry), enemy());
    mgr().attack(hero(rider), enemy());
    wait(0.7f);
    const Vec3 first = barOf(hero(infantry)).node().position();
    // Bars on the same side stack upwards by 55, and the other side stands 110 across from the
    // first. The archer attacked first but takes no place in the stack.
    EXPECT_LT(glm::distance(barOf(hero(rider)).node().position(), first + Vec3(0, 55, 0)), 0.01f);
    EXPECT_LT(glm::distance(barOf(enemy()).node().position(), first + Vec3(110, 0, 0)), 0.01f);

    const auto& bars = mgr().herosHUD();
    for (std::size_t i = 1; i < bars.size(); ++i) {
        // Depth may be equal between neighbours, but the sibling index must rise strictly, so the
        // drawing order stays defined even on a tie.
        EXPECT_GE(bars[i - 1]->depth(), bars[i]->depth());
        EXPECT_GT(bars[i]->node().siblingIndex(), bars[i - 1]->node().siblingIndex());
    }
}

TEST_F(BattleHud, BuffsShowOnceAndTheirPopupsQueue) {
    BattleHUDLegion_Buff& row = *barOf(enemy()).m_Buff;
    row.addIcon("xy");
    // The second add of the same icon must not make a second image, and one removeIcon further
    // down is enough to clear it.
    row.addIcon("xy");
    // This one call yields two popups. "Stunned" stands alone at 0.4 seconds and "Defence down"
    // joins it by 1.5. The arrow follows and is gone by 3.7, while the state's icon stays until
    // change is called with false.
    row.change(true, BattleStateID::tong, false, "battle_state_dfn_down");
    wait(0.4f);
    EXPECT_THAT(visibleTexts(row.node()), ElementsAre("Stunned"));
    wait(1.1f);
    EXPECT_THAT(visibleTexts(row.node()), testing::UnorderedElementsAre("Stunned", "Defence down"));
    wait(1);
    EXPECT_THAT(spritesUnder(row.node()), ElementsAre("_5_d", "down", "xy")) << "the arrow pulses now";
    wait(1.2f);
    EXPECT_THAT(spritesUnder(row.node()), ElementsAre("_5_d", "xy"));
    row.removeIcon("xy");
    row.change(false, BattleStateID::tong, false, "");
    EXPECT_THAT(spritesUnder(row.node()), ElementsAre());
}

TEST_F(BattleHud, ALineGrowsToItsLatestTargetAndGoes) {
    const glm::vec2 from(enemy().pos2D().x.toFloat(), enemy().pos2D().y.toFloat());
    // One offset for each quadrant, so that a wrong sign on either axis shows up.
    for (const glm::vec2 way : {glm::vec2(10, 30), glm::vec2(-10, 30), glm::vec2(10, -30), glm::vec2(-10, -30)}) {
        mgr().createTurnLine(from + way, enemy());
        wait(0.9f);
        // Just one end piece may exist, so a new line has to take the place of the previous one.
        ASSERT_EQ(findAll("center2").size(), 1u);
        const UiRect& last = UiRect::of(*find("center2"));
        // The tip is the upper end of the last piece, taken to world space, where z carries the
        // field's y. For the offset (10, 30) it is expected 6 along x and 30 along z from the
        // enemy.
        const Vec3 tip = last.node().toWorld({0, last.height(), 0});
        EXPECT_NEAR(tip.x, from.x + way.x * 0.6f, 2) << way.x << " " << way.y;
        EXPECT_NEAR(tip.z, from.y + way.y, 0.01);
    }
    wait(0.3f);
    EXPECT_FALSE(isShown("center2"));
}

TEST_F(BattleHud, NumbersAreSpeltWithSprites) {
    Node& row = Template::parse(R"(<Row with="BattleImageNumber" m_TextDB="battle_interface" prefix="digit_">
        <Icon name="img" active="false"/></Row>)")
                    ->instantiate();
    // With true the digits are laid out last first, so 1205 gives 5, 0, 2, 1. With false 47 reads
    // 4, 7, and the two places left over from the longer number must not be found.
    row.get<BattleImageNumber>().init(1205, true);
    EXPECT_THAT(spritesUnder(row), ElementsAre("digit_5", "digit_0", "digit_2", "digit_1"));
    row.get<BattleImageNumber>().init(47, false);
    EXPECT_THAT(spritesUnder(row), ElementsAre("digit_4", "digit_7"));
}

TEST_F(BattleHud, HeroesSpeakTheirLinesAsTheyRoutFallAndReadyTheirSkills) {
    // Any line of a pool may be spoken, so the checks accept whichever of the three appears.
    const std::vector<std::string> routs{"Who is next?", "One banner fewer!", "They break before us!"};
    const std::vector<std::string> falls{"Fall back... hold the line...", "Avenge me, brothers!",
                                         "The field is yours... for now."};
    const std::vector<std::string> readied{"Ready on my word!", "Hold... hold...", "The moment comes!"};
    BattleLegion& killer = hero(archer);
    enemy().takeDamage(killer, enemy().hp(), false, DamageType::Normal);
    wait(0.2f);
    EXPECT_THAT(visibleTexts(*barOf(killer).m_SpeechNode), Contains(AnyOfArray(routs)));
    wait(3);
    EXPECT_THAT(visibleTexts(*barOf(killer).m_SpeechNode), Not(Contains(AnyOfArray(routs)))) << "said, then gone";

    BattleLegion& victim = hero(alchemist);
    // Taken while the hero is alive, because his bar does not outlast his death for long.
    const Ref<Node> fallen = barOf(victim).m_SpeechNode;
    victim.takeDamage(enemy(), victim.hp(), false, DamageType::Normal);
    wait(0.2f);
    EXPECT_THAT(visibleTexts(*fallen), Contains(AnyOfArray(falls)));
    EXPECT_THAT(visibleTexts(*barOf(enemy()).m_SpeechNode), Not(Contains(AnyOfArray(routs))))
        << "the computer's heroes have no lines of their own";

    BattleLegion& rider_ = hero(rider);
    // The fallen hero's line is still being said, so the rider stays silent although his fury is
    // full.
    rider_.updateFury(BattleLegion::maxFury());
    wait(0.2f);
    EXPECT_THAT(visibleTexts(*barOf(rider_).m_SpeechNode), IsEmpty()) << "one hero speaks at a time";
    wait(3);
    // Emptying the fury first lets the next update reach the maximum afresh, which is what brings
    // the line.
    rider_.updateFury(FP::Number::N0 - BattleLegion::maxFury());
    rider_.updateFury(BattleLegion::maxFury());
    wait(0.2f);
    EXPECT_THAT(visibleTexts(*barOf(rider_).m_SpeechNode), Contains(AnyOfArray(readied)));

    // Waits for the rider to finish. Otherwise the infantry would be silent merely because another
    // hero is speaking, and the check would prove nothing about the setting.
    wait(3);
    BattleLegion& silenced = hero(infantry);
    silenced.setDisplaySettings("DisplayTalkBubble", false);
    silenced.updateFury(BattleLegion::maxFury());
    wait(0.2f);
    EXPECT_THAT(visibleTexts(*barOf(silenced).m_SpeechNode), Not(Contains(AnyOfArray(readied))))
        << "a script may silence him";
}

// Every line of the pool is read whole in its bubble, clear of the parchment's border, at every size of the screen.
TEST_F(BattleHud, EveryLineFitsItsBubbleWithRoomToItsBorder) {
    // Measured in the bubble's own units. It is multiplied by the scale below, so at a scale of
    // 1.5 the margin must be at least 9 in world units.
    constexpr float kRoom = 6;
    const Ref<Node> said = barOf(hero(archer)).m_SpeechNode;
    Node& bubble = *said->findDescendant("m_Speech");
    Label& words = bubble.findDescendant("m_SpeechText")->get<Label>();
    bubble.setActive(true);
    for (const Gallery::ScreenSize& size : guideSteps::kEveryScreen) {
        Screen::setSize(size.width, size.height);
        for (const g_hero_battle_buble& row : g_hero_battle_buble_k) {
            const std::string line = StringUtil::ToLocal(row.desc);
            words.node().get<UIText>().setText(line);
            step(2);
            const std::string where = fmt::format("\"{}\" at {}x{}", line, size.width, size.height);
            // Fails if part of the line is cut off, which the margins alone would not reveal.
            EXPECT_EQ(words.shownText(), line) << where;
            const std::optional<Rect> ink = inkOf(words);
            ASSERT_TRUE(ink) << where;
            const Rect box = UiRect::of(bubble).worldBounds();
            const float scale = UiRect::of(bubble).worldBounds().width / UiRect::of(bubble).currentSize().x;
            // The smallest of the four margins between the drawn glyphs and the bubble decides, so
            // one tight side is enough to fail.
            EXPECT_GE(std::min({ink->x - box.x, box.xMax() - ink->xMax(), ink->y - box.y, box.yMax() - ink->yMax()}),
                      kRoom * scale)
                << where;
        }
    }
}

TEST_F(BattleHud, AHeroSaysHisOwnLineOrNone) {
    g_hero hero;
    // The field holds a text key, which comes back translated. The line for being killed is left
    // unset and must give an empty text, not the kill line.
    hero.battle_kill_bubble = "battle_skill_auto";
    EXPECT_EQ(battleSpeech(hero, BattleSpeech::kill), "Auto");
    EXPECT_EQ(battleSpeech(hero, BattleSpeech::killed), "");
}

}  // namespace
}  // namespace legions
