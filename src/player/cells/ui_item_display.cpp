/*
 * Holds what the displays share: reading the settings from a template, deciding whether a count
 * shows, and writing names. It also defines a small display that draws a reward as just an icon
 * and a number. Derived displays extend describe by calling this one first, so that they accept
 * the same settings.
 */
#include "player/cells/ui_item_display.h"

#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "ui/text/ui_text.h"

namespace legions {

void UIItemDisplay::describe(Fields& f) {
    f.field("ApplyDefaultSetting", setting_.ApplyDefaultSetting);
    f.field("EnableCustomNameColor", setting_.EnableCustomNameColor);
    f.field("HideCount", setting_.HideCount);
    f.field("Listen", setting_.Listen);
    f.field("NameColor", setting_.NameColor);
    f.field("NeedTrace", setting_.NeedTrace);
    f.field("OneHideCount", setting_.OneHideCount);
    f.field("ShowBottomName", setting_.ShowBottomName);
    f.field("ShowEquipedText", setting_.ShowEquipedText);
    f.field("ShowNeedVip", setting_.ShowNeedVip);
    f.field("ShowTips", setting_.ShowTips);
    f.field("StayTips", setting_.StayTips);
    f.field("TipsShowTrace", setting_.TipsShowTrace);
    f.field("ZeroHideCount", setting_.ZeroHideCount);
}

bool UIItemDisplay::isShowCount(uint32_t count, uint32_t needCount) const {
    // HideCount wins over everything, even a needed count.
    if (setting_.HideCount) return false;
    if (needCount != 0) return true;
    // Reached only without a needed count. By default a count of 0 is hidden and 1 is shown, while
    // 0 held of 5 needed has already returned true.
    return !(count == 1 && setting_.OneHideCount) && !(count == 0 && setting_.ZeroHideCount);
}

std::string UIItemDisplay::neededText(uint32_t needCount) {
    return needCount == 0 ? "" : StringUtil::Slash(18) + StringUtil::ToUnit(needCount);
}

void UIItemDisplay::setName(UIText& nameText, const std::string& name, bool translate) const {
    const std::string text = translate ? StringUtil::ToLocal(name) : name;
    // Turned off because the text is final by now, coloured and translated if asked.
    nameText.setTranslate(false);
    nameText.setText(setting_.EnableCustomNameColor ? StringUtil::ToColor(text, setting_.NameColor) : text);
}

namespace {

/// A reward as a bare icon and number, like a price.
class UIItemLikeResDisplay final : public UIItemDisplay {
public:
    void SetBaseInfo(E_g_reward_type, const std::string& iconName, uint8_t, UIItemDisplayType, bool) override {
        if (icon_) icon_->setSprite(Sprite::find(iconName));
    }

    void SetCount(uint32_t count, uint32_t needCount) override {
        // Written without asking isShowCount, so a count of 0 appears too, and the held part is
        // not coloured.
        count_->setText(StringUtil::ToUnit(count) + neededText(needCount));
    }

    void describe(Fields& f) override {
        UIItemDisplay::describe(f);
        f.optional("Icon", icon_);
        f.field("Count", count_);
    }

private:
    Ref<Image> icon_;
    Ref<UIText> count_;
};
LEGIONS_COMPONENT(UIItemLikeResDisplay);

}  // namespace
}  // namespace legions
