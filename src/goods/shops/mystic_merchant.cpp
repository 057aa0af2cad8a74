// Where the travelling merchant shows: in the town, on the top bar, and after a fight that has brought him.
#include "core/text/string_util.h"
#include "goods/shops/mystic_shop_state.h"
#include "modes/story/sweep_report.h"
#include "player/functions/func_util.h"
#include "town/main_screen/top_buttons.h"
#include "town/town_hooks.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const ServerTimer& stay(const PlayerState& player) {
    return player.feature<MysticShopState>().timer();
}

void announceArrival() {
    if (!PlayerState::current().feature<MysticShopState>().CheckCanOpenGuid()) return;
    NPCNoticeData notice;
    notice.npcId = FuncUtil::GetNPCIdByFunType(E_g_function::store_mystic);
    UIWindowMgr::open("UI_NPCNotice", notice);
}

const auto remaining = TownHooks::mysticShopRemaining.fill([] { return stay(PlayerState::current()).remain(); });
const auto offered = offerMysticShop.fill(announceArrival);

const TopButtonKind button(
    300, {.function = E_g_function::store_mystic,
          .CheckShow = [](const PlayerState& player) { return !stay(player).isTimeout(); },
          .caption = [](const PlayerState& player) { return StringUtil::TimeDurationStr(stay(player).remain()); }});

}  // namespace
}  // namespace legions
