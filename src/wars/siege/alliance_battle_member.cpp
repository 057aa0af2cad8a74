#include "wars/siege/alliance_battle_member.h"

#include "core/text/string_util.h"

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

}  // namespace legions
