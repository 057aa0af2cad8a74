#pragma once

#include "battle/dialogue/battle_dlg_mgr.h"
#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/panels/battle_panel_bottom.h"
#include "battle/interface/skills/legions_skill_cell.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/screen.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "support/game/journey.h"
#include "support/game/sample_battle.h"

namespace legions {

/// Whether the battle stands still for a line that waits for the player's tap.
inline bool isSpeaking(GameClient& client) {
    const Ref<BattleMgr> battle = BattleMgr::inst();
    const BattleDlgMgr* talk = battle ? battle->bf().listeners().find<BattleDlgMgr>() : nullptr;
    return talk && talk->isExec() && client.isShown("dlgText");
}

/// Taps the field, as a player does, through every line of the dialogue under way until it has ended.
inline void talkThrough(GameClient& client) {
    client.waitUntil([&] { return isSpeaking(client); }, "a line of the dialogue");
    for (int line = 0; line < 20 && isSpeaking(client); ++line) {
        client.wait(0.5f);
        client.tapAt(Screen::size() * Vec2(0.5f, 0.4f));
        client.step(3);
    }
    client.waitUntil([] { return !BattleMgr::inst()->bf().listeners().find<BattleDlgMgr>()->isExec(); },
                     "the end of the dialogue");
}

/// Steps through the opening, and the talk that a battle may begin with, until the panels have slid in.
inline void waitForPanels(GameClient& client, BattleField& field) {
    const auto panelsIn = [&] { return field.listeners().find<BattlePanel_Bottom>()->isStringFinished(); };
    client.waitUntil([&] { return panelsIn() || isSpeaking(client); }, "the panels");
    if (isSpeaking(client)) talkThrough(client);
    client.waitUntil(panelsIn, "the panels");
}

/// Once the battle of the moment has begun and its panels are in.
inline BattleField& enterTheBattle(GameClient& client) {
    client.waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); }, "the battle");
    BattleField& field = BattleMgr::inst()->bf();
    waitForPanels(client, field);
    return field;
}

/// Waits, however long the battle lasts, for its result screen.
inline void awaitTheResult(GameClient& game, const BattleField& field) {
    const int usual = std::exchange(game.patience, 30 * 300);
    game.waitUntil([&] { return field.isDecided(); }, "the end of the battle");
    game.patience = usual;
    game.waitFor("m_CotinueBtn");
}

/// Fills the legion's fury and steps until its skill has a target; gives the button of its cell. Fails where the legion
/// has fallen, as it may at once against enemies of other strength, and its bar and cell are gone.
inline Node& readySkill(GameClient& client, BattleLegion& legion) {
    if (legion.isDead())
        fail("The legion of hero {} has fallen before its skill was ready.", legion.info().template_id);
    const auto cell = BattleHUD::barOf(legion)->legionSkillCell();
    legion.updateFury(BattleLegion::maxFury());
    client.waitUntil([&] { return cell->canSelect(); }, "a skill that is ready");
    return cell->m_HeroIcon->node();
}

}  // namespace legions
