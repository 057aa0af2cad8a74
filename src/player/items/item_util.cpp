/*
 * Sorts out which items are pieces and opens the window on what a piece makes. ShowPieceDetails
 * reads the item's type, finds the hero, treasure or equipment behind it, and leaves through
 * ItemHooks, so the windows themselves stay unknown here. A piece whose target has no row opens
 * nothing.
 */
#include "player/items/item_util.h"

#include "player/items/item_hooks.h"
#include "player/items/items.h"
#include "tables/rows.h"

namespace legions::ItemUtil {
namespace {

void showHero(uint16_t heroId) {
    const g_hero* hero = g_hero_k.find(heroId);
    if (!hero) return;
    // A hero of the skill kind is shown by its passive skill, not by the hero's details.
    if (hero->type == E_g_hero_type::skill) return ItemHooks::openPassiveSkill(hero->passively_skill);
    ItemHooks::openHeroDetails(heroId);
}

void showTreasure(uint16_t pieceId) {
    const auto* piece =
        g_hero_magic_weapon_piece_k.findIf([&](const auto& row) { return row.piece_item_id == pieceId; });
    // The piece's row may name a treasure that has no row itself, so that is tested before the
    // window is opened.
    if (piece && g_hero_magic_weapon_k.contains(piece->weapon_id))
        ItemHooks::openTreasureDetails(piece->weapon_id, true);
}

}  // namespace

bool IsItemPiece(E_g_item_type type) {
    using enum E_g_item_type;
    return type == hero_piece || type == hero_equip_piece || type == hero_magic_weapon_piece;
}

bool IsItemPiece(uint16_t itemId) {
    const g_item* row = g_item_k.find(itemId);
    return row && IsItemPiece(E_g_item_type{row->type});
}

void ShowPieceDetails(uint16_t itemId) {
    // Items::at throws for an id without a row, unlike IsItemPiece, which answers false.
    const ItemState& piece = *PlayerState::current().feature<Items>().at(itemId);
    if (piece.type() == E_g_item_type::hero_piece) showHero(piece.compoundHeroId());
    if (piece.type() == E_g_item_type::hero_magic_weapon_piece) showTreasure(itemId);
    // HeroEquipStat is null for other types of item, so at most one of these three lines opens a
    // window.
    if (const g_hero_equip* equip = piece.HeroEquipStat()) ItemHooks::openEquipDetails(equip->id, true);
}

std::string pieceDetailsKey(E_g_item_type type) {
    return "ui_tips_pieceDetials_" + enumName(type) + "_wrap";
}

}  // namespace legions::ItemUtil
