/*
 * Shows the entries of the player's temporary bag in a scroller and lets the player take one of
 * them or all at once. The window holds its own list of entries; refresh() reads it again,
 * together with the count text, on opening and at each add or delete event of the bag. A cell only
 * asks its entry to be taken, so the list changes through those events and not through the answer.
 * The window closes when a delete leaves the list empty or when taking everything succeeds.
 */
#include "core/text/display_names.h"
#include "goods/backpack/temp_state.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/rwd_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::open_temp_backpack, "UI_Backpack_temporary");

TempState& bag() {
    return PlayerState::current().feature<TempState>();
}

// Heroes have a full name of their own, looked up by a 16-bit id. Other rewards give a text key,
// and an empty key is returned as it is, without a lookup.
std::string nameOf(const TempItemState& entry) {
    if (entry.type() == E_g_reward_type::hero) return StringUtil::GetHeroFullName(static_cast<uint16_t>(entry.id()));
    const std::string key = RwdUtil::GetName(entry.type(), entry.id());
    return key.empty() ? key : StringUtil::ToLocal(key);
}

class UI_Backpack_Temporary_Item final : public Component {
public:
    void show(TempState::Entry entry) {
        entry_ = std::move(entry);
        icon_->InitByReward(entry_->type(), entry_->id(), 1);
        itemName_->setText(nameOf(*entry_));
    }

    void describe(Fields& f) override {
        f.field("icon", icon_);
        f.field("m_ItemName", itemName_);
        f.method("get", &UI_Backpack_Temporary_Item::get);
    }

private:
    void get() {
        // Success needs no work here, because the delete event redraws the window.
        entry_->get(whileWaiting(onSuccess([] {})));
    }

    Ref<UIItem> icon_;
    Ref<UIText> itemName_;
    TempState::Entry entry_;
};
LEGIONS_COMPONENT(UI_Backpack_Temporary_Item);

class UI_Backpack_Temporary final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Scroller", scroller_);
        f.field("m_ItemPrefab", itemPrefab_);
        f.field("m_RemainDesc", remainDesc_);
        f.method("OnOpen", &UI_Backpack_Temporary::OnOpen);
        f.method("getAll", &UI_Backpack_Temporary::getAll);
    }

private:
    void OnOpen() {
        scroller_->Initialize(*itemPrefab_,
                              [this](UI_Backpack_Temporary_Item& cell, int index) { cell.show(tempItems_.at(index)); });
        bag().eventAdd.subscribe(this, [this](const TempState::Entry&) { refresh(); });
        bag().eventDelete.subscribe(this, [this](const TempState::Entry&) { DelItem(); });
        refresh();
    }

    void refresh() {
        // The list must be replaced before Reload(), since the scroller's callback reads
        // tempItems_ by index.
        tempItems_ = bag().temps();
        remainDesc_->setText(fmt::format("{}{}{}", bag().CountCurrent(), StringUtil::Slash(18), TempState::CountMax()));
        scroller_->Reload(static_cast<int>(tempItems_.size()));
    }

    void DelItem() {
        refresh();
        if (tempItems_.empty()) closeSelf();
    }

    void getAll() {
        // The last delete event may have closed the window before this answer comes, so the
        // callback is bound to the window's life.
        bag().getAll(whileWaiting(onSuccess(whileAlive(this, [this] { closeSelf(); }))));
    }

    /// Both the last push and the answer ask for this, and the second must not close the window below.
    void closeSelf() {
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    Ref<RecycleScroller> scroller_;
    Ref<UI_Backpack_Temporary_Item> itemPrefab_;
    Ref<UIText> remainDesc_;
    std::vector<TempState::Entry> tempItems_;
};
LEGIONS_COMPONENT(UI_Backpack_Temporary);

}  // namespace
}  // namespace legions
