// How many stones an attempt at a skill takes, and what they add to its chance.
#include "growth/skills/skill_windows_data.h"
#include "growth/tower/tower_windows_data.h"
#include "player/cells/ui_item.h"
#include "player/items/item_state.h"
#include "player/items/items.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/inputs/ui_num_input.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// The input widget is the one place where the chosen number is changed. The buttons write to it,
// its change handler copies the number into count_ and redraws the chance, and confirming hands
// the number and its bonus to the opener's callback.
class UI_HeroPassivelyStoneWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemDesc", itemDesc_);
        f.field("Item", item_);
        f.field("Input", input_);
        f.field("Succeed", succeed_);
        f.field("Have", have_);
        f.method("OnOpen", &UI_HeroPassivelyStoneWindow::OnOpen);
        f.method("OnConfirm", &UI_HeroPassivelyStoneWindow::OnConfirm);
        f.method("OnLess", &UI_HeroPassivelyStoneWindow::OnLess);
        f.method("OnMore", &UI_HeroPassivelyStoneWindow::OnMore);
    }

private:
    void OnOpen(const UI_HeroPassivelyStone::Data& data) {
        data_ = data;
        item_->InitByItem(data.itemID);
        itemDesc_->setText(g_item_k.at(data.itemID).desc);
        const uint32_t have = PlayerState::current().feature<Items>().at(data.itemID)->count();
        have_->format("ui_skillhavestone", have);
        // The stones owned and the opener's limit both bound the choice: with 3 owned, a UseMax of
        // 5 and a Count of 4, the limit is 3 and the input starts at 3.
        max_ = std::min<uint32_t>(have, data.UseMax);
        input_->Initialize(std::min(data.Count, max_), 0, max_);
        input_->OnValueChanged.replace(this, [this] { assign(); });
        // The input got its first number before the handler was attached, so count_ and the chance
        // are set here by hand.
        assign();
    }

    /// The input keeps its number within 0 and the most that may be used, also when it is typed.
    void assign() {
        count_ = input_->Num();
        succeed_->format("ui_skillboostdesc", static_cast<int>(std::lround(bonusOf(count_))));
    }

    // The global variable holds the share of one stone, and the result is in percent: 0.024 and 3
    // stones give 7.2. The text rounds this to 7, while the callback receives it unrounded.
    float bonusOf(uint32_t count) const {
        return TableUtil::GetGlobalVarFloat(data_.type) * static_cast<float>(count) * 100;
    }

    void OnLess() {
        // The count is unsigned, so taking one from 0 would wrap to a huge number.
        if (count_ > 0) input_->setNum(count_ - 1);
    }

    void OnMore() {
        if (count_ >= max_) return UIDlgMgr::showMessage("ui_skilllimitdesc");
        input_->setNum(count_ + 1);
    }

    void OnConfirm() {
        const uint32_t count = input_->Num();
        const auto report = data_.Num;
        // Closing comes before the callback, so a window that the callback opens is not the one
        // closed here.
        UIWindowMgr::close();
        if (report) report(count, bonusOf(count));
    }

    Ref<UIText> itemDesc_, succeed_, have_;
    Ref<UIItem> item_;
    Ref<UINumInput> input_;
    UI_HeroPassivelyStone::Data data_;
    uint32_t count_ = 0;
    uint32_t max_ = 0;
};
const ComponentName windowName("UI_HeroPassivelyStone", &componentTypeOf<UI_HeroPassivelyStoneWindow>);

/// The tower's monster stones add a chance of their own.
E_g_global_var chanceOf(uint16_t item) {
    // Only the item that this variable names gets the replace chance; every other id falls to the
    // monster stone's.
    const bool replaceStone = item == TableUtil::GetGlobalVarInt(E_g_global_var::skill_replace_stone_item_id);
    return replaceStone ? E_g_global_var::skill_replace_stone_item_prob
                        : E_g_global_var::skill_tower_monster_stone_prob;
}

const auto towerStones = tower_windows::openStones.fill(
    [](uint8_t count, uint16_t most, uint16_t item, std::function<void(uint32_t, float)> chosen) {
        UI_HeroPassivelyStone::Data record;
        record.Num = std::move(chosen);
        record.Count = count;
        record.UseMax = most;
        record.itemID = item;
        record.type = chanceOf(item);
        UIWindowMgr::open("UI_HeroPassivelyStone", std::move(record));
    });

}  // namespace
}  // namespace legions
