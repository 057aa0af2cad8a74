/*
 * Stores and shows one side's power, and hands it to the battle manager if there is one; without a
 * manager the panel is filled all the same.
 */
#include "battle/formation/panels/battle_embattle_power.h"

#include "battle/runtime/battle_mgr.h"
#include "player/widgets/ui_power_show.h"

namespace legions {

LEGIONS_COMPONENT(Battle_Embattle_Power);

void Battle_Embattle_Power::describe(Fields& f) {
    f.field("m_Power", m_Power_);
}

void Battle_Embattle_Power::Initialize(bool isOff, int64_t power) {
    power_ = power;
    if (const auto mgr = BattleMgr::inst()) mgr->SetPowers(isOff, power);
    m_Power_->Initialize(power, UI_PowerShow::DescType::None);
}

}  // namespace legions
