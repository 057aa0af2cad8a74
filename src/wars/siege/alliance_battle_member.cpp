/*
 * Wraps the server's record of one fighter, sums his legions' hit points and power, and decides
 * whether he may be cheered. `Update` is the one way in for a new record, and the constructor uses
 * it too. The cheer check combines this record with the circle of the battle field and the
 * player's own count in `AllianceBattleState`, and a passed check leads to the request.
 */
#include "wars/siege/alliance_battle_member.h"

#include "core/text/string_util.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "tables/table_util.h"
#include "wars/siege/alliance_battle_bf.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/siege_refusals.h"

namespace legions {

AllianceBattleMember::AllianceBattleMember(const cs_alliance_battle_team_mb& record, AllianceBattleBF* bf) : bf_(bf) {
    Update(record);
}

void AllianceBattleMember::Update(const cs_alliance_battle_team_mb& record) {
    mb_ = record;
    fightIndex_ = record.fight_index;
    // The sums are recounted before the event, so that listeners read those of the new record.
    ReCalcHPAndPower();
    EventUpdate.raise();
}

void AllianceBattleMember::ReCalcHPAndPower() {
    // The sums start from 0 on each call; otherwise repeated reads would pile them up.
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
    // `Update` does not reset this flag: a later record replaces the wins, but this object takes
    // no second local count.
    if (wintimeSetted_) return;
    mb_.win_times = wins;
    wintimeSetted_ = true;
}

int64_t AllianceBattleMember::HPRemain() {
    // `BattleInfo` hands out a mutable record, so stored sums may be stale and are recounted on
    // each read.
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
    // An item price of 0 counts as paid, so diamonds are not looked at. With a price of 2 and only
    // 1 item owned, the diamonds must cover the cheer.
    const bool items = BuffNeedItemCnt() == 0 || isEnoughItem(player, BuffNeedItemId(), BuffNeedItemCnt());
    if (!items && !player.isEnoughResource(E_g_res_type::diamond, BuffNeedDiamond(), true))
        return E_CanBuff::NotEnoughRes;
    // The pointer is tested here because the circle is read through it below.
    if (fightIndex_ == 0 || !bf_) return E_CanBuff::Invalid;
    if (mb_.buffed_times >= BuffedTimesMax()) return E_CanBuff::BuffedTimesMax;
    const AllianceBattleState& state = player.feature<AllianceBattleState>();
    // Cheers count for one circle only: with a maximum of 10 and 10 given in circle 1, a field in
    // circle 2 reads 0 and the cheer is allowed.
    if (state.BuffTimes(bf_->Circle()) >= state.BuffTimesMax()) return E_CanBuff::BuffTimesMax;
    return E_CanBuff::OK;
}

/// The cheers of the whole side are used up: told as the server tells it.
Verdict AllianceBattleMember::mayBuff(const PlayerState& player) const {
    const E_CanBuff check = CanBuff(player);
    if (check == E_CanBuff::BuffTimesMax) return Refusal(serverWords, cs_error::alliance_battle_buff_times_max);
    return Verdict::of(check, E_CanBuff::OK, siegeCheerWords);
}

void AllianceBattleMember::AllianceBattleBuff(const PlayerState& player, Answer answered) const {
    requestIf<cs_request_type::alliance_battle_buff>(mayBuff(player), {mb_.player_id.id}, std::move(answered));
}

}  // namespace legions
