// "UI_GroupMemberButtons": the buttons of the functions gathered under one button, such as the shops, in a popup.
#include "base/text/enum_names.h"
#include "engine/object/node.h"
#include "player/functions/func_util.h"
#include "player/functions/ui_func_button.h"
#include "town/main_screen/ui_func_btn_group.h"
#include "ui/text/ui_text.h"
#include "ui/windows/open_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The function whose group the popup shows; the template lays the buttons out in three columns.
struct GroupMemberButtonsData : OpenData {
    E_g_function FunType{};
};

class UI_GroupMemberButtons final : public UI_FuncBtnGroup {
public:
    void describe(Fields& f) override {
        UI_FuncBtnGroup::describe(f);
        f.field("title", title_);
        f.method("OnOpen", &UI_GroupMemberButtons::OnOpen);
    }

private:
    void OnOpen(const GroupMemberButtonsData& data) {
        title_->setTranslateText("ui_functionName_" + enumName(data.FunType));
        if (const uint8_t group = FuncUtil::GetBelongFuncGroup(data.FunType))
            Initialize(E_g_function_button_group{group});
    }

    /// A tap closes the popup, then opens the function.
    void InitializeFuncButton(FuncBtnGroupData& funcData) override {
        UI_FuncBtnGroup::InitializeFuncButton(funcData);
        funcData.FuncButton->OnClickAction = [] { UIWindowMgr::close(); };
        funcData.FuncButton->HideBackdrop();
    }

    Ref<UIText> title_;
};
LEGIONS_COMPONENT(UI_GroupMemberButtons);

void openGroupOf(E_g_function function) {
    GroupMemberButtonsData data;
    data.FunType = function;
    UIWindowMgr::open("UI_GroupMemberButtons", data);
}

// The social function gathers no buttons, so only the shops open here.
const FunctionRoute shops(E_g_function::all_store, [] { openGroupOf(E_g_function::all_store); });

}  // namespace
}  // namespace legions
