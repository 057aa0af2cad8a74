// What one day of the monthly sign-in gives, and from which VIP level it is doubled, with the way to the store.
#include "activities/events/login_bonus/windows/login_bonus_show_data.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/cells/ui_item.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Takes a single digit; OnOpen splits the level before calling it.
std::shared_ptr<Sprite> digit(int value) {
    return Sprite::named("vip_digit_" + std::to_string(value));
}

// A window filled once from its open data. OnOpen reads the row and keeps none of it; what later
// clicks need is left in vipUpgrade_.
class UI_LoginBonus_Show final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemDetails", itemDetails_);
        f.field("RwdTitle", rwdTitle_);
        f.field("NeedVip", needVip_);
        f.field("VipNum1", vipNum1_);
        f.field("VipNum2", vipNum2_);
        f.field("Info", info_);
        f.method("OnOpen", &UI_LoginBonus_Show::OnOpen);
        f.method("VipOnClick", &UI_LoginBonus_Show::VipOnClick);
        f.method("OnClose", &UI_LoginBonus_Show::OnClose);
    }

private:
    void OnOpen(const LoginBonusShowData& data) {
        const g_login_bonus& row = data.row;
        rwdTitle_->setPlainText(StringUtil::ToLocal("ui_login_bonus_can_get", StringUtil::ParseCN_Num(row.day)));
        const uint8_t level = row.double_vip_level;
        // Level 0 means no doubling, which hides the VIP part and leaves the store callback unset.
        needVip_->setActive(level != 0);
        if (level != 0) {
            vipNum1_->node().setActive(true);
            vipNum2_->node().setActive(level > 9);
            // The first image holds the tens, or the only digit. Level 12 shows 1 and 2; level 7
            // shows 7 and hides the second image. Two images are enough for levels up to 99.
            vipNum1_->setSprite(digit(level > 9 ? level / 10 : level));
            if (level > 9) vipNum2_->setSprite(digit(level % 10));
            vipUpgrade_ = [] { UIWindowMgr::open("UI_Pay"); };
        }
        UIItem& item = copyOf(*itemDetails_, info_.get());
        // The item is placed 35 units further down when the VIP part is shown.
        UiRect::of(item).setAnchoredPosition({0, level != 0 ? -45.0f : -10.0f});
        item.setActive(true);
        item.InitByReward(row.reward_type, row.reward_id, row.reward_num);
    }

    void VipOnClick() {
        // Empty for a day without doubling, and calling an empty std::function would throw, so the
        // click then does nothing.
        if (vipUpgrade_) vipUpgrade_();
    }

    /// This window only: one that has opened over it, such as the store, stays.
    void OnClose() {
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    Ref<UIItem> itemDetails_;
    Ref<UIText> rwdTitle_;
    Ref<Node> needVip_, info_;
    Ref<Image> vipNum1_, vipNum2_;
    std::function<void()> vipUpgrade_;
};
LEGIONS_COMPONENT(UI_LoginBonus_Show);

}  // namespace
}  // namespace legions
