// Where a seven-day task is done: the window that a task cell's "go" opens, by the task's type. The hero windows
// open on a hero of the line-up that still falls short, and on the line-up itself when none does.
#include "activities/events/seven_day/windows/seven_day_go.h"

#include <algorithm>
#include <functional>

#include "base/containers/sort.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "goods/backpack/backpack_hooks.h"
#include "goods/shops/store.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "modes/trial/trial_open_data.h"
#include "player/functions/func_util.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Function = E_g_function;
using TreasurePtr = HeroState::TreasureSlots::mapped_type;

/// The line-up's heroes by power, the strongest first; a tie by the lower id.
std::vector<HeroPtr> byPower(PlayerState& player) {
    std::vector<HeroPtr> heroes;
    const HeroRoster& roster = player.feature<HeroRoster>();
    for (const uint64_t guid : player.feature<BattleArrays>().BAOffensive().heros) {
        if (guid == 0) continue;
        if (HeroPtr hero = roster.find(guid)) heroes.push_back(std::move(hero));
    }
    stableSort(heroes, [](const HeroPtr& a, const HeroPtr& b) {
        if (a->power() != b->power()) return a->power() > b->power();
        return a->hero_id() < b->hero_id();
    });
    return heroes;
}

void openLineup() {
    UIWindowMgr::open("UI_Lineup");
}

/// The first hero of the line-up, by power, with an equipment piece below the target.
void educateEquipLevel(PlayerState& player, uint32_t target) {
    for (const HeroPtr& hero : byPower(player)) {
        for (const auto& [slot, piece] : hero->equipStates()) {
            if (piece && piece->level() < target)
                return BackpackHooks::educateEquip(hero, slot, Function::hero_equip_intensify);
        }
    }
    openLineup();
}

void educateStage(PlayerState& player, uint32_t target) {
    for (const HeroPtr& hero : byPower(player)) {
        if (hero->stage() < target) return BackpackHooks::educateHero(hero, Function::hero_break);
    }
    openLineup();
}

/// The hero of the legion with the highest stage; the first of equals.
void educateTopStage(PlayerState& player) {
    HeroPtr top;
    for (const HeroPtr& hero : player.feature<BattleArrays>().OnLegionHeros()) {
        if (!top || hero->stage() > top->stage()) top = hero;
    }
    if (!top) return openLineup();
    BackpackHooks::educateHero(top, Function::hero_break);
}

template <class Value>
void educateTreasureBelow(PlayerState& player, uint32_t target, Value value, Function tab) {
    for (const HeroPtr& hero : byPower(player)) {
        for (const auto& [slot, treasure] : hero->weaponStates()) {
            if (treasure && value(*treasure) < target) return BackpackHooks::educateTreasure(hero, slot, tab);
        }
    }
    openLineup();
}

/// Over the legion's every treasure, the highest; a later one only when strictly higher.
template <class Value>
void educateTopTreasure(PlayerState& player, Value value, Function tab) {
    HeroPtr top;
    TreasurePtr best;
    for (const HeroPtr& hero : player.feature<BattleArrays>().OnLegionHeros()) {
        for (const auto& [slot, treasure] : hero->weaponStates()) {
            if (treasure && (!best || value(*treasure) > value(*best))) {
                top = hero;
                best = treasure;
            }
        }
    }
    if (!best) return openLineup();
    BackpackHooks::educateTreasure(top, best->Slot(), tab);
}

/// The first hero of the line-up, by power, whose destiny is open. Whether he may be taken apart is not asked: a hero
/// of the line-up never may, so that the destiny would never open.
void educateDestiny(PlayerState& player) {
    const auto unlock =
        static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_destiny_unlock_stage_level));
    for (const HeroPtr& hero : byPower(player)) {
        if (hero->stage() >= unlock) return BackpackHooks::educateHero(hero, Function::hero_destiny);
    }
    openLineup();
}

void openStore(Function store) {
    auto data = std::make_shared<StoreData>();
    data->type = store;
    UIWindowMgr::open("UI_Store", data);
}

void openTrial(E_g_trial_type type) {
    UIWindowMgr::open("UI_Trial", Trialdata(type));
}

const auto level = [](const HeroMagicWeaponState& treasure) -> uint32_t { return treasure.level(); };
const auto stage = [](const HeroMagicWeaponState& treasure) -> uint32_t { return treasure.stage(); };

using Way = std::function<void(PlayerState& player, uint32_t target)>;

/// A way that needs neither the player nor the target.
Way simply(std::function<void()> open) {
    return [open = std::move(open)](PlayerState&, uint32_t) { open(); };
}

Way window(const char* name) {
    return simply([name] { UIWindowMgr::open(name); });
}

Way function(Function function) {
    return simply([function] { FuncUtil::OpenWindowByFunctionType(function); });
}

Way trial(E_g_trial_type type) {
    return simply([type] { openTrial(type); });
}

/// Where a task of the type is done; none for the login, which is done by coming on its day.
Way wayTo(uint8_t type) {
    switch (type) {
        case 2:
        case 5:
        case 6:
            return simply([] {
                UIWindowMgr::open("UI_Story_Battle", StoryStageParam(StoryState::current().getMinStageNoPass(false)));
            });
        case 3: return window("UI_Strong");
        case 4: return window("UI_Pay");
        case 7:
            return [](PlayerState&, uint32_t target) {
                UIWindowMgr::open("UI_Story_Battle", StoryStageParam(static_cast<uint8_t>(target), true));
            };
        case 8:
        case 12:
        case 13:
        case 26:
        case 27:
        case 41:
        case 42:
        case 43: return simply(openLineup);
        case 9: return educateEquipLevel;
        case 10: return function(Function::draw_diamondReal);
        case 11:
        case 44: return window("UI_Arena");
        case 14: return educateStage;
        case 15: return [](PlayerState& player, uint32_t) { educateTopStage(player); };
        case 16: return function(Function::overlord);
        case 17:
        case 18:
        case 19: return window("UI_Rob_Treasure");
        case 20:
            return [](PlayerState& player, uint32_t target) {
                educateTreasureBelow(player, target, level, Function::hero_treasure_promote);
            };
        case 21:
            return [](PlayerState& player, uint32_t) {
                educateTopTreasure(player, level, Function::hero_treasure_promote);
            };
        case 22:
            return [](PlayerState& player, uint32_t target) {
                educateTreasureBelow(player, target, stage, Function::hero_treasure_break);
            };
        case 23:
            return
                [](PlayerState& player, uint32_t) { educateTopTreasure(player, stage, Function::hero_treasure_break); };
        case 24:
        case 25: return window("UI_Climb");
        case 28: return simply([] { openMallOn(E_g_mall_type::diamond); });
        case 29:
        case 40: return simply([] { openStore(Function::store_recruit); });
        case 30:
        case 31:
        case 32: return window("UI_Expedition");
        case 33:
        case 36: return trial(E_g_trial_type::exp);
        case 34:
        case 37:
        case 48:
        case 49:
        case 50: return trial(E_g_trial_type::money);
        case 35:
        case 38: return trial(E_g_trial_type::hero);
        case 39: return [](PlayerState& player, uint32_t) { educateDestiny(player); };
        case 45: return window("UI_Store");
        case 46:
        case 47: return function(Function::worldBoss);
        default: return {};
    }
}

}  // namespace

void goToSevenDayTask(PlayerState& player, const g_sevenDay_activities& row) {
    if (const Way way = wayTo(row.type)) way(player, row.need_value_0);
}

bool sevenDayTaskLeads(uint8_t type) {
    return static_cast<bool>(wayTo(type));
}

}  // namespace legions
