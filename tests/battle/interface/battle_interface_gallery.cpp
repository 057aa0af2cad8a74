/*
 * Plays one battle and photographs its interface at the opening, on the march and in the melee,
 * then with a skill being aimed and with several notices up together. The notices go straight to
 * the battle's listeners instead of waiting for play to cause them. The order matters: the panels
 * must be there before the turn line is drawn, and the last two steps need living legions.
 */
#include "battle/interface/hud/battle_hud_mgr.h"
#include "battle/interface/tips/battle_ui_tips_mgr.h"
#include "support/game/battle_journey.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

void aimASkill(Gallery& g, BattleField& field) {
    for (BattleLegion* legion : field.getLocalPlayer(true).legions()) {
        if (legion->isDead() ||
            legion->activeSkill()->targetType != E_g_hero_skill_select_target_type::target_range_enemy)
            continue;
        // Only the first living legion with a skill of this target type is used. If there is none,
        // the loop ends without a tap or a picture.
        g.tap(readySkill(g, *legion));
        g.wait(0.6f);
        g.tap("m_DescTips");
        g.picture("aiming");
        return g.tapAt({568, 480});
    }
}

void showEveryNotice(Gallery& g, BattleField& field) {
    BattleLegion& own = *firstOf(field.getLocalPlayer(true).aliveLegions(), "living legion of the player");
    BattleLegion& enemy = *lastOf(field.getLocalPlayer(false).aliveLegions(), "living legion of the enemy");
    field.listeners().uiTipsMgr->ShowSceneState("Enemy reinforcements have arrived!");
    field.listeners().uiTipsMgr->ShowQingLongCultivate("The hero grows stronger");
    field.listeners().hudMgr->CreateText(2, enemy);
    field.listeners().hudMgr->createText(DamageType::Skill, "1280", enemy, true);
    own.hudAs<BattleHUD>()->skillTipsEffect(own.activeSkill()->script);
    own.hud()->changeBattleState(true, BattleStateID::wu, true, "battle_state_atk_up");
    own.setActiveSkillClosedTimer(FP::Number::fromInt(5));
    g.wait(0.5f);
    g.picture("notices");
}

void visitBattle(Gallery& g) {
    g.logIn();
    BattleField& field = enterBattle(g);
    g.picture("opening");
    waitForPanels(g, field);
    g.wait(0.5f);
    // Index 2 needs a player with at least three legions.
    field.listeners().hudMgr->createTurnLine({40, 20}, *field.getLocalPlayer(true).legions()[2]);
    g.picture("march");
    g.wait(11);
    g.picture("melee");
    aimASkill(g, field);
    g.wait(1);
    showEveryNotice(g, field);
}

const GalleryEntry entry("BattleHudLayer", visitBattle);

}  // namespace
}  // namespace legions
