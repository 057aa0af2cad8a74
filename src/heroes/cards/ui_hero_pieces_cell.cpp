/*
 * Shows one item entry as a hero piece and keeps its red dot in step with the piece's hint until
 * the cell gets other data or is destroyed.
 */
#include "heroes/cards/ui_hero_pieces_cell.h"

#include "heroes/card_hooks.h"
#include "player/cells/ui_item.h"
#include "player/items/item_hints.h"
#include "player/items/item_needs.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroPiecesCell);

void UI_HeroPiecesCell::describe(Fields& f) {
    f.field("ItemCell", itemCell_);
    f.field("InfoPanel", infoPanel_);
    f.field("HintIcon", hintIcon_);
}

void UI_HeroPiecesCell::Initialize(std::shared_ptr<ItemSeRSData> data) {
    // Comes first, or the hint of the previous piece would go on switching this cell's icon.
    following_.cancelOwned();
    SeRSListItem::Initialize(std::move(data));
    const ItemPtr piece = Data->as<ItemState>();
    infoPanel_->setActive(piece != nullptr);
    // An entry that holds no item hides the panel and leaves the rest untouched.
    if (!piece) return;

    itemCell_->InitByItem(ItemNeed(PlayerState::current(), piece->id(), piece->compoundNeedCnt()));
    // Without the recovery window, a tap shows the piece's tips as any item cell's does.
    if (CardHooks::openPieceRecovery)
        itemCell_->Events().AddEvent(PointerEventKind::Click, [id = piece->id()] { CardHooks::openPieceRecovery(id); });
    ItemHint* hint = ItemsHint::current().hintOf(*piece).get();
    // A piece without a hint shows no dot and subscribes to nothing.
    hintIcon_->setActive(hint && hint->IsHint);
    if (hint) hint->OnHintStateChange.subscribe(&following_, [this, hint] { hintIcon_->setActive(hint->IsHint); });
}

}  // namespace legions
