// The pay-back gifts' button on the top bar, while some gift's return reward is still to claim.
#include "activities/pay_activities/pay_return_money.h"
#include "player/functions/func_util.h"
#include "town/main_screen/top_buttons.h"

namespace legions {
namespace {

bool offered(const PlayerState& player) {
    return !FuncUtil::IsFuncDisabledOrLocked(E_g_function::pay_return_money) &&
           player.feature<PayReturnMoneyState>().isAllGet();
}

const TopButtonKind button(62,
                           {.function = E_g_function::pay_return_money, .icon = "icon_recycle", .CheckShow = offered});

const FunctionRoute route(E_g_function::pay_return_money, "UI_PayReturnMoney");

}  // namespace
}  // namespace legions
