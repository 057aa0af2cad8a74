#pragma once

#include "base/text/enum_names.h"

namespace legions {

/// The questions that the player can switch off. The names, misspelt or not, are part of stored preference keys.
LEGIONS_ENUM(DlgTypeWithIgnore, int32_t, None, fenglu_diamondReal, danMu_diamondReal, climb_diamondReal,
             refreshShop_diamondReal, buyEnergy_diamondReal, buyRob_diamondReal, heroPeiYang_diamondReal,
             vipBox_diamondReal, passivelySkillReplace_diamondReal, passivelySkillReplace_replace,
             passivelySkilllevel_diamondReal, ResetWorldBossCD_diamondReal, TianMing_diamondReal,
             alliancewar_cheer_notEnoughItem, alliancewar_cheer_diamondReal, knapsackExpansion_diamondReal_hero,
             knapsackExpansion_diamondReal_equip, knapsackExpansion_diamondReal_magic_weapon, hero_train_precious,
             hero_train_educated, hero_elevation_precious, hero_elevation_educated, hero_elevation_cannotLevelup,
             hero_explode_precious, hero_explode_educated, hero_equip_explode_precious, hero_equip_explode_educated,
             hero_treasure_addExp_gold, hero_treasure_addExp_educated, climb_sweep_tip, embattle_click_start,
             mount_diamondReal, mount_debris_lift, mount_money_lift, mount_diamond_lift, combinespecialTreasures,
             combineSpeicalHeros, knapsackExpansion_hero, knapsackExpansion_equip, knapsackExpansion_magic_weapon,
             explore_buy_go_time, explore_recall, explore_onekey_remedy, explore_remedy, explore_go,
             findresource_energy, findresource_pata, findresource_trial, skill_tower_import, skill_tower_export,
             skill_tower_levelup, champion_register, hegemony_cure, hegemony_finishcure, magicitem_dispelling,
             hegemony_station, hegemony_occupy);

}  // namespace legions
