/*
 * Shows the mall as tabs over one recycled list of goods. buildTabs decides which pages exist and
 * which one opens first; a tab's callback runs changeToggle, which replaces goods_ and reloads the
 * scroller, whose cells then read goods_ by index. lateUpdate rebuilds the tabs when the activity
 * starts or stops, and keeps its remaining time current. The scroller is initialized before the
 * tabs are first built, because their callbacks reload it.
 */
#include "base/containers/sort.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "goods/shops/mall_state.h"
#include "goods/shops/store_hints.h"
#include "goods/shops/windows/goods_cell.h"
#include "player/activities/activity_state.h"
#include "player/functions/func_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::mall, "UI_Mall");

/// The page to open on; without one, the first.
struct MallData : OpenData {
    MallData() = default;
    explicit MallData(E_g_mall_type page) : firstToShow(page) {}

    std::optional<E_g_mall_type> firstToShow;
};

// Fills the openMallOn hook, so that a caller can ask for a page without knowing this window's
// name or data type.
const auto openOnPage = openMallOn.fill([](E_g_mall_type page) { UIWindowMgr::open("UI_Mall", MallData(page)); });

class UI_Mall final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("toggleContainer", tabs_);
        f.field("Scroller", scroller_);
        f.field("cell", cell_);
        f.field("ActivityTime", activityTime_);
        f.field("UpdateTime", updateTime_);
        f.method("OnOpen", &UI_Mall::OnOpen);
    }

private:
    void OnOpen(const MallData& data) { firstToShow_ = data.firstToShow; }

    void onStart() override {
        scroller_->Initialize(*cell_, [this](GoodsCell& cell, int index) { showGoods(cell, goods_.at(index)); });
        buildTabs();
    }

    void lateUpdate() override {
        // Compares the present state with the one the tabs were built for, so they are rebuilt on
        // a change and not on each frame.
        if (activityRuns() != hasActivityPage_) buildTabs();
        activityTime_->setActive(hasActivityPage_);
        updateTime_->setActive(!hasActivityPage_);
        // Beyond this return the activity was found running in this same call, and the lookup of
        // its timer depends on that.
        if (!hasActivityPage_) return;
        const std::string remaining =
            ps().feature<Activities>().find(E_g_activity_type::activity_mall)->EndTimer()->remainDayStr();
        activityTime_->setText(StringUtil::ToLocal("login_activite_continous_time") +
                               StringUtil::ToColor(remaining, "#FCAE00FF"));
    }

    static bool activityRuns() {
        // The hook is tested first: while it is unfilled there is no activity page, and so no tab
        // through which goodsOf would call it.
        return activityMallGoods && ps().feature<Activities>().isRunning(E_g_activity_type::activity_mall);
    }

    static std::vector<GoodsPtr> goodsOf(E_g_mall_type type) {
        return type == E_g_mall_type::activity ? activityMallGoods(ps()) : ps().feature<MallState>().page(type);
    }

    void buildTabs() {
        hasActivityPage_ = activityRuns();
        std::vector<const g_mall_type*> pages;
        for (const g_mall_type& row : g_mall_type_k) {
            // The activity page is listed while its activity runs, even with no goods; the other
            // pages need at least one.
            if (row.id == E_g_mall_type::activity ? hasActivityPage_ : !goodsOf(E_g_mall_type{row.id}).empty())
                pages.push_back(&row);
        }
        // Stable, so pages of equal sort keep their table order: A with 2, B with 1 and C with 2
        // come out as B, A, C.
        stableSort(pages, [](const auto* a, const auto* b) { return a->sort < b->sort; });
        std::vector<UIToggleContainer::Tab> tabs;
        for (const g_mall_type* page : pages)
            tabs.push_back({page->name, nullptr, [this, page] { changeToggle(E_g_mall_type{page->id}); }});
        const auto first = std::ranges::find_if(
            pages, [this](const g_mall_type* page) { return firstToShow_ && page->id == idOf(*firstToShow_); });
        // A requested page may be missing from the list, for example because it has no goods; the
        // first tab is then selected, as when none was requested.
        tabs_->showTabs(tabs, first == pages.end() ? 0 : static_cast<int>(first - pages.begin()));
        for (int i = 0; i < std::ssize(pages); ++i) {
            Node& dot = tabs_->GetOne(i)->node().child("hint");
            // A rebuild can put a different page at this position, so a former hint is removed
            // before the activity page alone gets one.
            UIUtil::HS_RemoveHint(dot);
            if (pages[i]->id == E_g_mall_type::activity)
                UIUtil::HS_ListenHint(dot, HintMgr::Instance()->GetHintSystem(E_g_function::mall));
        }
    }

    void changeToggle(E_g_mall_type type) {
        if (type == E_g_mall_type::activity) MallHint::SetSaw();
        goods_ = goodsOf(type);
        scroller_->Reload(static_cast<int>(goods_.size()));
    }

    static void showGoods(GoodsCell& cell, const GoodsPtr& goods) {
        // The cast gives null for goods of other kinds, which have no mall row to name the cell
        // by.
        if (const auto* item = dynamic_cast<const MallItem*>(goods.get()))
            cell.node().setName("goodsID_" + std::to_string(item->mall().id));
        cell.show(goods);
    }

    Ref<UIToggleContainer> tabs_;
    Ref<RecycleScroller> scroller_;
    Ref<GoodsCell> cell_;
    Ref<UIText> activityTime_;
    Ref<Node> updateTime_;
    // The goods of the selected page. They must change together with the count given to Reload,
    // since cells index them with at, which throws past the end.
    std::vector<GoodsPtr> goods_;
    // Whether the tabs were built with the activity page; only buildTabs writes it.
    bool hasActivityPage_ = false;
    std::optional<E_g_mall_type> firstToShow_;
};
LEGIONS_COMPONENT(UI_Mall);

}  // namespace
}  // namespace legions
