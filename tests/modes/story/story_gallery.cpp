/*
 * Brings the story's windows into chosen states and takes pictures of them. Where a picture needs
 * an account of its own, the server's player is changed before the log-in, so that the client
 * starts from it. The function then opens its window and waits for it to come to rest, and the
 * table at the end ties each function to the name of its entry.
 */
#include "flow/game_flow.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "modes/study/battle_study.h"
#include "support/game/gallery.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

void showChapter(Gallery& g) {
    g.logIn();
    g.open("UI_Story_Battle", StoryStageParam(2));
    g.wait(1.5f);
    g.picture();
    g.tap(forceGuide::getName_FuncToggle(E_g_function::elite_battle));
    g.picture("elite");
}

/// A chapter under way: the strip runs on past the window's edge to its locked boss.
void showChapterUnderWay(Gallery& g) {
    // Five wins in chapter 1 and one in chapter 2 replace whatever the account had won, which
    // leaves 2-2 as the next battle.
    auto& won = g.server.player().state.story_battls;
    won.clear();
    for (uint8_t index = 1; index <= 5; ++index) won.push_back({.battle_index = {1, index}, .star = 3});
    won.push_back({.battle_index = {2, 1}, .star = 3});
    g.logIn();
    g.open("UI_Story_Battle", StoryStageParam(2));
    g.wait(1.5f);
    g.picture();
    // A short drag of 100 shows the strip part of the way; the one of 800 further down takes it to
    // its end.
    g.dragBetween({700, 420}, {600, 420});
    g.wait(1.5f);
    g.picture("dragged");
    g.dragBetween({900, 420}, {100, 420});
    g.wait(1.5f);
    g.picture("end");
}

void showBattle(Gallery& g) {
    g.logIn();
    g.open("UI_Story_Battle_Info", StoryBattleInfoParam(StoryState::current().findBattle(1, 8)));
    g.wait(0.5f);
}

/// A battle not yet won, which cannot be swept: its sweep buttons look switched off.
void showNewBattle(Gallery& g) {
    g.logIn();
    g.open("UI_Story_Battle_Info", StoryBattleInfoParam(StoryState::current().findBattle(3, 1)));
    g.wait(0.5f);
    g.picture();
}

void showSweep(Gallery& g) {
    showBattle(g);
    g.tap("MoreSweepBtn");
    // Long enough for the report to have begun, short enough to catch it before its closing button
    // appears.
    g.wait(1.9f);
    g.picture("running");
    g.waitFor("m_btnObj");
    g.picture();
    // A raid's sweep that its energy ended after two rounds, which says so beneath their total.
    g.tap("m_btnObj");
    // The first report has to be gone before the second opens, or the wait for m_btnObj below
    // could find the old button.
    g.settle();
    const cs_rewards round{.resources = {{.type = uint8_t(E_g_res_type::money), .value = 400}}};
    Sweepdata shortSweep(cs_rewards_sweep{.rewards_l = {round, round}}, SweepType::Rob);
    shortSweep.endNote = "ui_rob_message_notEnoutghEnergy";
    g.open("UI_Sweep", shortSweep);
    g.tap("m_btnSkip");
    g.waitFor("m_btnObj");
    g.wait(1);
    g.picture("energy");
}

void showStudies(Gallery& g) {
    // Study 1 is on the reward list from the log-in on, while study 2 is only marked as played, so
    // the two differ in the window.
    g.server.player().state.battle_study_reward_list.list = {{1}};
    g.logIn();
    BattleStudy::current().markPlayed(2);
    g.open("UI_Battle_Study");
    g.wait(1.5f);
}

void showMap(Gallery& g) {
    g.logIn();
    for (const bool isSiege : {false, true}) {
        GameFlow::inst().initWorldMap({}, isSiege);
        g.settle();
        g.wait(1.5f);
        if (isSiege) g.tap("m_City");
        g.picture(isSiege ? "siege" : "");
        if (!isSiege) {
            g.dragBetween({700, 540}, {300, 160});
            g.picture("clouds");
        }
        // The map is left and the game settles before the next round builds the other kind of map.
        g.pressBack();
        g.step();
        g.settle();
    }
}

const GalleryEntry windows[] = {
    {"UI_Story_Battle", showChapter},
    {"UI_Story_Battle_under_way", showChapterUnderWay},
    {"UI_Story_Battle_Info", showBattle},
    {"UI_Story_Battle_Info_unwon", showNewBattle},
    {"UI_Sweep", showSweep},
    {"UI_Battle_Study", showStudies},
    {"UIS_WorldMap", showMap},
};

}  // namespace
}  // namespace legions
