/*
 * Turns rewards of various origins into the pages of the loot window and opens it. A Loots holds
 * at most one page of a type, and the InitBy methods fill it, those with a full bundle mostly
 * through AddLootTypesByCSRewards, which splits the bundle into a main page, a hero page and a
 * level-up page. Pages may be added empty, because Find passes over those with nothing to show.
 * LootRwds then hands the finished Loots to the window manager.
 */
#include "player/rewards/loots.h"

#include <algorithm>

#include "base/failure.h"
#include "base/log.h"
#include "player/state/player_state.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/routine.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr const char* kLootWindow = "UI_Loot";

// Splits a bundle into figures and cells. The experience replaces what the page had, while money
// and energy are added to it; a daily coin or arena rank set by the caller is left alone.
void ConvertCsRewardToRewards(const cs_rewards& rewards, Rewards_Loot& page, bool isOverlapExpCard) {
    page.exp = rewards.player_exp;
    for (const cs_resource& resource : rewards.resources) {
        if (resource.type == E_g_res_type::money) page.money += resource.value;
    }
    for (const cs_energy& energy : rewards.energy) page.AddShowType_Energy(E_g_energy_type{energy.type}, energy.value);
    page.items = RwdUtil::ToListingRwd(rewards, false, isOverlapExpCard);
    // Energy and player experience are already figures on the page, so their rows go. Money was
    // never listed, because false was passed above.
    std::erase_if(page.items, [](const ListingRwd& row) {
        return row.RwdType == E_g_reward_type::energy || row.RwdType == E_g_reward_type::player_exp;
    });
}

Rewards_Loot ConvertCsRewardToLvUp(const cs_rewards& rewards) {
    Rewards_Loot page{LootType::playerLvUp};
    // Counts up to the player's present level, so the experience must have been credited before
    // this runs. If the level was 4 before and is 6 now, the page gets 5 and 6; without a gain the
    // loop does not run and the page stays empty.
    const int reached = PlayerState::current().level();
    for (int level = RwdUtil::CalcChangeFromLevel(rewards.player_exp) + 1; level <= reached; ++level)
        page.playerLvUp.push_back(static_cast<uint8_t>(level));
    return page;
}

std::vector<uint16_t> ConvertCsRewardToHeros(const cs_rewards& rewards) {
    std::vector<uint16_t> ids;
    for (const cs_hero& hero : rewards.heros) {
        const g_hero* row = g_hero_k.find(hero.id);
        // An id without a table row is passed over. The rest must be normal heroes of initial
        // rarity above 3; a hero gained twice is entered twice, and so gets two cards.
        if (row && row->init_rarity > 3 && row->type == E_g_hero_type::normal) ids.push_back(hero.id);
    }
    return ids;
}

/// A hero that has a page of his own, "A Hero Joins You", is not listed again among the rewards: one each.
void leaveOutHeroesShownApart(std::vector<ListingRwd>& items, const std::vector<uint16_t>& heroes) {
    for (const uint16_t hero : heroes) {
        const auto listed = std::ranges::find_if(items, [hero](const ListingRwd& row) {
            return row.RwdType == E_g_reward_type::hero && row.TemplateId == hero;
        });
        if (listed == items.end()) continue;
        // A hero listed singly has a count of 0 and its row is erased. A stacked row of 3 goes
        // down to 2 and stays.
        if (listed->RwdCount > 1) {
            --listed->RwdCount;
        } else {
            items.erase(listed);
        }
    }
}

// Decides whether Find returns a page. The hero, level, arena and VIP pages are judged by their
// own field alone; all others need a figure or a cell.
bool hasSomethingToShow(const Rewards_Loot& page) {
    switch (page.lootType) {
        case LootType::heroCard: return !page.heros.empty();
        case LootType::playerLvUp: return !page.playerLvUp.empty();
        case LootType::arenaRankNewHis: return page.arenaRankCur != page.arenaRankHis;
        case LootType::VIPEXP: return page.vipExp != 0;
        default:
            return !page.reward_Energy.empty() || page.dailyCoin != 0 || page.money != 0 || page.exp != 0 ||
                   !page.items.empty();
    }
}

/// A page of rewards with nothing but experience, which the level-up page after it tells better: the levels gained.
bool tellsOnlyExperience(const Rewards_Loot& page) {
    // Experience itself is not tested: the caller sets it to 0 when this holds and levels were
    // gained, which leaves the page empty so that Find drops it.
    return page.lootType == LootType::rewards && page.money == 0 && page.dailyCoin == 0 && page.items.empty() &&
           page.reward_Energy.empty();
}

}  // namespace

void Rewards_Loot::AddShowType_Resources(E_g_res_type type, uint32_t value) {
    if (type == E_g_res_type::money) {
        money = value;
    } else {
        items.push_back({E_g_reward_type::resource, idOf(type), value});
    }
}

void Rewards_Loot::AddShowType_Energy(E_g_energy_type type, uint32_t value) {
    // A zero must not create an entry, since hasSomethingToShow takes a map that is not empty as
    // something to show.
    if (value != 0) reward_Energy[type] += value;
}

uint32_t Rewards_Loot::GetEnergy(E_g_energy_type type) const {
    return reward_Energy.contains(type) ? reward_Energy.at(type) : 0;
}

void Rewards_Loot::ArenaNewHeightest(uint32_t cur, uint32_t his) {
    arenaRankCur = cur;
    arenaRankHis = his;
}

Loots::Loots(KeyPart type, uint32_t id, uint32_t count, uint32_t multiplier) {
    // A count of 3 with a multiplier of 2 gives 6: one row of 6 for an item or a resource, but six
    // separate ids for heroes and equipment. Other types leave the Loots without a page.
    const uint32_t amount = count * multiplier;
    switch (const E_g_reward_type kind{static_cast<uint8_t>(type.value)}) {
        using enum E_g_reward_type;
        case item: InitBy_Item({static_cast<uint16_t>(id), amount}); break;
        case resource: InitBy_Resource({static_cast<uint8_t>(id), amount}); break;
        case hero:
        case player_equipment:
        case hero_equip:
        case hero_magic_weapon: initByUnits(kind, std::vector(amount, static_cast<uint16_t>(id))); break;
        default: break;
    }
}

void Loots::AddShowType(Rewards_Loot page) {
    // Read before the page is moved from. Two calls that both make a `rewards` page, such as
    // InitBy_Item and then InitBy_Resource on one Loots, fail here.
    const LootType type = page.lootType;
    if (!dic_rewards.emplace(type, std::move(page)).second) fail("the loot has a page of this type already");
}

// The pointer leads into the map and lives as long as this Loots keeps the page. Null means either
// no such page or one with nothing to show.
Rewards_Loot* Loots::Find(LootType type) {
    const auto found = dic_rewards.find(type);
    return found != dic_rewards.end() && hasSomethingToShow(found->second) ? &found->second : nullptr;
}

void Loots::InitBy_Item(const cs_item& item) {
    AddShowType({.lootType = LootType::rewards, .items = {{E_g_reward_type::item, item.id, item.count}}});
}

void Loots::InitBy_Resource(const cs_resource& resource) {
    Rewards_Loot page{LootType::rewards};
    page.AddShowType_Resources(E_g_res_type{resource.type}, resource.value);
    AddShowType(std::move(page));
}

void Loots::InitBy_Energy(uint32_t value, E_g_energy_type type) {
    Rewards_Loot page{LootType::rewards};
    page.AddShowType_Energy(type, value);
    AddShowType(std::move(page));
}

void Loots::initByUnits(E_g_reward_type type, const std::vector<uint16_t>& ids) {
    cs_rewards units;
    // The ids are first gathered into a bundle, so that single units go through the same listing
    // and hero rules as a full reward.
    for (const uint16_t id : ids) RwdUtil::AddReward(units, type, id, 1);
    std::vector<ListingRwd> items = RwdUtil::ToListingRwd(units, false, true);
    if (type == E_g_reward_type::hero) {
        std::vector<uint16_t> heroes = ConvertCsRewardToHeros(units);
        leaveOutHeroesShownApart(items, heroes);
        AddShowType({.lootType = LootType::heroCard, .heros = std::move(heroes)});
    }
    AddShowType({.lootType = LootType::rewards, .items = std::move(items)});
}

// The page passed in fixes the type of the main page and may carry values set beforehand, such as
// the daily coin.
void Loots::AddLootTypesByCSRewards(const cs_rewards& rewards, Rewards_Loot page, bool isOverlapExpCard,
                                    bool dontShowHeroAnim) {
    const cs_rewards shown = isOverlapExpCard ? RwdUtil::Combine(rewards) : rewards;
    ConvertCsRewardToRewards(shown, page, isOverlapExpCard);
    const auto heros = dontShowHeroAnim ? std::vector<uint16_t>{} : ConvertCsRewardToHeros(shown);
    // A draw keeps its heroes on the main page and in its grid too, since the window shows that
    // one entry twice, first as cards and then as cells. Other types get a separate hero page, and
    // those heroes leave the list.
    if (page.lootType == LootType::drawCard) {
        page.heros = heros;
    } else {
        leaveOutHeroesShownApart(page.items, heros);
        AddShowType({.lootType = LootType::heroCard, .heros = heros});
    }
    Rewards_Loot levelUp = ConvertCsRewardToLvUp(shown);
    // Must come before the page is moved away. A bundle of nothing but 500 experience that raises
    // the level shows the level-up page alone; without a new level the 500 stays as a figure.
    if (tellsOnlyExperience(page) && !levelUp.playerLvUp.empty()) page.exp = 0;
    AddShowType(std::move(page));
    AddShowType(std::move(levelUp));
}

void Loots::InitBy_Rewards(const cs_rewards& rewards, bool overlap, bool dontShowHeroAnim) {
    AddLootTypesByCSRewards(rewards, {LootType::rewards}, overlap, dontShowHeroAnim);
}

void Loots::InitBy_Arena(const cs_arena_rank_update& update, uint32_t highestRank) {
    Rewards_Loot page{LootType::arenaRankNewHis};
    // The record's field holds the places gained.
    page.ArenaNewHeightest(highestRank, highestRank + update.highest_rank);
    AddLootTypesByCSRewards(update.rwds, std::move(page), true);
}

void Loots::InitBy_WorldBoss(const cs_rewards& rewards) {
    if (RwdUtil::IsEmpty(rewards)) return logInfo("cs_rewards is null");
    AddLootTypesByCSRewards(rewards, {LootType::killworldBoss}, true);
}

void Loots::InitBy_RoutineCoin(const cs_routine_reward& reward) {
    AddLootTypesByCSRewards(reward.rwds, {.lootType = LootType::rewards, .dailyCoin = reward.routine_score}, true);
}

void Loots::InitBy_DrawCard(const cs_rewards& rewards) {
    // No merging: equal items drawn separately keep a cell each.
    AddLootTypesByCSRewards(rewards, {LootType::drawCard}, false);
}

// Makes pages for new levels and heroes only; items and money are not shown from here.
void Loots::InitBy_BattleRewards(const cs_rewards& rewards) {
    AddShowType(ConvertCsRewardToLvUp(rewards));
    AddShowType({.lootType = LootType::heroCard, .heros = ConvertCsRewardToHeros(rewards)});
}

void Loots::InitByVIPExp(uint32_t addedExp, uint8_t fromLevel) {
    // This is the level after the gain, so the experience must be credited first and the caller
    // has to supply the level from before. At the top level, or with nothing added, no page is
    // made.
    const uint8_t level = PlayerState::current().vip();
    if (addedExp == 0 || level >= PlayerState::maxVIPLevel()) return;
    AddShowType({.lootType = LootType::VIPEXP, .vipExp = addedExp, .vipLevelFrom = fromLevel, .vipLevelTo = level});
}

void RwdUtil::LootRwds(const cs_rewards& csRewards, std::function<void()> callback) {
    LootRwds(csRewards, true, false, std::move(callback));
}

void RwdUtil::LootRwds(const cs_rewards& csRewards, bool overlap, bool sceneEvent, std::function<void()> callback) {
    if (IsEmpty(csRewards)) {
        logWarning("尝试使用一个空的cs_rewards来展现loot，检查RwdUtil.IsEmpty函数");
        // No window will open to run the callback at its close, so it runs here at once; a caller
        // that waits for it would otherwise be stuck.
        if (callback) callback();
        return;
    }
    Loots loots(std::move(callback));
    loots.InitBy_Rewards(csRewards, overlap);
    LootRwds(std::move(loots), sceneEvent);
}

void RwdUtil::LootRwds(Loots loots, bool sceneEvent) {
    if (sceneEvent) {
        UIWindowMgr::open_sceneEventWindow(kLootWindow, std::move(loots));
    } else {
        UIWindowMgr::openWithoutFade(kLootWindow, std::move(loots));
    }
}

}  // namespace legions
