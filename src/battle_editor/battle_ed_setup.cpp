/*
 * Builds the record that a battle starts from, out of the editor's own fields, the game tables or
 * a saved file. A nonzero battleId leads to a stage's table row with the editor's army attacking,
 * while zero leads to getBFInfo, which reads a file or sets up the opening battle or a free one.
 * Editor slots become armies in armyOf, table rows in npcArmy and npcLegionList. The cached rows
 * belong to the current battleId, so firstBattleSetup clears them around each id that it sets for
 * a while.
 */
#include <algorithm>
#include <charconv>

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/log.h"
#include "base/math/random.h"
#include "battle_editor/battle_ed.h"
#include "core/text/string_util.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/skills/hero_skill.h"
#include "script/fixed/number.h"
#include "simulation/records/npc_hero.h"
#include "tables/rows/battle.h"
#include "tables/rows/hero.h"
#include "tables/rows/hero_skill.h"
#include "tables/rows/npc.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr int lineCount = 5;
// Passed as the line of a legion that has no place on the field at the start.
constexpr int noPlace = 255;
constexpr int poolSize = 100;
constexpr std::uint16_t firstBattleAttackers = 65534;
constexpr std::uint16_t firstBattleDefenders = 65535;
constexpr const char* firstBattleScript = "ultra_battle.lua";
constexpr int randomHeroLevel = 60;
constexpr int mostRandomHeroes = 9;

// Fixed point values travel in the record as their raw integers, so table floats are converted
// here.
std::int64_t fpRaw(float value) {
    return FP::Number::fromFloat(value).raw();
}

void giveEnergy(cs_battle_player_info& side) {
    side.energy_init = TableUtil::GetGlobalVarInt(E_g_global_var::battleEnegy_init);
    side.energy_max = TableUtil::GetGlobalVarInt(E_g_global_var::battleEnegy_max);
    side.fp_energy_speed = fpRaw(TableUtil::GetGlobalVarFloat(E_g_global_var::battleEnegy_speed));
}

std::int64_t reinforcementsIdiotTime() {
    return fpRaw(TableUtil::GetGlobalVarFloat(E_g_global_var::reinforcements_idiot_time));
}

/// The hero properties of the hero model, with what the editor hero wears.
PropertyMap modelProperties(const OfflineHero& hero) {
    cs_hero record = hero.hero;
    // The model's hero has all its passive slots, of which the editor's fills the first.
    record.passively_skill_l.resize(HeroSkill::kSlots);
    const auto state = std::make_shared<HeroState>(record, hero.equips, hero.treasures, &hero.profession);
    return state->heroPropertyDict();
}

// The callers use the result as an index into a list of `bound` entries, so each of them makes
// sure first that the list is not empty.
int drawBelow(int bound) {
    return Random::shared().range(0, bound);
}

// Zero fields are skipped, so the draw is even among the types that the hero really has. A hero
// without any gets 0.
std::uint8_t randomSoldierType(const g_hero& hero) {
    std::vector<std::uint8_t> types;
    for (const std::uint8_t type :
         {hero.soldiers_type1, hero.soldiers_type2, hero.soldiers_type3, hero.soldiers_type4, hero.soldiers_type5}) {
        if (type != 0) types.push_back(type);
    }
    return types.empty() ? 0 : types.at(drawBelow(static_cast<int>(types.size())));
}

std::vector<const g_hero*> randomHeroCandidates() {
    std::vector<const g_hero*> heroes;
    for (const g_hero& hero : g_hero_k) {
        if (hero.type == idOf(E_g_hero_type::normal) && hero.id < 20000 && hero.isNPC == 0) heroes.push_back(&hero);
    }
    return heroes;
}

// Collects the heroes' own passives first, then the table's passive skills of classes 2 to 5.
std::vector<std::uint32_t> randomSkillCandidates(const std::vector<const g_hero*>& heroes) {
    std::vector<std::uint32_t> skills;
    const auto add = [&](std::uint32_t id) {
        // Keeps each id once, so a skill that several heroes share is no likelier to be drawn than
        // another.
        if (std::ranges::find(skills, id) == skills.end()) skills.push_back(id);
    };
    for (const g_hero* hero : heroes) {
        if (hero->passively_skill != 0) add(hero->passively_skill);
    }
    for (const g_hero_skill& skill : g_hero_skill_k) {
        const int classify = skill.skill_classify;
        if (skill.is_passitively_skill == 1 && classify >= 2 && classify <= 5) add(skill.id);
    }
    return skills;
}

// The list is taken by value because drawn families are erased from it; the next hero starts again
// from the full list.
void fillRandomPassives(BattleEDHero& slot, std::vector<std::uint32_t> skills) {
    std::uint32_t* passives[] = {&slot.passively_skill0, &slot.passively_skill1, &slot.passively_skill2};
    for (std::uint32_t* passive : passives) {
        // The draw gives 0 to 8, and the five even values fill the passive, a chance of 5 in 9.
        if (drawBelow(9) % 2 != 0 || skills.empty()) continue;
        const std::uint32_t drawn = skills.at(drawBelow(static_cast<int>(skills.size())));
        // A refused skill is not drawn again: this passive stays as it was, and the skill remains
        // in the list for the next one.
        if (!HeroPassiveSkills::conformSkillReplaceCondition(drawn, static_cast<std::uint16_t>(slot.id), {})) continue;
        const std::uint32_t family = g_hero_skill_k.at(drawn).template_id;
        // Removes the drawn skill together with all others of its template, so one hero cannot get
        // two skills of a family. The family is read before the erase, while the drawn id is still
        // at hand.
        std::erase_if(skills, [family](std::uint32_t id) { return g_hero_skill_k.at(id).template_id == family; });
        *passive = drawn;
    }
}

}  // namespace

// With `random` on, a filled random_string gives a fixed pool and an empty one gives 100 fresh
// draws. With it off, the pool is the plain sequence 1 to 100 and random_string is ignored.
std::vector<std::uint8_t> BattleED::getRandomPool() const {
    std::vector<std::uint8_t> pool;
    if (random && !random_string.empty()) {
        for (std::string_view rest = random_string; !rest.empty();) {
            const std::string_view part = rest.substr(0, rest.find(','));
            // Steps over the part and its comma. The last part has no comma, so the length is
            // capped at what is left; removing more than the view holds is undefined.
            rest.remove_prefix(std::min(rest.size(), part.size() + 1));
            long long number = 0;
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
            // The whole part must be a number: a space or an empty part as in "1,,2" fails, while
            // a comma at the very end passes, since nothing is left to read after it.
            if (error != std::errc() || end != part.data() + part.size()) fail("random_string: not a number: {}", part);
            // Keeps the low eight bits, so "12,300,7" gives 12, 44 and 7, and -1 gives 255.
            pool.push_back(static_cast<std::uint8_t>(number & 0xFF));
        }
        return pool;
    }
    // Random entries range from 0 to 100, the ordered ones from 1 to 100.
    for (int i = 1; i <= poolSize; ++i) pool.push_back(static_cast<std::uint8_t>(random ? drawBelow(101) : i));
    return pool;
}

cs_battle_legion_info BattleED::getCSBattleLegionInfo(const BattleEDHero& hero, int line, int row) const {
    // The namespace is spelled out because the member of the same name hides the free function.
    // The last argument supplies the editor's way of computing hero properties.
    return legions::getCSBattleLegionInfo(hero, line, row, modelProperties);
}

std::optional<cs_battle_field_info> BattleED::buildSetup() {
    if (battleId != 0) return getBattleInfo();
    return getBFInfo();
}

// A setup read from a file is returned as it stands: none of the editor's fields are applied to
// it, and it is not dumped again.
std::optional<cs_battle_field_info> BattleED::getBFInfo() {
    if (BFInfo_loadFromFile) return readSetupFile();
    cs_battle_field_info record;
    record.randoms = getRandomPool();
    record.isPlayerOff = isPlayerOff;
    record.fp_reinforcements_idiot_time = reinforcementsIdiotTime();
    // Holds for the opening battle; freeSetup replaces it with the editor's duration.
    record.duration = 600;
    for (const BattleEDHero& hero : script_legions)
        record.script_legions.push_back(getCSBattleLegionInfo(hero, 255, 0));
    record.battle_type = battleType;
    record = battleType == idOf(E_g_battle_type::first_battle) ? firstBattleSetup(std::move(record))
                                                               : freeSetup(std::move(record));
    if (BFInfo_dump) dumpSetup(record);
    return record;
}

// Takes each side from its own battle row by pointing battleId at that row while the side is
// built. The map and name come from the attackers' row, the win condition from the defenders'.
cs_battle_field_info BattleED::firstBattleSetup(cs_battle_field_info record) {
    const g_battle& attackers = g_battle_k.at(firstBattleAttackers);
    record.map = attackers.map;
    record.name = attackers.name;
    record.bgm = g_battle_type_k.at(E_g_battle_type::first_battle).bgm;
    record.script = firstBattleScript;
    // Reads the list of whichever battleId is set, so it has to run after the id changes and
    // before the next change. Both sides append to the same script_legions.
    const auto takeReinforcements = [&] {
        for (const BattleEDHeroState_NPC& npc : scriptReinforcementHeros())
            record.script_legions.push_back(getCSBattleLegionInfo(getBattleEDHero(npc), noPlace, noPlace));
    };

    // Has to come before the new side is read, as the cached legion rows do not check which battle
    // they belong to.
    clearBattleCaches();
    battleId = firstBattleAttackers;
    record.off_player = npcArmy(npcHeros());
    record.off_player.name = StringUtil::ToLocal("pve_boss_test1");
    takeReinforcements();

    clearBattleCaches();
    battleId = firstBattleDefenders;
    record.def_player = npcArmy(npcHeros());
    record.def_player.name = StringUtil::ToLocal("pve_boss_test2");
    takeReinforcements();

    // battleId still names the defenders here, so this must stay ahead of the reset below.
    const g_battle& defenders = battleInfo();
    record.win_condition = {defenders.win_condition_type, defenders.win_condition_value0};
    // Zero again, so that the next buildSetup goes through getBFInfo and not to a stage's row.
    battleId = 0;
    clearBattleCaches();
    return record;
}

cs_battle_field_info BattleED::freeSetup(cs_battle_field_info record) {
    record.map = map;
    record.bgm = g_battle_type_k.at(E_g_battle_type::first_battle).bgm;
    record.name = "黄巾之乱";
    record.script = script;
    record.off_player = armyOf(true);
    record.off_player.name = StringUtil::ToLocal("pve_boss_test1");
    // The mirror is one army on both sides, so it carries the defender's name on both.
    record.def_player = DefLegionsMirror ? record.off_player : armyOf(false);
    record.def_player.name = StringUtil::ToLocal("pve_boss_test2");
    if (DefLegionsMirror) record.off_player.name = record.def_player.name;
    record.win_condition = {win_condition_type, win_condition_value};
    record.data_collection_type = data_collect_type;
    record.duration = duration;
    return record;
}

// The editor's army attacks the defenders of the table's stage. Rows placed within the slots form
// the defending army, and the remaining ones go to the script.
cs_battle_field_info BattleED::getBattleInfo() {
    const g_battle& battle = battleInfo();
    const g_battle_type& type = g_battle_type_k.at(static_cast<E_g_battle_type>(battleType));
    cs_battle_field_info record;
    record.map = battle.map;
    record.bgm = type.bgm;
    record.battle_id = static_cast<std::uint16_t>(battleId);
    record.battle_type = battleType;
    record.win_condition = {battle.win_condition_type, battle.win_condition_value0};
    record.data_collection_type = battle.data_collect_type;
    record.script = battle.script;
    record.duration = type.duration;
    record.randoms = getRandomPool();
    record.isPlayerOff = true;
    record.name = StringUtil::ToLocal(battle.name);

    record.off_player = armyOf(true);
    record.off_player.name = StringUtil::ToLocal("pve_boss_test1");
    record.def_player.name = StringUtil::ToLocal(battle.boss_name);
    record.def_player.gender = 0;
    giveEnergy(record.def_player);
    record.def_player.legions = npcLegionList(battleId, false);
    record.def_player.icon = battle.faction_icon;

    record.fp_reinforcements_idiot_time = reinforcementsIdiotTime();
    record.script_legions = npcLegionList(battleId, true);
    record.is_show_stars = type.is_show_stars == 1;
    return record;
}

// An empty setup is passed on as empty. The attacker is player 1 and the defender player 2.
std::optional<cs_battle_pvp_info> BattleED::getPVPInfo() {
    std::optional<cs_battle_field_info> setup = getBFInfo();
    if (!setup) return std::nullopt;
    return cs_battle_pvp_info{
        .bf_info = std::move(*setup), .server_addr = serverAddr, .off_player_id = 1, .def_player_id = 2};
}

std::vector<cs_battle_legion_info> BattleED::npcLegionList(int id, bool forScriptLegions) {
    // The table is keyed by 16 bits, so the check looks at those bits alone: 65536 counts as 0
    // too.
    if ((id & 0xFFFF) == 0) {
        logError("battle id为什么是0？？？？");
        return {};
    }
    const g_battle& battle = g_battle_k.at(static_cast<std::uint16_t>(id));
    std::vector<const g_battle_legions*> rows;
    for (const g_battle_legions* row : g_battle_legions_k.rowsOf(battle.hero_legions_id)) {
        // Splits the rows by position, so each row falls in exactly one of the two lists that
        // getBattleInfo asks for.
        if ((row->pos >= slotCount) == forScriptLegions) rows.push_back(row);
    }
    // Rows with the same position keep their table order.
    stableSort(rows, [](const g_battle_legions* a, const g_battle_legions* b) { return a->pos < b->pos; });
    std::vector<cs_battle_legion_info> legions;
    for (const g_battle_legions* row : rows) legions.push_back(NpcHero(*row).csBattleLegionInfo());
    return legions;
}

// Works on the stored slots themselves: padding, shuffling and random heroes stay in the editor's
// list, and a later build starts from them.
cs_battle_player_info BattleED::armyOf(bool isAttacker) {
    std::vector<BattleEDHero>& slots = isAttacker ? mine : enemy;
    const std::vector<BattleEDHero>& reinforcements = isAttacker ? mine_reinforcement : enemy_reinforcement;
    // Empty places are added so that a shuffle can move heroes to anywhere on the field, not just
    // among the filled slots. A longer list is not cut.
    if (slots.size() < slotCount) slots.resize(slotCount);
    // Shuffling the present heroes takes precedence if both random options are on.
    if (randomBAFromCurrent) {
        const int count = static_cast<int>(slots.size());
        for (int i = 0; i < count; ++i) {
            const int j = drawBelow(count);
            if (j != i) std::swap(slots[i], slots[j]);
        }
    } else if (randomBAFromStats) {
        randomLineUp(slots);
    }
    cs_battle_player_info side;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        // Empty slots are skipped but still use up their index, so the heroes after them keep
        // their places.
        if (slots[i].id != 0) side.legions.push_back(getCSBattleLegionInfo(slots[i], i % lineCount, i / lineCount));
    }
    for (const BattleEDHero& hero : reinforcements) {
        if (hero.id != 0) side.legions.push_back(getCSBattleLegionInfo(hero, noPlace, 0));
    }
    giveEnergy(side);
    return side;
}

// Replaces the slots with slotCount new ones. Places left empty still get an entry, because the
// index is the place.
void BattleED::randomLineUp(std::vector<BattleEDHero>& slots) const {
    slots.clear();
    std::vector<const g_hero*> heroes = randomHeroCandidates();
    const std::vector<std::uint32_t> skills = randomSkillCandidates(heroes);
    int chosen = 0;
    for (int i = 0; i < slotCount; ++i) {
        const int b = drawBelow(9);
        // Each place is filled with a chance of 5 in 9 until nine heroes stand or the candidates
        // run out.
        if (b % 2 != 0 || chosen >= mostRandomHeroes || heroes.empty()) {
            slots.emplace_back();
            continue;
        }
        const auto picked = heroes.begin() + drawBelow(static_cast<int>(heroes.size()));
        BattleEDHero slot{.id = (*picked)->id, .level = randomHeroLevel};
        slot.soldier_type = randomSoldierType(**picked);
        fillRandomPassives(slot, skills);
        slots.push_back(slot);
        // A hero appears once in a line-up. The erase comes last because it invalidates `picked`,
        // which the lines above still read.
        heroes.erase(picked);
        ++chosen;
    }
}

// The place follows from the index in the list, as these heroes carry no position of their own.
cs_battle_player_info BattleED::npcArmy(const std::vector<BattleEDHeroState_NPC>& heroes) const {
    cs_battle_player_info side;
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i)
        side.legions.push_back(getCSBattleLegionInfo(getBattleEDHero(heroes[i]), i % lineCount, i / lineCount));
    giveEnergy(side);
    return side;
}

// Turns a table hero into an editor slot, so that both kinds go through getCSBattleLegionInfo. The
// soldier type is the first one in the hero's row.
BattleEDHero BattleED::getBattleEDHero(const BattleEDHeroState_NPC& npc) const {
    BattleEDHero hero{.id = npc.heroID, .level = npc.level, .stage = npc.stage, .actively_level = npc.actively_level};
    hero.passively_skill0 = npc.passively_skill0_id;
    hero.passively_skill1 = npc.passively_skill1_id;
    hero.passively_skill2 = npc.passively_skill2_id;
    hero.passively_skill0_level = npc.passively_skill0_level;
    hero.passively_skill1_level = npc.passively_skill1_level;
    hero.passively_skill2_level = npc.passively_skill2_level;
    hero.soldier_type = g_hero_k.at(static_cast<std::uint16_t>(npc.heroID)).soldiers_type1;
    hero.hero_isShowkilledAnim = npc.hero_isShowkilledAnim;
    hero.npcHeroName = npc.npcHeroName;
    hero.npcHeroIcon = npc.npcHeroIcon;
    hero.npcSoldierModel = npc.npcSoldierModel;
    return hero;
}

const g_battle& BattleED::battleInfo() {
    // It follows `battleId`, so that a stage setup never takes the row of an earlier battle.
    if (!battleInfo_ || battleInfo_->id != battleId) battleInfo_ = &g_battle_k.at(static_cast<std::uint16_t>(battleId));
    return *battleInfo_;
}

// Filled at the first call and kept whatever battleId becomes, until clearBattleCaches runs. The
// separate flag tells a battle without legions from one not read yet.
const std::vector<const g_battle_legions*>& BattleED::battleLegionsInfoL() {
    if (!battleLegionsFilled_) {
        const auto rows = g_battle_legions_k.rowsOf(battleInfo().hero_legions_id);
        battleLegionsInfoL_.assign(rows.begin(), rows.end());
        battleLegionsFilled_ = true;
    }
    return battleLegionsInfoL_;
}

const std::vector<BattleEDHeroState_NPC>& BattleED::npcHeros() {
    if (!npcHeros_) npcHeros_ = npcListOfCache(true);
    return *npcHeros_;
}

const std::vector<BattleEDHeroState_NPC>& BattleED::scriptReinforcementHeros() {
    if (!scriptReinforcementHeros_) scriptReinforcementHeros_ = npcListOfCache(false);
    return *scriptReinforcementHeros_;
}

// Copies the battle's legion rows in table order. Without passive levels, those fields keep the
// defaults of the struct.
std::vector<BattleEDHeroState_NPC> BattleED::npcListOfCache(bool withPassiveLevels) {
    std::vector<BattleEDHeroState_NPC> list;
    for (const g_battle_legions* row : battleLegionsInfoL()) {
        BattleEDHeroState_NPC& npc = list.emplace_back();
        npc.heroID = row->hero_id;
        npc.actively_skill_id = row->hero_actively_skill_id;
        npc.actively_level = row->hero_actively_skill_level;
        npc.passively_skill0_id = row->hero_passively_skill0_id;
        npc.passively_skill1_id = row->hero_passively_skill1_id;
        npc.passively_skill2_id = row->hero_passively_skill2_id;
        npc.passively_skill3_id = row->hero_passively_skill3_id;
        if (withPassiveLevels) {
            npc.passively_skill0_level = row->hero_passively_skill0_level;
            npc.passively_skill1_level = row->hero_passively_skill1_level;
            npc.passively_skill2_level = row->hero_passively_skill2_level;
            npc.passively_skill3_level = row->hero_passively_skill3_level;
        }
        npc.hero_isShowkilledAnim = row->hero_isShowkilledAnim == 1;
        npc.npcHeroName = row->hero_name;
        npc.npcHeroIcon = row->hero_icon;
        npc.npcSoldierModel = row->soldier_model;
    }
    return list;
}

/// The legion rows go with the battle row: kept across battles, they would make every army the first one.
void BattleED::clearBattleCaches() {
    // These go together: the two hero lists are made from the legion rows, and those from the
    // battle row, so clearing one alone would mix two battles.
    battleInfo_ = nullptr;
    battleLegionsInfoL_.clear();
    battleLegionsFilled_ = false;
    npcHeros_.reset();
    scriptReinforcementHeros_.reset();
}

}  // namespace legions
