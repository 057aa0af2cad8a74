#pragma once

#include <functional>
#include <map>

#include "player/rewards/rwd_util.h"
#include "ui/windows/open_data.h"

namespace legions {

struct cs_arena_rank_update;
struct cs_routine_reward;

enum class LootType { rewards, heroCard, playerLvUp, killworldBoss, arenaRankNewHis, drawCard, VIPEXP };

/// One page of the loot window.
struct Rewards_Loot {
    LootType lootType{};
    /// Shown as figures, like `reward_Energy`.
    uint32_t money = 0;
    uint32_t exp = 0;
    uint32_t dailyCoin = 0;
    std::vector<ListingRwd> items{};
    uint32_t vipExp = 0;
    uint8_t vipLevelFrom = 0;
    uint8_t vipLevelTo = 0;
    /// A draw's cards have been revealed, and its grid comes next.
    bool isShowedHeros = false;
    /// The ids of the heroes to reveal as cards.
    std::vector<uint16_t> heros{};
    /// The levels reached, ascending.
    std::vector<uint8_t> playerLvUp{};
    std::map<E_g_energy_type, uint32_t> reward_Energy{};
    uint32_t arenaRankCur = 0;
    uint32_t arenaRankHis = 0;

    void AddShowType_Resources(E_g_res_type type, uint32_t value);
    /// Amounts of one type add up.
    void AddShowType_Energy(E_g_energy_type type, uint32_t value);
    uint32_t GetEnergy(E_g_energy_type type) const;
    void ArenaNewHeightest(uint32_t cur, uint32_t his);
};

/// The open record of "UI_Loot": at most one page of each type. The player must already have what it shows.
class Loots : public OpenData {
public:
    /// Runs when the window has closed.
    std::function<void()> ShowEndCllback;
    /// Closing finishes the town's current event.
    bool setFinishAfterClose = false;

    explicit Loots(std::function<void()> showEndCllback = {}) : ShowEndCllback(std::move(showEndCllback)) {}
    /// `count` times `multiplier` of one thing.
    Loots(KeyPart type, uint32_t id, uint32_t count, uint32_t multiplier);

    /// Throws when there is a page of its type already.
    void AddShowType(Rewards_Loot page);
    /// Null when there is no such page, or it has nothing to show.
    Rewards_Loot* Find(LootType type);

    void InitBy_Item(const cs_item& item);
    void InitBy_Resource(const cs_resource& resource);
    void InitBy_Energy(uint32_t value, E_g_energy_type type);
    void InitBy_Hero(const std::vector<uint16_t>& ids) { initByUnits(E_g_reward_type::hero, ids); }
    void InitBy_PlayerEquip(const std::vector<uint16_t>& ids) { initByUnits(E_g_reward_type::player_equipment, ids); }
    void InitBy_HeroEquip(const std::vector<uint16_t>& ids) { initByUnits(E_g_reward_type::hero_equip, ids); }
    void InitBy_HeroTreasure(const std::vector<uint16_t>& ids) { initByUnits(E_g_reward_type::hero_magic_weapon, ids); }

    /// These also show the levels that the bundle's experience brought, and its heroes from purple up as cards.
    void InitBy_Rewards(const cs_rewards& rewards, bool overlap = true, bool dontShowHeroAnim = false);
    /// `highestRank` is the player's best rank as it is now.
    void InitBy_Arena(const cs_arena_rank_update& update, uint32_t highestRank);
    void InitBy_WorldBoss(const cs_rewards& rewards);
    void InitBy_RoutineCoin(const cs_routine_reward& reward);
    void InitBy_DrawCard(const cs_rewards& rewards);
    /// Nothing but those levels and cards.
    void InitBy_BattleRewards(const cs_rewards& rewards);

    /// Adds nothing at the highest VIP level.
    void InitByVIPExp(uint32_t addedExp, uint8_t fromLevel);

private:
    void initByUnits(E_g_reward_type type, const std::vector<uint16_t>& ids);
    void AddLootTypesByCSRewards(const cs_rewards& rewards, Rewards_Loot page, bool isOverlapExpCard,
                                 bool dontShowHeroAnim = false);

    std::map<LootType, Rewards_Loot> dic_rewards;
};

namespace RwdUtil {

/// Shows what the player has received. `callback` runs when the window has closed, or at once for an empty bundle.
void LootRwds(const cs_rewards& csRewards, std::function<void()> callback = {});
void LootRwds(const cs_rewards& csRewards, bool overlap, bool sceneEvent, std::function<void()> callback = {});
void LootRwds(Loots loots, bool sceneEvent = false);
/// Whether a window of received things is open and not yet closing.
bool IsLootShowing();

}  // namespace RwdUtil

/// For an operation that answers with rewards: `state.claim(whileWaiting(onSuccess(showLoot)))`.
inline void showLoot(const cs_rewards& rewards) {
    RwdUtil::LootRwds(rewards);
}

}  // namespace legions
