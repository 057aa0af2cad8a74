/*
 * Builds heroes from server records, table rows or a battle's short description, and keeps what is
 * derived from the record in step with it. Every constructor passes through `setState`, which
 * finds the template, stores the record, links the gear and counts the suits. Properties and power
 * come after that, since some constructors still add gear, a profession or a line-up. A push runs
 * through `update`, which frees the old gear, sets the new state, claims its gear and then tells
 * the listeners. The other methods answer from the record, the template and the hooks.
 */
#include "heroes/model/hero_state.h"

#include "base/failure.h"
#include "base/log.h"
#include "base/math/rounding.h"
#include "core/text/display_names.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/collections/professions.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_magic_item_hole_state.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/hero_hooks.h"
#include "protocol/messages/hero_growth.h"
#include "protocol/messages/story.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

// Expedition health is kept as whole numbers in units of 1/4096, so 1.0 is stored as 4096.
constexpr float kFixedPointOne = 4096;

cs_hero recruitOf(const g_hero& row, uint8_t level = 1, uint8_t stage = 0) {
    cs_hero record{.id = row.id, .level = level, .stage = stage, .chooes_soldier = row.soldiers_type1};
    // The list gets its full length first, because the template's own skill is then written by
    // index, as are the skills of `BareValues`.
    record.passively_skill_l.resize(HeroSkill::kSlots);
    record.passively_skill_l[0] = {row.passively_skill, 1};
    return record;
}

cs_hero recordOf(const HeroState::NpcLook& look) {
    cs_hero record = recruitOf(g_hero_k.at(look.heroId), 0);
    // A 0 keeps the template's first soldier that `recruitOf` has set. The soldier list below is
    // built from the result, so this has to come first.
    if (look.chooes_soldier != 0) record.chooes_soldier = look.chooes_soldier;
    record.soldiers_list = {{.is_unlock = 1, .soldiers_type = record.chooes_soldier}};
    return record;
}

cs_hero recordOf(const HeroState::BareValues& values) {
    cs_hero record = recruitOf(g_hero_k.at(values.heroId), values.level, values.stage);
    record.chooes_soldier = values.chooes_soldier;
    // The four skills are laid on the slots of page 0. Slots count from 1 and the list from 0, so
    // a skill for slot 3 goes to index 2.
    const auto slots = HeroSkill::slotsOf(0);
    for (size_t place = 0; place < slots.size(); ++place)
        record.passively_skill_l[slots[place] - 1] = values.passivelySkills[place];
    return record;
}

// A default soldier may be unlocked and still count as untouched; any other unlocked one counts as
// trained, including a type without a table row. The combined equipment value is 0 only if all
// four pieces are 0.
bool isUntouched(const cs_hero_soldier& soldier) {
    const g_soldiers_type* row = g_soldiers_type_k.find(soldier.soldiers_type);
    const bool trained = soldier.is_unlock != 0 && !(row && row->is_default == 1);
    return !trained && soldier.level == 0 && (soldier.equip1 | soldier.equip2 | soldier.equip3 | soldier.equip4) == 0;
}

}  // namespace

HeroState::HeroState(PlayerState* ps, cs_hero record, Origin origin) : ps_(ps) {
    // Has to exist before `setState`, which hands it the record's eye data. Heroes from tables go
    // without one.
    if (origin == Origin::Server) skyEye_.emplace(*this);
    setState(std::move(record));
}

HeroState::HeroState(PlayerState* ps, cs_hero record, bool isInit) : HeroState(ps, std::move(record), Origin::Server) {
    // Only this constructor marks the gear as worn by the hero. It needs the links that `setState`
    // has just made.
    claimGear();
    if (!isInit) UpdateHeroPropertyPower();
}

HeroState::HeroState(cs_hero record, const OrderedMap<E_g_hero_equip_type, cs_hero_equip>& equips,
                     const OrderedMap<E_g_hero_magic_weapon_slot, cs_hero_magic_weapon>& treasures,
                     const cs_profession* profession)
    : HeroState(nullptr, std::move(record), Origin::Server) {
    // Without a player `linkGear` has left every slot null, and the given gear fills them by its
    // keys; the record's own slot lists are not consulted. The states are made without a player
    // too.
    for (const auto& [type, equip] : equips) equipStates_[type] = std::make_shared<HeroEquipState>(nullptr, equip);
    for (const auto& [slot, treasure] : treasures)
        weaponStates_[slot] = std::make_shared<HeroMagicWeaponState>(nullptr, treasure);
    if (profession) edProfession_ = std::make_unique<ProfessionState>(nullptr, *profession);
    // The gear and profession must be in place by now, as the sum reads both. `power_` stays 0 and
    // no event is raised.
    calcHeroProperty();
}

HeroState::HeroState(const cs_hero_full_info& info, const std::vector<cs_hero_full_info>* battleArray)
    : HeroState(nullptr, info.hero, Origin::Server) {
    for (const cs_hero_equip& equip : info.equips) {
        // Checked before the state is made, so equipment that is not known leaves its slot empty.
        if (!HeroEquipState::isKnown(equip)) continue;
        const auto state = std::make_shared<HeroEquipState>(nullptr, equip);
        equipStates_[state->type()] = state;
    }
    for (const cs_hero_magic_weapon& treasure : info.weapons) {
        if (treasure.guid == 0 || !HeroMagicWeaponState::isKnown(treasure)) continue;
        // The slot is not read from the treasure but from the hero's record, by matching guids.
        // One that the record does not list cannot be placed and is left out.
        const auto worn = std::ranges::find(record_.weapon_l, treasure.guid, &cs_hero_magic_weapon_slot::guid);
        if (worn == record_.weapon_l.end()) {
            logWarning("hero {} comes with treasure {}, which it does not wear", hero_guid(), treasure.guid);
            continue;
        }
        weaponStates_[E_g_hero_magic_weapon_slot{worn->slot}] =
            std::make_shared<HeroMagicWeaponState>(nullptr, treasure);
    }
    // The ids must be stored before the properties are summed, because relations are counted
    // against them. Without a battle array the hero is summed with an empty line-up.
    if (battleArray) {
        battleArrayIds_.emplace();
        for (const cs_hero_full_info& member : *battleArray) battleArrayIds_->push_back(member.hero.id);
    }
    UpdateHeroPropertyPower();
}

HeroState::HeroState(const g_hero& row) : HeroState(nullptr, recruitOf(row), Origin::Table) {
    UpdateHeroPropertyPower();
}

HeroState::HeroState(const g_npc_hero& row)
    : HeroState(nullptr, recruitOf(g_hero_k.at(row.hero_id), row.hero_lvl, row.hero_stage), Origin::Table) {
    // Makes the hero cost 0 in a line-up.
    isMineNpcHero_ = true;
    UpdateHeroPropertyPower();
}

// The record is built from `look` before the body moves it into `look_`. `setState` has filled the
// relations by then, so they are cleared here to keep them out of later sums and name lists.
HeroState::HeroState(NpcLook look) : HeroState(nullptr, recordOf(look), Origin::Table) {
    look_ = std::move(look);
    relations_.clear();
}

HeroState::HeroState(const BareValues& values) : HeroState(nullptr, recordOf(values), Origin::Table) {
    relations_.clear();
}

// Defined here, where `ProfessionState` is a complete type, as the `unique_ptr` to it needs for
// deletion.
HeroState::~HeroState() = default;

// With a player, the copy belongs to the current one, not to this hero's `ps_`, and links its gear
// by the record. Without one, its slots stay empty.
HeroPtr HeroState::Copy(bool withPlayer) const {
    cs_hero record = record_;
    // `updateSkyEye` changes only `skyEye_`, so the record may hold older eye data. It is brought
    // up to date before the copy is built from it.
    if (skyEye_) record.eye_data = skyEye_->taskData();
    // Unlike a hero from a push, a copy does not become the wearer of anything.
    HeroPtr copy(new HeroState(withPlayer ? &PlayerState::current() : nullptr, std::move(record), Origin::Server));
    copy->UpdateHeroPropertyPower();
    return copy;
}

void HeroState::setState(cs_hero record) {
    // What depends only on the template is looked up again when the id changes, and kept through
    // ordinary pushes. The cached base properties and geniuses belong to the old template and must
    // go with it.
    if (!heroStat_ || heroStat_->id != record.id) {
        heroStat_ = &g_hero_k.at(record.id);
        relations_ = g_hero_relation_k.rowsOf(record.id);
        heroPropertyBase_ = {};
        heroGenius_.clear();
    }
    // Works on the incoming record, so `record_` only ever receives the mended one.
    HeroSkill::mend(record);
    // An unknown jade is only logged; the hole keeps its id.
    for (const cs_hero_magic_item_hole& hole : record.magic_item) {
        if (hole.jade_id != 0 && !g_hero_magic_item_jade_k.contains(hole.jade_id))
            logError("error jade id : {}", hole.jade_id);
    }
    // `record` is moved from here on, so the lines below read `record_`. Gear is linked before the
    // suits are counted, since the suits depend on what is worn.
    record_ = std::move(record);
    if (skyEye_) skyEye_->update(record_.eye_data);
    linkGear();
    updateEquipSuits();
}

void HeroState::linkGear() {
    // Every slot starts with a null entry, so readers can walk all slots and see the empty ones.
    equipStates_.clear();
    for (const g_hero_equip_type& type : g_hero_equip_type_k) equipStates_[E_g_hero_equip_type{type.id}] = nullptr;
    weaponStates_ = {{E_g_hero_magic_weapon_slot::slot1, nullptr}, {E_g_hero_magic_weapon_slot::slot2, nullptr}};
    // The record names its gear only by guid, which needs the player's stock to resolve. For other
    // heroes the constructors fill the slots instead.
    if (!ps_) return;

    const HeroGear& gear = ps_->feature<HeroGear>();
    for (const cs_hero_equip_slot& worn : record_.equip_l) {
        // An id of 0 marks an empty slot.
        if (worn.id == 0) continue;
        if (const EquipPtr equip = gear.findEquip(worn.guid)) {
            // Equipment is filed under its own type, a treasure below under the slot that the
            // record gives. A guid that the player lacks leaves the slot null.
            equipStates_[equip->type()] = equip;
        } else {
            logWarning("hero {} wears equipment {}, which the player does not have", hero_guid(), worn.guid);
        }
    }
    for (const cs_hero_magic_weapon_slot& worn : record_.weapon_l) {
        if (worn.id == 0) continue;
        if (const TreasurePtr treasure = gear.findTreasure(worn.guid)) {
            weaponStates_[E_g_hero_magic_weapon_slot{worn.slot}] = treasure;
        } else {
            logWarning("hero {} wears treasure {}, which the player does not have", hero_guid(), worn.guid);
        }
    }
}

void HeroState::claimGear() {
    for (const auto& [type, equip] : equipStates_) {
        if (equip) equip->setWearer(hero_guid());
    }
    for (const auto& [slot, treasure] : weaponStates_) {
        if (treasure) treasure->setWearer(hero_guid(), slot);
    }
}

// Comparing guids protects gear that has moved on: if another hero has claimed a sword that this
// one still links to, its new wearer stays.
void HeroState::ClearEquipWeapon() {
    for (const auto& [type, equip] : equipStates_) {
        if (equip && equip->heroGuid() == hero_guid()) equip->setWearer(0);
    }
    for (const auto& [slot, treasure] : weaponStates_) {
        if (treasure && treasure->heroGuid() == hero_guid()) treasure->setWearer(0, slot);
    }
}

HeroState::JadeHoles HeroState::magicItem() const {
    JadeHoles holes;
    // Each view is built in place and shares ownership of the hero through `held`. If two holes
    // had the same index, the first would stay.
    for (const cs_hero_magic_item_hole& hole : record_.magic_item)
        holes.try_emplace(E_g_hero_magic_item_hole_type{hole.index}, hole, held());
    return holes;
}

void HeroState::updateEquipSuits() {
    conformSuitsL_.clear();
    for (const g_hero_equip_suits& suit : g_hero_equip_suits_k) {
        // A suit with no matching piece is left out, so each listed count is at least 1. The
        // entries point to table rows.
        if (const uint8_t worn = growth<HeroWearing>().suitsConformN(suit)) conformSuitsL_.push_back({&suit, worn});
    }
}

void HeroState::update(cs_hero record) {
    // Must run before `setState`, which drops the links to the old gear. Afterwards there would be
    // no way to reach the pieces that the new record no longer lists, and they would still name
    // this hero as their wearer.
    ClearEquipWeapon();
    setState(std::move(record));
    claimGear();
    announceUpdate();
}

void HeroState::update_soldier(const cs_soldiers_update& change) {
    record_.soldiers_list.assign(change.soldierL.begin(), change.soldierL.end());
    // The list is stored in any case, but only a change to the chosen soldier is announced: with
    // soldier 2 chosen, a push for soldier 3 raises no event.
    if (change.update_soldiers_type == chooes_soldier()) announceUpdate();
}

void HeroState::announceUpdate() {
    // Comes before the events so that their listeners see the new properties and power.
    UpdateHeroPropertyPower();
    eventUpdate.raise(*this);
    if (ps_) ps_->feature<HeroRoster>().eventSevenDayHeroUpdate.raise();
}

void HeroState::updateSkyEye(const cs_sky_eye_task_data& data) {
    if (skyEye_) skyEye_->update(data);
    // Raised even when the hero has no sky eye to update.
    SkyEyeUpdateEvent.raise();
}

PlayerState& HeroState::owner() const {
    if (!ps_) fail("hero {} is not the player's", hero_id());
    return *ps_;
}

// Looks at levels, skills, jade holes and soldiers; worn gear and the lock flags play no part.
bool HeroState::is_initial() const {
    return level() == 1 && exp() == 0 && stage() == 0 && stageExp() == 0 && skillState().is_initial() &&
           std::ranges::none_of(record_.magic_item, &cs_hero_magic_item_hole::is_unlock) &&
           std::ranges::all_of(soldiers_list(), isUntouched);
}

bool HeroState::inLineUp(LineUpKind kind) const {
    // Without a player the hooks are not asked, and the answer is false for every kind.
    return ps_ && HeroHooks::inLineUp(*ps_, hero_guid(), kind);
}

bool HeroState::in_ba_allKind() const {
    return std::ranges::any_of(lineUpKinds(), [this](LineUpKind kind) { return inLineUp(kind); });
}

bool HeroState::keptByLineUp() const {
    return std::ranges::any_of(lineUpKinds(),
                               [this](LineUpKind kind) { return keepsItsHeroes(kind) && inLineUp(kind); });
}

const cs_expedition_player_hero* HeroState::expeditionInfo() const {
    return HeroHooks::expeditionInfo(hero_guid());
}

int64_t HeroState::remainHp() const {
    const auto* remains = expeditionInfo();
    // Full health in the same raw units as the expedition's record: a maximum of 1500 gives 1500 *
    // 4096 = 6144000. This path needs properties and throws for a hero without them.
    return remains ? remains->fp_remain_hp : toInteger<int64_t>(heroHPMax() * kFixedPointOne);
}

int64_t HeroState::remainFury() const {
    const auto* remains = expeditionInfo();
    return remains ? remains->fp_remain_fury : 0;
}

bool HeroState::Genius::IsHave() const {
    // Reads the hero's stage on each call, so the cached list stays right as the stage rises. A
    // genius of stage 3 is had from stage 3 on.
    return h->stage() >= HeroGenius->stage;
}

const std::vector<HeroState::Genius>& HeroState::HeroGenius() const {
    // An empty list stands for one not yet built, so a hero without geniuses searches the table on
    // each call. The entries point back to this hero and must not outlive it.
    if (!heroGenius_.empty()) return heroGenius_;
    for (const g_hero_genius& row : g_hero_genius_k) {
        if (row.hero_id == hero_id() && row.genius_id != 0)
            heroGenius_.push_back({&g_hero_genius_template_k.at(row.genius_id), &row, this});
    }
    return heroGenius_;
}

const g_hero_skill& HeroState::heroSkillStat(uint32_t skillId) {
    return g_hero_skill_k.at(skillId);
}

const g_hero_skill_level* HeroState::heroSkillLevelStat(uint32_t skillId, int skillLevel) {
    return g_hero_skill_level_k.find(skillId, skillLevel);
}

const cs_hero_passively_skill& HeroState::getHeroPassivelySkill(uint8_t position) const {
    return skillState().skillIn(analysis_slot(position));
}

std::shared_ptr<SkyEyeTask> HeroState::getSkyEyeTask() {
    // The pointer shares ownership of the hero while pointing to its member, so a held task keeps
    // the hero alive. That holds only if the hero itself is held by a shared pointer.
    return skyEye_ ? std::shared_ptr<SkyEyeTask>(held(), &*skyEye_) : nullptr;
}

int HeroState::NeedLevel() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::soliders_open_need_level);
}

const g_hero_rarity& HeroState::rarityStat() const {
    return g_hero_rarity_k.at(rarity());
}

const g_hero_aptitude& HeroState::aptitudeStat() const {
    return g_hero_aptitude_k.at(heroStat_->aptitude_id);
}

const g_profession& HeroState::professionStat() const {
    return g_profession_k.at(heroStat_->prof);
}

const g_battle_unit_model& HeroState::modelStat() const {
    return g_battle_unit_model_k.at(heroStat_->model);
}

std::string HeroState::name() const {
    return StringUtil::GetHeroFullName(hero_id());
}

std::string HeroState::npcHeroName() const {
    // The name from a battle record is a text key and is translated here.
    return look_.heroName.empty() ? name() : StringUtil::ToLocal(look_.heroName);
}

std::string HeroState::npcSoldierModel() const {
    return look_.soldierModel.empty() ? StringUtil::GetSoldierModelName(hero_id(), Current_soldiers())
                                      : look_.soldierModel;
}

// Follows the current player's VIP level at the time of the call, so the same hero's freeze can
// end earlier or later once that level changes.
uint32_t HeroState::AuctionFreezeDur() {
    return g_vip_k.at(PlayerState::current().vip()).auction_freeze * PlayerState::dayS;
}

bool HeroState::freeze_timeout() const {
    return PlayerState::current().curServerTS() >= AuctionFreezeTS() + AuctionFreezeDur();
}

CommonInfo HeroState::GetCommonInfo(CommonInfoType type) const {
    using Info = CommonInfoType;
    // The five figures from `force` to `luck` throw for a hero without properties. A type that is
    // not listed gives an empty value.
    switch (type) {
        case Info::rarity: return rarity();
        case Info::level: return level();
        case Info::breach: return stage();
        case Info::isNormal: return isNormal();
        case Info::id: return hero_id();
        case Info::guid: return hero_guid();
        case Info::onlegion: return InBattleArray();
        case Info::name: return name();
        case Info::nameKey: return heroStat_->name1;
        case Info::onArenaBattleArray: return InArenaBattleArray();
        case Info::onRealTimeFight: return InRealTimeFightArray();
        case Info::power: return power();
        case Info::force: return heroForce();
        case Info::intelligence: return heroIntelligence();
        case Info::morality: return heroMorality();
        case Info::lead: return heroLead();
        case Info::luck: return heroLuck();
        default: return {};
    }
}

int HeroState::Compare(const HeroState& other, CommonInfoType type) const {
    // Depends on the order in which `CommonInfoType` is declared: everything up to `onlegion` can
    // be compared. Other types give 0, as if the heroes were equal.
    const bool comparable = type <= CommonInfoType::onlegion || type == CommonInfoType::onArenaBattleArray ||
                            type == CommonInfoType::onRealTimeFight;
    return comparable ? SortUtil::CompareOrder(GetCommonInfo(type), other.GetCommonInfo(type), SortOrder::Ascending)
                      : 0;
}

SortUtil::SortTypes HeroState::GetSortParamTypes(HeroSortType sortType) {
    using Info = CommonInfoType;
    // Puts `first` ahead of the remaining keys and removes it from them, so that it is not
    // compared twice. The id and guid come last to settle ties.
    const auto startingWith = [](Info first, SortUtil::SortTypes keys, SortUtil::SortTypes before) {
        std::erase(keys, first);
        before.push_back(first);
        before.insert(before.end(), keys.begin(), keys.end());
        before.insert(before.end(), {Info::id, Info::guid});
        return before;
    };
    if (sortType <= HeroSortType::explode) {
        // Indexed by the sort type, so the entries must follow the order of `HeroSortType`;
        // `explode` sorts by rarity. For `level` the keys are the three line-up marks, then level,
        // rarity, breach, id and guid.
        constexpr Info firsts[] = {Info::rarity, Info::level, Info::breach, Info::rarity};
        return startingWith(firsts[static_cast<int>(sortType)], {Info::rarity, Info::breach, Info::level},
                            {Info::onlegion, Info::onArenaBattleArray, Info::onRealTimeFight});
    }
    const SortUtil::SortTypes figures = {Info::power,    Info::force, Info::intelligence,
                                         Info::morality, Info::lead,  Info::luck};
    // `figures` must keep the order of `HeroSortType` from `power` on. `lead` is 8 and `power` 4,
    // so index 4 gives `Info::lead`, followed by the other figures. A value past `luck` makes `at`
    // throw.
    return startingWith(figures.at(static_cast<int>(sortType) - static_cast<int>(HeroSortType::power)), figures, {});
}

}  // namespace legions
