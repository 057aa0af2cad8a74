/*
 * Writes a VIP level into a text. With `listenMineEvent_` set, it follows the logged-in player
 * through two events that share one handler; otherwise the level is whatever `Initialize` is
 * given.
 */
#include "player/widgets/ui_player_vip.h"

#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/pay/pay_records.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_PlayerVip);

void UI_PlayerVip::describe(Fields& f) {
    f.field("vipLevel", level_);
    f.field("ListenMineEvent", listenMineEvent_);
    f.method("OpenVIPInfo", &UI_PlayerVip::OnClick);
}

void UI_PlayerVip::onCreate() {
    if (!listenMineEvent_) return;
    PlayerState& player = PlayerState::current();
    const auto showMine = [this, &player] { Initialize(player.vip()); };
    player.feature<PayRecords>().eventVipExpUpdate.subscribe(this, showMine);
    player.playerInfo().eventUpdateVip.subscribe(this, showMine);
    // The events only report later changes, so the present level is shown here once.
    showMine();
}

void UI_PlayerVip::Initialize(int level) {
    level_->format("ui_common_vipname", level);
}

void UI_PlayerVip::OnClick() {
    FuncUtil::OpenWindowByFunctionType(E_g_function::VIP);
}

}  // namespace legions
