/*
 * Connects the three button groups of the main screen with the rest of the game. At creation each
 * group is filled, and from then on newly opened functions are passed to the group that the
 * display table names. Rewards reach a button through a hook that finds the group by the
 * function's root. The current screen is kept in inst_, which the hook has to test because it is
 * filled independently of any screen.
 */
#include "town/main_screen/ui_town_buttons.h"

#include "base/log.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "player/rewards/reward_hooks.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "town/main_screen/ui_func_btn_group.h"
#include "town/town_hooks.h"
#include "ui/hints/hint_mgr.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"

namespace legions {
namespace {

using Group = E_g_function_button_group;

Ref<UI_TownButtons> inst_;

void flyToButton(E_g_function func, Node& item, float seconds, float delay, std::function<void()> arrived) {
    const Ref<UI_FuncBtnGroup> group = inst_ ? inst_->GetFuncGroup(func) : nullptr;
    // Without a screen or a group nothing flies, and arrived is called at once so that the caller
    // can go on. It is called unchecked here, so it must not be empty.
    group ? group->FlyToFuncButton(item, func, std::move(arrived), seconds, delay, Ease::InQuart) : arrived();
}

const auto flights = RewardHooks::flyToFuncButton.fill(flyToButton);

/// Whether the function's opening is shown by its picture flying into its seat, which places the button itself.
bool fliesIn(E_g_function func) {
    // A function without an unlock row does not fly in, so placeOpened gives it its button
    // directly.
    const g_function_unlock* unlock = g_function_unlock_k.find(func);
    return unlock && unlock->show_unlockanim == 1;
}

}  // namespace

LEGIONS_COMPONENT(UI_TownButtons);

void UI_TownButtons::describe(Fields& f) {
    f.field("GroupBottom", GroupBottom);
    f.field("GroupRight", GroupRight);
    f.field("GroupTop", GroupTop);
    f.field("mailButton", mailButton_);
    f.field("panels", panels_);
    f.method("OpenMail", &UI_TownButtons::OpenMail);
}

Ref<UI_TownButtons> UI_TownButtons::Inst() {
    return inst_;
}

void UI_TownButtons::onCreate() {
    inst_ = this;
    for (const Group group : {Group::town_bottom, Group::town_right, Group::town_top})
        GetGroup(group)->Initialize(group);
    showIfItLeads(*mailButton_, TownHooks::openMails.filled());
    // Subscribed after the groups are filled, so an opening finds the entries and seats that
    // placeUnlocked needs.
    PlayerState::current().feature<FunctionState>().EventUpdate.subscribe(this, &UI_TownButtons::placeOpened);
}

/// A function that opens while the screen stands gets its button at once, unless its announcement flies it in.
void UI_TownButtons::placeOpened(E_g_function func) {
    // Looks up the function itself, not its root: one that lives inside another's window does not
    // place its ancestor's button.
    const g_function_display* display = g_function_display_k.find(func);
    if (!display || fliesIn(func)) return;
    if (const Ref<UI_FuncBtnGroup> group = GetGroup(Group{display->group})) group->placeUnlocked(func);
}

/// The red dots are made at the login, which may come after the buttons.
void UI_TownButtons::onStart() {
    if (const Ref<HintMgr> hints = HintMgr::Instance())
        UIUtil::HS_ListenHint(*mailButton_, hints->GetHintSystem(E_g_function::mail));
}

// Any group other than these three gives an empty reference, which callers have to test.
Ref<UI_FuncBtnGroup> UI_TownButtons::GetGroup(Group group) const {
    if (group == Group::town_bottom) return GroupBottom;
    if (group == Group::town_right) return GroupRight;
    return group == Group::town_top ? GroupTop : nullptr;
}

Ref<UI_FuncBtnGroup> UI_TownButtons::GetFuncGroup(E_g_function func) const {
    const E_g_function root = FuncUtil::GetFuncRoot(func);
    const g_function_display* display = g_function_display_k.find(root);
    // A root without a display row is logged as an error, while group 0 gets only a warning and
    // goes on to GetGroup.
    if (!display) {
        logError("获取了一个没有按钮的function所在组  func:{}\troot:{}", enumName(func), enumName(root));
        return nullptr;
    }
    // Many functions live inside a window, so this is no fault.
    if (display->group == 0) logWarning("解锁了一个没有所属组的function  func: {}", enumName(func));
    return GetGroup(Group{display->group});
}

std::vector<Rect> UI_TownButtons::topBarBounds() const {
    return GroupTop ? GroupTop->shownButtonBounds() : std::vector<Rect>{};
}

// Measured anew at each call, so the result holds only until a panel or a seat changes. Panels
// hidden by themselves or by a parent are left out.
std::vector<Rect> UI_TownButtons::coveringBounds() const {
    std::vector<Rect> bounds = topBarBounds();
    for (const Ref<Node>& panel : panels_) {
        if (panel && panel->activeInTree()) bounds.push_back(UiRect::of(*panel).worldBounds());
    }
    return bounds;
}

void UI_TownButtons::OpenMail() {
    // The hook is called unchecked; onCreate shows the mail button only when it is filled.
    TownHooks::openMails();
}

}  // namespace legions
