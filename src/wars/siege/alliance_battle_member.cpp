#include "wars/siege/alliance_battle_member.h"

#include "core/text/string_util.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "tables/table_util.h"
#include "wars/siege/alliance_battle_bf.h"
#include "wars/siege/alliance_battle_state.h"

namespace legions {

AllianceBattleMember::AllianceBattleMember(const cs_alliance_battle_team_mb& record, AllianceBattleBF* bf) : bf_(bf) {
    Update(record);
}

void AllianceBattleMember::Update(const cs_alliance_battle_team_mb& record) {
    mb_ = record;
    fightIndex_ = record.fight_index;
    ReCalcHPAndPower();
    EventUpdate.raise();
}

void AllianceBattleMember::ReCalcHPAndPower() {
    hpRemain_ = 0;
    hpMax_ = 0;
    power_ = 0;
    for (const cs_battle_legion_info& legion : mb_.battle_info.legions) {
        hpRemain_ += legion.fp_currentHeroHP;
        hpMax_ += legion.fp_hp_max;
        power_ += legion.power;
    }
}

std::string AllianceBattleMember::Name() const {
    if (mb_.player_id.id != 0) return mb_.player_id.name;
    return StringUtil::ToLocal(mb_.player_id.name);
}

void AllianceBattleMember::SetWinTimes(uint8_t wins) {
    if (wintimeSetted_) return;
    mb_.win_times = wins;
    wintimeSetted_ = true;
}

int64_t AllianceBattleMember::HPRemain() {
    ReCalcHPAndPower();
    return hpRemain_;
}

uint32_t AllianceBattleMember::Power() {
    ReCalcHPAndPower();
    return power_;
}

uint16_t AllianceBattleMember::BuffNeedItemId() {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_buff_need_item_id));
}

uint16_t AllianceBattleMember::BuffNeedItemCnt() {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_buff_need_item_cnt));
}

uint32_t AllianceBattleMember::BuffNeedDiamond() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_buff_need_diamond));
}

uint8_t AllianceBattleMember::BuffedTimesMax() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_max_bufftimes));
}

AllianceBattleMember::E_CanBuff AllianceBattleMember::CanBuff(const PlayerState& player) const {
    const bool items = BuffNeedItemCnt() == 0 || isEnoughItem(player, BuffNeedItemId(), BuffNeedItemCnt());
    if (!items && !player.isEnoughResource(E_g_res_type::diamond, BuffNeedDiamond(), true))
        return E_CanBuff::NotEnoughRes;
    if (fightIndex_ == 0 || !bf_) return E_CanBuff::Invalid;
    if (mb_.buffed_times == BuffedTimesMax()) return E_CanBuff::BuffedTimesMax;
    const AllianceBattleState& state = player.feature<AllianceBattleState>();
    if (state.BuffTimes(bf_->Circle()) == state.BuffTimesMax()) return E_CanBuff::BuffTimesMax;
    return E_CanBuff::OK;
}

void AllianceBattleMember::AllianceBattleBuff(const PlayerState& player, Outcome done) const {
    requestIf<cs_request_type::alliance_battle_buff>(CanBuff(player) == E_CanBuff::OK, {mb_.player_id.id},
                                                     std::move(done));
}

}  // namespace legions
