/*
 * Holds the player's achievements, built from the table rows and then brought up to date by the
 * snapshot and by two server pushes. Each achievement moves from not reached to reached to
 * rewarded, and the state adds its score to a running total when it is first reached. Hints ask
 * canGetAnyRewards, while windows can follow the two events. The client does not decide on
 * reaching: it shows progress and takes the server's word.
 */
#include "tasks/achievements/achievement_state.h"

#include "base/log.h"
#include "heroes/gear/hero_gear_counts.h"
#include "modes/story/story_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tasks/achievements/windows/new_achievement_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr RefusalWords achievementWords{"ui_failTips_achievement_"};

}  // namespace
namespace {

using Type = E_g_achievement_type;

// These objects tie the state to the player and the two pushes to its methods, so a push arrives
// in updateGotRewards or updateReach below.
const PlayerFeature<AchievementState> achievementState;
const FeaturePush<cs_s_push_type::achievement_update_got_rewards> handle_achievement_update_got_rewards(
    &AchievementState::updateGotRewards);
const FeaturePush<cs_s_push_type::achievement_update_reach> handle_achievement_update_reach(
    &AchievementState::updateReach);

constexpr uint8_t kPurple = 4;
constexpr uint8_t kGolden = 5;

uint32_t stars(E_g_story_battle_type type) {
    return static_cast<uint32_t>(StoryState::current().StoryBattleStar(type));
}

}  // namespace

// Computes progress afresh from the player's state on each call. It does not set the reached flag,
// so a value at the goal does not by itself make the reward available.
uint32_t Achievement::currentValue() const {
    switch (Type{stat_.type}) {
        case Type::level: return ps_.level();
        case Type::story_battle_stage_normal: return stars(E_g_story_battle_type::normal);
        case Type::story_battle_stage_elite: return stars(E_g_story_battle_type::elite);
        case Type::story_battle_stage_hard: return stars(E_g_story_battle_type::hard);
        case Type::hero_equip_purple_hero_cnt: return GetHeroCntOfHeroEquip(ps_, kPurple);
        case Type::hero_equip_golden_hero_cnt: return GetHeroCntOfHeroEquip(ps_, kGolden);
        case Type::hero_magic_weapon_purple_hero_cnt: return GetHeroCntOfHeroMagicWeapon(ps_, kPurple);
        case Type::hero_magic_weapon_golden_hero_cnt: return GetHeroCntOfHeroMagicWeapon(ps_, kGolden);
        // The skill tower and the items have no count on the client.
        default: return 0;
    }
}

Achievement::E_CanGetRewards Achievement::CanGetRewards() const {
    // Tested first, because an achievement whose reward was taken is normally reached as well and
    // would otherwise count as OK.
    if (isGotRewards_) return E_CanGetRewards::AlreadyGot;
    if (!isReach_) return E_CanGetRewards::NotReach;
    return E_CanGetRewards::OK;
}

void Achievement::GetRewards(VerdictWith<cs_rewards> answered) const {
    // Passes the local verdict along with the request's type and index. The got flag is not
    // changed here; that is left to updateGotRewards.
    requestIf<cs_request_type::achievement_get_rewards>(
        Verdict::of(CanGetRewards(), E_CanGetRewards::OK, achievementWords), {.type = stat_.type, .index = stat_.index},
        std::move(answered), achievementWords);
}

AchievementState::AchievementState(PlayerState& player, const cs_player_state& snapshot) {
    // Every table row gets its achievement before the snapshot is read, because get() finds only
    // what is already in the map.
    for (const g_achievement& row : g_achievement_k) {
        achievements_.emplace(combineIndex(row.type, row.index), std::make_shared<Achievement>(row, player));
    }
    for (const cs_achievement_info& entry : snapshot.achievements) {
        const auto achievement = get(entry.achievement);
        // An entry with no table row, already logged by get(), is skipped and the rest still load.
        if (!achievement) continue;
        achievement->updateGotRewards(entry.got_rewards);
        // Being listed in the snapshot means reached. An entry listed twice refreshes its reward
        // flag again but adds its score once: a score of 10 counts as 10, not 20.
        if (achievement->isReach()) continue;
        achievement->updateReach();
        allScore_ += achievement->score();
    }
}

std::shared_ptr<Achievement> AchievementState::get(const cs_achievement& record) const {
    const auto found = achievements_.find(keyOf(record));
    if (found != achievements_.end()) return found->second;
    logWarning("no achievement of type {} and index {}", record.type, record.index);
    return nullptr;
}

bool AchievementState::canGetAnyRewards() const {
    for (const auto& [key, achievement] : achievements_) {
        if (achievement->CanGetRewards() == Achievement::E_CanGetRewards::OK) return true;
    }
    return false;
}

void AchievementState::updateGotRewards(const cs_achievement& record) {
    const auto achievement = get(record);
    if (!achievement) return;
    // The flag is set before the event, so listeners already see the reward as taken.
    achievement->updateGotRewards(true);
    eventUpdateGotRewards.raise(*achievement);
}

void AchievementState::updateReach(const cs_achievement& record) {
    const auto achievement = get(record);
    // A repeated push is the same news again: it neither counts the score twice nor announces it twice.
    if (!achievement || achievement->isReach()) return;
    UIWindowMgr::ShowCustomHideTips("UITips_NewAchievement", NewAchievementData(record));
    achievement->updateReach();
    allScore_ += achievement->score();
    // Raised last, so listeners find both the reached flag and the new total score in place.
    eventUpdateReach.raise(*achievement);
}

}  // namespace legions
