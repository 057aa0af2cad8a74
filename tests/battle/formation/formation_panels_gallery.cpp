/*
 * Pictures are taken of the formation's intro, the lead-in previews and the talks that follow a
 * march. Each entry logs in, opens a story battle and waits for a known text or control before its
 * picture, so that it shows a settled moment.
 */
#include "base/math/random.h"
#include "heroes/model/hero_state.h"
#include "modes/modes_targets.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"
#include "tables/rows.h"

namespace legions {
namespace {

void placeLeadIns(Battle_Embattle& screen) {
    // The hero is looked up by active skill, and the first match in the table is taken.
    for (const auto& [place, skillId] : {std::pair{1, 2001u}, std::pair{3, 2002u}}) {
        const auto rows = g_hero_k.filter([id = skillId](const g_hero& row) { return row.actively_skill == id; });
        screen.changeLegion(*screen.getBoxInfo(true, place), std::make_shared<HeroState>(*rows.at(0)));
    }
}

const GalleryEntry intro("Battle_EmBattleAnim", [](Gallery& g) {
    g.logIn();
    g.open("UI_Story_Battle", StoryStageParam(1));
    g.tap(forceGuide::getName_Story_Index(3));
    g.settle();
    g.tapText("Fight");
    g.waitUntil([&] { return g.canTap("ClickToSkip"); }, "the intro");
    g.wait(1.5f);
    g.picture();
    formationSteps::waitForFormation(g);
    placeLeadIns(*Battle_Embattle::inst());
    g.wait(3);
    g.picture("lead_in");
    // The two heroes are taken out again before the intro is played a second time.
    for (const int place : {1, 3})
        Battle_Embattle::inst()->changeLegion(*Battle_Embattle::inst()->getBoxInfo(true, place), nullptr);

    // The intro's talk is drawn at random. A seed whose first draw is 2 brings the heralds, and
    // the shared generator is set to it just before the intro, so that no other draw comes
    // between.
    uint64_t seed = 0;
    while (Random(seed).range(0, 3) != 2) ++seed;
    Random::shared() = Random(seed);
    FormationHooks::playIntro(*Battle_Embattle::inst(), 0, [] {});
    g.waitForText("Turn back now");
    g.wait(1);
    g.picture("parley");
});

// The Ferry House: once the armies have marched in, its ferryman and then the player have their say.
const GalleryEntry ferryTalk("Battle_EmBattleAnim_talk", [](Gallery& g) {
    g.logIn();
    g.open("UI_Story_Battle", StoryStageParam(2));
    g.tap(forceGuide::getName_Story_Index(2));
    g.settle();
    g.tapText("Fight");
    g.waitForText("Nobody crosses my river");
    g.wait(1);
    g.picture();
    // A tap on the talk moves it on from the ferryman's line to the player's answer.
    g.tap("UI_Talk");
    g.waitForText("the spears are the fare");
    g.wait(1);
    g.picture("player");
});

}  // namespace
}  // namespace legions
