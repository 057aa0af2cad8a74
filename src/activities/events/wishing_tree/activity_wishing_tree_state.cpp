/*
 * Works out the chances and the price of a wish from the heroes put into the tree, checks whether
 * the wish may be made, and sends it. The slots are built from the tree's table; AddHero then
 * changes one, and IndexInfoUpdate recomputes them all, because each chance depends on the weights
 * of the others. Chances give price shares, shares give the base price, and that price feeds the
 * check that Wishing and continuityWishing pass through before a request. Pushes refresh the free
 * wish and append to the two record lists. Nothing here draws the winning slot: that comes with
 * the server's answer.
 */
#include "activities/events/wishing_tree/activity_wishing_tree_state.h"

#include <algorithm>

#include "base/math/rounding.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/rules/wishing_tree_rules.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Var = E_g_global_var;

const PlayerFeature<ActivityWishingTreeState> wishingTree;

// Each push type is bound to the state's method that applies it; these bindings are made during
// static initialisation, before any call into this code.
const FeaturePush<cs_s_push_type::wishing_tree_update_runk> handle_rank(&ActivityWishingTreeState::AddRankRecord);
const FeaturePush<cs_s_push_type::wishing_tree_update_wishing_record> handle_record(
    &ActivityWishingTreeState::AddWishingRecord);
const FeaturePush<cs_s_push_type::activity_wishing_tree> handle_update(&ActivityWishingTreeState::update);

/// The type of a fixed slot in the tree's table.
constexpr uint8_t kFixedSlot = 4;

// The table's value must not be negative: −1 would turn into 4294967295, and a list capped by it
// would in effect grow without end.
uint32_t globalCount(Var var) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

float globalFloat(Var var) {
    return TableUtil::GetGlobalVarFloat(var);
}

/// Rounded to three decimals, half to even.
float toThousandths(float value) {
    return roundHalfEven(value * 1000.0f) / 1000.0f;
}

template <class List>
void appendCapped(List& list, typename List::value_type entry) {
    // The oldest entry makes room before the new one goes in, so a list of 20 under a cap of 20
    // stays at 20. One entry at most is dropped per call, so a list that came longer from the
    // snapshot keeps its length. The emptiness test keeps a cap of 0 from erasing out of an empty
    // list.
    if (!list.empty() && list.size() >= globalCount(Var::wishing_tree_rank_number)) list.erase(list.begin());
    list.push_back(std::move(entry));
}

}  // namespace

// An empty slot already carries the base weight, so it counts in the denominator of the other
// slots' chances before any hero is put in.
ActivityWishingTreeIndex::ActivityWishingTreeIndex(uint8_t index)
    : index_(index), heroWeight_(globalCount(Var::wishing_tree_base_weight)) {}

ActivityWishingTreeIndex::ActivityWishingTreeIndex(cs_rewards reward, uint8_t index)
    : reward_(std::move(reward)),
      index_(index),
      indexTypeIsBaice_(true),
      heroWeight_(globalCount(Var::wishing_tree_fixed_weight)) {}

uint16_t ActivityWishingTreeIndex::heroId() const {
    return hero_ ? hero_->hero_id() : 0;
}

uint64_t ActivityWishingTreeIndex::heroGuid() const {
    return hero_ ? hero_->hero_guid() : 0;
}

uint8_t ActivityWishingTreeIndex::heroStage() const {
    return hero_ ? hero_->stage() : 0;
}

// The hero's current stage is looked up at each call, whereas reward_ holds the count as it was
// when setHero ran.
uint16_t ActivityWishingTreeIndex::rewardNum() const {
    if (!hero_) return 0;
    const g_activity_wishing_tree_reward_num* row = g_activity_wishing_tree_reward_num_k.find(hero_->stage());
    return row ? row->reward_num : 0;
}

bool ActivityWishingTreeIndex::isStageAddition() const {
    const g_activity_wishing_tree_reward_num* fresh = g_activity_wishing_tree_reward_num_k.find(uint8_t{0});
    return rewardNum() > (fresh ? fresh->reward_num : 0);
}

// A null hero empties the slot. The hero is stored first because heroId() and rewardNum() below
// read it, and the reward is blanked so that nothing of the previous hero's stays in it.
void ActivityWishingTreeIndex::setHero(HeroPtr hero) {
    hero_ = std::move(hero);
    reward_ = cs_rewards{};
    switch (globalCount(Var::wishing_tree_the_best_index_type)) {
        case 3: RwdUtil::AddReward(*reward_, E_g_reward_type::item, heroId(), rewardNum(), false); break;
        case 2:
            if (const auto* row = g_activity_wishing_tree_reward_k.find(index_))
                reward_ = RwdUtil::RwdId2CSRwds(row->rewards_id);
            break;
        case 1: {
            // The prize is the first skill row in the hero table with the same passive skill as
            // the hero. If the hero's skill is 305, the first row of the skill type that also has
            // 305 gives the id; without a match the id stays 0.
            const g_hero* own = g_hero_k.find(heroId());
            const uint32_t skill = own ? own->passively_skill : 0;
            uint16_t book = 0;
            for (const g_hero& row : g_hero_k)
                if (row.passively_skill == skill && row.type == idOf(E_g_hero_type::skill)) {
                    book = row.id;
                    break;
                }
            RwdUtil::AddReward(*reward_, E_g_reward_type::hero, book, rewardNum(), false);
            break;
        }
        default: break;
    }
    // A fixed slot keeps its constant weight and has no partners to list.
    if (indexTypeIsBaice_) return;
    // A hero of another rarity takes the base weight, so that the chances do not hang on the order of picking.
    const uint8_t rarity = hero_ ? hero_->rarity() : 0;
    heroWeight_ = rarity == 5   ? globalCount(Var::wishing_tree_orange_hero_weight)
                  : rarity == 4 ? globalCount(Var::wishing_tree_purple_hero_weight)
                                : globalCount(Var::wishing_tree_base_weight);
    // Cleared first, or the partners of the former hero would remain. A relation with the values
    // 14, 22, 0, 0 adds 14 and 22, the zeros being unused columns.
    relationHeroes_.clear();
    for (const g_hero_relation& relation : g_hero_relation_k) {
        if (relation.hero_id != heroId()) continue;
        for (const uint16_t partner :
             {relation.need_value0, relation.need_value1, relation.need_value2, relation.need_value3})
            if (partner != 0) relationHeroes_.push_back(partner);
    }
}

// Counts the hero's relations met by the heroes on the tree and looks up the factor for that
// count. Without a hero or a row the factor is 1, which leaves the weight as it is.
void ActivityWishingTreeIndex::setCoefficientOfRelation(const std::vector<uint16_t>& heroes) {
    if (!hero_) {
        coefficientOfRelation_ = 1;
        return;
    }
    const auto* row = g_activity_wishing_tree_hero_relation_coefficient_k.find(hero_->getHeroRelationCount(heroes));
    coefficientOfRelation_ = row ? row->coefficient : 1;
}

// A slot's chance is its weight times its coefficient, over the sum for all slots. The three lists
// must run in the same slot order. With weights of 100 in four hero slots, coefficients 1.5, 1, 1,
// 1 and a fixed part of 200, the sum is 650: the first slot gets 150 / 650, stored as 0.231. An
// empty hero slot adds to the sum but has no chance itself.
void ActivityWishingTreeIndex::setProbability(const std::vector<float>& coefficients,
                                              const std::vector<uint32_t>& weights,
                                              const std::vector<uint16_t>& heroes) {
    float denominator = 0;
    for (size_t i = 0; i < coefficients.size() && i < weights.size(); ++i)
        denominator += coefficients[i] * static_cast<float>(weights[i]);
    // The fixed part takes the number of fixed slots from a global value, not from the slots
    // themselves, so the chances add up to about 1 just when that value matches the table.
    denominator +=
        static_cast<float>(globalCount(Var::wishing_tree_fixed_weight) * globalCount(Var::wishing_tree_base_index_num));
    float numerator = 0;
    if (indexTypeIsBaice_) {
        numerator = static_cast<float>(globalCount(Var::wishing_tree_fixed_weight));
    } else if (hero_) {
        // Searched from the back, so a hero standing in two slots gets the later slot's figures in
        // both.
        for (size_t i = heroes.size(); i-- > 0;)
            if (heroes[i] == heroId() && i < coefficients.size() && i < weights.size()) {
                numerator = coefficients[i] * static_cast<float>(weights[i]);
                break;
            }
    }
    probability_ = denominator > 0 ? toThousandths(numerator / denominator) : 0;
}

// Needs the chance from setProbability first. A hero with a chance of 0.231, a basic price of 1000
// and a reward count of 2 has a share of 462.
void ActivityWishingTreeIndex::setIndexResNum() {
    if (indexTypeIsBaice_) {
        const auto* row = g_activity_wishing_tree_reward_k.find(index_);
        resNum_ = probability_ * static_cast<float>(row ? row->res_num : 0);
    } else if (hero_) {
        const g_hero* row = g_hero_k.find(heroId());
        resNum_ = probability_ * static_cast<float>(row ? row->basic_price : 0) * static_cast<float>(rewardNum());
    } else {
        resNum_ = 0;
    }
}

// A hero slot goes back to its empty state, while a fixed one keeps its reward and its share.
void ActivityWishingTreeIndex::closeUI() {
    relationHeroes_.clear();
    if (indexTypeIsBaice_) {
        heroWeight_ = globalCount(Var::wishing_tree_fixed_weight);
        return;
    }
    hero_.reset();
    resNum_ = 0;
    reward_ = cs_rewards{};
    heroWeight_ = globalCount(Var::wishing_tree_base_weight);
}

ActivityWishingTreeState::ActivityWishingTreeState(PlayerState& player, const cs_player_state& snapshot)
    : run_(player, E_g_activity_type::wishing_tree),
      ps_(player),
      freeTimes_(snapshot.activity_wishing_tree.freeTimesIsGet),
      refTimer_(snapshot.activity_wishing_tree.refTime) {
    for (const g_activity_wishing_tree_reward& row : g_activity_wishing_tree_reward_k) {
        // The constructor chosen decides the kind of slot for good: with a reward it is fixed,
        // with the index alone it is an empty hero slot.
        auto slot = static_cast<uint8_t>(row.type) == kFixedSlot
                        ? std::make_shared<ActivityWishingTreeIndex>(RwdUtil::RwdId2CSRwds(row.rewards_id), row.index)
                        : std::make_shared<ActivityWishingTreeIndex>(row.index);
        indexDict_.emplace(row.index, std::move(slot));
    }
    // Runs after the last slot is in, since each chance needs the complete sum.
    IndexInfoUpdate();
    for (const auto& rank : snapshot.activity_wishing_tree.wishing_tree_rank)
        luckRank_.push_back({rank.player_name, rank.reward_id, rank.reward_type, rank.reward_num});
    for (const auto& record : snapshot.activity_wishing_tree.wishing_tree_record)
        wishingRecord_.push_back({record.get_ts, static_cast<uint16_t>(record.reward_id), record.reward_type,
                                  static_cast<uint16_t>(record.reward_num)});
}

// Free while this period's wish is untaken, and again as soon as the timer runs out, without
// waiting for a push.
bool ActivityWishingTreeState::IsFree() const {
    return !freeTimes_ || refTimer_.isTimeout();
}

int ActivityWishingTreeState::ResType() {
    return TableUtil::GetGlobalVarInt(Var::wishing_tree_type);
}

const std::vector<ActivityWishingTreeRank>& ActivityWishingTreeState::luckRank() {
    if (!IsVaild()) luckRank_.clear();
    return luckRank_;
}

const std::vector<ActivityWishingTreeRecord>& ActivityWishingTreeState::wishingRecord() {
    if (!IsVaild()) wishingRecord_.clear();
    return wishingRecord_;
}

// Fixed shares are added up, but of the hero slots just the dearest counts. Fixed shares of 20 and
// 30 with hero shares of 100 and 140 give 190; at a factor of 1.2 the price is 228. Rounding comes
// once, at the end.
uint32_t ActivityWishingTreeState::basePrice() const {
    float fixed = 0;
    float hero = 0;
    for (const auto& [index, slot] : indexDict_) {
        if (slot->indexTypeIsBaice())
            fixed += slot->resNum();
        else
            hero = std::max(hero, slot->resNum());
    }
    return toInteger<uint32_t>(roundHalfEven((fixed + hero) * globalFloat(Var::wishing_tree_res_conf)));
}

uint32_t ActivityWishingTreeState::getResNum() const {
    return IsFree() ? 0 : basePrice();
}

// A series is charged in full even when the free wish is due. The count is narrowed to eight bits,
// so it must stay within 255.
uint32_t ActivityWishingTreeState::getContinuityResNum() const {
    return basePrice() * static_cast<uint8_t>(globalCount(Var::wishing_tree_continuity_times));
}

bool ActivityWishingTreeState::ResIsEnough() const {
    return ps_.isEnoughResource(static_cast<E_g_res_type>(ResType()), getResNum());
}

// The order decides which refusal the player is told when several apply: currency, then the run,
// then the heroes.
ActivityWishingTreeState::canWishing ActivityWishingTreeState::checkWishing(uint32_t price,
                                                                            std::vector<uint16_t> heroes) const {
    if (!ps_.isEnoughResource(static_cast<E_g_res_type>(ResType()), price)) return canWishing::ResNotEnough;
    if (!IsVaild()) return canWishing::ActivityNotVaild;
    if (heroes.size() < kWishingTreeHeroSlots) return canWishing::HeroNotEnough;
    // Sorting brings equal heroes together, so 7, 3, 7, 5 becomes 3, 5, 7, 7 and the pair is
    // found. The list is the function's own copy, so the caller's order is untouched.
    std::ranges::sort(heroes);
    if (std::ranges::adjacent_find(heroes) != heroes.end()) return canWishing::HeroRepeat;
    return canWishing::OK;
}

// Empty places are left out here, so the size tells how many are filled; IndexInfoUpdate instead
// keeps them as 0.
std::vector<uint16_t> ActivityWishingTreeState::placedHeroes() const {
    std::vector<uint16_t> heroes;
    for (const auto& [index, slot] : indexDict_)
        if (!slot->indexTypeIsBaice() && slot->heroId() != 0) heroes.push_back(slot->heroId());
    return heroes;
}

ActivityWishingTreeState::canWishing ActivityWishingTreeState::IsCanWishing() const {
    return checkWishing(getResNum(), placedHeroes());
}

ActivityWishingTreeState::canWishing ActivityWishingTreeState::IsCanContinuityWishing() const {
    return checkWishing(getContinuityResNum(), placedHeroes());
}

bool ActivityWishingTreeState::placeTakes(const HeroState& hero) {
    const g_hero* row = g_hero_k.find(hero.hero_id());
    if (!row || row->type != idOf(E_g_hero_type::normal) || row->isNPC) return false;
    return hero.rarity() >= TableUtil::GetGlobalVarInt(Var::wishing_tree_min_rarity);
}

// A new player's heroes are below the places' rarity for days: his free wish waits for them, and so does the dot.
bool ActivityWishingTreeState::canMakeTheFreeWish() const {
    if (!IsFree()) return false;
    std::vector<uint16_t> heroes = placedHeroes();
    // The minimum keeps the unsigned subtraction from wrapping. With one hero placed, three are
    // sought in the roster.
    const size_t empty = kWishingTreeHeroSlots - std::min(heroes.size(), kWishingTreeHeroSlots);
    std::vector<uint16_t> others;
    for (const HeroPtr& hero : ps_.feature<HeroRoster>().heroStates().Values()) {
        if (others.size() == empty) break;
        const uint16_t id = hero->hero_id();
        // Heroes already counted are passed over, so the filling itself cannot cause a HeroRepeat.
        // If the roster runs short, the check below answers HeroNotEnough.
        if (placeTakes(*hero) && std::ranges::count(heroes, id) == 0 && std::ranges::count(others, id) == 0)
            others.push_back(id);
    }
    heroes.insert(heroes.end(), others.begin(), others.end());
    return checkWishing(getResNum(), std::move(heroes)) == canWishing::OK;
}

ActivityWishingTreeState::canAddHero ActivityWishingTreeState::IsCanAddHero(uint8_t index, const HeroPtr& hero) const {
    if (!hero) return canAddHero::NotHaveHero;
    // The slot being filled is skipped, so its own hero may be put in again. Templates are
    // compared, not guids: a second copy of the same hero is a repeat too.
    for (const auto& [number, slot] : indexDict_)
        if (number != index && !slot->indexTypeIsBaice() && slot->heroId() != 0 && slot->heroId() == hero->hero_id())
            return canAddHero::HeroRepeat;
    // This very copy, by guid, must still be in the roster.
    if (!ps_.feature<HeroRoster>().find(hero->hero_guid())) return canAddHero::NotHaveHero;
    return canAddHero::OK;
}

// Makes no check of its own, so IsCanAddHero has to be asked beforehand; an unknown index is
// ignored.
void ActivityWishingTreeState::AddHero(uint8_t index, HeroPtr hero) {
    const auto found = indexDict_.find(index);
    if (found == indexDict_.end()) return;
    found->second->setHero(std::move(hero));
    IndexInfoUpdate();
    // Every slot is told, not just the changed one, because one new weight shifts the chances of
    // all. The recomputation comes first so that listeners read the new figures.
    for (const auto& [number, slot] : indexDict_) slot->eventUpdate.raise();
}

cs_activity_wishing_tree_index_list ActivityWishingTreeState::getIndexList() const {
    cs_activity_wishing_tree_index_list list;
    for (const auto& [index, slot] : indexDict_)
        if (!slot->indexTypeIsBaice()) list.index_list.push_back({index, slot->heroGuid()});
    return list;
}

Verdict ActivityWishingTreeState::wishVerdict(canWishing check) {
    if (check == canWishing::ResNotEnough) return Refusal::lacking(static_cast<E_g_res_type>(ResType()));
    return Verdict::of(check, canWishing::OK, wishWords);
}

void ActivityWishingTreeState::Wishing(VerdictWith<cs_activity_wishing_tree_reward> answered) const {
    // Just the slots with their guids are sent; the price worked out here serves the check alone.
    requestIf<cs_request_type::activity_wishing_tree_wishing>(wishVerdict(IsCanWishing()), getIndexList(),
                                                              std::move(answered));
}

void ActivityWishingTreeState::continuityWishing(VerdictWith<cs_activity_wishing_tree_reward_list> answered) const {
    requestIf<cs_request_type::activity_wishing_tree_continuity_wishing>(wishVerdict(IsCanContinuityWishing()),
                                                                         getIndexList(), std::move(answered));
}

void ActivityWishingTreeState::CloseUI() {
    // Chances are not recomputed here; they keep their last values until the next AddHero.
    for (const auto& [index, slot] : indexDict_) slot->closeUI();
}

// IsFree reads both fields together, so both are taken from the same push.
void ActivityWishingTreeState::update(const cs_activity_wishing_tree& record) {
    freeTimes_ = record.freeTimesIsGet;
    refTimer_.update(record.refTime);
}

void ActivityWishingTreeState::AddRankRecord(const cs_activity_wishing_tree_rank& record) {
    appendCapped(luckRank_, {record.player_name, record.reward_id, record.reward_type, record.reward_num});
    eventRankUpdate.raise();
}

void ActivityWishingTreeState::AddWishingRecord(const cs_activity_wishing_tree_record& record) {
    // The id and the count are narrowed to 16 bits, so values above 65535 would not survive.
    appendCapped(wishingRecord_, {record.get_ts, static_cast<uint16_t>(record.reward_id), record.reward_type,
                                  static_cast<uint16_t>(record.reward_num)});
    eventRecordUpdate.raise();
}

// Goes through the slots in separate passes, since no chance can be worked out until all
// coefficients and weights are known. An empty hero slot enters as 0, which keeps heroes,
// coefficients and weights at matching positions.
void ActivityWishingTreeState::IndexInfoUpdate() {
    std::vector<uint16_t> heroes;
    for (const auto& [index, slot] : indexDict_)
        if (!slot->indexTypeIsBaice()) heroes.push_back(slot->heroId());
    std::vector<float> coefficients;
    std::vector<uint32_t> weights;
    for (const auto& [index, slot] : indexDict_) {
        if (slot->indexTypeIsBaice()) continue;
        slot->setCoefficientOfRelation(heroes);
        coefficients.push_back(slot->coefficientOfRelation());
        weights.push_back(slot->heroWeight());
    }
    for (const auto& [index, slot] : indexDict_) {
        // The chance comes before the share, which is multiplied from it.
        slot->setProbability(coefficients, weights, heroes);
        slot->setIndexResNum();
    }
}

}  // namespace legions
