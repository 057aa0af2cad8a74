// The fund's dot on the benefits' button and tab: a level's reward of the bought fund waits.
#include "activities/fund/fund_state.h"
#include "activities/hub/hub_hints.h"
#include "player/functions/func_util.h"

namespace legions {
namespace {

class FundActivityHint final : public HintSystem {
public:
    FundActivityHint() = default;

private:
    std::optional<bool> Check() override {
        return FuncUtil::GetFuncUnlocked(E_g_function::fund) &&
               PlayerState::current().feature<FundState>().isHaveFundRwd();
    }
};

const BenefitHint::Child<FundActivityHint> hint(E_g_activity_type::fund);

}  // namespace
}  // namespace legions
