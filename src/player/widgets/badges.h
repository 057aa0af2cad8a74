#pragma once

#include "engine/object/component.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

class Image;

/// A medal for the first three ranks and a plate for the others: `<UI_ComTopRank size="48"/>`. The caller writes the
/// number into the plate's text "number".
class UI_ComTopRank final : public Component, public ResizeListener {
public:
    void Init(int rank);
    void describe(Fields& f) override;

private:
    /// Follows the size that its layout gives it, without asking for a layout of its own.
    void onResize() override;
    void onCreate() override;

    Ref<Node> rank1_, rank2_, rank3_, rankBigger_;
    Vec2 defaultSize_{1, 1};
};

/// A VIP level: `<UI_ComVip/>`. It is hidden for level 0.
class UI_ComVip final : public Component {
public:
    void Init(uint8_t vipLv);
    void describe(Fields& f) override;

private:
    Ref<Node> vip_;
    Ref<Image> units_;
    Ref<Image> tens_;
};

}  // namespace legions
