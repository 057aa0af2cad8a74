#pragma once

#include "base/text/enum_names.h"

namespace legions {

/// `zhi`, `de`, `wu`, `tong` and `yun` are intelligence, morality, force, leadership and luck. `Max` is no stat.
LEGIONS_ENUM(StatID, int, hp_max, atk, dfn, s_dfn, atk_speed, move_speed, atk_dist, tread_resist, punct_resist,
             bleed_resist, fire_resist, electric_resist, poison_resist, critical, evade, critical_resist, evade_resist,
             damage, damage_reduce, cure_promote, recover, prof_damage, prof_damage_reduce, atk_fury,
             fury_up_per_second_scale, tenacity_max, tenacity_up_per_second_scale, zhi, de, wu, tong, yun, Max);

/// The five classes of buffs and debuffs; a legion holds at most one state of each.
LEGIONS_ENUM(BattleStateID, int, zhi, de, wu, tong, yun);

LEGIONS_ENUM(LegionState, int, March, Attack, Heal, Seek, Dance, Provoked, Stun, Victory);

/// How a legion fights; several professions share each.
enum class LegionProfession { Infantry, Lancer, Rider, Ranged, Medic };

}  // namespace legions
