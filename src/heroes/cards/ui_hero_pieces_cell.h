#pragma once

#include "player/cells/item_se_rs_list.h"

namespace legions {

/// A hero's pieces, held against needed, with their red dot: `<UI_HeroPiecesCell/>`.
class UI_HeroPiecesCell final : public SeRSListItem<ItemSeRSData> {
public:
    void Initialize(std::shared_ptr<ItemSeRSData> data) override;

    void describe(Fields& f) override;

private:
    void onDestroy() override { following_.cancelOwned(); }

    Ref<UIItem> itemCell_;
    Ref<Node> infoPanel_, hintIcon_;
    Owner following_;
};

}  // namespace legions
