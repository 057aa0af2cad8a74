// Where the travelling merchant shows: in the town, on the top bar, and after a fight that has brought him.
#include "core/text/string_util.h"
#include "goods/shops/mystic_shop_state.h"
#include "modes/story/story_report.h"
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

/// The notice of a merchant who has come, unless the player has been told.
std::optional<OpenWindowParam> arrivalNotice() {
    if (!PlayerState::current().feature<MysticShopState>().CheckCanOpenGuid()) return std::nullopt;
    NPCNoticeData notice;
    notice.npcId = FuncUtil::GetNPCIdByFunType(E_g_function::store_mystic);
    return OpenWindowParam{"UI_NPCNotice", notice};
}

void announceArrival() {
    if (const auto notice = arrivalNotice()) UIWindowMgr::open(notice->windowName, notice->openData);
}

const auto remaining = TownHooks::mysticShopRemaining.fill([] { return stay(PlayerState::current()).remain(); });
const auto offered = offerMysticShop.fill(announceArrival);
const auto afterStory = StoryHooks::merchantNotice.fill(arrivalNotice);

const TopButtonKind button(
    300, {.function = E_g_function::store_mystic,
          .CheckShow = [](const PlayerState& player) { return !stay(player).isTimeout(); },
          .caption = [](const PlayerState& player) { return StringUtil::TimeDurationStr(stay(player).remain()); }});

}  // namespace
}  // namespace legions
