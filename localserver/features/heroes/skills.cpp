// Passive skills, the sky eye and the skill tower.
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "localserver/features/activities/seven_day.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/heroes/properties.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/voucher_tasks.h"
#include "tables/rows.h"
#include "tables/rules/chance_rules.h"
#include "tables/rules/hero_property_sum.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

cs_hero_passively_skill& slotOf(cs_hero& hero, uint32_t slot) {
    require(slot >= 1 && slot <= hero.passively_skill_l.size());
    return hero.passively_skill_l[slot - 1];
}

const g_hero_skill_rarity& pricesOf(uint32_t skillId) {
    return g_hero_skill_rarity_k.at(g_hero_skill_k.at(skillId).rarity);
}

void pay(Player& player, uint8_t consumeType, uint32_t inMoney, uint32_t inDiamonds) {
    spend(player, {consumeType == E_g_hero_skill_consume_type::money ? money(inMoney) : diamonds(player, inDiamonds)});
}

void teach(Player& player, uint64_t heroGuid, uint8_t slot, cs_hero_passively_skill skill) {
    cs_hero& hero = heroOf(player, heroGuid);
    slotOf(hero, slot) = skill;
    announce(player, hero);
}

/// The slots of the page that holds a slot.
std::array<uint8_t, kPassivePlaces> pageOf(uint8_t slot) {
    for (uint8_t page = 0; page < kPassivePages; ++page) {
        if (std::ranges::count(passiveSlotsOfPage(page), slot) > 0) return passiveSlotsOfPage(page);
    }
    refuse(cs_error::COMMON_TIPS_invalid_request);
}

/// Refuses a skill for a slot that is locked, or whose page holds the skill, or one of its template, in another
/// slot; `inPlace` decides about the skill already in the slot.
void requireRoomFor(const cs_hero& hero, uint8_t slot, uint32_t skillId,
                    const std::function<bool(const cs_hero_passively_skill&)>& inPlace) {
    require(slot >= 1 && slot <= hero.passively_skill_l.size() &&
            isPassiveSlotUnlocked(hero, slot, hero.eye_data.is_unlock == 1));
    const uint32_t templateId = g_hero_skill_k.at(skillId).template_id;
    for (const uint8_t other : pageOf(slot)) {
        const cs_hero_passively_skill& held = hero.passively_skill_l.at(other - 1);
        if (other == slot) {
            require(inPlace(held));
        } else if (held.skill_id != 0) {
            require(held.skill_id != skillId && g_hero_skill_k.at(held.skill_id).template_id != templateId);
        }
    }
}

/// The four beasts' skills, which only their own cards carry.
bool isBeastSkill(const g_hero_skill& skill) {
    using Class = E_g_hero_skill_classify_of_passitively;
    return skill.is_passitively_skill == 1 && skill.skill_classify >= idOf(Class::xuanwu) &&
           skill.skill_classify <= idOf(Class::qinglong);
}

/// A beast's skill goes by its own stone, any other by the common one.
uint16_t stoneOf(const g_hero_skill& skill) {
    using Class = E_g_hero_skill_classify_of_passitively;
    static const std::map<uint8_t, E_g_global_var> kStones = {
        {idOf(Class::xuanwu), E_g_global_var::skill_tower_monster_xuanwu_stone_item_id},
        {idOf(Class::zhuque), E_g_global_var::skill_tower_monster_zhuque_stone_item_id},
        {idOf(Class::baihu), E_g_global_var::skill_tower_monster_baihu_stone_item_id},
        {idOf(Class::qinglong), E_g_global_var::skill_tower_monster_qinglong_stone_item_id},
    };
    const auto beast = kStones.find(skill.skill_classify);
    return static_cast<uint16_t>(
        globalCount(beast == kStones.end() ? E_g_global_var::skill_replace_stone_item_id : beast->second));
}

/// Whether the hero's rarity has the slot at all: a rarity has its first places of each page.
bool hasSlot(const cs_hero& hero, uint8_t slot) {
    const uint8_t place = slot >= 1 && slot <= 9 ? (slot - 1) % 3 : kPassivePlaces - 1;
    return g_hero_rarity_k.at(g_hero_k.at(hero.id).init_rarity).passively_skill_cnt > place;
}

/// The templates of the attack's heroes, whose bonds count in a hero's properties.
std::vector<uint16_t> attackTemplates(Player& player) {
    std::vector<uint16_t> templates;
    for (const uint64_t guid : offensiveLineUp(player).heros) {
        const auto hero = std::ranges::find(player.state.heros, guid, &cs_hero::guid);
        if (guid != 0 && hero != player.state.heros.end()) templates.push_back(hero->id);
    }
    return templates;
}

/// What a skill asks of the hero who takes it: a faction, a profession, a gender, a property or the hero himself.
bool meetsCondition(Player& player, const cs_hero& hero, const g_hero_skill& skill) {
    using Condition = E_g_hero_skill_replace_condition_type;
    if (skill.replace_condition_type == 0) return true;
    const g_hero& row = g_hero_k.at(hero.id);
    const uint32_t wanted = skill.replace_condition_value0;
    switch (Condition{skill.replace_condition_type}) {
        case Condition::faction: return row.faction == wanted;
        case Condition::profession:
            return row.prof == wanted || row.prof == skill.replace_condition_value1 ||
                   row.prof == skill.replace_condition_value2 || row.prof == skill.replace_condition_value3;
        case Condition::gender: return row.gender == wanted;
        case Condition::property:
            return propertiesOf(player, hero, attackTemplates(player)).valueOr0(static_cast<E_g_battle_prop>(wanted)) >=
                   static_cast<float>(skill.replace_condition_value1);
        case Condition::hero: return hero.id == wanted;
        default: return false;
    }
}

/// A giver whom an amulet keeps is not spent, and is asked all the same; one who is spent is asked as he goes.
cs_hero& spendable(Player& player, uint64_t guid) {
    cs_hero& hero = heroOf(player, guid);
    require(isSpendable(player, hero));
    return hero;
}

/// An ordinary hero takes the skill of another, spendable one, when its function is open, its rarity has the slot, the
/// skill is no beast's, the hero meets its condition and the page has room for it. An amulet, spent, keeps an ordinary
/// giver.
cs_bool replace(Player& player, const cs_hero_passively_skill_replace& order) {
    require(order.hero_guid != order.use_hero_guid);
    cs_hero& giver = spendable(player, order.use_hero_guid);
    require(order.use_hero_skill_slot <= kPassiveSlots &&
            hasSlot(giver, static_cast<uint8_t>(order.use_hero_skill_slot)));
    const cs_hero_passively_skill offered = slotOf(giver, order.use_hero_skill_slot);
    require(offered.skill_id != 0 && !isBeastSkill(g_hero_skill_k.at(offered.skill_id)));
    const cs_hero& taker = heroOf(player, order.hero_guid);
    require(g_hero_k.at(taker.id).type == E_g_hero_type::normal && hasSlot(taker, order.hero_skill_slot) &&
            meetsCondition(player, taker, g_hero_skill_k.at(offered.skill_id)));
    requireRoomFor(taker, order.hero_skill_slot, offered.skill_id,
                   [&](const cs_hero_passively_skill& held) { return held.skill_id != offered.skill_id; });
    require(!order.is_use_amulet || g_hero_k.at(giver.id).type == E_g_hero_type::normal);
    const auto& prices = pricesOf(offered.skill_id);
    pay(player, order.consume_type, prices.replace_consume_type1_value, prices.replace_consume_type2_value);
    if (order.is_use_amulet) spend(player, {Goods::item(globalCount(E_g_global_var::skill_replace_Amulet_item_id), 1)});
    // The stones that raise its chance go with it; how many that chance may take is the client's to bound.
    spend(player, {Goods::item(stoneOf(g_hero_skill_k.at(offered.skill_id)), order.stone_num)});
    teach(player, order.hero_guid, order.hero_skill_slot, offered);
    if (!order.is_use_amulet) removeHeroes(player, {order.use_hero_guid});
    addToSevenDayCount(player, E_g_sevenDay_activity_type::battleArray_hero_passive_skill_or_level, 1);
    countVoucherTasks(player, E_g_voucher_task_type::battleArray_hero_passive_skill_num);
    return {true};
}

/// A skill in an open slot, and no beast's, rises on another, spendable hero that holds it, from its function on.
cs_bool raise(Player& player, const cs_hero_passively_skill_levelup& order) {
    const cs_hero& hero = heroOf(player, order.hero_guid);
    cs_hero_passively_skill skill = slotOf(heroOf(player, order.hero_guid), order.hero_skill_slot);
    require(skill.skill_id != 0 && order.use_hero_guid != order.hero_guid &&
            isPassiveSlotUnlocked(hero, order.hero_skill_slot, hero.eye_data.is_unlock == 1) &&
            hasSlot(hero, order.hero_skill_slot) && !isBeastSkill(g_hero_skill_k.at(skill.skill_id)));
    const cs_hero& giver = heroOf(player, order.use_hero_guid);
    require(std::ranges::count(giver.passively_skill_l, skill.skill_id, &cs_hero_passively_skill::skill_id) > 0);
    require(g_hero_skill_level_k.contains(skill.skill_id, ++skill.skill_level));
    const auto& prices = pricesOf(skill.skill_id);
    pay(player, order.consume_type, prices.levelup_consume_type1_value, prices.levelup_consume_type2_value);
    removeHeroes(player, {order.use_hero_guid});
    teach(player, order.hero_guid, order.hero_skill_slot, skill);
    addToSevenDayCount(player, E_g_sevenDay_activity_type::battleArray_hero_passive_skill_or_level, 1);
    countVoucherTasks(player, E_g_voucher_task_type::battleArray_hero_passive_skill_num);
    return {true};
}

void turnPage(Player& player, const cs_ulong_double& order) {
    cs_hero& hero = heroOf(player, order.value1);
    require(order.value2 < kPassivePages);
    hero.use_page = static_cast<uint8_t>(order.value2);
    announce(player, hero);
}

/// An eye opens only with its function, from its stage on, and only once; an ordinary opening also waits until every
/// task is met.
void requireEyeTasks(const cs_hero& hero, const g_hero_rarity& row) {
    const cs_sky_eye_task_data& tasks = hero.eye_data;
    require(tasks.rtsPvp_value >= row.rts_pvp_eye_task_value && tasks.explore_value >= row.explore_eye_task_value &&
            hero.level >= static_cast<uint8_t>(row.hero_level_eye_task_value) &&
            hero.stage >= static_cast<uint8_t>(row.hero_stage_eye_task_value));
}

template <bool Forced>
void openEye(Player& player, const cs_ulong& guid) {
    cs_hero& hero = heroOf(player, guid.ul);
    const g_hero_rarity& row = g_hero_rarity_k.at(g_hero_k.at(hero.id).init_rarity);
    if (Forced) require(globalCount(E_g_global_var::force_sky_eye_is_open) != 0);
    require(hero.stage >= globalCount(E_g_global_var::hero_skill_passively_unlock_4_need_hero_stage));
    require(hero.eye_data.is_unlock == 0);
    if (!Forced) requireEyeTasks(hero, row);
    spend(player, {Forced ? Goods::item(row.force_open_eye_need_item, row.force_open_eye_need_item_sum)
                          : Goods::item(row.sky_eye_open_need_item_id, row.sky_eye_open_need_item_value)});
    hero.eye_data.is_unlock = 1;
    player.push<cs_s_push_type::update_sky_eye_data>(hero.eye_data);
    announce(player, hero);
}

cs_skill_tower& towerSkill(Player& player, uint32_t skillId) {
    auto& skills = player.state.skill_tower.list;
    const auto found = std::ranges::find(skills, skillId, &cs_skill_tower::skill_id);
    require(found != skills.end());
    return *found;
}

template <class Row>
void payTower(Player& player, const Row* price, bool inDust) {
    require(price != nullptr);
    const E_g_res_type dust = price->rarity == E_g_hero_skill_rarity::blue     ? E_g_res_type::blue_dust
                              : price->rarity == E_g_hero_skill_rarity::purple ? E_g_res_type::purple_dust
                                                                               : E_g_res_type::orange_dust;
    spend(player, {inDust ? Goods::resource(dust, price->consume_dust_number)
                          : diamonds(player, price->consume_diamond_number)});
}

template <class Table>
auto priceAtLevel(const Table& table, const cs_skill_tower& learned) {
    const g_hero_skill& skill = g_hero_skill_k.at(learned.skill_id);
    return table.findIf([&](const auto& row) {
        return row.level == learned.level && row.rarity == skill.rarity && row.classify == skill.skill_classify;
    });
}

/// The stones that go with an attempt of the tower are spent: no more than make its chance at the skill's level
/// certain, and none where that level has no chance.
void spendStones(Player& player, const cs_skill_tower& skill, uint8_t stones) {
    if (stones == 0) return;
    const g_hero_skill& row = g_hero_skill_k.at(skill.skill_id);
    const g_skill_tower_export* chances = priceAtLevel(g_skill_tower_export_k, skill);
    const float perStone =
        TableUtil::GetGlobalVarFloat(isBeastSkill(row) ? E_g_global_var::skill_tower_monster_stone_prob
                                                       : E_g_global_var::skill_replace_stone_item_prob);
    require(chances != nullptr && stones <= mostStones(chances->prob + chances->probextra, perStone));
    spend(player, {Goods::item(stoneOf(row), stones)});
}

cs_bool learnFrom(Player& player, cs_skill_tower& skill, uint64_t heroGuid) {
    removeHeroes(player, {heroGuid});
    ++skill.level;
    player.push<cs_s_push_type::skill_skill_tower_update>(skill);
    return {true};
}

/// The card of a beast's class, or the common card: a monster card that raises the beast's skill.
bool raisesBeast(const cs_hero& card, const g_hero_skill& skill) {
    using Class = E_g_hero_skill_classify_of_passitively;
    static const std::map<uint8_t, E_g_global_var> kCards = {
        {idOf(Class::xuanwu), E_g_global_var::skill_tower_xuanwu_card_id},
        {idOf(Class::zhuque), E_g_global_var::skill_tower_zhuque_card_id},
        {idOf(Class::baihu), E_g_global_var::skill_tower_baihu_card_id},
        {idOf(Class::qinglong), E_g_global_var::skill_tower_qinglong_card_id},
    };
    const bool ofTheClass = card.id == globalCount(kCards.at(skill.skill_classify)) ||
                            card.id == globalCount(E_g_global_var::skill_tower_common_card_id);
    return ofTheClass && g_hero_k.at(card.id).type == E_g_hero_type::monster;
}

/// The tower of each rarity opens with its own function.
E_g_function towerFunctionOf(const g_hero_skill& skill) {
    switch (E_g_hero_skill_rarity{skill.rarity}) {
        case E_g_hero_skill_rarity::blue: return E_g_function::skill_tower;
        case E_g_hero_skill_rarity::purple: return E_g_function::skill_tower1;
        case E_g_hero_skill_rarity::golden: return E_g_function::skill_tower2;
        default: return E_g_function::skill_tower3;
    }
}

/// The skill that the hero holds at a position of the tower's windows.
uint32_t skillAt(cs_hero& hero, uint8_t position) {
    return slotOf(hero, passiveSlotAt(position)).skill_id;
}

/// The tower learns a skill once, from a hero that holds it at the position named; a beast's skill it never learns.
cs_bool importSkill(Player& player, const cs_skill_tower_import& order) {
    cs_skill_tower& skill = towerSkill(player, order.skill_id);
    require(skill.level == 0 && !isBeastSkill(g_hero_skill_k.at(skill.skill_id)));
    cs_hero& giver = heroOf(player, order.use_hero_guid);
    require(skillAt(giver, order.hero_skill_slot) == skill.skill_id);
    payTower(player, g_skill_tower_import_k.find(g_hero_skill_k.at(skill.skill_id).rarity),
             order.consume_type == static_cast<uint8_t>(cs_skill_tower_import_type::dust));
    spendStones(player, skill, order.use_stone_number);
    return learnFrom(player, skill, order.use_hero_guid);
}

/// A learned skill rises, from its tower's function on, on a hero who holds it at the position named; a beast's skill
/// on a card of its beast or the common card.
cs_bool raiseInTower(Player& player, const cs_skill_tower_levelup& order) {
    cs_skill_tower& skill = towerSkill(player, order.skill_id);
    require(skill.level > 0 && g_hero_skill_level_k.contains(skill.skill_id, skill.level + 1));
    const g_hero_skill& row = g_hero_skill_k.at(skill.skill_id);
    requireFunction(player, towerFunctionOf(row));
    cs_hero& giver = heroOf(player, order.use_hero_guid);
    require(isBeastSkill(row) ? raisesBeast(giver, row) : skillAt(giver, order.hero_skill_slot) == skill.skill_id);
    payTower(player, priceAtLevel(g_skill_tower_levelup_k, skill),
             order.consume_type == static_cast<uint8_t>(cs_skill_tower_leveup_type::dust));
    return learnFrom(player, skill, order.use_hero_guid);
}

/// An ordinary hero takes a skill of the tower in a slot that its rarity has and its page has room in, over the skill
/// itself at a lower level only.
void requireTeaching(const cs_hero& hero, uint8_t slot, const cs_skill_tower& skill) {
    require(g_hero_k.at(hero.id).type == E_g_hero_type::normal && hasSlot(hero, slot));
    requireRoomFor(hero, slot, skill.skill_id, [&](const cs_hero_passively_skill& held) {
        return held.skill_id != skill.skill_id || held.skill_level <= skill.level;
    });
}

/// The tower names a slot by its position: page after page, with the sky eye's slots, 10 to 12, in every fourth place.
cs_bool exportSkill(Player& player, const cs_skill_tower_export& order) {
    const cs_skill_tower& skill = towerSkill(player, order.skill_id);
    require(skill.level > 0);
    requireTeaching(heroOf(player, order.use_hero_guid), passiveSlotAt(order.hero_skill_slot), skill);
    payTower(player, priceAtLevel(g_skill_tower_export_k, skill),
             order.consume_type == static_cast<uint8_t>(cs_skill_tower_export_type::dust));
    spendStones(player, skill, order.use_stone_number);
    teach(player, order.use_hero_guid, passiveSlotAt(order.hero_skill_slot), {skill.skill_id, skill.level});
    return {true};
}

const Feature skills("passive skills", [](Feature& feature) {
    feature.serve<Request::hero_passively_skill_replace>(replace, E_g_function::hero_skill_passively_replace);
    feature.serve<Request::hero_passively_skill_levelup>(raise, E_g_function::hero_skill_passively_levelup);
    feature.serve<Request::request_change_skill_use_page>(turnPage);
    feature.serve<Request::request_hero_open_eye>(openEye<false>, E_g_function::hero_sky_eye);
    feature.serve<Request::request_force_hero_open_eye>(openEye<true>, E_g_function::hero_sky_eye);
    feature.serve<Request::request_skill_tower_import>(importSkill, E_g_function::skill_tower);
    feature.serve<Request::request_skill_tower_levelup>(raiseInTower, E_g_function::skill_tower);
    feature.serve<Request::request_skill_tower_export>(exportSkill, E_g_function::skill_tower);
});

}  // namespace
}  // namespace legions::localserver
