// The activities tab of the alliance window: a tile for each of the alliance's activities that is switched on, each
// opening its window and showing its dot; blank tiles fill the grid to two rows.
#include "alliance/economy/economy_hints.h"
#include "alliance/membership/windows/alliance_open_data.h"
#include "alliance/state/alliance_function_cards.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_tab.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The alliance window at this tab, for a member; the daily routine's alliance tasks lead here.
void openActivities() {
    if (!allianceOf(PlayerState::current())) return UIDlgMgr::messageBox({}, "ui_groupchat_nouniontips");
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_activity;
    UIWindowMgr::open("UI_Alliance", data);
}
const FunctionRoute route(E_g_function::alliance_activity, &openActivities);

class UI_AllianceActivity final : public UtilBehaviour, public IAllianceTab {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_Cell", cell_);
    }

    void Initialize(std::shared_ptr<HintSystem> hint) override {
        const auto activity = std::dynamic_pointer_cast<ActivityHint>(hint);
        fillFunctionCards(*grid_, *cell_,
                          functionCardsOf<decltype(g_alliance_activity_list_k), E_g_alliance_activity_list>(
                              g_alliance_activity_list_k, "activity_"),
                          activity ? activity->ActivityItemHints() : noHints);
    }

private:
    static inline const std::map<E_g_function, std::shared_ptr<HintSystem>> noHints;

    Ref<Node> grid_;
    Ref<UI_AllianceFunctionCard> cell_;
};
LEGIONS_COMPONENT(UI_AllianceActivity);

}  // namespace
}  // namespace legions
