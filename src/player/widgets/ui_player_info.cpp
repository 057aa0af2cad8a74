/*
 * Fills the main screen's head block from the logged-in player's state. `onCreate` sets up the
 * icon, subscribes to the experience, level and power events and attaches the hints, then calls
 * `refresh` once for the first values. Whichever event fires, `refresh` rewrites all the figures
 * together, so none of them is tracked on its own.
 */
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/player_targets.h"
#include "player/profile/profile_hooks.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

/// The head block of the main screen; the block is `PlayerHead`.
class UI_PlayerInfo final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("icon", icon_);
        f.field("power", power_);
        f.field("level", level_);
        f.field("exp", exp_);
        f.field("expBar", expBar_);
        f.field("payHint", payHint_);
        f.optional("playerHint", playerHint_);
        f.method("OpenPlayerWear", &UI_PlayerInfo::OpenPlayerWear);
    }

private:
    void onCreate() override {
        MineInfo& me = ps().playerInfo();
        icon_->initializeSelf();
        // Where a forced guide points to lead the player to the profile.
        icon_->node().setName(forceGuide::getName_PlayerHeadBtn());
        ps().eventPlayerExpUpdate.subscribe(this, &UI_PlayerInfo::refresh);
        me.eventUpdateLevel.subscribe(this, &UI_PlayerInfo::refresh);
        me.eventUpdatePower.subscribe(this, &UI_PlayerInfo::refresh);
        UIUtil::HS_ListenHint(*payHint_, ProfileHooks::payHint());
        // Both are tested because the template may leave the hint node out and the hint manager
        // may not exist.
        if (playerHint_ && HintMgr::Instance())
            UIUtil::HS_ListenHint(*playerHint_, HintMgr::Instance()->GetHintSystem(E_g_function::player_info));
        refresh();
    }

    void refresh() {
        const uint64_t exp = ps().player_exp();
        const uint64_t needed = ps().player_exp_max();
        // The leading space parts the number from the word that `UI_PowerShow` puts straight
        // before it, which is why the text overload is used.
        power_->Initialize(" " + std::to_string(ps().playerInfo().power()), UI_PowerShow::DescType::Power);
        level_->setText(ps().level());
        // The comparison comes first so that a needed amount of 0 counts as full and is never
        // divided by. With 50 of 200 the bar fills to 0.25.
        expBar_->setFillAmount(exp >= needed ? 1 : static_cast<float>(exp) / static_cast<float>(needed));
        // Whole-number division rounds down: 199 of 200 shows 99 percent, and the maximum text
        // appears only once the bar is full.
        exp_->setText(exp >= needed ? StringUtil::ToLocal("ui_exp_max")
                                    : std::to_string(exp * 100 / needed) + StringUtil::Percent);
    }

    void OpenPlayerWear() {
        constexpr auto function = E_g_function::player_info;
        // A locked function gets a message with its localised name instead of a window.
        if (FuncUtil::GetFuncUnlocked(function)) return FuncUtil::OpenWindowByFunctionType(function);
        UIDlgMgr::showMessage("ui_functionNoOpen", true, {StringUtil::ToLocal(StringUtil::FuncName(function))});
    }

    Ref<UI_PlayerIcon> icon_;
    Ref<UI_PowerShow> power_;
    Ref<UIText> level_;
    Ref<UIText> exp_;
    Ref<Image> expBar_;
    Ref<Node> payHint_;
    Ref<Node> playerHint_;
};
LEGIONS_COMPONENT(UI_PlayerInfo);

}  // namespace
}  // namespace legions
