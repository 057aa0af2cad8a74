/*
 * Shows the resource bar and the explorations left today, and sells one more at a price read from
 * the global variables. A window calls Init first; after that each update rewrites the count from
 * ExploreState, so a purchase shows without a callback of its own. AddGoTime leads through a
 * yes/no box and, when the resource falls short, an offer of real diamonds to RequestBuyTime.
 */
#include "modes/explore/windows/ui_hang_up_base.h"

#include "modes/explore/explore_state.h"
#include "player/widgets/ui_player_state.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

using Var = E_g_global_var;

E_g_res_type buyType() {
    return E_g_res_type(TableUtil::GetGlobalVarInt(Var::explore_buy_consumption_res_type));
}

uint32_t buyCost() {
    // A negative setting counts as 0; cast directly, -1 would become 4294967295.
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(Var::explore_buy_consumption_res_sum)));
}

}  // namespace

void UI_HangUp_Base::describe(Fields& f) {
    f.field("m_Resources", resources_);
    f.field("time", time_);
    f.method("AddGoTime", &UI_HangUp_Base::AddGoTime);
}

void UI_HangUp_Base::Init() {
    // Only the first call fills the resource bar; a later one just refreshes the count.
    if (!std::exchange(inited_, true)) {
        resources_->Add(E_g_res_type::money, false);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
    }
    ResfreshGoTime();
}

void UI_HangUp_Base::ResfreshGoTime() {
    const uint8_t left = ExploreState::current().CanTime();
    const std::string count = left == 0 ? "<color=#ff0000>0</color>" : std::to_string(left);
    time_->setMarkup(count + "<size=24>/</size>" + std::to_string(ExploreState::current().free_time()));
}

void UI_HangUp_Base::update() {
    if (inited_) ResfreshGoTime();
}

void UI_HangUp_Base::AddGoTime() {
    ExploreState& state = ExploreState::current();
    // Asked before the price is offered; the request asks again.
    if (!allowed(state.mayBuyTime(1))) return;
    UIDlgMgr::messageBoxYN(
        [](bool yes) {
            if (!yes) return;
            // The balance is read when the player answers, as it may have changed while the box
            // stood open.
            if (PlayerState::current().isEnoughResource(buyType(), buyCost())) return RequestBuyTime();
            UITools::TryCostByDiamondReal(RequestBuyTime, DlgTypeWithIgnore::explore_buy_go_time, buyType(), buyCost());
        },
        "ui_hangup_main_addtime_content", true,
        {std::to_string(buyCost()) + RichTextUtil::GenerateCoinIconTag(buyType())});
}

void UI_HangUp_Base::RequestBuyTime() {
    ExploreState::current().request_buy_time(1, whileWaiting(onSuccess([] {})));
}

}  // namespace legions
