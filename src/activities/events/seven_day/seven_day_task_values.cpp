// What each kind of seven-day task measures, the function it waits for, and when it can be claimed. Half the kinds
// are counted by the server; the others are worked out here from the player's state whenever they are asked for.
#include <algorithm>
#include <functional>
#include <map>

#include "activities/events/seven_day/seven_day_activities_state.h"
#include "base/containers/sort.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/hero_state.h"
#include "modes/arena/arena_state.h"
#include "modes/climb/climb_state.h"
#include "modes/story/story_battle_state.h"
#include "modes/story/story_state.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "player/identity/player_info.h"
#include "tables/rows.h"
#include "tables/rules/seven_day_rules.h"

namespace legions {
namespace {

using State = SevenDayActivitiesState;
using Type = E_g_sevenDay_activity_type;

/// The heroes of the offensive line-up in slot order; empty places and unknown heroes left out.
std::vector<HeroPtr> lineUpHeroes(const PlayerState& player) {
    // Skipped places close up, so a position in the result is not a slot of the line-up, and the
    // result may be empty.
    std::vector<HeroPtr> heroes;
    const HeroRoster& roster = player.feature<HeroRoster>();
    for (const uint64_t guid : player.feature<BattleArrays>().BAOffensive().heros) {
        if (guid == 0) continue;
        if (HeroPtr hero = roster.find(guid)) heroes.push_back(std::move(hero));
    }
    return heroes;
}

// Guid 0 stands for no hero. Testing it first keeps a piece that nobody wears from matching.
bool inLineUp(const std::vector<HeroPtr>& heroes, uint64_t guid) {
    return guid != 0 && std::ranges::any_of(heroes, [&](const HeroPtr& hero) { return hero->hero_guid() == guid; });
}

/// The lowest value over a hero's pieces, when every slot holds one; none otherwise.
template <class Slots, class Value>
std::optional<uint32_t> lowestOfFull(const Slots& slots, Value value, bool needsOne) {
    // Without this test a hero with no slots would skip the loop and end at 0. Equipment asks for
    // at least one slot, treasures do not.
    if (needsOne && slots.empty()) return std::nullopt;
    std::optional<uint32_t> lowest;
    for (const auto& [slot, piece] : slots) {
        // One empty slot rules out the whole hero, however high the other pieces are.
        if (!piece) return std::nullopt;
        const uint32_t v = value(*piece);
        // Pieces of 30, 25 and 40 give 30, then 25, then 25 again.
        lowest = lowest ? std::min(*lowest, v) : v;
    }
    return lowest.value_or(0);
}

/// Fully equipped line-up heroes whose lowest piece reaches the threshold.
uint32_t countEquipped(const std::vector<HeroPtr>& heroes, uint32_t threshold,
                       const std::function<uint32_t(const HeroEquipState&)>& value) {
    // With a threshold of 20, a hero with pieces of 25 and 30 counts, while one with 18 and 40 or
    // with an empty slot does not.
    uint32_t count = 0;
    for (const HeroPtr& hero : heroes) {
        const auto lowest = lowestOfFull(hero->equipStates(), value, true);
        if (lowest && *lowest >= threshold) ++count;
    }
    return count;
}

// Unlike with equipment, a hero without any treasure slots has a lowest value of 0 here, so he
// counts when the threshold is 0 and not otherwise.
uint32_t countTreasured(const std::vector<HeroPtr>& heroes, uint32_t threshold,
                        const std::function<uint32_t(const HeroMagicWeaponState&)>& value) {
    uint32_t count = 0;
    for (const HeroPtr& hero : heroes) {
        const auto lowest = lowestOfFull(hero->weaponStates(), value, false);
        if (lowest && *lowest >= threshold) ++count;
    }
    return count;
}

/// The highest value of the pieces worn in the line-up, 0 when none is.
template <class Collection, class Value>
uint32_t highestWorn(const Collection& pieces, const std::vector<HeroPtr>& heroes, Value value) {
    // Goes through the player's pieces and asks each for its wearer, instead of going through the
    // heroes' slots, so a hero with empty slots still adds the pieces he has.
    uint32_t highest = 0;
    for (const auto& [guid, piece] : pieces) {
        if (piece && inLineUp(heroes, piece->heroGuid())) highest = std::max<uint32_t>(highest, value(*piece));
    }
    return highest;
}

uint32_t countOf(const std::vector<HeroPtr>& heroes, const std::function<bool(const HeroState&)>& counts) {
    return static_cast<uint32_t>(std::ranges::count_if(heroes, [&](const HeroPtr& hero) { return counts(*hero); }));
}

// Every hero the player holds, in the line-up or not. Null entries are dropped because countOf
// dereferences each pointer.
std::vector<HeroPtr> allHeroes(const PlayerState& player) {
    std::vector<HeroPtr> heroes;
    for (const auto& [guid, hero] : player.feature<HeroRoster>().heroStates())
        if (hero) heroes.push_back(hero);
    return heroes;
}

// One skill is enough: levels 3 and 7 pass a threshold of 5. An entry with skill id 0 holds no
// skill and must not pass, even when the threshold is 0.
bool hasSkillOf(const HeroState& hero, uint32_t threshold) {
    const auto skills = hero.PassiveSkills();
    return std::ranges::any_of(skills, [&](const cs_hero_passively_skill& skill) {
        return skill.skill_id != 0 && skill.skill_level >= threshold;
    });
}

}  // namespace

// Counted types keep one value for the whole type, under index 0, which the tasks of that type
// share. No value yet reads as 0.
uint32_t State::counterValue(Type type) const {
    const auto value = findActivityValue(type, 0);
    return value ? value->curValue() : 0;
}

// Built on the first call and kept until the member is reset. The list shares the battle objects,
// so a star changed on one of them shows at once, but a battle added to the story later needs the
// reset to appear.
const std::vector<std::shared_ptr<StoryBattleState>>& State::list_StoryBattleStates() const {
    if (!list_StoryBattleStates_) {
        std::vector<std::shared_ptr<StoryBattleState>> battles;
        for (const auto& [key, battle] : ps_.feature<StoryState>().storyBattleStates()) battles.push_back(battle);
        // storyValue stops at the first battle without a star, so it depends on this order by
        // chapter and then by place in the chapter.
        stableSort(battles, [](const auto& a, const auto& b) {
            if (a->stage_id() != b->stage_id()) return a->stage_id() < b->stage_id();
            return a->index() < b->index();
        });
        list_StoryBattleStates_ = std::move(battles);
    }
    return *list_StoryBattleStates_;
}

// The chapter before the first battle of the kind without a star; the last chapter when all have stars, and 0 for a
// player who holds no battle of that kind.
uint32_t State::storyValue(bool elite) const {
    // With chapters 1 and 2 starred and a battle of chapter 3 without a star the result is 2; with
    // chapter 3 starred too and nothing after it, 3. A first chapter still open gives 0.
    const auto kind = elite ? E_g_story_battle_type::elite : E_g_story_battle_type::normal;
    uint32_t last = 0;
    for (const auto& battle : list_StoryBattleStates()) {
        if (battle->Type() != kind) continue;
        if (battle->star() == 0) return battle->stage_id() - 1u;
        last = battle->stage_id();
    }
    return last;
}

// The row carries two numbers. need_value_1 is what a single hero or piece must reach to be
// counted here; need_value_0 is what callers compare the result with. For type 14 with
// need_value_1 of 5, heroes at stages 6, 5 and 4 give 2, and a need_value_0 of 3 is then held
// against that 2. A missing row gives a threshold of 0.
uint32_t State::GetCurTaskValue(Type type, uint8_t index) const {
    const g_sevenDay_activities* row = find_g_sevenDay_activities(type, index);
    const uint32_t threshold = row ? row->need_value_1 : 0;
    if (isCounted(type)) return counterValue(type);
    // A lambda, so that the line-up is gathered only for the types that use it.
    const auto heroes = [&] { return lineUpHeroes(ps_); };
    switch (static_cast<int>(type)) {
        case 1: return curDay();
        case 2:
        case 5: return ps_.level();
        case 3: return ps_.playerInfo().power();
        case 6: return storyValue(false);
        case 7: return storyValue(true);
        case 8: return countOf(heroes(), [](const HeroState& hero) { return hero.rarity() == 5; });
        // An exact match: a hero of rarity 5 counts for type 8 and not for this one.
        case 41: return countOf(heroes(), [](const HeroState& hero) { return hero.rarity() == 4; });
        case 9: return countEquipped(heroes(), threshold, [](const HeroEquipState& piece) { return piece.level(); });
        case 12:
            return countEquipped(heroes(), threshold, [](const HeroEquipState& piece) { return piece.inlayLevel(); });
        case 13:
            // The best single piece in the line-up, where type 12 counts heroes whose pieces all
            // reach the threshold.
            return highestWorn(ps_.feature<HeroGear>().heroEquipStates(), heroes(),
                               [](const HeroEquipState& piece) { return piece.inlayLevel(); });
        case 11: return ps_.feature<ArenaState>().highest_rank();
        case 14: return countOf(heroes(), [&](const HeroState& hero) { return hero.stage() >= threshold; });
        case 15: {
            uint32_t top = 0;
            for (const HeroPtr& hero : heroes()) top = std::max<uint32_t>(top, hero->stage());
            return top;
        }
        case 20:
            return countTreasured(heroes(), threshold, [](const HeroMagicWeaponState& piece) { return piece.level(); });
        case 22:
            return countTreasured(heroes(), threshold, [](const HeroMagicWeaponState& piece) { return piece.stage(); });
        case 21:
            return highestWorn(ps_.feature<HeroGear>().heroMagicWeaponStates(), heroes(),
                               [](const HeroMagicWeaponState& piece) { return piece.level(); });
        case 23:
            return highestWorn(ps_.feature<HeroGear>().heroMagicWeaponStates(), heroes(),
                               [](const HeroMagicWeaponState& piece) { return piece.stage(); });
        case 25: return ps_.feature<ClimbState>().climbId();
        // This type and the next look at the whole roster, not just the line-up.
        case 42: return countOf(allHeroes(ps_), [&](const HeroState& hero) { return hero.level() >= threshold; });
        case 43: return countOf(allHeroes(ps_), [&](const HeroState& hero) { return hasSkillOf(hero, threshold); });
        default: return 0;
    }
}

// Tells only whether the target is met; whether the reward was already taken is looked at in
// GetTastState. The row must exist, as it is fetched by reference.
bool State::CanReward(Type type, uint8_t index) const {
    if (!CheckFunctionIsOpen(type, false)) return false;
    const g_sevenDay_activities& row = g_sevenDay_activities_k.at(type, index);
    // A login is measured by the row's day: a row of day 3 is refused on day 2 and allowed on day
    // 3 and later, so a missed day stays claimable.
    if (static_cast<int>(type) == 1) return curDay() >= row.day;
    return ReachesTarget(type, GetCurTaskValue(type, index), row.need_value_0);
}

bool State::ReachesTarget(Type type, uint32_t value, uint32_t need) {
    return sevenDayReaches(type, value, need);
}

bool State::CheckFunctionIsOpen(Type type, bool showTip) const {
    const auto gate = sevenDayGate(type);
    // A type without a gate waits for no function and counts as open.
    if (!gate) return true;
    const bool open = FuncIsOpen(ps_, *gate);
    if (!open && showTip) FuncUtil::FunctionIsCloseTip(*gate, true);
    return open;
}

// The ranks are claimable by the same rule as their claim, so that a cell stands in the list that its button says.
State::TaskState State::GetTastState(const g_sevenDay_activities& row) const {
    const auto task = findTask(Type{row.type}, row.index);
    // Tested before the value, because a value taken from the line-up can drop again when heroes
    // are swapped, and a claimed task must stay claimed.
    if (task && task->isGet()) return TaskState::End;
    const Type type{row.type};
    return ReachesTarget(type, GetCurTaskValue(type, row.index), row.need_value_0) ? TaskState::CanGet : TaskState::Go;
}

// Reads the value under the task's own index, where counterValue reads index 0.
uint32_t State::GetCurVaue(Type type, uint8_t index) const {
    const auto value = findActivityValue(type, index);
    return value ? value->curValue() : 0;
}

std::shared_ptr<SevenDayActivityValue> State::findActivityValue(Type type, uint8_t index) const {
    const auto found = std::ranges::find_if(sevenDayActivityValues_, [&](const auto& value) {
        return value->type() == type && value->activityIndex() == index;
    });
    return found == sevenDayActivityValues_.end() ? nullptr : *found;
}

// Gives null for a row that does not exist, so callers must test the result.
const g_sevenDay_activities* State::find_g_sevenDay_activities(Type type, uint8_t index) {
    return g_sevenDay_activities_k.find(type, index);
}

}  // namespace legions
