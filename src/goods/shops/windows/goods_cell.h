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
    void show(GoodsPtr goods);
    void describe(Fields& f) override;

private:
    void onDestroy() override { listening_.cancelOwned(); }
    void refresh();
    void OnClick();

    Ref<UIItem> item_;
    Ref<UI_ComRes> price_;
    Ref<UIText> name_, desc_, limit_;
    Ref<Node> buy_, sold_, rare_;
    GoodsPtr goods_;
    Owner listening_;
};

}  // namespace legions
