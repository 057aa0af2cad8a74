/*
 * Plays the ReplaceHero guide as a player would, from its first tip to the closed line-up window,
 * and then asks for its step list alone to see when it has nothing to teach. The fixture's
 * constructor gives four heroes and lines up two of them, and both tests start from there. The
 * first test alternates tips and taps; the second changes the cost limit and the offensive array
 * and counts the steps that come back.
 */
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "guide/forced/step_info.h"
#include "support/game/guide_steps.h"
#include "support/game/hero_journey.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

constexpr uint16_t kBlueShield = 13052;
constexpr uint16_t kPurpleShield = 14002;
constexpr uint16_t kGoldShield = 15001;
constexpr uint16_t kBlueLancer = 13045;

/// A player whose line-up holds a blue and a purple shield, with a lancer and a gold shield waiting.
class LineUpGuide : public HeroJourney {
protected:
    LineUpGuide() {
        const HeroPtr weak = giveHero(kBlueShield);
        const HeroPtr strong = giveHero(kPurpleShield, 20);
        giveHero(kBlueLancer, 30);
        giveHero(kGoldShield);
        // The first place stays empty. lineUp() lists only the places that are filled, in their
        // order, so two ids come back and not three.
        putInTheLineUp({nullptr, weak, strong});
    }

    // The entry found is called anew each time, so the count follows the tables and the line-up of
    // that moment.
    static size_t stepsOfTheGuide() { return forceGuide::StepList::find("ReplaceHero")().size(); }
    static TemplateIds lineUp() { return BattleArrays::current().BAHeroIds(cs_ba_type::offensive); }
    void follow(const std::string& name) { guideSteps::follow(*this, forceGuide::targetName(name)); }
    void readTip(const std::string& text) { guideSteps::listen(*this, text); }
};

TEST_F(LineUpGuide, SwapsTheWeakestShieldForAStrongerOne) {
    UIWindowMgr::forceGuide("ReplaceHero");
    readTip("A stronger shield waits");
    follow("battle_array");
    readTip("the figure at the top of his card");
    follow(fmt::format("LineupReplace{}", kBlueShield));
    follow(std::to_string(kGoldShield));
    readTip("They still fit");
    follow("CloseBtn");
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding() || isShown("UI_Lineup"));
    EXPECT_EQ(lineUp(), (TemplateIds{kGoldShield, kPurpleShield})) << "in the place of the one it replaced";
}

TEST_F(LineUpGuide, IsEmptyWithoutAShieldToSwapOrRoomForTheNewOne) {
    const uint8_t level = player().level();
    const g_player_level usual = g_player_level_k.at(level);
    // The swap costs two more than the present line: a limit of the present cost plus 2 gives the
    // guide its steps, and plus 1 gives none.
    const int afterTheSwap = BattleArrays::current().GetCurrentBaCost(cs_ba_type::offensive) + 2;
    const auto allowCost = [&](int cost) {
        g_player_level row = usual;
        row.hero_cost_max = static_cast<uint8_t>(cost);
        g_player_level_k.put(row);
    };

    allowCost(afterTheSwap);
    EXPECT_EQ(stepsOfTheGuide(), 7u) << "a cost that reaches the limit is allowed";
    allowCost(afterTheSwap - 1);
    EXPECT_EQ(stepsOfTheGuide(), 0u);
    // The usual limit goes back first, so that the empty lists below are owed to the line-up and
    // not to the cost.
    g_player_level_k.put(usual);

    cs_ba ba = BattleArrays::current().BAOffensive();
    // The gold shield was given last, so it is the last of the roster's heroes.
    ba.heros[3] = roster().heroStates().Values().back()->hero_guid();
    account().push<cs_s_push_type::update_battleArray>(ba);
    deliver();
    EXPECT_EQ(stepsOfTheGuide(), 0u) << "the gold shield is already in the line";

    // Fifteen zero guids clear both shields out; the third hero given, the lancer, then stands
    // alone.
    ba.heros = Guids(15);
    ba.heros[0] = roster().heroStates().Values().at(2)->hero_guid();
    account().push<cs_s_push_type::update_battleArray>(ba);
    deliver();
    EXPECT_EQ(stepsOfTheGuide(), 0u) << "no shield in the line";
}

}  // namespace
}  // namespace legions
