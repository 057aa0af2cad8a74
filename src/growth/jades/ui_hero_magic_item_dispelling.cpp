// Opening a locked setting for jades, paid with its item or with a resource.
#include "core/text/string_util.h"
#include "engine/ui/controls/toggle.h"
#include "growth/jades/jade_windows_data.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Way = cs_hero_magic_item_hole_unlock_consume_type;
using CanUnlock = HeroMagicItemHoleState::CanUnlockHole;

/// One way to pay, a toggle of its window's group that is tapped as a whole.
class UI_HeroMagicItem_Dispelling_TogItem final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemCell", ItemCell);
        f.field("Title", Title);
        f.field("Content", Content);
    }

    // The window fills the cell itself, since one toggle shows an item and the other a resource.
    UIItem& cell() const { return *ItemCell; }

    // The title is a translation key that the text widget resolves. The content is translated
    // first and then set as text.
    void Init(const std::string& title, const std::string& content) {
        Title->setTranslateText(title);
        Content->setText(StringUtil::ToLocal(content));
    }

private:
    Ref<UIItem> ItemCell;
    Ref<UIText> Title, Content;
};
LEGIONS_COMPONENT(UI_HeroMagicItem_Dispelling_TogItem);

// Keeps the chosen way to pay in way_, which the toggles set and both the check and the request
// read. OnButtonUnlock asks the setting whether that way is possible, send() makes the request,
// and unlocked() closes the window and starts the opener's effect.
class UI_HeroMagicItem_DispellingWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemToggle", ItemToggle);
        f.field("ResourceToggle", ResourceToggle);
        f.field("OnResource", OnResource);
        f.field("OnItem", OnItem);
        f.method("OnOpen", &UI_HeroMagicItem_DispellingWindow::OnOpen);
        f.method("OnButtonUnlock", &UI_HeroMagicItem_DispellingWindow::OnButtonUnlock);
        f.method("OnButtonClose", &UI_HeroMagicItem_DispellingWindow::OnButtonClose);
    }

private:
    void OnOpen(const UI_HeroMagicItem_Dispelling::OpenParam& param) {
        hole_ = param.HoleState;
        showEffect_ = param.ShowEffect;
        // Both listeners react only to a toggle that turns on. The one that turns off in the same
        // tap is ignored, so the order of the two events does not matter.
        OnResource->onValueChanged.subscribe(this, [this](bool on) {
            if (on) way_ = Way::res;
        });
        OnItem->onValueChanged.subscribe(this, [this](bool on) {
            if (on) way_ = Way::item;
        });
        const uint16_t item = hole_->unlockNeedItemId();
        // The cell gets the number held beside the number needed, while the resource cell below
        // gets the price alone.
        ItemToggle->cell().InitByItem(item, heldItems(), hole_->unlockNeedItemNum());
        ItemToggle->Init("ui_heroMagicItem_Dispelling_Toggle1", g_item_k.at(item).desc);
        const uint8_t res = hole_->unlockNeedResType();
        ResourceToggle->cell().InitByRes(res, hole_->unlockNeedResNum());
        ResourceToggle->Init("ui_heroMagicItem_Dispelling_Toggle2", g_res_type_k.at(E_g_res_type{res}).desc);
        // The item is preferred when enough are held. If 5 are needed, holding 5 selects the item
        // and holding 4 selects the resource.
        const bool itemsSuffice = heldItems() >= hole_->unlockNeedItemNum();
        (itemsSuffice ? OnItem : OnResource)->setOn(true);
        // Set directly too, so way_ agrees with the toggle even if setOn raised no change event.
        way_ = itemsSuffice ? Way::item : Way::res;
    }

    // Counted anew at each call, from the items of the current player.
    uint32_t heldItems() const { return PlayerState::current().feature<Items>().count(hole_->unlockNeedItemId()); }

    void OnButtonUnlock() {
        const CanUnlock result = hole_->IsCanUnlockHole(way_);
        if (result == CanUnlock::OK) return send();
        // Only a lack of the resource can be made up with diamonds. A lack of items, like every
        // other refusal, falls through to the message below.
        if (way_ == Way::res && result == CanUnlock::ResNotEnough) {
            // The price is passed on with send() as the continuation, so the request made after
            // this step is the same as the direct one.
            return UITools::TryCostByDiamondReal([self = keep(this)] { self->send(); },
                                                 DlgTypeWithIgnore::magicitem_dispelling,
                                                 E_g_res_type{hole_->unlockNeedResType()}, hole_->unlockNeedResNum());
        }
        tell(Refusal(dispellingWords, result));
    }

    void send() {
        // way_ is read when the request goes out, which after the diamond step is later than the
        // tap on the button.
        hole_->heroUnlockMagicItemHole(way_, whileWaiting(onSuccess([self = keep(this)] { self->unlocked(); })));
    }

    void unlocked() {
        // The answer arrives after a wait, so this window is closed only if it is still on top.
        // The effect runs in either case, after the close, so that this window does not cover it.
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
        if (showEffect_) showEffect_();
    }

    void OnButtonClose() { UIWindowMgr::close(); }

    Ref<UI_HeroMagicItem_Dispelling_TogItem> ItemToggle, ResourceToggle;
    Ref<Toggle> OnResource, OnItem;
    std::shared_ptr<const HeroMagicItemHoleState> hole_;
    std::function<void()> showEffect_;
    Way way_ = Way::item;
};

const ComponentName windowName("UI_HeroMagicItem_Dispelling", &componentTypeOf<UI_HeroMagicItem_DispellingWindow>);

}  // namespace
}  // namespace legions
