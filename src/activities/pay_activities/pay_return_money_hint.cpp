// The pay-back gifts' dot on their top button: a free gift can be taken, or a return reward claimed.
#include "activities/pay_activities/pay_return_money.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

class PayReturnMoneyHint final : public HintSystem {
public:
    PayReturnMoneyHint() { SetFunction(E_g_function::pay_return_money, true); }

private:
    std::optional<bool> Check() override {
        return PlayerState::current().feature<PayReturnMoneyState>().anyClaimable();
    }
};

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder payBackPlace{100};
const TopLevelHint<PayReturnMoneyHint> hint(payBackPlace);

}  // namespace
}  // namespace legions
