/*
 * Provides the entries and cells of a list of things to select from. An entry wraps a thing and
 * derives its kind, by which entries are sorted before their things are compared. A cell draws its
 * entry through an inner item cell: props directly, other kinds through showThingOfFeature. The
 * cell also passes the inner cell's pointer events on as its own, and switches between highlight
 * and shadow on selection.
 */
#include "player/cells/item_se_rs_list.h"

#include "player/cells/ui_item.h"
#include "player/items/item_state.h"

namespace legions {

LEGIONS_COMPONENT(UI_ItemCell);

namespace {

// Null is sorted out first because kindOf() takes a reference. Items are recognised here, and any
// other thing is left to kindOf().
ItemSeRSType typeOf(const IComItemInfo* thing) {
    if (!thing) return ItemSeRSType::Empty;
    return dynamic_cast<const ItemState*>(thing) ? ItemSeRSType::Prop : ItemSeRSData::kindOf(*thing);
}

}  // namespace

// The kind is read from State, since the parameter has already been moved into the base class by
// then.
ItemSeRSData::ItemSeRSData(ThingPtr thing) : SeRSData(std::move(thing)), Type(typeOf(State.get())) {}

// If the other entry has a thing, both must hold the same one. If it has none, the kinds decide,
// so two empty entries are equal. Data of another class is never equal.
bool ItemSeRSData::Equals(const SeRSData& other) const {
    const auto* entry = dynamic_cast<const ItemSeRSData*>(&other);
    return entry && (entry->State ? entry->State == State : entry->Type == Type);
}

// A negative result puts the first entry ahead, so the higher kind comes first and the kinds stay
// together. Two empty entries tie before their null things are compared.
int ItemSeRSData::SortComparison(const ItemSeRSData& a, const ItemSeRSData& b) {
    if (a.Type != b.Type) return a.Type > b.Type ? -1 : 1;
    return a.Type == ItemSeRSType::Empty ? 0 : SortComparisonState(a.State.get(), b.State.get());
}

int ItemSeRSData::SortComparisonState(const IComItemInfo* a, const IComItemInfo* b) {
    using enum CommonInfoType;
    static const SortUtil::SortTypes sortTypes{rarity, id, guid, heroGuid};
    return SortUtil::SortComparison(a, b, SortOrder::Descending, sortTypes);
}

void UI_ItemCell::describe(Fields& f) {
    f.field("ItemCell", itemCell_);
    f.field("HighlightImg", highlightImg_);
    f.field("Shadow", shadow_);
}

void UI_ItemCell::Initialize(std::shared_ptr<ItemSeRSData> data) {
    SeRSListItem::Initialize(std::move(data));
    node().setName("ListItem");
    // Data is used from here on, because the parameter was moved away above.
    if (Data->Type == ItemSeRSType::Empty) return InitEmpty();

    // A reused cell may have had its inner cell switched off by InitEmpty().
    itemCell_->setActive(true);
    itemCell_->Setting().ShowTips = false;
    itemCell_->Setting().Listen = true;
    itemCell_->Setting().ShowEquipedText = Data->ShowEquiped;
    showThing(*Data);
    // The inner cell is what the pointer hits.
    for (const auto kind : {PointerEventKind::Press, PointerEventKind::Release, PointerEventKind::Click})
        itemCell_->Events().AddEvent(kind, [this, kind] { Events().Excute(kind); });
}

void UI_ItemCell::showThing(const ItemSeRSData& data) {
    // The cast fits because typeOf() gives Prop only to an ItemState.
    if (data.Type == ItemSeRSType::Prop) return itemCell_->InitByItem(*data.as<ItemState>());
    if (data.Type != ItemSeRSType::Empty) showThingOfFeature(*this, data);
}

// Shows a reward instead of a list entry and leaves Data alone. Tips are on and listening is off,
// the reverse of an entry's cell.
void UI_ItemCell::Initialize(const ListingRwd& reward) {
    itemCell_->setActive(true);
    itemCell_->Setting().ShowTips = true;
    itemCell_->Setting().Listen = false;
    itemCell_->InitByReward(reward);
}

void UI_ItemCell::InitEmpty() {
    itemCell_->TryClear();
    itemCell_->setActive(false);
    highlightImg_->setActive(false);
    shadow_->setActive(false);
}

void UI_ItemCell::Select() {
    SeRSListItem::Select();
    showSelected(true);
}

void UI_ItemCell::DeSelect() {
    SeRSListItem::DeSelect();
    showSelected(false);
}

void UI_ItemCell::showSelected(bool selected) {
    highlightImg_->setActive(selected);
    // Data is tested because a cell filled from a reward may have none. An unselected cell gets
    // its shadow only if the entry asks for it.
    shadow_->setActive(!selected && Data && Data->SetShadow);
}

}  // namespace legions
