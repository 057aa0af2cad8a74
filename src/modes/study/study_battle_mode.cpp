// A practice battle is made up on the client, and fought without the server.
#include "base/math/random.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/runtime/battle_mgr.h"
#include "core/text/string_util.h"
#include "heroes/model/hero_state.h"
#include "modes/study/study_launch.h"
#include "modes/study/study_random_pool.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "script/fixed/vector2.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

/// The study's battle as its table describes it, which the player's placing of the heroes changes.
const ModeData<cs_battle_field_info> studyData;

// Turns a float setting into the raw fixed-point integer that the record's fp_ fields hold.
int64_t rawGlobal(E_g_global_var variable) {
    return FP::Number::fromFloat(TableUtil::GetGlobalVarFloat(variable)).raw();
}

// Both armies come from the study's table, the player's side included, so the player's own heroes
// are not used. Only the name, icons, gender and id of that side are taken from the player.
cs_battle_player_info getCSBattlePlayerInfo(const g_battle_study& study, bool isOffPlayer) {
    cs_battle_player_info side = makeNpcArmy(isOffPlayer ? study.local_hero_legions_id : study.remote_hero_legions_id);
    side.energy_init = TableUtil::GetGlobalVarInt(E_g_global_var::battleEnegy_init);
    side.energy_max = TableUtil::GetGlobalVarInt(E_g_global_var::battleEnegy_max);
    side.fp_energy_speed = rawGlobal(E_g_global_var::battleEnegy_speed);
    if (!isOffPlayer) {
        side.name = study.remote_name;
        side.icon = study.faction_icon;
        return side;
    }
    const MineInfo& me = PlayerState::current().playerInfo();
    side.name = me.name();
    side.gender = me.gender();
    side.icon = me.icon();
    side.player_id = PlayerState::current().playerId();
    // playerIconIndex_check takes precedence; 0 means it is unset and falls back to icon_index.
    side.icon_index = me.playerIconIndex_check != 0 ? me.playerIconIndex_check : me.icon_index();
    return side;
}

cs_battle_field_info studyBattleInfo(const g_battle_study& study) {
    cs_battle_field_info record =
        makeBattleRecord(E_g_battle_type::study, study.map, getCSBattlePlayerInfo(study, true),
                         getCSBattlePlayerInfo(study, false), Random::shared());
    record.randoms = getRandomPool(true, Random::shared());
    record.battle_type = study.type;
    record.battle_id = study.id;
    record.name = StringUtil::ToLocal(study.battle_name);
    record.script = study.script;
    record.data_collection_type = study.data_collect_type;
    record.win_condition = {study.win_condition_type, study.win_condition_value0};
    record.fp_reinforcements_idiot_time = rawGlobal(E_g_global_var::reinforcements_idiot_time);
    return record;
}

// Replaces each hero with a new state built from its heroStat alone, so nothing else of the
// converted state is carried over. Empty places stay null and keep their position.
LineUp getStudyHeroStateList(const cs_battle_player_info& side) {
    LineUp heroes = EmbattleInfo::cs_battle_player_info_to_heroState(side);
    for (HeroPtr& hero : heroes) {
        if (hero) hero = std::make_shared<HeroState>(hero->heroStat());
    }
    return heroes;
}

/// The legions of the heroes in the line-up, each in its hero's place.
std::vector<cs_battle_legion_info> placed(std::vector<cs_battle_legion_info> legions, const LineUp& heroes) {
    std::vector<cs_battle_legion_info> result;
    for (size_t place = 0; place < heroes.size(); ++place) {
        if (!heroes[place]) continue;
        // Legions are matched to heroes by template id, not by position, because the player may
        // have moved the heroes. A legion whose hero is no longer in the line-up is left out of
        // the result.
        const auto legion = std::ranges::find(legions, heroes[place]->hero_id(), &cs_battle_legion_info::template_id);
        if (legion == legions.end()) continue;
        legion->line = place % EmbattleInfo::lines;
        legion->line_row = place / EmbattleInfo::lines;
        result.push_back(std::move(*legion));
        // A used legion is removed, so that a second hero with the same id gets the next matching
        // legion and not this one again.
        legions.erase(legion);
    }
    return result;
}

void launch(const g_battle_study& study) {
    const cs_battle_field_info record = studyBattleInfo(study);
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::study;
    info->map = study.map;
    info->battleId = study.id;
    info->offensive = getStudyHeroStateList(record.off_player);
    info->defensive = getStudyHeroStateList(record.def_player);
    info->remoteTipsInfo = UITools::embattleTips(study.remote_hero_legions_id);
    // The record is stored with the info before the screen is entered, because start() looks it up
    // by that same info.
    studyData.put(*info, record);
    info->enter();
}

// Runs the stored battle with the player's placing. Only the offensive side is rebuilt from the
// line-up; the defenders go in as the record has them.
void start(EmbattleInfo& info, bool) {
    const cs_battle_field_info* study = studyData.in(info);
    if (!study) return EmbattleInfo::showMessageBox("ui_failTips_common_invalid_request");
    // Works on a copy, so that the stored record keeps its full list of legions and a second start
    // with the same info places them afresh.
    cs_battle_field_info record = *study;
    record.off_player.legions = placed(std::move(record.off_player.legions), info.offensive);
    BattleMgr::inst()->InitializeRunTimeBattle(record, info.resultCB);
}

// Lets windows launch a study through the hook, without depending on this code.
const auto launching = launchStudy.fill(launch);
const BattleMode studies(E_g_battle_type::study, {.start = start});

}  // namespace

std::vector<std::uint8_t> getRandomPool(bool random, Random& draws) {
    constexpr int size = 100;
    std::vector<std::uint8_t> pool;
    pool.reserve(size);
    // The upper bound of the range is exclusive, so size + 1 lets 100 be drawn. Without random, i
    // from 0 to 99 gives 1 to 100 and draws is left untouched. Both ranges fit in a byte.
    for (int i = 0; i < size; ++i) pool.push_back(static_cast<std::uint8_t>(random ? draws.range(0, size + 1) : i + 1));
    return pool;
}

}  // namespace legions
