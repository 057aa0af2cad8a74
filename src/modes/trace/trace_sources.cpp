/*
 * Answers where a thing can be had, and takes the player there. findSources walks the trace rows
 * of the asked type, has HandleTraceData turn each row's target into no entry, one or several, and
 * sorts the whole list with SortData. openSource then takes one entry and picks its way: the
 * battle's window, a registered route, or the window of the target's function. The route table is
 * the one piece of state kept here; TraceRoute objects write it and openSource reads it.
 */
#include "modes/trace/trace_sources.h"

#include "base/containers/sort.h"
#include "heroes/card_hooks.h"
#include "heroes/model/hero_util.h"
#include "modes/story/story_battle_state.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "player/functions/func_util.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Battle = std::shared_ptr<StoryBattleState>;
using Battles = std::vector<Battle>;
using Trace = E_g_trace_type;

constexpr size_t mostBattles = 3;

// The map is made on the first call, so a static TraceRoute in another file can register itself
// whatever the order in which the files' statics are built.
std::map<E_g_trace_target, std::function<void()>>& routes() {
    static std::map<E_g_trace_target, std::function<void()>> all;
    return all;
}

// What the argument means depends on the type: an item's kind for item_type, a hero for
// hero_equip_canEquip_green, and otherwise the id of the reward itself. Types not listed match
// nothing, so a battle search finds no battle for them.
bool TraceRwdContains(const cs_rewards& rewards, const SourceTraceData& thing) {
    const uint16_t id = thing.argument;
    const auto isOfKind = [&](const cs_item& item) { return g_item_k.at(item.id).type == id; };
    const auto fitsHero = [&](const cs_hero_equip& equip) {
        const g_hero_equip& row = g_hero_equip_k.at(equip.id);
        return row.type == idOf(thing.equipType) && row.atk_type == g_hero_k.at(id).atk_type;
    };
    switch (thing.TraceType) {
        case Trace::item:
        case Trace::hero_piece: return RwdUtil::Contains(rewards, E_g_reward_type::item, id);
        case Trace::item_type: return std::ranges::any_of(rewards.items, isOfKind);
        case Trace::resource: return RwdUtil::Contains(rewards, E_g_reward_type::resource, id);
        case Trace::hero_equip_canEquip_green: return std::ranges::any_of(rewards.hero_equips, fitsHero);
        case Trace::hero_equip_special: return RwdUtil::Contains(rewards, E_g_reward_type::hero_equip, id);
        case Trace::hero_special: return RwdUtil::Contains(rewards, E_g_reward_type::hero, id);
        default: return false;
    }
}

/// The latest of what has been won comes first, then the nearest of what lies ahead.
int SortStoryBattle(const Battle& a, const Battle& b) {
    if (a->isPassFirst() != b->isPassFirst()) return a->isPassFirst() ? -1 : 1;
    if (a->isLock() != b->isLock()) return a->isLock() ? 1 : -1;
    // Stage first, then place in the stage. Battles not yet won keep this order, so 3-2 comes
    // before 3-5; won ones reverse it below, so 3-5 comes before 3-2.
    const int order = a->stage_id() != b->stage_id() ? a->stage_id() - b->stage_id() : a->index() - b->index();
    if (!a->isPassFirst()) return order;
    if (a->isEnoughTimes() != b->isEnoughTimes()) return a->isEnoughTimes() ? -1 : 1;
    return -order;
}

// Entries whose function is unlocked come first, then the higher function id. Only two battles of
// the same function are compared further; other ties give 0 and are left to the stable sort.
int SortData(const TraceData& a, const TraceData& b) {
    const auto isOpen = [](const TraceData& row) {
        return FuncUtil::GetFuncUnlocked(E_g_function{row.Target->function});
    };
    if (isOpen(a) != isOpen(b)) return isOpen(a) ? -1 : 1;
    if (a.Target->function != b.Target->function) return b.Target->function - a.Target->function;
    return a.battle && b.battle ? SortStoryBattle(a.battle, b.battle) : 0;
}

/// Before the first win, the first battle, which is where the way starts.
Battles furthestWon(E_g_story_battle_type type) {
    Battles furthest;
    for (const auto& [key, battle] : StoryState::current().storyBattleStates()) {
        if (battle->Type() != type) continue;
        // The walk stops at the first battle not won and returns the one before it, so it relies
        // on the states being kept in the order of play. With 1-1 and 1-2 won and 1-3 not, the
        // result is 1-2; with all won, it is the last one.
        if (!battle->isPassFirst()) return furthest.empty() ? Battles{battle} : furthest;
        furthest = {battle};
    }
    return furthest;
}

Battles SearchStoryBattle(E_g_story_battle_type type, const SourceTraceData& thing) {
    Battles found;
    for (const auto& [key, battle] : StoryState::current().storyBattleStates()) {
        if (battle->Type() == type && TraceRwdContains(battle->rewardsWithoutFirst(), thing)) found.push_back(battle);
    }
    stableSort(found, SortStoryBattle);
    // The cut comes after the sort, so the best-placed three stay. The minimum keeps resize from
    // padding a shorter list with null battles, which would be listed as entries without a battle.
    found.resize(std::min(found.size(), mostBattles));
    return found;
}

bool poolYields(E_g_card_set pool, const SourceTraceData& thing) {
    if (thing.TraceType == Trace::hero_special) return CardHooks::poolHasHero(pool, thing.argument);
    if (thing.TraceType == Trace::hero_piece) return CardHooks::poolHasPiece(pool, thing.argument);
    // A search for heroes in general fits any pool; types other than the three named here get no
    // draw entry.
    return thing.TraceType == Trace::hero;
}

/// An entry for each row that the target gives; it is null unless the row is a battle.
Battles HandleTraceData(E_g_trace_target target, const SourceTraceData& thing) {
    using enum E_g_trace_target;
    using Story = E_g_story_battle_type;
    switch (target) {
        case storyBattle_top: return furthestWon(Story::normal);
        case eliteBattle_top: return furthestWon(Story::elite);
        case hardBattle_top: return furthestWon(Story::hard);
        case storyBattle_search: return SearchStoryBattle(Story::normal, thing);
        case eliteBattle_search: return SearchStoryBattle(Story::elite, thing);
        case hardBattle_search: return SearchStoryBattle(Story::hard, thing);
        // The number is the size of the vector: one null battle makes one entry without a battle,
        // and size 0 leaves the target out of the list.
        case drawCard_diamond_search: return Battles(poolYields(E_g_card_set::permanent, thing) ? 1 : 0);
        case drawCard_diamondReal_search: return Battles(poolYields(E_g_card_set::diamond_real, thing) ? 1 : 0);
        default: return Battles(1);
    }
}

// Appends to the list and does not clear it, so findSources can gather two requests into one.
void PrepareTraceData(const SourceTraceData& thing, std::vector<TraceData>& sources) {
    for (const g_trace& trace : g_trace_k) {
        if (trace.trace_type != idOf(thing.TraceType)) continue;
        // A row with argument 0 serves every thing of its type; any other row serves only the
        // thing it names.
        if (trace.argument != 0 && trace.argument != thing.argument) continue;
        const g_trace_target& target = g_trace_target_k.at(trace.target);
        for (const Battle& battle : HandleTraceData(E_g_trace_target{target.id}, thing))
            sources.push_back({&trace, &target, battle});
    }
}

}  // namespace

std::vector<TraceData> findSources(const SourceTraceData& thing) {
    std::vector<TraceData> sources;
    PrepareTraceData(thing, sources);
    // A hero can also be had through its pieces, so their sources are added under the piece's own
    // id. The sort runs after both passes and mixes the two groups.
    if (thing.TraceType == Trace::hero_special)
        PrepareTraceData(SourceTraceData(Trace::hero_piece, HeroUtil::HeroId2PieceId(thing.argument)), sources);
    stableSort(sources, SortData);
    return sources;
}

// A second route for the same target replaces the first.
TraceRoute::TraceRoute(E_g_trace_target target, std::function<void()> open) {
    routes()[target] = std::move(open);
}

// A battle goes before a route, and a route before the plain window of the function, so a route
// registered for a battle's target is not used while the entry carries a battle.
void openSource(const TraceData& source) {
    if (source.battle) return UIWindowMgr::open("UI_Story_Battle_Info", StoryBattleInfoParam(source.battle));
    if (const auto route = routes().find(E_g_trace_target{source.Target->id}); route != routes().end())
        return route->second();
    FuncUtil::OpenWindowByFunctionType(E_g_function{source.Target->function});
}

}  // namespace legions
