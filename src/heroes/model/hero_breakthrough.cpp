// A hero's stages, and the destiny and geniuses that come with them.
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_util.h"
#include "player/items/item_needs.h"
#include "player/state/operation.h"
#include "protocol/messages/hero_growth.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"

namespace legions {

const g_hero_stage* HeroState::getStageStat(int stage) const {
    return g_hero_stage_k.find(hero_id(), stage);
}

// The condition depends on the stage alone, the cost on rarity and stage. Both are references into
// the tables, so nothing is copied.
std::pair<const g_hero_stage_condition&, const g_hero_stage_consumption&> HeroState::stageConditionStat() const {
    return {g_hero_stage_condition_k.at(stage()), g_hero_stage_consumption_k.at(rarity(), stage())};
}

uint8_t HeroState::stageMax() const {
    return highestOf(g_hero_stage_k, &g_hero_stage::stage, [&](const auto& row) { return row.hero_id == hero_id(); });
}

// The stage that the present level would allow, leaving items and experience aside. Each row is
// keyed by the stage being left: at stage 2 of 5, with levels 30, 40 and 50 needed to leave stages
// 2, 3 and 4, a hero of level 45 reaches 4. Without a later stage the loop does not run and the
// current stage comes back.
uint8_t HeroState::currStageMax() const {
    uint8_t reach = stage();
    for (uint8_t from = stage(), last = stageMax(); from < last; ++from) {
        if (level() >= g_hero_stage_condition_k.at(from).need_hero_level) reach = from + 1;
    }
    return reach;
}

ItemNeeds HeroState::stageItemNeeds() const {
    const g_hero_stage_consumption& cost = stageConditionStat().second;
    return {owner(), {{cost.need_item_id, HeroUtil::RarityConsumeValue(rarity(), cost.need_value)}}};
}

uint8_t HeroState::stageAddExpUseHeroCntMax() {
    return static_cast<uint8_t>(globalCount(E_g_global_var::hero_stage_consume_hero_cnt_max));
}

// What `other` is worth when fed to this hero. A copy of the same hero, or a card of the upgrade
// type, has its base multiplied by the coefficient: a base of 100 at 1.5 gives 150. Any other hero
// gives the plain base.
uint32_t HeroState::AffordStageExp(const HeroState& other) const {
    const uint32_t base = other.rarityStat().afford_stage_exp;
    if (other.hero_id() != hero_id() && other.type() != E_g_hero_type::upgrade) return base;
    return toInteger<uint32_t>(TableUtil::GetGlobalVarFloat(E_g_global_var::hero_stage_same_coef) *
                               static_cast<float>(base));
}

uint32_t HeroState::HerosAffordStageExp(const Guids& heroGuidL) const {
    uint32_t sum = 0;
    for (const uint64_t guid : heroGuidL) sum += AffordStageExp(*owner().feature<HeroRoster>().at(guid));
    return sum;
}

bool HeroState::UpgradeNeedCards() const {
    return stageExp() < g_hero_stage_condition_k.at(stage()).need_exp;
}

HeroState::E_CanUpgradeStage HeroState::CanStageUpgradeLimit() const {
    return nextStageStat() ? E_CanUpgradeStage::OK : E_CanUpgradeStage::alreadyMax;
}

// The first failing test decides the result, so the order sets which reason the caller sees. The
// tests on the hero itself and its costs come before those on the heroes to be consumed.
HeroState::E_CanUpgradeStage HeroState::CanStageUpgradeConsume(const Guids& useHeroGuidL) const {
    using Result = E_CanUpgradeStage;
    if (useHeroGuidL.size() > stageAddExpUseHeroCntMax()) return Result::useHeroCntOver;
    if (!isNormal()) return Result::notNormalCard;
    const g_hero_stage_condition& condition = stageConditionStat().first;
    // A stage that needs no experience accepts no heroes, so none are used up for nothing.
    if (condition.need_exp == 0 && !useHeroGuidL.empty()) return Result::NotZero;
    if (!stageItemNeeds().meet()) return Result::notEnoughItem;
    if (level() < condition.need_hero_level) return Result::notEnoughLevel;
    for (const uint64_t guid : useHeroGuidL) {
        const HeroPtr used = owner().feature<HeroRoster>().find(guid);
        // This must precede the tests below, which dereference the hero found.
        if (!used) return Result::UseHeroErr;
        if (guid == hero_guid()) return Result::isSameGuid;
        if (!used->growth<HeroTraining>().CanBeDestroy()) return Result::InBattleArray;
        if (!used->growth<HeroTraining>().CanBeUpgrade()) return Result::notNormal;
    }
    return Result::OK;
}

// The limit goes first, so a hero without a next stage gets `alreadyMax` and its costs are not
// looked up.
HeroState::E_CanUpgradeStage HeroState::canStageUpgrade(const Guids& useHeroGuidL) const {
    const E_CanUpgradeStage limit = CanStageUpgradeLimit();
    return limit == E_CanUpgradeStage::OK ? CanStageUpgradeConsume(useHeroGuidL) : limit;
}

void HeroState::upgradeStage(Done done, const Guids& useHeroGuidL) const {
    requestIf<cs_request_type::hero_upgrade_stage>(canStageUpgrade(useHeroGuidL) == E_CanUpgradeStage::OK,
                                                   {hero_guid(), useHeroGuidL}, std::move(done));
}

// Locked destinies raise the price through a row keyed by how many are locked. With a base of 3
// and a row for two locks that adds 4, the count is 7. With no locks the table is not consulted.
uint8_t HeroState::comprehendItemCount() const {
    const auto locked = std::ranges::count_if(destinyList(), &cs_hero_destiny::is_lock);
    const uint8_t extra = locked == 0 ? 0 : g_hero_destiny_consume_k.at(locked).lock_need_count;
    return static_cast<uint8_t>(globalCount(E_g_global_var::hero_destiny_use_item_count) + extra);
}

HeroState::E_CanComprehend HeroState::CanComprehend(bool useDiamondReal) const {
    const ItemNeed need(owner(), globalItemId(E_g_global_var::hero_destiny_use_item_id), comprehendItemCount());
    if (need.meet()) return E_CanComprehend::OK;
    // Diamonds cover only the missing items. This line is reached when the need is not met, so
    // with 5 needed, 3 owned and a price of 20 each, the cost is 40.
    const uint32_t price =
        globalCount(E_g_global_var::hero_destiny_use_item_need_diamond_num) * (need.needCount - need.state->count());
    return owner().isEnoughResource(E_g_res_type::diamond, price, useDiamondReal)
               ? E_CanComprehend::OK
               : E_CanComprehend::NotEnoughItemOrResource;
}

void HeroState::Comprehend(Done done) const {
    requestIf<cs_request_type::hero_comprehend>(CanComprehend(true) == E_CanComprehend::OK, {hero_guid()},
                                                std::move(done));
}

void HeroState::GhostComprehend(Outcome done) const {
    requestIf<cs_request_type::hero_ghost_comprehend>(CanComprehend(true) == E_CanComprehend::OK, {hero_guid()},
                                                      std::move(done));
}

// Sent without a check here, unlike the two comprehend requests above.
void HeroState::LockDestiny(Done done, uint8_t propId, bool isLock) const {
    request<cs_request_type::hero_destiny_lock>({hero_guid(), propId, isLock}, std::move(done));
}

bool HeroState::Genius::IsHave() const {
    return h->stage() >= HeroGenius->stage;
}

// Built on the first call and kept, so later calls return the same list. Each entry points back to
// this hero, whose current stage `IsHave` reads, so entries must not outlive it. Rows with a
// genius id of 0 are skipped, and a hero with no geniuses scans the table on every call.
const std::vector<HeroState::Genius>& HeroState::HeroGenius() const {
    if (!heroGenius_.empty()) return heroGenius_;
    for (const g_hero_genius& row : g_hero_genius_k) {
        if (row.hero_id == hero_id() && row.genius_id != 0)
            heroGenius_.push_back({&g_hero_genius_template_k.at(row.genius_id), &row, this});
    }
    return heroGenius_;
}

// Compares with the stage passed in rather than the hero's own, so it can also answer for a stage
// not yet reached.
std::vector<const g_hero_genius_template*> HeroState::heroHaveGenius(uint8_t targetStage) const {
    std::vector<const g_hero_genius_template*> gained;
    for (const Genius& genius : HeroGenius()) {
        if (genius.HeroGenius->stage <= targetStage) gained.push_back(genius.GeniusStat);
    }
    return gained;
}

// One satisfied recipe is enough. Each is counted by itself against the whole roster: a recipe
// needing three of a hero passes when the player owns three or more with that `hero_id`.
bool HeroState::CanCombineSpecialCard() {
    const auto heroes = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    return std::ranges::any_of(g_combine_k.rowsOf(E_g_combine_type::hero), [&](const g_combine* row) {
        return std::ranges::count(heroes, row->needId, &HeroState::hero_id) >= row->needNum;
    });
}

void HeroState::CombineSpecialCard(OutcomeWith<cs_rewards> done) {
    request<cs_request_type::combine_specialHeroCards>({}, std::move(done));
}

}  // namespace legions
