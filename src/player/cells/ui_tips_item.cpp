/*
 * Fills a floating panel from one reward record and leads from it to the places where that reward
 * can be obtained. Opening the panel copies the record into the component, and both button
 * handlers work from that copy, so they depend on the panel having been opened first. Plain items,
 * pieces and gear share the panel, and each part is switched on or off according to the reward
 * type. Either button hides the panel before it moves on.
 */
#include "player/cells/ui_tips_item.h"

#include "core/text/string_util.h"
#include "player/cells/ui_item.h"
#include "player/items/item_hooks.h"
#include "player/items/item_util.h"
#include "player/items/items.h"
#include "player/widgets/badges.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Trace = E_g_trace_type;

// Chooses the source trace by the item's type in the table. Hero and equipment pieces pass their
// own item id, while treasure pieces open the trace without one. Other items open nothing.
void tracePiece(uint16_t id) {
    switch (E_g_item_type{g_item_k.at(id).type}) {
        case E_g_item_type::hero_piece: return ItemHooks::openSourceTrace(Trace::hero_piece, id);
        case E_g_item_type::hero_equip_piece: return ItemHooks::openSourceTrace(Trace::hero_equip_special, id);
        case E_g_item_type::hero_magic_weapon_piece: return ItemHooks::openSourceTrace(Trace::hero_treasure, {});
        default: return;
    }
}

/// The floating panel that explains a reward.
class UITips_Item final : public Component {
public:
    void describe(Fields& f) override {
        f.field("item", item_);
        f.field("CountText", countText_);
        f.field("TraceText", traceText_);
        f.field("PieceDetailsPne", pieceDetailsPne_);
        f.field("BtnPieceDetails", btnPieceDetails_);
        f.field("VipPanel", vipPanel_);
        f.field("VipLevel", vipLevel_);
        f.field("VipTitle", vipTitle_);
        f.method("OnOpen", &UITips_Item::OnOpen);
        f.method("OnButtonGoto", &UITips_Item::OnButtonGoto);
        f.method("OnButtonLookPieceDetails", &UITips_Item::OnButtonLookPieceDetails);
    }

private:
    void OnOpen(const TipsItemData& data) {
        data_ = data;
        // The cell is given a count of 1 because the panel describes the kind of reward; how many
        // the player holds goes into the text below.
        item_->InitByReward(data.Type, data.Value, 1);

        const bool isItem = data.Type == E_g_reward_type::item;
        countText_->setActive(isItem);
        if (isItem)
            countText_->format("ui_tipsitem_hadcount", PlayerState::current().feature<Items>().count(data.Value));

        // Value is an item id only when Type is item, so the type is tested first. Otherwise a
        // hero's id could be looked up as if it were an item.
        const bool isPiece = isItem && ItemUtil::IsItemPiece(data.Value);
        // The caller must ask for the link and the reward must have somewhere to lead. An ordinary
        // item with ShowTrace set still shows no link, since it is neither a piece nor one of the
        // types in hasSources.
        traceText_->setActive(data.ShowTrace && (isPiece || hasSources(data.Type)));
        pieceDetailsPne_->setActive(isPiece);
        if (isPiece) btnPieceDetails_->setText(ItemUtil::pieceDetailsKey(E_g_item_type{g_item_k.at(data.Value).type}));
        ShowNeedVip(data.NeedVip);
    }

    // Must agree with the cases of OnButtonGoto, or the link would show for a reward that the
    // button cannot follow.
    static bool hasSources(E_g_reward_type type) {
        using enum E_g_reward_type;
        return type == hero || type == hero_equip || type == hero_magic_weapon;
    }

    void ShowNeedVip(uint8_t vip) {
        const bool shown = vip != 0 && !Edition::HideVIP;
        vipPanel_->setActive(shown);
        if (!shown) return;
        // With IsSpecialVIP set, the badge gets 0 and the level is carried by the title instead: a
        // level of 3 uses the text key "ui_vip_3".
        vipLevel_->Init(UITools::IsSpecialVIP ? 0 : vip);
        vipTitle_->setActive(UITools::IsSpecialVIP);
        if (UITools::IsSpecialVIP) vipTitle_->setText(fmt::format("ui_vip_{}", vip));
    }

    void OnButtonGoto() {
        UIWindowMgr::hideTips();
        const uint16_t id = data_.Value;
        switch (data_.Type) {
            case E_g_reward_type::item: return tracePiece(id);
            case E_g_reward_type::hero: return ItemHooks::openSourceTrace(Trace::hero_special, id);
            case E_g_reward_type::hero_equip: return ItemHooks::openSourceTrace(Trace::hero_equip_special, id);
            case E_g_reward_type::hero_magic_weapon: return ItemHooks::openSourceTrace(Trace::hero_treasure, id);
            // Other reward types have no trace, so the button merely hides the panel.
            default: return;
        }
    }

    void OnButtonLookPieceDetails() {
        UIWindowMgr::hideTips();
        ItemUtil::ShowPieceDetails(data_.Value);
    }

    Ref<UIItem> item_;
    Ref<UIText> countText_;
    Ref<Node> traceText_;
    Ref<Node> pieceDetailsPne_;
    Ref<UIText> btnPieceDetails_;
    Ref<Node> vipPanel_;
    Ref<UI_ComVip> vipLevel_;
    Ref<UIText> vipTitle_;
    TipsItemData data_;
};
LEGIONS_COMPONENT(UITips_Item);

}  // namespace
}  // namespace legions
