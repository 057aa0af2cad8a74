/*
 * Holds what is known of one story battle, its stars, fights used and reward box, and answers
 * whether it may be fought, swept or claimed. The table row gives the fixed rules, and records
 * bring the changing part through read. Each request passes the verdict of a local check along
 * with it, and the order of tests in a check decides which reason the player is told. update and
 * bonusUpdate take in later changes and raise the events that listeners redraw on.
 */
#include "modes/story/story_battle_state.h"

#include <algorithm>

#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/model/hero_state.h"
#include "modes/story/story_state.h"
#include "player/energy/energy_state.h"
#include "player/functions/function_state.h"
#include "player/guide_line/guide_line.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"

namespace legions {
namespace {

// Passed last to all four requests below, including the sweeps and the box, whose local checks use
// the other two sets of words.
constexpr RefusalWords storyBattleWords{"ui_failTips_storyBattle_"};
/// A sweep's checks share the common words: the stars, the energy and the day's fights.
constexpr RefusalWords sweepWords{"ui_failTips_common_"};
constexpr RefusalWords storyBoxWords{"ui_failTips_storyBox_"};

// Caps what sweepMax offers, even for a battle with no daily limit.
constexpr int kMostSweeps = 10;

int pveEnergy(const PlayerState& player) {
    return player.feature<EnergyManager>().pveEnergy().energy();
}

/// Appends the entries that have no like yet; `merge` gets the others.
template <class Entry, class Key, class Merge>
void mergeBy(std::vector<Entry>& into, const std::vector<Entry>& more, Key key, Merge merge) {
    for (const Entry& entry : more) {
        // The search covers entries appended earlier in this loop, so two alike within more end up
        // as one. It is done afresh each time because push_back can invalidate iterators.
        const auto like = std::ranges::find(into, entry.*key, key);
        if (like == into.end()) {
            into.push_back(entry);
        } else {
            merge(*like, entry);
        }
    }
}

/// For a preview: counted things are summed, and the others are listed once.
cs_rewards CombineCSRewards(cs_rewards rwds, const cs_rewards& firstRwds) {
    const auto keep = [](auto&, const auto&) {};
    rwds.player_exp += firstRwds.player_exp;
    // Items 5 x2 joined with 5 x3 and 7 x1 give 5 x5 and 7 x1.
    mergeBy(rwds.items, firstRwds.items, &cs_item::id, [](auto& sum, const auto& more) { sum.count += more.count; });
    mergeBy(rwds.resources, firstRwds.resources, &cs_resource::type,
            [](auto& sum, const auto& more) { sum.value += more.value; });
    mergeBy(rwds.heros, firstRwds.heros, &cs_hero::id, keep);
    mergeBy(rwds.equipments, firstRwds.equipments, &cs_player_equip::equip_id, keep);
    mergeBy(rwds.hero_magic_weapons, firstRwds.hero_magic_weapons, &cs_hero_magic_weapon::id, keep);
    return rwds;
}

}  // namespace

E_g_function tabOf(E_g_story_battle_type type) {
    switch (type) {
        case E_g_story_battle_type::normal: return E_g_function::normal_battle;
        case E_g_story_battle_type::elite: return E_g_function::elite_battle;
        case E_g_story_battle_type::hard: return E_g_function::hard_battle;
    }
    // Reached for a type outside the three cases; gives the enum's zero value.
    return {};
}

StoryBattleState::StoryBattleState(StoryState& story, const g_story_battle& row)
    : story_(story), ps_(story.player()), battle_(row), battleData_(row.battle_id, BattleType::Story) {
    // Built from the row alone, the battle has no record yet, so a box it has starts closed.
    if (boxRewardId() != 0) boxState_ = RewardBoxState::Close;
}

StoryBattleState::StoryBattleState(StoryState& story, const cs_story_battle& record)
    : StoryBattleState(story, g_story_battle_k.at(record.battle_index.stage_id, record.battle_index.index)) {
    read(record);
    const bool claimed = boxRewardId() != 0 && std::ranges::count(story.storyBattleBonuses(), battleIndex()) > 0;
    // Replaces the closed state set by the other constructor: a battle with a record has its box
    // open, unless its index is among the bonuses already claimed.
    boxState_ = claimed ? RewardBoxState::AlreadyRwd : RewardBoxState::Open;
}

uint8_t StoryBattleState::stage_id() const {
    return battle_.stage_id;
}

uint8_t StoryBattleState::index() const {
    return battle_.index;
}

cs_story_battle_index StoryBattleState::battleIndex() const {
    return {stage_id(), index()};
}

E_g_story_battle_type StoryBattleState::Type() const {
    return E_g_story_battle_type{battle_.type};
}

bool StoryBattleState::isBoss() const {
    return battle_.is_boss == 1;
}

E_g_function StoryBattleState::BelongTabType() const {
    return tabOf(Type());
}

uint16_t StoryBattleState::battle_id() const {
    return battle_.battle_id;
}

const g_story_stage& StoryBattleState::stage() const {
    return g_story_stage_k.at(stage_id());
}

bool StoryBattleState::isShowNpcHero() const {
    return battle_.npc_hero_id != 0;
}

const std::shared_ptr<HeroState>& StoryBattleState::npcHeroState() const {
    // Made on the first call and shared by later ones. Ask isShowNpcHero first, as launch does,
    // since an id of 0 means there is no such hero.
    if (!npcHeroState_) npcHeroState_ = std::make_shared<HeroState>(g_npc_hero_k.at(battle_.npc_hero_id));
    return npcHeroState_;
}

uint32_t StoryBattleState::boxRewardId() const {
    return battle_.box_reward_id;
}

int StoryBattleState::dailyTimesMax() const {
    return battle_.daily_times;
}

int StoryBattleState::energyMax() {
    return g_energy_type_k.at(E_g_energy_type::pve).max_num;
}

bool StoryBattleState::hasTimesFor(int count) const {
    // A maximum of 0 means no daily limit. With 3 a day and 2 used, a count of 1 fits (3 <= 3) and
    // a count of 2 does not.
    return dailyTimesMax() == 0 || dailyTimes() + count <= dailyTimesMax();
}

bool StoryBattleState::hasEnergyFor(int count) const {
    return pveEnergy(ps_) >= count * battle_.need_energy;
}

uint8_t StoryBattleState::next_battle_id1() const {
    // 0 stands for no next battle, so battle indexes must start from 1.
    return story_.findBattle(stage_id(), index() + 1) ? index() + 1 : 0;
}

uint8_t StoryBattleState::before_battle_id() const {
    // For index 1 the result is 0 whether or not anything is found, which isLock takes as the
    // first battle of the stage.
    return story_.findBattle(stage_id(), index() - 1) ? index() - 1 : 0;
}

bool StoryBattleState::isLock() const {
    // The guide is tested first and holds for all battles, the first of a stage included.
    if (!ps_.feature<GuideLine>().guide_is_passed(stage_id()) || waitsForItsGuide()) return true;
    // A stage's first battle has no earlier one to win, so nothing past the guide locks it.
    if (before_battle_id() == 0) return false;
    // Both fields must be set for the row to name a required battle.
    const bool hasPrerequisite = battle_.need_stage_id != 0 && battle_.need_stage_index != 0;
    if (hasPrerequisite && !story_.battle(battle_.need_stage_id, battle_.need_stage_index).isPassFirst()) return true;
    if ((isElite() || isHard()) && !FuncIsOpen(ps_, BelongTabType())) return true;
    // The battle before the first hard one does not decide here; it has a rule of its own, and
    // this return skips the usual test below.
    if (isHard() && index() == StoryState::getStageFirstHardBattleIndex(stage_id())) return isFirstHardLocked();
    return !story_.battle(stage_id(), before_battle_id()).isPassFirst();
}

bool StoryBattleState::waitsForItsGuide() const {
    const GuideState* current = ps_.feature<GuideLine>().curGuideState();
    if (!current) return false;
    const g_guide* own = nullptr;
    for (const g_guide& task : g_guide_k) {
        const bool namesThis =
            task.type == E_g_guide_type::battle && task.value0 == stage_id() && task.value1 == index();
        // There is no break, so if several guide rows name this battle the last one counts.
        if (namesThis) own = &task;
    }
    // Pairs compare by stage first and then by index: a guide at (2, 5) still waits for one at (3,
    // 1), and one at (2, 5) does not wait for (2, 5). A battle no guide names never waits.
    return own && std::pair(current->stage(), current->index()) < std::pair(own->stage, own->index);
}

bool StoryBattleState::isFirstHardLocked() const {
    const auto lastIsWon = [this](uint8_t chapter, E_g_story_battle_type type) {
        return story_.battle(chapter, StoryState::getStageLastIndex(chapter, type)).isPassFirst();
    };
    if (!lastIsWon(stage_id(), E_g_story_battle_type::normal)) return true;
    // Stage 1 has no stage before it, and the test comes first so that stage 0 is never looked up.
    return stage_id() != 1 && !lastIsWon(stage_id() - 1, E_g_story_battle_type::hard);
}

uint32_t StoryBattleState::separateRandomId() const {
    return battle_.separateRandom_id;
}

std::vector<const g_rewards_separateRandom*> StoryBattleState::separateRandomInfo() const {
    const auto& rows = g_rewards_separateRandom_k.rowsOf(separateRandomId());
    return {rows.begin(), rows.end()};
}

cs_rewards StoryBattleState::rewardsWithoutFirst() const {
    cs_rewards rewards;
    for (const g_rewards_separateRandom* row : separateRandomInfo()) {
        RwdUtil::AddReward(rewards, row->reward_type, row->reward_id, row->reward_num);
    }
    return rewards;
}

cs_rewards StoryBattleState::rewardsInfo() const {
    // The first-win rewards are in the preview until the battle is first passed; a first reward id
    // of 0 means there are none to add.
    if (isPassFirst() || battle_.rewards_id_first == 0) return rewardsWithoutFirst();
    return CombineCSRewards(rewardsWithoutFirst(), RwdUtil::RwdId2CSRwds(battle_.rewards_id_first));
}

StoryBattleState::E_CanBattle StoryBattleState::canBattle(const cs_ba* ba) const {
    // A null array skips this test, so a caller can ask about the battle before a formation
    // exists; start always passes one.
    if (ba && !ps_.feature<BattleArrays>().ValidBA(*ba)) return E_CanBattle::invalidBattleArray;
    if (!isEnoughTimes()) return E_CanBattle::notEnoughTimes;
    if (!hasEnergyFor(1)) return E_CanBattle::notEnoughEnergy;
    if (!ps_.isEnoughPlayerLevel(stage().need_player_level)) return E_CanBattle::notEnoughPlayerLvel;
    return isLock() ? E_CanBattle::notPassLast : E_CanBattle::none;
}

void StoryBattleState::start(const cs_ba& ba, uint8_t npcHeroPos, VerdictWith<cs_battle_field_info> answered) const {
    // E_CanBattle::none is the value that counts as allowed; any other becomes a refusal in the
    // battle's words.
    requestIf<cs_request_type::story_battle_start>(Verdict::of(canBattle(&ba), E_CanBattle::none, storyBattleWords),
                                                   {battleIndex(), ba, npcHeroPos}, std::move(answered),
                                                   storyBattleWords);
}

Verdict mayClaimBox(RewardBoxState state) {
    if (state == RewardBoxState::Open) return {};
    // An already claimed box and one not yet earned are refused with different words.
    return Refusal(storyBoxWords, std::string(state == RewardBoxState::AlreadyRwd ? "claimed" : "notEarned"));
}

StoryBattleState::E_CanSweep StoryBattleState::canSweep() const {
    if (!FuncIsOpen(ps_, E_g_function::story_battle_sweep)) return E_CanSweep::notUnlockSweep;
    if (!isEnoughTimes()) return E_CanSweep::notEnoughTimes;
    // Nothing short of the full number of stars allows a sweep.
    if (star_ < maxStars) return E_CanSweep::notEnoughStar;
    return hasEnergyFor(1) ? E_CanSweep::none : E_CanSweep::notEnoughEnergy;
}

StoryBattleState::E_CanSweep StoryBattleState::canSweepMulti(int count) const {
    if (!FuncIsOpen(ps_, E_g_function::story_battle_sweep_multiple)) return E_CanSweep::notUnlockSweepMulti;
    if (star_ < maxStars) return E_CanSweep::notEnoughStar;
    // A caller with nothing left to offer is told what a single sweep lacks.
    count = std::max(count, 1);
    // Times and energy are tested for the whole count: 3 sweeps at 6 energy each need 18, and 17
    // is refused.
    if (!hasTimesFor(count)) return E_CanSweep::notEnoughTimes;
    return hasEnergyFor(count) ? E_CanSweep::none : E_CanSweep::notEnoughEnergy;
}

int StoryBattleState::sweepMax() const {
    int count = kMostSweeps;
    if (dailyTimesMax() != 0) count = std::min(count, dailyTimesMax() - dailyTimes());
    // The smallest limit wins: from 10, a daily 5 with 2 used leaves 3, and 14 energy at 6 each
    // leaves 2. The test for 0 avoids a division by zero, and a battle that costs no energy gets
    // 0.
    count = std::min(count, battle_.need_energy == 0 ? 0 : pveEnergy(ps_) / battle_.need_energy);
    // More fights used than the daily maximum would make the difference negative.
    return std::max(count, 0);
}

void StoryBattleState::sweep(VerdictWith<cs_rewards_sweep> answered) const {
    requestIf<cs_request_type::story_battle_sweep>(Verdict::of(canSweep(), E_CanSweep::none, sweepWords), battleIndex(),
                                                   std::move(answered), storyBattleWords);
}

void StoryBattleState::sweepMulti(uint8_t count, VerdictWith<cs_rewards_sweep> answered) const {
    // The check tells a count of none what one sweep lacks; where one could go, none is still no count to sweep.
    E_CanSweep check = canSweepMulti(count);
    if (check == E_CanSweep::none && count == 0) check = E_CanSweep::sweepCountError;
    requestIf<cs_request_type::story_battle_sweepMulti>(Verdict::of(check, E_CanSweep::none, sweepWords),
                                                        {battleIndex(), count}, std::move(answered), storyBattleWords);
}

void StoryBattleState::getBattleBonus(Answer answered) const {
    requestIf<cs_request_type::story_battle_bonus_rwd>(mayClaimBox(boxState_), battleIndex(), std::move(answered),
                                                       storyBattleWords);
}

void StoryBattleState::read(const cs_story_battle& record) {
    // Raises no events, so the constructor can use it too; update does the telling.
    star_ = record.star;
    dailyTimes_ = record.daily_times;
    timer_ = ServerTimer(record.timer);
}

void StoryBattleState::update(const cs_story_battle& record) {
    // Must be taken before read overwrites star_, as both tests below compare old with new.
    const uint8_t before = star_;
    read(record);
    // Raised when the stars go from none to some, so a later win with more stars does not raise it
    // again.
    if (before == 0 && star_ != 0) story_.eventSevenDayStoryBattleUpdate.raise();
    if (star_ > before) story_.stage(stage_id()).StarUpdate(Type());
    // Listeners see the new stars here, but a closed box opens after this and is told by its own
    // event.
    eventUpdate.raise(*this);
    if (boxState_ == RewardBoxState::Close) setBoxState(RewardBoxState::Open);
}

void StoryBattleState::bonusUpdate() {
    // From any other state nothing changes and no event is raised, so a repeated call is harmless.
    if (boxState_ == RewardBoxState::Open) setBoxState(RewardBoxState::AlreadyRwd);
}

// Raises the event without comparing old and new; callers test the present state first.
void StoryBattleState::setBoxState(RewardBoxState state) {
    boxState_ = state;
    eventBattleBonusUpdate.raise();
}

}  // namespace legions
