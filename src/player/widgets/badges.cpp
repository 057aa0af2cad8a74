/*
 * Shows a rank, a VIP level and the two captions of a toggle by switching nodes on and off. The
 * nodes and sizes come in through the fields that each describe names, and the Init methods or the
 * toggle's state then choose what is visible.
 */
#include "player/widgets/badges.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

LEGIONS_COMPONENT(UI_ComTopRank);
LEGIONS_COMPONENT(UI_ComVip);

void UI_ComTopRank::describe(Fields& f) {
    f.field("rank1", rank1_);
    f.field("rank2", rank2_);
    f.field("rank3", rank3_);
    f.field("rankBigger", rankBigger_);
    f.field("defaultSize", defaultSize_);
}

void UI_ComTopRank::Init(int rank) {
    rank1_->setActive(rank == 1);
    rank2_->setActive(rank == 2);
    rank3_->setActive(rank == 3);
    // A rank of 0 or less matches none of the four, so nothing of the badge is shown although its
    // own node is active.
    rankBigger_->setActive(rank > 3);
    setActive(true);
}

void UI_ComTopRank::onCreate() {
    // A copy comes with the size and scale of its original; one that has no size yet gets both from its layout.
    if (UiRect::of(*this).currentSize() != Vec2(0)) onResize();
}

void UI_ComTopRank::onResize() {
    // The parts keep their designed size and are scaled as a whole: a current size of 48 with a
    // default of 96 gives 0.5.
    node().setLocalScale(Vec3(UiRect::of(*this).currentSize() / defaultSize_, 1));
}

void UI_ComVip::describe(Fields& f) {
    f.field("m_Vip", vip_);
    f.field("m_Vip_Less10", units_);
    f.field("m_Vip_More10", tens_);
}

void UI_ComVip::Init(uint8_t vipLv) {
    vip_->setActive(vipLv != 0);
    // Level 12 takes vip_digit_2 here and vip_digit_1 for the tens; level 7 gets a 0 for the tens,
    // which stays hidden.
    units_->setSprite(Sprite::find(fmt::format("vip_digit_{}", vipLv % 10)));
    tens_->setSprite(Sprite::find(fmt::format("vip_digit_{}", vipLv / 10)));
    tens_->setActive(vipLv > 9);
}

namespace {

/// Swaps a light and a dark caption with the toggle on its node.
class UI_ComToggle_playerDetail final : public Component {
public:
    void describe(Fields& f) override {
        f.needs<Toggle>();
        f.field("lightBtntext", lightBtntext_);
        f.field("darkBtntext", darkBtntext_);
        f.method("OnToggle", &UI_ComToggle_playerDetail::OnToggle);
        f.method("turnOn", &UI_ComToggle_playerDetail::turnOn);
        f.method("turnOff", &UI_ComToggle_playerDetail::turnOff);
    }

private:
    // Brings the captions in line with the state the toggle starts in.
    void onCreate() override { OnToggle(node().get<Toggle>().isOn()); }
    void turnOn() { OnToggle(true); }
    void turnOff() { OnToggle(false); }

    void OnToggle(bool isOn) {
        lightBtntext_->setActive(isOn);
        darkBtntext_->setActive(!isOn);
        // Needed for turnOn and turnOff, which begin here and not at the toggle.
        node().get<Toggle>().setOn(isOn);
    }

    Ref<Node> lightBtntext_;
    Ref<Node> darkBtntext_;
};
LEGIONS_COMPONENT(UI_ComToggle_playerDetail);

}  // namespace
}  // namespace legions
