/*
 * Photographs the battlefield and the dialogue shown over it. Each visit first lets a battle run
 * to a given frame, then either follows it to its end, casts chosen heroes' skills, runs speech
 * actions by hand or fills a talk panel. The pictures depend on that order, as legions move and
 * fight on between them.
 */
#include "battle/dialogue/battle_dlg_mgr.h"
#include "battle/dialogue/panels/battle_dlg_mgr_talk.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/presentation/plane.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "simulation/field/battle_player.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/legion/battle_legion.h"
#include "support/game/battle_journey.h"
#include "support/game/gallery.h"
#include "support/game/sample_battle.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

/// From afar, from near by at `point`, and from the middle distance, at which the camera stays.
void pictureEveryView(Gallery& g, const std::string& moment, Vec2 point) {
    BattleCamera& camera = BattleStage::inst()->camera();
    for (const std::string view : {"far", "near", "middle"}) {
        // Each call moves the camera on by one level, so three bring it back to where it began.
        // This gives the names their right views only if the camera starts at the middle distance,
        // as it does again for the next call.
        camera.OnDoubleClick(true, true);
        camera.setPos(view == "far" ? Vec2(0) : point);
        camera.doKillAll();
        // One step lets the new position take effect before the picture.
        g.step();
        g.picture(moment + "_" + view);
    }
}

BattleField& enterUntilFrame(Gallery& g, uint32_t frame) {
    g.logIn();
    BattleField& field = enterBattle(g);
    // The frame may be passed by the time the wait ends, so the callers get this frame or a later
    // one.
    g.waitUntil([&] { return field.frameId() >= frame; });
    return field;
}

void visitBattle(Gallery& g) {
    BattleField& field = enterUntilFrame(g, 16);
    pictureEveryView(g, "march", {0, -25});
    g.waitUntil([&] { return field.frameId() >= 85; });
    pictureEveryView(g, "melee", {0, 0});
    // Ends when the battle is decided or after 20000 steps, so an undecided battle cannot hold up
    // the gallery.
    for (int frame = 0; frame < 20000 && !field.isDecided(); ++frame) {
        castWhenReady(field);
        g.step();
    }
    g.wait(1.2f);
    const auto survivor = std::ranges::find_if(field.legions(), [](const auto* legion) { return !legion->isDead(); });
    // The near and middle views centre on the first legion still alive, at its drawn position.
    pictureEveryView(g, "end", onPlane((*survivor)->lerpPos()));
}

void visitSkills(Gallery& g) {
    BattleField& field = enterUntilFrame(g, 60);
    // The battle's own dialogue engine, whose isExec tells when a skill's show begins and ends.
    const IBattleDialogue& dialogue = *field.listeners().dlgMgr;
    for (const int hero : {15003, 14001, 15005, 15001}) {
        // A hero who is missing stops the visit with a message that names him, not with a failure
        // further on.
        BattleLegion& caster =
            presentOf(field.getLocalPlayer(true).findLegion(hero), fmt::format("living legion of hero {}", hero));
        // The skill is made ready first, since the cast below is only an attempt.
        readySkill(g, caster);
        caster.player().uiTryCastLegionActiveSkill(caster);
        g.waitUntil([&] { return dialogue.isExec(); });
        g.wait(0.9f);
        g.picture(fmt::format("skill_{}", hero));
        // Each show must be over before the next hero casts, or the next wait would take the old
        // show for the new one.
        g.waitUntil([&] { return !dialogue.isExec(); });
    }
}

void visitSpeech(Gallery& g) {
    IBattleDialogue& dialogue = *enterUntilFrame(g, 8).listeners().dlgMgr;
    // The dialogue's only action waits for input, which keeps it open while the actions below are
    // carried out one by one.
    dialogue.addDialogAction("talk", {"wait_input"});
    dialogue.startDialog("talk");
    // Carries out the actions without a pause between them, then waits a second so that the
    // picture shows their joint result.
    const auto show = [&](const std::string& view, const std::vector<DlgAction>& actions) {
        for (const DlgAction& action : actions) dialogue.dlg_exec_action(action);
        g.wait(1);
        g.picture(view);
    };
    // The first value of each action chooses the side: "true" is the left and "false" the right.
    show("left", {{"card_show", {"true", "_player_", "_player_"}}, {"text_show", {"true", "battle_card_retreat"}}});
    show("right",
         {{"card_show", {"false", "portrait_2", "hero_name_15002"}}, {"text_show", {"false", "battle_card_wounded"}}});
    // Clears the text and both cards left by the earlier views before the animation plays.
    show("slain", {{"text_hide"},
                   {"card_hide", {"true"}},
                   {"card_hide", {"false"}},
                   {"play_card_anim", {"zhansha", "portrait_13"}}});
}

void visitTalk(Gallery& g) {
    enterUntilFrame(g, 8);
    // The panel is hung under the speech node, so it needs a battle whose dialogue layer is
    // already there.
    Node& panel = Assets::load<Template>("BattleDlgMgr_Talk")->instantiate(&g.waitFor("speech"));
    panel.get<BattleDlgMgr_Talk>().setUIForceGuideInfo(
        {true,
         "UI/HeroPortrait_337424/portrait_4",
         "Adviser",
         "Spears stop riders. Hold the middle lane until the archers are in range.",
         {0, -120},
         true});
    g.wait(0.5f);
}

const GalleryEntry entries[] = {
    {"Battle", visitBattle},
    {"BattleDlgMgr", visitSkills},
    {"BattleSpeech", visitSpeech},
    {"BattleDlgMgr_Talk", visitTalk},
};

}  // namespace
}  // namespace legions
