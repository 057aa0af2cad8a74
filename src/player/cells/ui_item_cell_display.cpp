/*
 * Draws an icon in its rarity frame, adds marks on demand, and decides what a tap or a hold opens.
 * A filling starts with ResetToDefault, because the setters mostly add marks and handlers and
 * seldom remove them. SetTips prefers a details window and falls back to tips, and SetTrace ties
 * the add button to the place that tells the reward's sources. The settings must be right before
 * these calls, since they are read as the setters run.
 */
#include "player/cells/ui_item_cell_display.h"

#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "player/cells/ui_tips_item.h"
#include "player/items/item_hooks.h"
#include "player/rewards/windows/reward_popups.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UIItemCellDisplay);

namespace {

using Reward = E_g_reward_type;
using Action = std::function<void()>;

/// A mark without a template is passed over.
void write(Autoloader& mark, const std::string& text) {
    // The mark's template must hold a UIText at or below its root, as the result is not checked.
    if (mark) mark.Val()->findDown<UIText>()->setText(text);
}

bool hasRow(Reward type, uint16_t id) {
    switch (type) {
        case Reward::item: return g_item_k.contains(id);
        case Reward::hero: return g_hero_k.contains(id);
        case Reward::hero_equip: return g_hero_equip_k.contains(id);
        case Reward::hero_magic_weapon: return g_hero_magic_weapon_k.contains(id);
        // Types without a table here pass by their number alone, so this relies on the order of
        // the enumerators between resource and amass_exp.
        default: return type >= Reward::resource && type <= Reward::amass_exp;
    }
}

/// Opens the window that explains this reward; empty for one that only has tips.
Action detailsOf(Reward type, uint16_t id, bool showTrace) {
    // The rows are read with at, so the id must have passed hasRow first. Each hook is tested too:
    // while it is unset, the reward falls through to the empty action and gets tips instead. The
    // actions capture by value, as they run long after this call.
    if (type == Reward::item && g_item_k.at(id).type == E_g_item_type::itembox)
        return [id] { UIWindowMgr::open("UI_BoxDetails", BoxDetailsData(id)); };
    if (type == Reward::hero && g_hero_k.at(id).type == E_g_hero_type::normal && ItemHooks::openHeroInfo)
        return [=] { ItemHooks::openHeroInfo(id, showTrace); };
    if (type == Reward::hero && g_hero_k.at(id).type == E_g_hero_type::skill && ItemHooks::openPassiveSkill)
        return [id] { ItemHooks::openPassiveSkill(g_hero_k.at(id).passively_skill); };
    if (type == Reward::hero_equip && ItemHooks::openEquipDetails)
        return [=] { ItemHooks::openEquipDetails(id, showTrace); };
    // Treasures of the exp type have no window and keep to tips.
    if (type == Reward::hero_magic_weapon && g_hero_magic_weapon_k.at(id).type != E_g_hero_magic_weapon_type::exp &&
        ItemHooks::openTreasureDetails)
        return [=] { ItemHooks::openTreasureDetails(id, showTrace); };
    return {};
}

E_g_trace_type traceOf(Reward type) {
    switch (type) {
        case Reward::hero: return E_g_trace_type::hero_special;
        case Reward::resource: return E_g_trace_type::resource;
        case Reward::hero_equip: return E_g_trace_type::hero_equip_special;
        case Reward::hero_magic_weapon: return E_g_trace_type::hero_treasure;
        // Everything else, mounts included, is traced as an item.
        default: return E_g_trace_type::item;
    }
}

}  // namespace

void UIItemCellDisplay::describe(Fields& f) {
    UIItemDisplay::describe(f);
    f.optional("Icon", icon_);
    f.optional("Backdrop", backdrop_);
    f.optional("Border", border_);
    f.field("EnoughColor", enoughColor_);
    f.field("NotEnoughColor", notEnoughColor_);
    f.field("bottomName", bottomName_);
    f.field("count", count_);
    f.field("equipedIcon", equipedIcon_);
    f.field("fragment", fragment_);
    f.field("havedIcon", havedIcon_);
    f.field("heroFragment", heroFragment_);
    f.field("level", level_);
    f.field("stage", stage_);
    f.field("equipStarNum", equipStarNum_);
    f.field("addIcon", addIcon_);
    f.field("captiveText", captiveText_);
    f.field("rarityCode", rarityCode_);
}

void UIItemCellDisplay::ResetToDefault() {
    UIItemDisplay::ResetToDefault();
    // A cell is reused for other rewards, so each mark goes; otherwise a level or star of the last
    // reward would remain on one that sets none.
    for (Autoloader* mark : {&fragment_, &heroFragment_, &bottomName_, &level_, &stage_, &equipedIcon_, &havedIcon_,
                             &count_, &equipStarNum_, &addIcon_, &rarityCode_, &captiveText_})
        mark->Clearup();
    SetIconGray(false);
}

void UIItemCellDisplay::SetBaseInfo(Reward type, const std::string& iconName, uint8_t rarity,
                                    UIItemDisplayType displayType, bool setBorder) {
    if (icon_) {
        icon_->setSprite(Sprite::find(iconName));
        // An image without a sprite would be a white square.
        icon_->setEnabled(icon_->sprite() != nullptr);
    }
    // Without setBorder, or for a rarity that has no row, the frame and backdrop stay as they
    // were.
    if (const g_item_rarity* row = setBorder ? g_item_rarity_k.find(rarity) : nullptr)
        setFrame("propframe_" + row->code_name, "propback_" + row->code_name);
    if (Edition::IsJapan && rarityCode_ && (type == Reward::hero || displayType == UIItemDisplayType::HeroPiece)) {
        rarityCode_.setSprite(Sprite::find(fmt::format("rarity_code_{}", rarity)));
        // The size is taken from the sprite, so this follows setSprite.
        rarityCode_.Comp<Image>().setNativeSize();
    }
}

void UIItemCellDisplay::SetBorder(const std::string& borderName) {
    setFrame(borderName + "_frame", borderName + "_back");
}

void UIItemCellDisplay::setFrame(const std::string& border, const std::string& backdrop) {
    if (border_) border_->setSprite(Sprite::find(border));
    if (backdrop_) backdrop_->setSprite(Sprite::find(backdrop));
}

void UIItemCellDisplay::SetLevel(const std::string& v) {
    write(level_, v);
}

void UIItemCellDisplay::SetCount(uint32_t count, uint32_t needCount) {
    // Clearing, not just returning, removes a number drawn by an earlier call, as when a followed
    // count falls to zero.
    if (!isShowCount(count, needCount)) return count_.Clearup();
    std::string text = StringUtil::ToUnit(count);
    // The raw numbers are compared, not the shortened text, and only the held part is coloured.
    // With 3 held of 5 the 3 takes notEnoughColor_; with 5 of 5 it takes enoughColor_.
    if (needCount != 0) text = StringUtil::ToColor(text, count < needCount ? notEnoughColor_ : enoughColor_);
    write(count_, text + neededText(needCount));
}

void UIItemCellDisplay::SetStage(const std::string& desc, uint32_t stage) {
    // Stage 0 writes nothing and leaves the mark alone; a desc of "+" with stage 3 gives "+3".
    if (stage != 0) write(stage_, desc + std::to_string(stage));
}

void UIItemCellDisplay::SetIconGray(bool v) {
    if (icon_) icon_->setGrey(v);
    if (backdrop_) backdrop_->setGrey(v);
}

void UIItemCellDisplay::SetBorderGray(bool v) {
    if (border_) border_->setGrey(v);
}

void UIItemCellDisplay::SetFragment(E_g_item_type type) {
    using enum E_g_item_type;
    // Hero pieces have a mark of their own, the three other kinds of piece share one, and other
    // items get none.
    if (type == hero_piece) heroFragment_.SetActive(true);
    if (type == hero_equip_piece || type == hero_magic_weapon_piece || type == mount_piece) fragment_.SetActive(true);
}

void UIItemCellDisplay::SetHideCountSetting(bool v) {
    // A cell whose ApplyDefaultSetting is off keeps the HideCount that its template or window
    // chose.
    if (Setting().ApplyDefaultSetting) Setting().HideCount = v;
}

void UIItemCellDisplay::SetName(const std::string& n, bool translate) {
    if (Setting().ShowBottomName && bottomName_) setName(bottomName_.Comp<UIText>(), n, translate);
}

void UIItemCellDisplay::SetStar(uint8_t star) {
    // Ten stars are written as the single letter t, 9 as the digit 9.
    write(equipStarNum_, star == 10 ? "t" : std::to_string(star));
}

void UIItemCellDisplay::SetTips(Reward type, uint16_t id) {
    // This check must come first, because detailsOf looks the row up without testing for it.
    if (!Setting().ShowTips || !hasRow(type, id)) return;
    if (Action open = detailsOf(type, id, Setting().TipsShowTrace)) {
        Events().AddEvent(PointerEventKind::Click, std::move(open));
    } else {
        bindTips(type, id);
    }
}

void UIItemCellDisplay::bindTips(Reward type, uint16_t id) {
    // StayTips is read now and fixes which event is used, while the position and the other two
    // settings are read when the tips open.
    Events().AddEvent(Setting().StayTips ? PointerEventKind::Click : PointerEventKind::Press, [this, type, id] {
        UIWindowMgr::showTips("UITips_Item", node().position(),
                              TipsItemData(type, id, Setting().TipsShowTrace, Setting().ShowNeedVip));
    });
    // Tips shown on a press need the release to close them.
    if (!Setting().StayTips) Events().AddEvent(PointerEventKind::Release, UIWindowMgr::hideTips);
}

void UIItemCellDisplay::SetTrace(Reward type, uint16_t id) {
    if (!Setting().NeedTrace || !addIcon_) return;
    // Registered under this cell, so a refilled cell traces its new reward in place of the old
    // one.
    addIcon_.Comp<Button>().onClick.replace(this, [type, id] { ItemHooks::openSourceTrace(traceOf(type), id); });
}

}  // namespace legions
