#pragma once

#include "engine/object/component.h"
#include "goods/shops/shop_goods.h"

namespace legions {

class UI_ComRes;
class UIItem;
class UIText;

/// Goods in the mall or a store; it follows them, and a tap leads to the purchase dialog. The block is `GoodsCell`.
class GoodsCell final : public Component {
public:
    /// In the mall.
    void show(GoodsPtr goods);
    /// In the store window, which counts what is left and tells of goods sold in its own words.
    void showInStore(GoodsPtr goods);
    void describe(Fields& f) override;

private:
    void onDestroy() override { listening_.cancelOwned(); }
    void refresh();
    void OnClick();

    Ref<UIItem> item_;
    Ref<UI_ComRes> price_;
    Ref<UIText> name_, desc_, limit_;
    Ref<Node> buy_, sold_, rare_, wholeHero_, fullCardEffect_;
    GoodsPtr goods_;
    bool inStore_ = false;
    Owner listening_;
};

}  // namespace legions
