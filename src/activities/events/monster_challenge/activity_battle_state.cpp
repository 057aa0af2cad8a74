/*
 * Builds the monster challenge's battles from the tables and decides whether one may be started.
 * Every set in the table gets its state once, at construction, whichever is on; the activity's run
 * is looked up anew at each question and its set id picks the battles offered. A start goes
 * through CanBattleStart, whose result becomes either a refusal or the request to the server.
 */
#include "activities/events/monster_challenge/activity_battle_state.h"

#include "battle/formation/arrays/battle_arrays.h"
#include "player/activities/activity_state.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/activity_exchange.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Check = ActivityBattleIndex::E_CanBattleStart;

const PlayerFeature<ActivityBattleState> monsterChallenge;

// May be null, so each caller tests the result before using it.
std::shared_ptr<ActivityState> runOf(const PlayerState& player) {
    return player.feature<Activities>().find(E_g_activity_type::battle);
}

}  // namespace

uint32_t ActivityBattleIndex::SetId() const {
    return stat_.set_id;
}
uint8_t ActivityBattleIndex::Index() const {
    return stat_.index;
}
const std::string& ActivityBattleIndex::Name() const {
    return stat_.name;
}
const std::string& ActivityBattleIndex::Icon() const {
    return stat_.icon;
}
uint16_t ActivityBattleIndex::NeedItemId() const {
    return stat_.need_item_id;
}
uint32_t ActivityBattleIndex::NeedItemCnt() const {
    return stat_.need_item_cnt;
}
uint32_t ActivityBattleIndex::RewardsId() const {
    return stat_.rewards_id;
}
uint16_t ActivityBattleIndex::BattleId() const {
    return stat_.battle_id;
}

uint32_t ActivityBattleIndex::RecommendPower() const {
    const g_battle* battle = g_battle_k.find(stat_.battle_id);
    // A battle without a row in the battle table is given a recommended power of 0.
    return battle ? battle->power : 0;
}

ActivityBattleIndex::E_CanBattleStart ActivityBattleIndex::CanBattleStart(const cs_ba* lineUp) const {
    const auto run = runOf(ps_);
    if (!run || !run->IsStart()) return Check::ActivityNotOpen;
    // A count of 0 means no price, and the item is then not looked up at all.
    if (stat_.need_item_cnt != 0 && !isEnoughItem(ps_, stat_.need_item_id, stat_.need_item_cnt))
        return Check::NotEnoughItem;
    // The line-up comes last, so a closed run or a missing item is reported ahead of a bad
    // formation.
    if (lineUp && !ps_.feature<BattleArrays>().ValidBA(*lineUp)) return Check::invalidBattleArray;
    return Check::OK;
}

void ActivityBattleIndex::BattleStart(const cs_ba& lineUp, VerdictWith<cs_battle_field_info> answered) const {
    requestIf<cs_request_type::activity_battle_start>(
        Verdict::of(CanBattleStart(&lineUp), Check::OK, monsterChallengeWords), {stat_.set_id, stat_.index, lineUp},
        std::move(answered), commonWords);
}

ActivityBattleSetState::ActivityBattleSetState(PlayerState& player, uint32_t setId) : setId_(setId) {
    // Each battle keeps a reference to its row, so the table must stay in place as long as this
    // state. Should two rows of a set share an index, emplace keeps the first.
    for (const g_activity_battle& row : g_activity_battle_k)
        if (row.set_id == setId) indexDict_.emplace(row.index, std::make_shared<ActivityBattleIndex>(player, row));
}

ActivityBattleState::ActivityBattleState(PlayerState& player, const cs_player_state&) : ps_(player) {
    // A set without battles still gets an entry, with an empty IndexDict.
    for (const g_activity_battle_set& row : g_activity_battle_set_k)
        setDict_.emplace(row.id, std::make_shared<ActivityBattleSetState>(player, row.id));
}

bool ActivityBattleState::isRunning() const {
    const auto run = runOf(ps_);
    // Its start has come and its end not: the run's first second counts, as the start's timer has run out by then.
    return run && run->IsStart();
}

const g_activity_battle_set* ActivityBattleState::currentSet() const {
    const auto run = runOf(ps_);
    return run ? g_activity_battle_set_k.find(run->SetId()) : nullptr;
}

// Goes from the run to its set and from there to the index, giving null at whichever step finds
// nothing. The result shares ownership with the set's map, so a caller may hold on to it.
std::shared_ptr<ActivityBattleIndex> ActivityBattleState::battle(uint8_t index) const {
    const g_activity_battle_set* set = currentSet();
    if (!set) return nullptr;
    const auto found = setDict_.find(set->id);
    if (found == setDict_.end()) return nullptr;
    const auto battle = found->second->IndexDict().find(index);
    return battle == found->second->IndexDict().end() ? nullptr : battle->second;
}

}  // namespace legions
