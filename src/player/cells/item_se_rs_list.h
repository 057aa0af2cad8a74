#pragma once

// Grids in which the player picks among owned things: their entries, their cell and their list.

#include "base/events/hook.h"
#include "core/util/sort_util.h"
#include "ui/widgets/lists/se_rs_list.h"

namespace legions {

class UIItem;
struct ListingRwd;

/// An item, equipment, a treasure, a hero or a mount.
using ThingPtr = std::shared_ptr<IComItemInfo>;

enum class ItemSeRSType { Empty, Prop, HeroEquip, HeroTreasure, Hero, Mount };

class ItemSeRSData : public SeRSData<ThingPtr> {
public:
    ItemSeRSType Type = ItemSeRSType::Empty;
    /// The cell is shaded while it is not selected.
    bool SetShadow = false;
    bool ShowEquiped = false;

    /// A filler.
    ItemSeRSData() = default;
    explicit ItemSeRSData(ThingPtr thing);

    /// Null when the thing is of another class.
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(State);
    }

    bool Equals(const SeRSData& other) const override;

    /// The kind of a thing that is no item; the feature that owns such things tells.
    LEGIONS_MEMBER_HOOK(kindOf, ItemSeRSType(const IComItemInfo& thing));

    /// By kind, with mounts first and fillers last; then by rarity, id, guid and wearer, each descending.
    static int SortComparison(const ItemSeRSData& a, const ItemSeRSData& b);
    static int SortComparisonState(const IComItemInfo* a, const IComItemInfo* b);
};

/// `<UI_ItemCell/>`; for a derived class, `<UI_ItemCell kind="Derived"/>`.
class UI_ItemCell : public SeRSListItem<ItemSeRSData> {
public:
    void Initialize(std::shared_ptr<ItemSeRSData> data) override;
    /// A plain reward, with its tips.
    void Initialize(const ListingRwd& reward);
    virtual void InitEmpty();

    void Select() override;
    void DeSelect() override;
    UIItem& ItemCell() const { return *itemCell_; }

    /// Shows a thing that is no item in the cell, which the feature that owns such things fills.
    LEGIONS_MEMBER_HOOK(showThingOfFeature, void(UI_ItemCell& cell, const ItemSeRSData& data));

    void describe(Fields& f) override;

private:
    void showThing(const ItemSeRSData& data);
    void showSelected(bool selected);

    Ref<UIItem> itemCell_;
    Ref<Node> highlightImg_;
    Ref<Node> shadow_;
};

/// A derived list adds `GetSourceStates`, `RowNum` and `ColNum`.
class UI_ItemSeRSList : public UI_SeRSList<ItemSeRSData, ThingPtr> {
protected:
    bool FillEmpty() const override { return true; }
    legions::SeMode SeMode() const override { return SeMode::MultipleSelect; }
    Record CreateItemData(const ThingPtr& state) override { return std::make_shared<ItemSeRSData>(state); }
    bool IsCountValid(const ItemSeRSData& data) override { return data.Type != ItemSeRSType::Empty; }
};

}  // namespace legions
