#pragma once

// The two panels that show the backpack's selected entry.

#include "engine/object/component.h"

namespace legions {

class ItemSeRSData;
class ItemState;
class UIItem;
class UIText;

/// An item, with the buttons that fit it.
class UI_Backpack_ItemDetails final : public Component {
public:
    void Initialize(std::shared_ptr<ItemState> item);
    void describe(Fields& f) override;

private:
    void makeButtons();
    Node& addButton(const std::string& key, void (UI_Backpack_ItemDetails::*action)());

    void OnSale();
    void EventLookBoxDetails();
    void OpenBox();
    void OnUseVIPExp();
    void OnCompoundHeroEquip();
    void OnCompoundMount();
    void OnGoGet();
    void OnGoUse();
    void OnButtonLookPieceDetails();

    Ref<UIItem> itemInfo_;
    Ref<Node> btnLookPieceDetails_, buttons_, button_;
    Ref<UIText> lookPieceDetailsTips_;
    std::shared_ptr<ItemState> itemState_;
};

/// Equipment, a treasure or a jade, with its properties.
class UI_Backpack_EquipDetails final : public Component {
public:
    void Initialize(const ItemSeRSData& entry);
    void describe(Fields& f) override;

private:
    Ref<Node> summary_, properties_, property_;
    Ref<UIItem> info_;
};

}  // namespace legions
