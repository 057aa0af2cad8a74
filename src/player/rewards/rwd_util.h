#pragma once

#include <string>
#include <vector>

#include "player/rewards/listing_rwd.h"
#include "protocol/messages/rewards.h"
#include "tables/index/table.h"

/// Reward bundles. None of this changes the player: a bundle only tells what was given, or would be.
/// A `KeyPart type` is an E_g_reward_type, or the number of one as a table row holds it.
namespace legions::RwdUtil {

/// Appends without merging. Energy and unknown types add nothing.
void AddRwdToRwds(KeyPart type, uint32_t id, uint32_t num, cs_rewards& rwd, bool heroIsLock);
cs_rewards& AddReward(cs_rewards& rwds, KeyPart type, uint32_t id, uint32_t num, bool heroIsLock = true);
cs_rewards RwdInfo2CSRwds(KeyPart rwdType, uint32_t rwdId, uint32_t rwdNum);

/// `rwds` and all that a set of g_rewards gives, without empty entries.
cs_rewards RwdId2CSRwds(uint32_t rewardsId, cs_rewards rwds = {});
cs_rewards MazeRwdId2CSRwds(uint32_t rewardsId, cs_rewards rwds = {});

/// All that the random groups of a system can give; with `limitGroupId`, only those groups.
cs_rewards GetAllGroupRandomRwds(uint16_t systemId, const std::vector<uint32_t>& limitGroupId = {});

/// Sums what is counted and lists the rest. The title, the levels and the captives are dropped.
cs_rewards CombineCSRewards(const std::vector<cs_rewards>& bundles);

template <class... More>
cs_rewards Combine(const cs_rewards& rwd, const More&... more) {
    return CombineCSRewards({rwd, more...});
}

void removeEmpty(cs_rewards& rwds);
cs_rewards CleanupEmpty(cs_rewards rwds);

/// Captives alone do not count as a reward.
bool isCSRewardsEmpty(const cs_rewards* rwds);
inline bool IsEmpty(const cs_rewards& rwds) {
    return isCSRewardsEmpty(&rwds);
}

/// Knows items, heroes, resources, hero equipment, treasures and the title.
bool Contains(const cs_rewards& rwds, E_g_reward_type type, uint32_t id);

/// A key. Empty for a type without names, and with an error in the log for a missing row.
std::string GetName(KeyPart type, uint32_t id);
/// Translated already; otherwise as `GetName`.
std::string GetDesc(KeyPart type, uint32_t id);
/// 0 for a type without rarities; throws for a missing row.
uint8_t GetRarity(KeyPart type, uint32_t id);

/// The coloured names and counts of a set, in one line.
std::string GetNamesWithRwdID(uint32_t rewardsId);

/// The level that the player had before gaining this much; the gain must have arrived already.
uint8_t CalcChangeFromLevel(uint32_t addedExp);
bool IsLevelChanged(uint32_t addedExp);

/// The cells that show a bundle. Money is left out unless `isConvertMoneyToItem`; `isOverlap` gathers equal items and
/// equal material heroes in one cell each.
std::vector<ListingRwd> ToListingRwd(const cs_rewards& rwds, bool isConvertMoneyToItem, bool isOverlap);

}  // namespace legions::RwdUtil
