// The titles of the table, owned ones first: what each gives, and wearing them within the limit.

#include "base/containers/sort.h"
#include "base/text/number_format.h"
#include "core/config/setting_util.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/state/util_behaviour.h"
#include "tasks/titles/player_title_hint.h"
#include "tasks/titles/title_state.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::title, [] { UIWindowMgr::open("UI_Hat"); });

constexpr const char* kShowOwnedOnly = "ui_hat_showorhide";

/// The player owns this very row: the same title at the same level.
bool isAlreadyobtained(const TitleState& state, const g_title& row) {
    // Rows are compared by address, which works because both sides point into the table
    // `g_title_k`. Owning title 7 at level 2 marks only that row; its rows for levels 1 and 3
    // count as not owned.
    return std::ranges::any_of(state.titles(), [&row](const auto& title) { return &title->stat() == &row; });
}

/// The line of the buff's last property; the first row only names the buff.
std::string propertyLine(uint32_t buffId) {
    std::vector<const g_battle_global_buff_property*> rows;
    for (const g_battle_global_buff_property& row : g_battle_global_buff_property_k) {
        if (row.id == buffId) rows.push_back(&row);
    }
    // One row or none means there is no property to show, and the text for none is given.
    if (rows.size() < 2) return StringUtil::ToLocal("battle_global_buff_desc_none");
    const g_battle_global_buff_property& last = *rows.back();
    // The value is a fraction: 0.05 is shown as +5%. The no-break space keeps the number with the
    // end of the name.
    return fmt::format("{0}\u00a0+{1}%", StringUtil::ToLocal(g_battle_prop_k.at(last.prop_type).local_text),
                       formatFloat(last.prop_value * 100));
}

/// One title of the table: its plaque, how it is won, what it gives, and whether it is owned and worn.
class UI_HatCell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Icon", icon_);
        f.field("Name", name_);
        f.field("Mask", mask_);
        f.field("check", check_);
        f.field("OriginDesc", originDesc_);
        f.field("Attribute", attribute_);
        f.field("AttributeDesc", attributeDesc_);
        f.field("AttributeDesc1", attributeDesc1_);
        f.method("OnClick", &UI_HatCell::OnClick);
    }

    // May run many times on one cell, since the scroller hands its cells to `InitPrefab` by index;
    // whatever the last row set must be overwritten.
    void Init(const g_title& row, std::function<void()> callback) {
        // Without this, a cell reused for a row that is not owned would keep the last title and
        // look owned.
        Reset();
        g_Title_ = &row;
        callback_ = std::move(callback);
        // The title is taken only if its level matches the row too; `get` alone goes by the id and
        // not the level.
        if (isAlreadyobtained(titleState(), row)) title_ = titleState().get(row.id);
        node().setName(fmt::format("title_{}_{}", row.id, row.index));
        icon_->setSprite(Sprite::named(row.icon));
        // The plaque carries no words, so the name stands under it.
        name_->setText(StringUtil::ToLocal(row.name));
        originDesc_->setText(StringUtil::ToLocal(row.desc));
        attribute_->setText(StringUtil::ToLocal(row.prop_desc));
        setAttributeDesc(row.global_buff_id);
        mask_->setActive(!title_);
        CheckIsUse();
    }

    void Reset() {
        callback_ = nullptr;
        title_ = nullptr;
    }

private:
    TitleState& titleState() const { return ps().feature<TitleState>(); }

    void setAttributeDesc(uint32_t buffId) {
        attributeDesc_->setText(StringUtil::ToLocal(g_battle_global_buff_k.at(buffId).desc));
        attributeDesc1_->setText(propertyLine(buffId));
    }

    // Reads the status from the shared Title, which a push updates in place, so the cell needs no
    // copy of its own.
    void CheckIsUse() { check_->setActive(title_ && title_->onPlayer()); }

    void OnClick() {
        if (!title_) return UIDlgMgr::messageBox({}, "ui_hat_notget_title");
        title_->equip(whileWaiting(onSuccess(
            [self = keep(this)] {
                // The answer can come after the cell is gone.
                if (!self) return;
                self->CheckIsUse();
                if (self->callback_) self->callback_();
            },
            serverWords, FailureAs::Box)));
    }

    Ref<Image> icon_;
    Ref<Node> mask_, check_;
    Ref<UIText> name_, originDesc_, attribute_, attributeDesc_, attributeDesc1_;
    const g_title* g_Title_ = nullptr;
    std::shared_ptr<Title> title_;
    std::function<void()> callback_;
};
LEGIONS_COMPONENT(UI_HatCell);

/// Owned titles sort first, then by id and level. The switch to show only owned ones outlives the window.
class UI_Hat final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("AdornNumberMax", adornNumberMax_);
        f.field("AdornNumber", adornNumber_);
        f.field("checkmask", checkmask_);
        f.field("Cell", cell_);
        f.field("recycleScroller", recycleScroller_);
        f.field("notHaveTitle", notHaveTitle_);
        f.method("OnOpen", &UI_Hat::OnOpen);
        f.method("OnValueChange", &UI_Hat::OnValueChange);
    }

private:
    TitleState& titleState() const { return ps().feature<TitleState>(); }

    void OnOpen() {
        Hint();
        titleState().eventTitleAdd.subscribe(this, &UI_Hat::TitleAddOrUpdate);
        titleState().eventTitleUpate.subscribe(this, &UI_Hat::TitleAddOrUpdate);
        titleState().eventTitleRemove.subscribe(this, &UI_Hat::TitleAddOrUpdate);
        // Read before `Sort`, which uses it to decide on the notice that nothing is owned.
        isshow_ = SettingUtil::GetInt(kShowOwnedOnly) != 0;
        checkmask_->setActive(isshow_);
        for (const g_title& row : g_title_k) {
            if (row.show == 1) titles_.push_back(&row);
        }
        // The scroller gets its cell and the way to fill it before `RefershScroller` first reloads
        // it.
        recycleScroller_->Initialize(*cell_, [this](UI_HatCell& cell, int index) { InitPrefab(cell, index); });
        Sort();
        RefershScroller();
        UpdateTitleNumber();
    }

    void Hint() {
        const std::string key = playerTitleHintKey(ps());
        if (Preferences::has(key)) Preferences::remove(key);
    }

    // Runs once the rows are gathered and again whenever the titles change. With 4 and 9 owned
    // among 1, 4 and 9 the order is 4, 9, 1, so the front row alone tells whether any is owned.
    // `CurCount` and `InitPrefab` rely on this order.
    void Sort() {
        const TitleState& state = titleState();
        stableSort(titles_, [&state](const g_title* a, const g_title* b) {
            const bool aOwned = isAlreadyobtained(state, *a);
            if (aOwned != isAlreadyobtained(state, *b)) return aOwned;
            if (a->id != b->id) return a->id < b->id;
            return a->index < b->index;
        });
        // With no row to show, nothing is owned.
        haveTitle_ = !titles_.empty() && isAlreadyobtained(state, *titles_.front());
        notHaveTitle_->setActive(isshow_ && !haveTitle_);
    }

    // With the switch on, the scroller sees only the first rows: with 3 owned of 20 it is given a
    // count of 3, and indexes 0 to 2 are the owned ones.
    int CurCount() const {
        if (!isshow_) return static_cast<int>(titles_.size());
        return static_cast<int>(std::ranges::count_if(
            titles_, [this](const g_title* row) { return isAlreadyobtained(titleState(), *row); }));
    }

    void RefershScroller() {
        recycleScroller_->Reload(CurCount());
        // Goes back to the top, but only if there is a row to go to.
        if (CurCount() > 0) recycleScroller_->Location(0);
    }

    void InitPrefab(UI_HatCell& cell, int index) {
        // The window may be gone when an answer calls this, so it is held through `keep` and
        // checked.
        cell.Init(*titles_.at(index), [self = keep(this)] {
            if (self) self->UpdateTitleNumber();
        });
    }

    void UpdateTitleNumber() {
        adornNumberMax_->setText(std::to_string(titleState().titleOnPlayerCntMax()));
        adornNumber_->setText(std::to_string(titleState().titleOnPlayerCntCurrent()));
    }

    // The order of the rows does not depend on the switch, so there is no new sort: only the
    // notice, the saved setting, the mark and the count change.
    void OnValueChange() {
        isshow_ = !isshow_;
        notHaveTitle_->setActive(isshow_ && !haveTitle_);
        SettingUtil::SetInt(kShowOwnedOnly, isshow_ ? 1 : 0);
        checkmask_->setActive(isshow_);
        RefershScroller();
    }

    /// The counts wait for the next wearing.
    void TitleAddOrUpdate() {
        // Sorted first, since a title that came or went changes which rows stand in front, and the
        // reload counts and fills by that order.
        Sort();
        RefershScroller();
    }

    Ref<UIText> adornNumberMax_, adornNumber_;
    Ref<Node> checkmask_, notHaveTitle_;
    Ref<UI_HatCell> cell_;
    Ref<RecycleScroller> recycleScroller_;
    std::vector<const g_title*> titles_;
    bool isshow_ = false;
    bool haveTitle_ = false;
};
LEGIONS_COMPONENT(UI_Hat);

}  // namespace
}  // namespace legions
