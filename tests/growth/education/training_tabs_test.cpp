// The tabs of the training window as a new player meets them: a tab that is not open yet beside one with something
// to do.
#include "battle/battle_targets.h"
#include "engine/ui/layout/ui_rect.h"
#include "growth/growth_targets.h"
#include "localserver/features/heroes/possessions.h"
#include "player/player_targets.h"
#include "support/engine/text_check.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

constexpr uint16_t kFirstHero = 13048;
constexpr uint16_t kExperienceCard = 65530;
constexpr uint16_t kGreenHero = 12055;

/// At level 4, with training open and breakthrough not yet: a first hero of level 1 alone in the line-up, and an
/// experience card and a green hero to train him with. The guides that the unlocks start are taken out; each has a
/// journey of its own.
class TrainingTabs : public Journey {
protected:
    TrainingTabs() {
        startManager();
        for (g_function_unlock unlock : std::vector(g_function_unlock_k.begin(), g_function_unlock_k.end())) {
            unlock.forceguide_step_whenUnlocked = 0;
            unlock.show_unlockanim = 0;
            g_function_unlock_k.put(unlock);
        }
        cs_player_state& state = server.player().state;
        state.player_info.level = 4;
        state.heros.clear();
        const uint64_t first = localserver::addHero(server.player(), kFirstHero).guid;
        cs_ba lineUp{.type = cs_ba_type::offensive, .heros = std::vector<uint64_t>(15)};
        lineUp.heros[0] = first;
        state.bas = {lineUp};
        for (const uint16_t food : {kExperienceCard, kGreenHero}) localserver::addHero(server.player(), food);
        logIn();
    }
};

TEST_F(TrainingTabs, TheTrainingTabsDotStandsClearOfTheLockOfBreakthroughBesideIt) {
    tap(forceGuide::getName_MainButton_Button(E_g_function::battle_array));
    tap(forceGuide::getName_Lineup_Hero(kFirstHero));
    tap(forceGuide::getName_HeroInfo_Cultivate());
    waitFor("UI_HeroEducate");
    settle();
    ASSERT_TRUE(isShown(forceGuide::getName_FuncToggle(E_g_function::hero_promote) + "/HintIcon"))
        << "the card can train the hero";
    ASSERT_TRUE(isShown(forceGuide::getName_FuncToggle(E_g_function::hero_break) + "/Lock")) << "opens at level 5";
    for (const TextFault& fault : findTextFaults()) ADD_FAILURE() << fault.describe();
    // Each mark by its own tab: the dot short of the next one, the lock away from the corner where the dot hangs, so
    // that "Breakthrough" does not read as locked and dotted at once.
    const auto boundsOf = [this](E_g_function tab, const std::string& mark = "") {
        return UiRect::of(*find(forceGuide::getName_FuncToggle(tab) + mark)).worldBounds();
    };
    const Rect dot = boundsOf(E_g_function::hero_promote, "/HintIcon");
    const Rect lock = boundsOf(E_g_function::hero_break, "/Lock");
    EXPECT_LT(dot.xMax(), boundsOf(E_g_function::hero_break).x) << "the training tab's dot reaches the next tab";
    EXPECT_GT(lock.x - dot.xMax(), 10) << "the lock stands by the dot";
}

// A first hero's health, attack and defences come with his first level already: the training page shows them, not
// a row of noughts that the first training would seem to raise from nothing.
TEST_F(TrainingTabs, TheTrainingPageShowsWhatAFirstHerosLevelGivesHim) {
    tap(forceGuide::getName_MainButton_Button(E_g_function::battle_array));
    tap(forceGuide::getName_Lineup_Hero(kFirstHero));
    tap(forceGuide::getName_HeroInfo_Cultivate());
    waitFor("Attrs");
    settle();
    const std::vector<Node*> shown = findAll("Attrs/CurValue");
    ASSERT_EQ(shown.size(), 4u) << describeScreen();
    for (Node* value : shown) EXPECT_NE(visibleTexts(*value), std::vector<std::string>{"0"}) << textOf("Attrs");
}

}  // namespace
}  // namespace legions
