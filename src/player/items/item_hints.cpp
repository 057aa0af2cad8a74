/*
 * Builds the tree of item dots: items hang under their type, types under a backpack tab, and tabs
 * under the backpack. ItemsHint creates the whole tree in its constructor from the tables and the
 * player's items, and hintOf later finds the dot of one item by its type and id. The items' own
 * checks decide what is lit.
 */
#include "player/items/item_hints.h"

#include "player/items/items.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder itemsPlace{20};
const TopLevelHint<ItemsHint> itemsHint(itemsPlace);

}  // namespace

std::optional<bool> ItemHint::Check() {
    const ItemState& item = *itemState_;
    switch (item.type()) {
        case E_g_item_type::hero_piece: return item.can_compound() == ItemState::E_CanCompoundHero::OK;
        case E_g_item_type::itembox: return item.canOpenBox(1, 1) == ItemState::E_CanOpenBox::OK;
        case E_g_item_type::hero_equip_piece:
            return item.canCompoundHeroEquip() == ItemState::E_CanCompoundHeroEquip::OK;
        case E_g_item_type::vip_exp: return item.IsHave();
        // Items of any other type never light a dot of their own.
        default: return false;
    }
}

ItemTypeHint::ItemTypeHint(uint8_t typeId) {
    if (typeId == E_g_item_type::hero_piece) SetFunction(E_g_function::card_pack, true);
}

void ItemTypeHint::AddItem(const ItemPtr& item) {
    ItemHints[item->id()] = addChild<ItemHint>(item);
}

void ItemTagHint::AddHint(uint8_t typeId, const std::shared_ptr<ItemTypeHint>& hint) {
    TypeHints[typeId] = hint;
    AddChildSystems({hint});
}

BackpackHint::BackpackHint() {
    SetFunction(E_g_function::back_pack, true);
    // Every tab must exist before types are handed out, since AddTypeHint looks its tab up with
    // at().
    for (const g_backpack_page& page : g_backpack_page_k) TagHints[page.id] = addChild<ItemTagHint>();
}

void BackpackHint::AddTypeHint(uint8_t typeId, const std::shared_ptr<ItemTypeHint>& hint) {
    const auto* listed = g_backpack_page_types_k.findIf([typeId](const auto& row) { return row.type == typeId; });
    // A type that no page lists gets no tab, but stays reachable through ItemsHint::TypeHints.
    if (listed) TagHints.at(listed->id)->AddHint(typeId, hint);
}

ItemsHint::ItemsHint() : backpackHint(addChild<BackpackHint>()) {
    // Types come before items: the loop below finds each item's parent in TypeHints and skips an
    // item whose type has no row.
    for (const g_item_type& type : g_item_type_k)
        backpackHint->AddTypeHint(type.id, TypeHints[type.id] = addChild<ItemTypeHint>(type.id));
    for (const auto& [id, item] : PlayerState::current().feature<Items>().itemStates()) {
        if (const auto type = TypeHints.find(item->item().type); type != TypeHints.end()) type->second->AddItem(item);
    }
}

ItemsHint& ItemsHint::current() {
    return *HintMgr::Instance()->GetHintSystem<ItemsHint>();
}

std::shared_ptr<ItemHint> ItemsHint::hintOf(const ItemState& item) const {
    const auto type = TypeHints.find(item.item().type);
    // For a known type the item must have been added through AddItem, as at() throws on a missing
    // id.
    return type == TypeHints.end() ? nullptr : type->second->ItemHints.at(item.id());
}

}  // namespace legions
