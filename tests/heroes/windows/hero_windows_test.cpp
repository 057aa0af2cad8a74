/*
 * Follows the windows around a hero: the sources of a thing, the hero's information and large
 * card, a pool's list, the show of a new hero and the states of battle. Sources are checked twice,
 * first as the plain list that findSources returns and then by tapping the lines of the window
 * that openSourceTrace opens. The card and the show are changed while they are on screen, to see
 * that they keep up with the hero's record or with being hidden and shown again.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/windows/hero_show_data.h"
#include "modes/story/story_battle_state.h"
#include "modes/trace/trace_sources.h"
#include "player/functions/func_util.h"
#include "player/items/item_hooks.h"
#include "player/talk/talk_data.h"
#include "support/game/formation_steps.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

using HeroWindows = HeroJourney;

// Keeps the order of findSources and writes each normal battle as stage and index, such as "3-1".
// Sources without a battle have a null pointer there, so it is tested before the type is read.
std::vector<std::string> normalBattlesOf(const SourceTraceData& thing) {
    std::vector<std::string> names;
    for (const TraceData& source : findSources(thing)) {
        if (source.battle && source.battle->Type() == E_g_story_battle_type::normal)
            names.push_back(fmt::format("{}-{}", source.battle->stage_id(), source.battle->index()));
    }
    return names;
}

TEST_F(HeroWindows, SourcesAreTheLatestBattlesWonOrTheNearestAhead) {
    using Names = std::vector<std::string>;
    // The order is part of the check: item 121 runs backwards from 1-5, item 123 forwards from
    // 3-1.
    EXPECT_EQ(normalBattlesOf(SourceTraceData(E_g_trace_type::item, 121)), (Names{"1-5", "1-4", "1-3"}));
    EXPECT_EQ(normalBattlesOf(SourceTraceData(E_g_trace_type::item, 123)), (Names{"3-1", "3-2", "3-3"}));
    EXPECT_EQ(normalBattlesOf(SourceTraceData(E_g_trace_type::player_exp)), Names{"2-6"});
}

TEST_F(HeroWindows, AnOpenSourceLeadsToItsBattleAndALockedOneNowhere) {
    ItemHooks::openSourceTrace(E_g_trace_type::item, 123);
    tapText("Story 3-2 (Normal)");
    // Gives a window that should not open the time to do so, since otherwise the check below could
    // pass too early.
    settle();
    EXPECT_TRUE(isShown("UI_SourceTrace"));
    closeWindow();

    FuncUtil::tracePlayerExp();
    tapText("Story 2-6 (Normal)");
    waitFor("UI_Story_Battle_Info");
    // Once the battle's window is closed, the list of sources that led to it must not come back.
    closeWindow();
    EXPECT_FALSE(isShown("UI_SourceTrace"));
}

// Leaves out battles and the auction and sorts the rest by the value of the enum. Unlike
// normalBattlesOf, it says nothing about the order on screen.
std::vector<E_g_trace_target> sourcesBesideBattlesOf(const SourceTraceData& thing) {
    std::vector<E_g_trace_target> targets;
    for (const TraceData& source : findSources(thing)) {
        const auto target = E_g_trace_target{source.Target->id};
        if (!source.battle && target != E_g_trace_target::auction) targets.push_back(target);
    }
    std::ranges::sort(targets);
    return targets;
}

TEST_F(HeroWindows, AHeroIsFoundInThePoolsThatListHimAndMoneyInTheDaysPay) {
    using enum E_g_trace_target;
    using Targets = std::vector<E_g_trace_target>;
    // The targets are compared after sorting, so each list here has to be written in the order of
    // the enum. Heroes 14001 and 15001 differ only in the pool that offers them, and the pieces of
    // 15001 come from no pool at all.
    const struct {
        SourceTraceData thing;
        Targets targets;
    } cases[] = {
        {SourceTraceData(E_g_trace_type::hero), {drawCard_diamond_search, drawCard_diamondReal_search}},
        {SourceTraceData(E_g_trace_type::hero_special, 14001), {generals_piece, drawCard_diamond_search}},
        {SourceTraceData(E_g_trace_type::hero_special, 15001), {generals_piece, drawCard_diamondReal_search}},
        {SourceTraceData(E_g_trace_type::hero_piece, 15001), {generals_piece}},
        {SourceTraceData(E_g_trace_type::resource, idOf(E_g_res_type::money)), {trial_money, activity_salary}},
    };
    for (const auto& [thing, targets] : cases)
        EXPECT_EQ(sourcesBesideBattlesOf(thing), targets) << int(thing.TraceType) << " " << thing.argument;
}

TEST_F(HeroWindows, APoolThePiecesPageOrTheSalaryOpensFromTheSources) {
    ItemHooks::openSourceTrace(E_g_trace_type::hero_special, 15001);
    tapText("Royal Pool: draw with royal summons");
    waitFor("UI_DrawCard");
    // The pool replaces the list of sources, so the list must be gone before closeWindow() is
    // called for the pool.
    waitUntilGone("UI_SourceTrace");
    closeWindow();

    ItemHooks::openSourceTrace(E_g_trace_type::hero_piece, 15001);
    tapText("Heroes: gather pieces to recruit");
    waitFor("UI_Generals");
    closeWindow();

    ItemHooks::openSourceTrace(E_g_trace_type::resource, idOf(E_g_res_type::money));
    tapText("Salary: draw the day's pay");
    waitFor("UI_SalaryActivity");
}

TEST_F(HeroWindows, AHerosInformationLeadsToItsSources) {
    ItemHooks::openHeroInfo(15001, true);
    EXPECT_EQ(textOf("ForceValue"), "92");
    tapText("Sources");
    waitForText("auction house");
}

TEST_F(HeroWindows, ALargeCardFollowsItsHerosBreakthroughs) {
    const HeroPtr hero = giveHero(15001);
    ItemHooks::openHeroInfo(15001, false);
    auto& card = waitFor("UI_DrawCardHeroInfo/Card").get<UI_HeroCard>();
    card.Initialize(hero, true, true);
    EXPECT_FALSE(isShown("BreachPanel") || isShown("ShineMask") || isShown("EffectImg"));
    // The card is not initialized again: the change of the record alone must bring out "+5", the
    // shine and the shadow.
    change(hero->hero_guid(), [](cs_hero& record) { record.stage = 5; });
    EXPECT_EQ(textOf("HeroBreach"), "+5");
    EXPECT_TRUE(isShown("ShineMask") && isShown("EffectImg") && isShown("Card/Shadow"));
    Node& shine = *find("ShineMask");
    EXPECT_EQ(shine.get<Animator>().currentState(), "QIANG");
    EXPECT_TRUE(shine.get<Image>().sprite()) << "the shine keeps to the hero's shape";

    // The same card is used again for another hero, so what stage 5 had switched on, such as the
    // shine, must be switched off.
    card.Initialize(CardArt::displayHero(65534), false, true);
    EXPECT_TRUE(isShown("maskObj"));
    for (const char* part : {"maskImg", "backDropImg"}) EXPECT_TRUE(find(part)->get<Image>().sprite()) << part;
    EXPECT_FALSE(isShown("ShineMask") || isShown("CostPne"));
}

TEST_F(HeroWindows, APoolListsEachFineHeroOnce) {
    ShowCardsParam pool;
    // Four entries with three different heroes leave a single card: the second 15001 is merged
    // with the first, and two of the three heroes are not listed.
    for (const uint16_t id : TemplateIds{65531, 15001, 13048, 15001}) pool.heroList.push_back(CardArt::displayHero(id));
    open("UI_DrawCardShow", pool);
    EXPECT_EQ(findAll("HeroCardModel").size(), 1u);
    tap("HeroCardModel");
    waitFor("UI_DrawCardHeroInfo");
    EXPECT_FALSE(isShown("TarceText"));
}

TEST_F(HeroWindows, TheShowOfANewHeroWaitsForItsAnimation) {
    // Counts the calls instead of noting one, so that a callback run twice would fail as well as
    // one run too early. The first tap comes before "clickToContinue" appears and must not end the
    // show; the second one does.
    int finished = 0;
    UI_Talk::showHero(15001, false, [&] { ++finished; });
    tap("UI_HeroShow");
    EXPECT_EQ(finished, 0);
    waitFor("clickToContinue");
    tap("UI_HeroShow");
    waitUntilGone("UI_HeroShow");
    EXPECT_EQ(finished, 1);
}

TEST_F(HeroWindows, TheShowOfANewHeroSpeaksWheneverItComesBack) {
    // Looks through all running sources for the hero's clip. A source may have no clip, so that is
    // tested before the name is read.
    const auto speaks = [] {
        return std::ranges::any_of(SoundSource::allRunning(), [](const SoundSource* source) {
            return source->isPlaying() && source->clip && source->clip->name == "hero_15001";
        });
    };
    open("UI_HeroShow", HeroShowData(15001));
    EXPECT_TRUE(speaks());
    Node& show = waitFor("UI_HeroShow");
    // Hiding the show must silence the voice, and showing it again must start it anew, without the
    // window being opened a second time.
    show.setActive(false);
    step();
    EXPECT_FALSE(speaks());
    show.setActive(true);
    step(2);
    EXPECT_TRUE(speaks());
}

using BuffDescriptions = Journey;

TEST_F(BuffDescriptions, TheFormationExplainsEveryStateOfBattle) {
    // This group is built on Journey rather than HeroJourney, so the test logs in by itself.
    logIn();
    formationSteps::openStoryFormation(*this);
    tap("buffDescription");
    waitFor("UI_BuffDescription");
    // Compared with the size of the table, so a state added there needs a cell but no change here.
    EXPECT_EQ(findAll("m_CellParent/m_Cell(Clone)").size(), g_hero_skill_buff_description_k.size());
    EXPECT_TRUE(isShown("m_ScrollBar"));
    EXPECT_TRUE(showsText("can neither move nor attack"));
}

}  // namespace
}  // namespace legions
