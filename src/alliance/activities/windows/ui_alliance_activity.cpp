// The activities tab of the alliance window: a tile for each of the alliance's activities that is switched on, each
// opening its window and showing its dot; blank tiles fill the grid to two rows.
#include "alliance/economy/economy_hints.h"
#include "alliance/state/alliance_function_cards.h"
#include "alliance/state/alliance_tab.h"
#include "tables/rows.h"

namespace legions {
namespace {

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
