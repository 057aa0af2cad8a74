#include "growth/tower/tower_windows_data.h"

#include "tables/table_util.h"

namespace legions::tower_windows {

uint16_t monsterCardId(uint8_t skillClassify) {
    switch (skillClassify) {
        case 2: return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_xuanwu_card_id));
        case 3: return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_zhuque_card_id));
        case 4: return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_baihu_card_id));
        case 5: return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_qinglong_card_id));
        default: return 0;
    }
}

}  // namespace legions::tower_windows
