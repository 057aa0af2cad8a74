/*
 * Turns a setup or a replay into the entry that launches its battle. A setup travels as extra data
 * attached to the formation info, and the mode registered for the editor's battle type takes it
 * out again when the battle starts. A replay needs no such data, since its info is built from the
 * record itself.
 */
#include "battle_editor/battle_ed_mode.h"

#include "battle/formation/launch/embattle_info.h"
#include "battle/interface/skills/legions_skill_bar.h"
#include "battle/runtime/battle_mgr.h"

namespace legions {
namespace {

struct EditorBattle {
    cs_battle_field_info setup;
    bool autoSkill = false;
};

const ModeData<EditorBattle> editorData;

BattleEntry entryOf(std::shared_ptr<EmbattleInfo> info) {
    // The closure shares ownership of the info, which therefore lives until the battle is
    // launched.
    return {info->type, info->map, [info] { BattleMgr::inst()->InitializeBattleEmBattle(info); }};
}

void startEditorBattle(EmbattleInfo& info, bool) {
    const EditorBattle* battle = editorData.in(info);
    // An info to which no editor data was attached starts nothing.
    if (!battle) return;
    BattleMgr::inst()->InitializeRunTimeBattle(battle->setup, info.resultCB);
    if (!battle->autoSkill) return;
    if (const Ref<BattleInputPanel_LegionsSkill> skills = Node::findAnywhere<BattleInputPanel_LegionsSkill>())
        skills->setAutomation(true);
}

const BattleMode editorBattles(E_g_battle_type::battleED, {.start = startEditorBattle});

}  // namespace

BattleEntry BattleEdMode::editorEntry(cs_battle_field_info setup, bool autoSkill) {
    auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::battleED;
    info->map = setup.map;
    info->isOffensive = setup.isPlayerOff;
    info->battleId = setup.battle_id;
    info->offensive = EmbattleInfo::cs_battle_player_info_to_heroState(setup.off_player);
    info->defensive = EmbattleInfo::cs_battle_player_info_to_heroState(setup.def_player);
    // The setup is moved only here, after the map, the id and both armies have been read from it.
    editorData.put(*info, {std::move(setup), autoSkill});
    return entryOf(std::move(info));
}

BattleEntry BattleEdMode::replayEntry(cs_battle_replay_info replay) {
    return entryOf(EmbattleInfo::ofReplay(replay, {}));
}

}  // namespace legions
