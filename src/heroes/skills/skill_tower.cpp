/*
 * Keeps the player's tower skills and guards the three requests about them: import from a hero,
 * level-up, and export to a hero's slot. The collection is filled from the snapshot and then
 * follows the server's pushes, both through SkillUpdate. Each request runs its check first and
 * hands the result to attempt, which turns it into the verdict for requestIf. Prices and chances
 * come from table rows, and a missing price row ends in a refusal for lack of resources.
 */
#include "heroes/skills/skill_tower.h"

#include "heroes/collections/hero_roster.h"
#include "heroes/model/growth_rules.h"
#include "heroes/skills/hero_passive_skills.h"
#include "player/functions/function_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using SkillRarity = E_g_hero_skill_rarity;

const PlayerFeature<SkillTower> feature;

// Ties the server's push to SkillUpdate, so a single record is handled just as those of the
// snapshot are.
const FeaturePush<cs_s_push_type::skill_skill_tower_update> handle_skill_tower_update(&SkillTower::SkillUpdate);

/// The beasts' skills go by their class, all others by their rarity.
template <class Table>
auto chancesIn(const Table& table, uint32_t skillId, uint8_t level) {
    // Reads the row with at, so the id must be that of a known skill.
    const g_hero_skill& skill = g_hero_skill_k.at(skillId);
    const bool isMonster = HeroState::isMonsterSkill(skillId);
    return table.findIf([&](const auto& row) {
        if (row.level != level) return false;
        // For a beast the rarity of the row is not looked at. Any other skill needs class normal
        // besides its rarity, or it could get a beast's row of the same rarity.
        return isMonster ? row.classify == skill.skill_classify
                         : row.rarity == skill.rarity && row.classify == E_g_hero_skill_classify_of_passitively::normal;
    });
}

template <class Row>
std::optional<cs_resource> priceIn(const Row* row, bool inDust) {
    if (!row) return std::nullopt;
    if (!inDust) return cs_resource{idOf(E_g_res_type::diamond), row->consume_diamond_number};
    // The kind of dust follows the rarity of the row: a blue row with a dust number of 50 costs 50
    // blue_dust.
    return cs_resource{idOf(TowerHeroSkill::getDustTypeByRarity(row->rarity)), row->consume_dust_number};
}

template <class Table>
std::optional<cs_resource> priceAtLevel(const Table& table, const g_hero_skill& skill, uint8_t level, bool inDust) {
    // Level, rarity and class must all match here, for beasts too, unlike in chancesIn.
    const auto rows = table.filter([&](const auto& row) {
        return row.level == level && row.rarity == skill.rarity && row.classify == skill.skill_classify;
    });
    // When several rows match, the last one sets the price; when none does, null turns into no
    // price.
    return priceIn(rows.empty() ? nullptr : rows.back(), inDust);
}

template <cs_request_type Type>
void attempt(SkillError check, const RequestParam<Type>& param, VerdictWith<cs_bool> answered) {
    // The same set of words serves the check's verdict and the request itself.
    requestIf<Type>(Verdict::of(check, SkillError::OK, skillTowerWords), param, std::move(answered), skillTowerWords);
}

}  // namespace

// skill_ is bound to its table row once, and update() replaces the record alone. An object must
// therefore stay with the skill id that it was made for.
TowerHeroSkill::TowerHeroSkill(PlayerState& player, const cs_skill_tower& record)
    : ps_(player), record_(record), skill_(g_hero_skill_k.at(record.skill_id)) {}

uint8_t TowerHeroSkill::Rarity() const {
    return skill_.rarity;
}

bool TowerHeroSkill::IsMonsterCard() const {
    return HeroState::isMonsterSkill(SkillId());
}

E_g_res_type TowerHeroSkill::getDustTypeByRarity(uint8_t rarity) {
    if (rarity == SkillRarity::blue) return E_g_res_type::blue_dust;
    // Every rarity other than blue and purple is paid in orange dust, golden included.
    return rarity == SkillRarity::purple ? E_g_res_type::purple_dust : E_g_res_type::orange_dust;
}

// Each of the three named rarities has a function of its own, so level-up can be open for blue
// skills and still closed for golden ones. All other rarities share skill_tower3.
E_g_function TowerHeroSkill::getFunctionByRarity() const {
    switch (SkillRarity{Rarity()}) {
        case SkillRarity::blue: return E_g_function::skill_tower;
        case SkillRarity::purple: return E_g_function::skill_tower1;
        case SkillRarity::golden: return E_g_function::skill_tower2;
        default: return E_g_function::skill_tower3;
    }
}

std::optional<cs_resource> TowerHeroSkill::getImportConsume(Import type) const {
    // The level plays no part in this price, as an import is allowed at level 0 only.
    return priceIn(g_skill_tower_import_k.find(Rarity()), type == Import::dust);
}

std::optional<cs_resource> TowerHeroSkill::getExportConsume(Export type) const {
    return priceAtLevel(g_skill_tower_export_k, skill_, Level(), type == Export::dust);
}

std::optional<cs_resource> TowerHeroSkill::getLevelUpConsume(Levelup type) const {
    // The row of the current level holds the price of leaving it: going from 2 to 3 is paid by the
    // row of level 2.
    return priceAtLevel(g_skill_tower_levelup_k, skill_, Level(), type == Levelup::dust);
}

SkillError TowerHeroSkill::canPay(const std::optional<cs_resource>& price) const {
    return price && ps_.isEnoughResource(E_g_res_type{price->type}, price->value, true) ? SkillError::OK
                                                                                        : SkillError::NotEnoughRes;
}

uint16_t TowerHeroSkill::useStoneMaxNumber(uint32_t skillId, uint8_t level) {
    const g_skill_tower_export* chances = SkillTower::get_skill_export(skillId, level);
    // Beasts have their own value per stone, so the same chance can allow a different number of
    // stones for them.
    const E_g_global_var perStone = HeroState::isMonsterSkill(skillId) ? E_g_global_var::skill_tower_monster_stone_prob
                                                                       : E_g_global_var::skill_replace_stone_item_prob;
    return chances ? mostStones(chances->prob + chances->probextra, TableUtil::GetGlobalVarFloat(perStone)) : 0;
}

HeroPtr TowerHeroSkill::heroOf(uint64_t guid) const {
    return ps_.feature<HeroRoster>().find(guid);
}

SkillError TowerHeroSkill::canPassivelySkillImport(const HeroState* hero, uint8_t position, Import type) const {
    // A skill is learned once; raising it further is the work of the level-up.
    if (Level() > 0) return SkillError::skillAlreadyLock;
    // The missing hero is reported two lines further down, so the pointer has to be tested here as
    // well. A beast's card is refused whether or not a hero is chosen.
    if (hero && hero->isProtect()) return SkillError::IsProtect;
    if (IsMonsterCard()) return SkillError::CanNotSelectMonsterCard;
    if (!hero) return SkillError::NotHaveHero;
    const auto offered = hero->growth<HeroPassiveSkills>().get_skill_item(position);
    // The chosen slot must hold this very skill; a position that yields no item is refused in the
    // same way.
    if (!offered || offered->skill_id() != SkillId()) return SkillError::CanNotSelectSkill;
    return check_import_consume(type);
}

SkillError TowerHeroSkill::canPassivelySkillExport(const HeroState* hero, uint8_t position, uint8_t useStoneNum,
                                                   Export type) const {
    // The hero is the receiver here, so the questions are about its slot and the skills it already
    // has.
    if (!hero) return SkillError::NotHaveHero;
    if (!hero->isNormal()) return SkillError::NotNormal;
    if (!hero->isUnlockPassivelySlot(position)) return SkillError::SlotIsLock;
    const auto skills = hero->growth<HeroPassiveSkills>();
    if (!skills.isHavePassivelySlot(position)) return SkillError::NotHaveSlot;
    if (skills.isHaveSameTypeMonsterSkill(position, SkillId())) return SkillError::CanNotSelectMonsterCard;
    if (skills.isHaveSameTemplateSkill(position, SkillId())) return SkillError::SameTemplateId;
    // Without a row of chances the limit is 0, and any stone at all is refused.
    if (useStoneMaxNumber(SkillId(), Level()) < useStoneNum) return SkillError::StoneOverflow;
    // The same skill on another slot of the page shares its template, which is refused above; what is left is a
    // higher grade of it on this very slot.
    if (skills.replacePassivelySkillCheck(SkillId(), Level(), position) ==
        E_CanReplacePassivelySkill::LessThanCurrentLevel)
        return SkillError::LessThanCurrentLevel;
    return check_export_consume(type);
}

SkillError TowerHeroSkill::canPassivelySkillLevelup(uint64_t useHeroGuid, Levelup type) const {
    if (Level() == 0) return SkillError::SlotIsLock;
    const HeroPtr hero = heroOf(useHeroGuid);
    if (!hero) return SkillError::NotHaveHero;
    if (hero->isProtect()) return SkillError::IsProtect;
    if (!FuncIsOpen(ps_, getFunctionByRarity())) return SkillError::NotOpen;
    // The skill can rise only while the table has a row for the next level.
    if (!HeroState::heroSkillLevelStat(SkillId(), Level() + 1)) return SkillError::CanNotLevelup;
    return check_level_up_consume(type);
}

void TowerHeroSkill::RequestImport(Import type, uint64_t heroGuid, uint8_t position, uint8_t stoneNumber,
                                   VerdictWith<cs_bool> answered) const {
    // The HeroPtr from heroOf lives until this whole statement ends, so the raw pointer stays
    // valid while the check runs.
    attempt<cs_request_type::request_skill_tower_import>(
        canPassivelySkillImport(heroOf(heroGuid).get(), position, type),
        {SkillId(), position, heroGuid, static_cast<uint8_t>(type), stoneNumber}, std::move(answered));
}

void TowerHeroSkill::RequestExport(Export type, uint64_t heroGuid, uint8_t position, uint8_t stoneNumber,
                                   VerdictWith<cs_bool> answered) const {
    attempt<cs_request_type::request_skill_tower_export>(
        canPassivelySkillExport(heroOf(heroGuid).get(), position, stoneNumber, type),
        {SkillId(), position, heroGuid, static_cast<uint8_t>(type), stoneNumber}, std::move(answered));
}

void TowerHeroSkill::RequestLevelUp(Levelup type, uint64_t useHeroGuid, uint8_t position,
                                    VerdictWith<cs_bool> answered) const {
    attempt<cs_request_type::request_skill_tower_levelup>(
        canPassivelySkillLevelup(useHeroGuid, type), {SkillId(), position, useHeroGuid, static_cast<uint8_t>(type)},
        std::move(answered));
}

SkillTower::SkillTower(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    // Runs in the body, when skills_ and the event already exist. Records that name an unknown
    // skill are dropped here just as they are from a push.
    for (const cs_skill_tower& record : snapshot.skill_tower.list) SkillUpdate(record);
}

uint16_t SkillTower::GetSkillUnlockNum() const {
    return static_cast<uint16_t>(
        std::ranges::count_if(skills_, [](const auto& entry) { return entry.second->Level() > 0; }));
}

const g_skill_tower_export* SkillTower::get_skill_export(uint32_t skillId, uint8_t level) {
    return chancesIn(g_skill_tower_export_k, skillId, level);
}

const g_skill_tower_levelup* SkillTower::get_skill_level_up(uint32_t skillId, uint8_t level) {
    return chancesIn(g_skill_tower_levelup_k, skillId, level);
}

void SkillTower::SkillUpdate(const cs_skill_tower& record) {
    // Must come before the constructor below, which binds a reference to this row.
    if (!g_hero_skill_k.contains(record.skill_id))
        return logWarning("the server names tower skill {}, which has no row", record.skill_id);
    if (skills_.contains(record.skill_id)) {
        // The object is kept and only its record replaced, so whoever holds a pointer to it sees
        // the new level.
        skills_.at(record.skill_id)->update(record);
    } else {
        skills_[record.skill_id] = std::make_shared<TowerHeroSkill>(ps_, record);
    }
    // Raised after the record is stored, so that a listener who asks for the level gets the new
    // one.
    SkillUpdateEvent.raise(record.skill_id);
}

}  // namespace legions
