#include "town/main_screen/ui_town_buttons.h"

#include "base/log.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "town/main_screen/ui_func_btn_group.h"
#include "town/town_hooks.h"

namespace legions {
namespace {

using Group = E_g_function_button_group;

Ref<UI_TownButtons> inst_;

}  // namespace

LEGIONS_COMPONENT(UI_TownButtons);

void UI_TownButtons::describe(Fields& f) {
    f.field("GroupBottom", GroupBottom);
    f.field("GroupRight", GroupRight);
    f.field("GroupTop", GroupTop);
    f.field("mailButton", mailButton_);
    f.method("OpenMail", &UI_TownButtons::OpenMail);
}

Ref<UI_TownButtons> UI_TownButtons::Inst() { return inst_; }

void UI_TownButtons::onCreate() {
    inst_ = this;
    for (const Group group : {Group::town_bottom, Group::town_right, Group::town_top}) GetGroup(group)->Initialize(group);
    mailButton_->setActive(static_cast<bool>(TownHooks::openMails));
}

Ref<UI_FuncBtnGroup> UI_TownButtons::GetGroup(Group group) const {
    if (group == Group::town_bottom) return GroupBottom;
    if (group == Group::town_right) return GroupRight;
    return group == Group::town_top ? GroupTop : nullptr;
}

Ref<UI_FuncBtnGroup> UI_TownButtons::GetFuncGroup(E_g_function func) const {
    const E_g_function root = FuncUtil::GetFuncRoot(func);
    const g_function_display* display = g_function_display_k.find(root);
    if (!display) {
        logError("获取了一个没有按钮的function所在组  func:{}\troot:{}", enumName(func), enumName(root));
        return nullptr;
    }
    if (display->group == 0) logError("解锁了一个没有所属组的function  func: {}", enumName(func));
    return GetGroup(Group{display->group});
}

void UI_TownButtons::OpenMail() { TownHooks::openMails(); }

}  // namespace legions
