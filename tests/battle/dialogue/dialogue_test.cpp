/*
 * Battle dialogues are scripts of named actions with string arguments, and these tests check what
 * they do to the pause, the camera, the interface and the models. A script goes through play, a
 * wait or wait_input action keeps it running while the test looks at the battle, and finish lets
 * it end and hands the camera back. Actions given straight to dlg_exec_action run without being
 * queued in a script. The seconds waited by a test are matched to those in its script, so changing
 * either moves the moment that is checked.
 */
#include "battle/dialogue/actions/dialogue_effects.h"
#include "battle/dialogue/battle_dlg_mgr.h"
#include "battle/interface/panels/battle_panel_bottom.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "support/game/battle_journey.h"
#include "support/game/drawn_battle.h"
#include "ui/popups/ui_rule.h"

namespace legions {
namespace {

class Dialogue : public DrawnBattle {
public:
    BattleDlgMgr& dialogue() const { return *field().listeners().find<BattleDlgMgr>(); }
    static std::string idOf(const BattleLegion& legion) { return std::to_string(legion.guid()); }

    // The script is built anew under the one name "test" at each call, so a test can play several
    // in turn. Actions that need no waiting run inside startDialog: after an empty list the script
    // is already over when this returns.
    void play(const std::vector<DlgAction>& actions) {
        dialogue().createDialog("test", "0.2", "0.2");
        for (const DlgAction& action : actions) dialogue().addDialogAction("test", action);
        dialogue().startDialog("test");
    }

    // The end of the script is not the end of the camera's way back, so both are awaited. Checks
    // of the restored view belong after this call.
    void finish() {
        waitUntil([this] { return !dialogue().isExec() && camera().playerCtrl(); }, "the camera's return");
    }

    void tapField() { tapAt(Screen::size() * Vec2(0.5f, 0.6f)); }
};

TEST_F(Dialogue, ASkillCastByTapsIsShownInAPauseAndLeavesTheViewAsItWas) {
    waitForPanels(*this, field());
    BattleLegion& archers = *field().getLocalPlayer(true).findLegion(14001);
    Node& cell = readySkill(*this, archers);
    camera().setPos({12, 34});
    const float distance = camera().dist();
    // The first tap only readies the skill and draws the camera out past its usual farthest
    // distance; the second one casts it. The distance to return to is therefore read before the
    // first tap.
    tap(cell);
    wait(0.5f);
    EXPECT_GT(camera().dist(), camera().asset().RunTimeBattle_DistMax);
    tap(cell);
    waitUntil([&] { return dialogue().isExec(); });

    // An unchanged frame number over a whole second shows that the battle itself stands still
    // while the dialogue plays on.
    const uint32_t frame = field().frameId();
    wait(1);
    EXPECT_EQ(field().frameId(), frame);
    EXPECT_FALSE(camera().cam().cullingMask.has(stage().meshMgr().layer()));
    finish();
    wait(0.3f);
    EXPECT_GT(field().frameId(), frame);
    EXPECT_EQ(std::pair(camera().pos(), camera().dist()), std::pair(Vec2(12, 34), distance));
    // Both halves matter: if the meshes went back to layer 0 while the camera's mask stayed
    // narrowed, or the reverse, parts of the field could stay unseen.
    EXPECT_EQ(std::pair(stage().meshMgr().layer(), camera().cam().cullingMask), std::pair(0, LayerMask::all()));
}

TEST_F(Dialogue, OneWithoutWaitsEndsAtOnceAndFaultyActionsAreSkipped) {
    int ends = 0;
    dialogue().setActiveSkillEndFunc([&] { ++ends; });
    play({});
    EXPECT_EQ(std::tuple(ends, dialogue().isExec(), field().isPause()), std::tuple(1, false, false));

    // Action names are matched by case, so "Wait" is unknown while "wait" is known but cannot read
    // "soon" as a number. The expectations are named locals declared before play because the
    // faulty actions are reported while it runs.
    const ExpectedError unknown("dialogue action Wait");
    const ExpectedError absent("dialogue action cam_shake");
    const ExpectedError badNumber("dialogue action wait");
    const ExpectedError badIndex("dialogue action bl_show_ui_skill_tips");
    play({{"Wait", {"1"}},
          {"cam_shake", {"1", std::nullopt}},
          {"wait", {"soon"}},
          {"bl_show_ui_skill_tips", {idOf(lancers()), "99"}},
          {"bl_clusters_die", {"9999", idOf(lancers()), "1", "false"}},
          {"play_CG", {"no_such_film"}},
          {"text_show", {" TRUE ", "battle_card_slain"}}});
    EXPECT_TRUE(dialogue().isExec());
    finish();
    // The last action still ran after the faulty ones, and its " TRUE " was read as true in spite
    // of the spaces and capitals.
    EXPECT_TRUE(showsText("Slain"));
    // The count stays at 1 after a second script: the end function is called for the first ending
    // and not again.
    EXPECT_EQ(std::pair(ends, field().isPause()), std::pair(1, false));
}

TEST_F(Dialogue, SpeakersTakeTurnsAtATapAndAFilmIsWaitedFor) {
    player().playerInfo().setName("<b>Bold</b> [C]");
    play({{"card_show", {"true", "portrait_4", "hero_name_15004"}},
          {"text_show", {"true", "battle_card_retreat"}},
          {"wait_input"},
          {"card_show", {"false", "_player_", "_player_"}},
          {"hit_card_anim", {"false"}},
          {"wait_input"}});
    // These two join a script that has already started. That works because it is held at its first
    // wait_input, with the end of the queue not yet reached.
    dialogue().addDialogAction("test", {"text_hide"});
    dialogue().addDialogAction("test", {"play_CG", {"CG_OPCG1"}});
    wait(2);
    EXPECT_TRUE(isShown("leftTextObj") && !isShown("rightCard"));
    tapField();
    step(3);
    EXPECT_TRUE(isShown("leftCard") && !isShown("leftTextObj") && isShown("rightTextObj"));
    EXPECT_EQ(textOf("rightNameText"), "<b>Bold</b> [C]") << "the player's name as it stands";
    tapField();
    wait(1);
    // The text is hidden, yet the script still runs: the film holds it until it is skipped.
    EXPECT_TRUE(dialogue().isExec() && !isShown("dlgText"));
    tap("ClickToSkip");
    finish();
}

TEST_F(Dialogue, BringsTheMenuAndTheSkillBarBackForAWhile) {
    waitForPanels(*this, field());
    const UiRect& panel = UiRect::of(*field().listeners().find<BattlePanel_Bottom>());
    // The panel's height is half its own height when shown and -200 when hidden, so a slide still
    // under way matches neither.
    const float shown = panel.height() / 2, hidden = -200;
    play({{"wait", {"1"}}, {"show_all_ui"}, {"wait", {"1"}}, {"hid_all_ui"}, {"wait", {"1"}}});
    // The looks fall at about 0.8, 1.8 and 2.8 seconds, each late in one of the three one-second
    // waits, when the slide begun at its start is over and the next has not begun.
    wait(0.8f);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, hidden);
    wait(1);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, shown);
    wait(1);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, hidden);
    finish();
    wait(0.6f);
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, shown);
}

TEST_F(Dialogue, ACardAnimationRemovesItselfAndAnUnknownOneClosesNothing) {
    dialogue().dlg_exec_action({"play_card_anim", {"chetui", "portrait_2"}});
    waitFor("CheTui");
    waitUntilGone("CheTui");

    // An open popup stands by as a witness: an unknown animation name must leave it on the screen.
    open("UI_Rule", Ruledata("battle_card_slain", "battle_card_wounded"));
    dialogue().dlg_exec_action({"play_card_anim", {"unheard_of", "portrait_2"}});
    wait(1);
    EXPECT_TRUE(showsText("Wounded"));
}

TEST_F(Dialogue, AFadeThatBeginsWhileTheLastOneEndsStaysOn) {
    play({{"cam_fade_in", {"0.5", "0.1"}}, {"cam_move_to", {"50", "50", "80", "0.1"}}, {"wait", {"0.3"}}});
    waitUntil([&] { return !dialogue().isExec(); });
    // This short wait starts the second fade while the first is still being undone. If the first
    // one's ending were to reset the layers late, the checks a second later would find the
    // highlight gone.
    wait(0.3f);
    play({{"cam_fade_in", {"0.5", "0.1"}}, {"wait", {"2"}}});
    wait(1);
    EXPECT_EQ(stage().vfxMgr().layer(), layerNamed("Highlight"));
    EXPECT_EQ(Camera::allRunning().back()->cullingMask, LayerMask::of({"Highlight"}));
    finish();
    // The first script moved the camera to 50, 50; after both have ended it is back at the origin
    // where it began.
    EXPECT_EQ(camera().pos(), Vec2(0));
}

TEST_F(Dialogue, TheCameraRidesBehindAProjectileAndComesBack) {
    // The arrow covers 100 units along x in 2 seconds, so after 1 second it is near x = 50, at a
    // height of about 10. The camera's focus is allowed a wider gap since it follows behind.
    play({{"create_proj", {"proj_arrow", "0", "0", "0", "100", "0", "0", "2", "20", "true", "shot"}},
          {"cam_follow_lable_new", {"shot", "10", "0", "25"}},
          {"wait", {"3"}}});
    wait(1);
    EXPECT_LT(glm::distance(dialogue().effects().findProj("shot")->vfx->pos(), Vec3(50, 10, 0)), 2);
    EXPECT_LT(glm::distance(camera().focusT().position(), Vec3(50, 10, 0)), 4);
    EXPECT_EQ(camera().dist(), 25);
    wait(1.5f);
    // By 2.5 seconds the arrow has landed and is gone. The focus must have let go of it by then,
    // or it would hang from a node that no longer exists.
    EXPECT_FALSE(dialogue().effects().findProj("shot") || camera().focusT().parent());
    finish();
    EXPECT_EQ(camera().focusT().position(), Vec3(0));
    EXPECT_NEAR(camera().focusT().forward().z, 1, 1e-4f);
}

TEST_F(Dialogue, SoldiersFallDuringThePause) {
    const int all = soldiersOf(lancers());
    // This is a copy of the list taken before anyone falls, so that clusters struck from the live
    // list can still be looked at in the air.
    const auto before = showOf(lancers()).clusters();
    play({{"bl_clusters_die", {idOf(enemy()), idOf(lancers()), "0.26", "false"}}, {"wait", {"9"}}});
    const int standing = soldiersOf(lancers());
    // The share is rounded up: of 30 soldiers, 0.26 is 7.8, so 8 fall and 22 stand. The count
    // drops at once, before the bodies have been thrown.
    EXPECT_EQ(standing, all - static_cast<int>(std::ceil(0.26f * all)));
    wait(0.5f);
    const auto thrown = std::ranges::find_if(before, [](const auto& cluster) { return cluster->isPushed(); });
    EXPECT_GT((*thrown)->instances().front().model->position().y, 1);

    dialogue().dlg_exec_action({"bl_radius_clusters_die", {idOf(lancers()), "30", "0.5", "True", "1"}});
    wait(1.2f);
    EXPECT_THAT(standing - soldiersOf(lancers()), testing::AllOf(testing::Gt(0), testing::Le(standing / 2)));

    const std::string z = std::to_string(lancers().lerpPos().z);
    // The order matters: with "false" some soldiers must remain, which could not be checked once
    // the pass with "true" had felled them all. The line runs through the lancers' own z so that
    // it meets them.
    for (const bool isOff : {false, true}) {
        dialogue().dlg_exec_action(
            {"bp_move_collision_die", {isOff ? "true" : "false", "-20", z, "20", z, "1", "30", "start"}});
        wait(1.2f);
        EXPECT_EQ(soldiersOf(lancers()) == 0, isOff);
    }
    // The hero is not among the soldiers counted, and his cluster outlives them.
    EXPECT_FALSE(showOf(lancers()).heroCluster()->isDestroy());
}

TEST_F(Dialogue, AHeroGoesBackToHisLoopAndEffectsEndWithTheirTime) {
    wait(0.5f);
    const auto& hero = *showOf(lancers()).heroCluster()->instances().front().model;
    const auto& standing = *showOf(enemy()).heroCluster()->instances().front().model;
    const std::string id = idOf(lancers());
    const size_t effects = stage().vfxMgr().liveCount();
    play({{"bl_hero_play_action", {id, "attack", "false"}},
          {"bl_hero_play_action", {id, "dance", "true"}},
          {"bl_look_at_pos", {id, "9000", "0", "hero"}},
          {"bl_add_vfx", {id, "skill_buff", "0.5", "0", "true", "soldier"}},
          {"bl_clusters_create_proj", {id, idOf(enemy()), "proj_arrow", "0.5", "0", "hero"}},
          {"wait", {"1"}}});
    // One effect for each soldier, and one more for the projectile sent from the hero alone. Both
    // last half a second, so the count is back where it was at the next look.
    EXPECT_EQ(stage().vfxMgr().liveCount(), effects + soldiersOf(lancers()) + 1);
    wait(0.8f);
    EXPECT_EQ(stage().vfxMgr().liveCount(), effects);
    EXPECT_EQ(hero.animName, "dance");
    // The point looked at is 9000 units away along x, so the direction is almost exactly +x
    // wherever the hero stands.
    EXPECT_NEAR(hero.dir().x, 1, 0.01f);
    // The pause freezes the enemy's hero, but the one who was given an action is set moving again.
    EXPECT_EQ(std::pair(hero.animPause(), standing.animPause()), std::pair(false, true));
    finish();
    EXPECT_EQ(std::pair(hero.animName, hero.playsInLoop()), std::pair(std::string("move"), true));
    EXPECT_FALSE(standing.animPause());
}

}  // namespace
}  // namespace legions
