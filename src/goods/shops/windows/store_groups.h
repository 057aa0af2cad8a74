#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "goods/shops/store.h"

namespace legions {

class GoodsCell;

/// A scrolling grid of goods in the store window; the block is `StoreGroup`.
class UI_Store_Group final : public Component {
public:
    /// Rebuilds the cells: the goods are replaced whole, never patched.
    void Init(const Store::Group& group);
    UIStoreGroupType type() const { return type_; }
    const std::string& titleKey() const { return titleKey_; }
    /// The cell of the first goods, if there are any.
    Ref<GoodsCell> firstCell() const { return cells_.empty() ? Ref<GoodsCell>() : cells_.front(); }

    void describe(Fields& f) override;

private:
    Ref<GoodsCell> cell_;
    std::vector<Ref<GoodsCell>> cells_;
    UIStoreGroupType type_ = UIStoreGroupType::None;
    std::string titleKey_;
};

/// The climb shop's three buttons, blue, purple and orange, each showing the group of its colour alone.
class UI_Store_ClimbButtons final : public Component {
public:
    /// Takes the groups and shows the one chosen last, the blue at first.
    void InitStoreClimbToggles(std::vector<Ref<UI_Store_Group>> groups);
    void OnButtonChooseShowGroup(UIStoreGroupType type);
    UIStoreGroupType chosen() const { return curType_; }

    void describe(Fields& f) override;

private:
    Node& button(UIStoreGroupType type) const;

    Ref<Node> blue_, purple_, orange_;
    std::string selected_ = "button_gold", deselected_ = "button_dark";
    /// The captions, dark on the chosen button and light on the others.
    Color selectedText_{0.2f, 0.125f, 0.06f, 1}, deselectedText_{0.965f, 0.918f, 0.816f, 1};
    std::vector<Ref<UI_Store_Group>> groups_;
    UIStoreGroupType curType_ = UIStoreGroupType::Climb_Blue;
};

}  // namespace legions
