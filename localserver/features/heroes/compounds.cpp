// Making things from their pieces, and rarer cards from common ones.
#include <type_traits>

#include "localserver/features/activities/seven_day.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/voucher_tasks.h"
#include "localserver/features/tasks/season_pass.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Type = E_g_reward_type;

// Names one thing to be made and the goods that a single one takes; make and makeAll multiply
// those goods by the number wanted.
struct Recipe {
    Type type;
    uint32_t id;
    /// For one.
    std::vector<Goods> costs;
};

// The recipe is taken by value, so scaling its costs here leaves the caller's copy alone. An empty
// cost list is refused, for it would hand out the reward for nothing, and so is a count of zero.
// With a cost of 10 pieces and times at 3, the trade takes 30 pieces and gives 3 of the product.
cs_rewards make(Player& player, Recipe recipe, uint32_t times = 1) {
    require(!recipe.costs.empty() && times > 0 && times <= UINT16_MAX);
    for (Goods& cost : recipe.costs) cost = cost.times(times);
    return trade(player, recipe.costs, {{recipe.type, recipe.id, times}});
}

// Works for rows that name a single kind of piece and how many of it one product takes, as heroes'
// equipment and mounts do.
template <class Row>
Recipe fromPieces(Type type, const Row& row) {
    return {type, row.id, {Goods::item(row.piece_item_id, row.piece_item_cnt)}};
}

// These orders name the piece and not the product, so the table is searched for the row that the
// piece belongs to. A piece of no row is refused before the row is read.
template <class Table>
Recipe madeOf(Type type, const Table& table, uint16_t pieceId) {
    const auto* row = table.findIf([&](const auto& one) { return one.piece_item_id == pieceId; });
    require(row != nullptr);
    return fromPieces(type, *row);
}

// A treasure takes one of each piece that the table lists for it. An id without pieces yields an
// empty cost list, which make refuses and makeAll passes over.
Recipe treasure(uint16_t id) {
    Recipe recipe{Type::hero_magic_weapon, id};
    for (const auto* piece : g_hero_magic_weapon_piece_k.rowsOf(id))
        recipe.costs.push_back(Goods::item(piece->piece_item_id, 1));
    return recipe;
}

/// Treasures made of one kind count toward the season's aims of making that treasure.
void countTreasuresMade(Player& player, uint32_t id, uint32_t count) {
    // Aims of this type name one treasure in their first value, so the filter lets through just
    // the aims that ask for this id.
    countAmassAims(player, E_g_amass_aim_type::compound_magic_weapon, count,
                   [id](const g_amass_aim& aim) { return aim.need_value0 == id; });
}

/// Treasures made from their pieces are the treasures that the seven days count as won, by their rarity too.
cs_rewards makeTreasures(Player& player, const cs_hero_magic_weapon_compound& order) {
    using Seven = E_g_sevenDay_activity_type;
    // Reading the rarity first also refuses an unknown treasure before anything is paid.
    const auto rarity = E_g_hero_rarity{requireRow(g_hero_magic_weapon_k.find(order.weapon_id)).rarity};
    // The trade comes before the counting, so an order that make refuses adds to no count.
    cs_rewards made = make(player, treasure(order.weapon_id), order.count);
    countTreasuresMade(player, order.weapon_id, order.count);
    addToSevenDayCount(player, Seven::hero_magic_weapon_num, order.count);
    // A purple or gold treasure counts twice for the seven days: once in the number of all
    // treasures and once in that of its rarity.
    if (rarity == E_g_hero_rarity::purple) addToSevenDayCount(player, Seven::hero_magic_weapon_purple_num, order.count);
    if (rarity == E_g_hero_rarity::gold) addToSevenDayCount(player, Seven::hero_magic_weapon_golden_num, order.count);
    if (rarity == E_g_hero_rarity::gold)
        countVoucherTasks(player, E_g_voucher_task_type::hero_magic_weapon_golden_num, order.count);
    return made;
}

// A hero's pieces are held as the item whose id is the hero's own, and how many he takes hangs on
// his aptitude, not on his row directly.
void makeHero(Player& player, const cs_uint16& id) {
    const uint8_t pieces = g_hero_aptitude_k.at(requireRow(g_hero_k.find(id.value)).aptitude_id).hero_piece_cnt;
    // An aptitude of no pieces is one that pieces do not make, as the client tells it; made, he would cost nothing.
    require(pieces > 0);
    make(player, {Type::hero, id.value, {Goods::item(id.value, pieces)}});
    const uint8_t rarity = g_hero_k.at(id.value).init_rarity;
    if (rarity == idOf(E_g_hero_rarity::gold)) countAmassAims(player, E_g_amass_aim_type::hero_compound_golden);
    if (rarity == idOf(E_g_hero_rarity::purple)) countAmassAims(player, E_g_amass_aim_type::hero_compound_purple);
}

// Turns compose_num jades of one kind into a single jade of the kind that the row names, for a
// fee. If a row asks for 3 jades, an order of 2 takes 6 jades and twice the fee.
cs_rewards makeJade(Player& player, const cs_compound_jade& order) {
    const auto& jade = requireRow(g_hero_magic_item_jade_k.find(order.jade_id));
    // A row that names no further jade has 0 here, and there is nothing to make from it.
    require(jade.compose_jade_id != 0);
    return make(player,
                {Type::item,
                 jade.compose_jade_id,
                 {Goods::item(jade.id, jade.compose_num),
                  resourceCost(jade.compound_need_res_type, jade.compound_need_res_value)}},
                order.compound_num);
}

cs_rewards makeSoldiersGear(Player& player, const cs_uint16& id) {
    const auto& gear = requireRow(g_soldiers_equip_k.find(id.value));
    Recipe recipe{Type::item, id.value};
    for (const auto* part : g_soldiers_equip_compoundtree_k.rowsOf(id.value))
        recipe.costs.push_back(Goods::item(part->need_id, part->need_count));
    // This must be asked before the fee is added: afterwards the list is never empty, and the
    // check in make would let gear without parts be bought for the fee alone.
    require(!recipe.costs.empty());
    recipe.costs.push_back(resourceCost(gear.compound_need_res_type, gear.compound_need_res_sum));
    return make(player, recipe);
}

cs_rewards makeAll(Player& player) {
    // Stays alive until the function returns, so it still stands when grant hands out the mounts
    // at the end.
    const MountsFromPieces ofPieces(player);
    std::vector<Goods> made;
    // Makes as many as the scarcest piece allows, at most the number given. With 25 of a piece
    // that is needed by tens and 7 of one needed singly, the answer is 2. A cost of zero pieces
    // counts as none possible, which also keeps the division from a zero divisor.
    const auto makeUpTo = [&](const Recipe& recipe, uint32_t times) {
        for (const Goods& cost : recipe.costs)
            times = std::min(times, cost.count == 0 ? 0 : itemsHeld(player, cost.id) / cost.count);
        if (recipe.costs.empty() || times == 0) return;
        // Pieces are spent at once and not at the end, so a later recipe that shares a piece
        // counts what is left of it.
        for (const Goods& cost : recipe.costs) spend(player, {Goods::item(cost.id, cost.count * times)});
        made.push_back({recipe.type, recipe.id, times});
    };
    for (const auto& row : g_hero_magic_weapon_k) makeUpTo(treasure(row.id), UINT8_MAX);
    for (const auto& row : g_hero_equip_k) makeUpTo(fromPieces(Type::hero_equip, row), UINT8_MAX);
    // The comparison becomes the limit: 1 for a mount that the player lacks, 0 for one he has, so
    // no mount is made a second time.
    for (const auto& row : g_mount_k)
        makeUpTo(fromPieces(Type::mount, row), std::ranges::count(player.state.mounts, row.id, &cs_mount::id) == 0);
    // Pieces enough for nothing make nothing: that is refused, not answered as something made.
    require(!made.empty());
    for (const Goods& goods : made) {
        if (goods.type == Type::hero_magic_weapon) countTreasuresMade(player, goods.id, goods.count);
    }
    // The pieces were paid for inside makeUpTo, so what remains is to give all products in one
    // answer.
    return grant(player, made);
}

/// Combines what may be used up: a hero in use or protected stays.
template <class Record, class Remove>
cs_rewards combine(Player& player, E_g_combine_type kind, Type type, const std::vector<Record>& owned, Remove remove) {
    std::vector<Goods> made;
    for (const g_combine* row : g_combine_k.rowsOf(kind)) {
        std::vector<uint64_t> used;
        // The list is the player's own, passed by reference, so what an earlier row has used up is
        // not counted again for this one.
        for (const Record& record : owned) {
            // The test is for heroes alone; for other records this branch is not compiled at all.
            if constexpr (std::is_same_v<Record, cs_hero>) {
                if (!isSpendable(player, record)) continue;
            }
            if (record.id == row->needId) used.push_back(record.guid);
        }
        // Only whole sets are combined. With 7 owned and 3 needed, times is 2, the first 6 in list
        // order are used and the seventh stays.
        const auto times = static_cast<uint32_t>(used.size() / row->needNum);
        if (times == 0) continue;
        used.resize(size_t{times} * row->needNum);
        remove(player, used);
        made.push_back({type, row->rwdId, timesCount(row->rwdNum, times)});
    }
    require(!made.empty());
    return grant(player, made);
}

// Ties each request to its handler. Heroes and soldiers' gear are ordered by the id of the
// product, heroes' equipment and mounts by the id of the piece.
const Feature compounds("compounds", [](Feature& feature) {
    feature.serve<Request::hero_compound>(makeHero);
    feature.serve<Request::magic_jade_compound>(makeJade);
    feature.serve<Request::compound_soldiers_equip>(makeSoldiersGear);
    feature.serve<Request::ghost_compound>(makeAll);
    feature.serve<Request::hero_equip_compound>([](Player& player, const cs_uint16& piece) {
        return make(player, madeOf(Type::hero_equip, g_hero_equip_k, piece.value));
    });
    feature.serve<Request::mount_compound>([](Player& player, const cs_uint16& piece) {
        const MountsFromPieces ofPieces(player);
        return make(player, madeOf(Type::mount, g_mount_k, piece.value));
    });
    feature.serve<Request::hero_magic_weapon_compound>(makeTreasures);
    feature.serve<Request::combine_specialHeroCards>([](Player& player) {
        return combine(player, E_g_combine_type::hero, Type::hero, player.state.heros, removeHeroes);
    });
    feature.serve<Request::combine_weapons>([](Player& player) {
        return combine(player, E_g_combine_type::hero_treasure, Type::hero_magic_weapon,
                       player.state.hero_magic_weapon_l, removeTreasures);
    });
});

}  // namespace
}  // namespace legions::localserver
