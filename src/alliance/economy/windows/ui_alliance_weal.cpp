// The welfare tab of the alliance window: a card for each benefit that is switched on, each opening its window and
// showing its dot; blank cards fill the grid to two rows.
#include "alliance/economy/economy_hints.h"
#include "alliance/economy/economy_routes.h"
#include "alliance/state/alliance_function_cards.h"
#include "alliance/state/alliance_tab.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The welfare function opens the alliance window as the alliance function does, at its first tab.
const AllianceRoute route(E_g_function::alliance_weal, "UI_Alliance", true);

class UI_AllianceWeal final : public UtilBehaviour, public IAllianceTab {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_Cell", cell_);
    }

    void Initialize(std::shared_ptr<HintSystem> hint) override {
        const auto weal = std::dynamic_pointer_cast<WealHint>(hint);
        fillFunctionCards(
            *grid_, *cell_,
            functionCardsOf<decltype(g_alliance_weal_list_k), E_g_alliance_weal_list>(g_alliance_weal_list_k, "weal_"),
            weal ? weal->WealItemHints() : noHints);
    }

private:
    static inline const std::map<E_g_function, std::shared_ptr<HintSystem>> noHints;

    Ref<Node> grid_;
    Ref<UI_AllianceFunctionCard> cell_;
};
LEGIONS_COMPONENT(UI_AllianceWeal);

}  // namespace
}  // namespace legions
