// The jade that a setting of a hero holds, with the buttons that change it or take it out.
#include "growth/gear/ui_hero_equip_suit.h"
#include "growth/gear/ui_hero_equipment_info.h"
#include "growth/jades/jade_windows_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Draws the jade given on opening and leaves the work of both buttons to callbacks from the
// opener. The window itself changes nothing on the hero.
class UI_HeroMagicItem_DetailsWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Info", Info);
        f.method("OnOpen", &UI_HeroMagicItem_DetailsWindow::OnOpen);
        f.method("OnButtonUnWear", &UI_HeroMagicItem_DetailsWindow::OnButtonUnWear);
        f.method("OnButtonChange", &UI_HeroMagicItem_DetailsWindow::OnButtonChange);
    }

private:
    void OnOpen(const UI_HeroMagicItem_Details::OpenParam& param) {
        // The whole parameter is kept because its callbacks are needed later, when a button is
        // tapped.
        param_ = param;
        Info->ResetInfo();
        Info->SetItemInfo(*param.State);
        Info->SetAttr(param.State->propertyDict(), E_g_hero_atk_type{});
        // The panel for suits is optional in the layout, and a jade does not use it.
        if (Info->suitPanel()) Info->suitPanel()->node().setActive(false);
        Info->node().setActive(true);
    }

    void OnButtonUnWear() { closeThen(param_.UnWearCB); }
    void OnButtonChange() { closeThen(param_.ChangeCB); }

    // The close comes before the action because close() names no window: if the action opened a
    // window first, that one could be closed instead. An empty callback just closes.
    static void closeThen(const std::function<void()>& action) {
        UIWindowMgr::close();
        if (action) action();
    }

    Ref<UI_HeroEquipmentInfo> Info;
    UI_HeroMagicItem_Details::OpenParam param_;
};

const ComponentName windowName("UI_HeroMagicItem_Details", &componentTypeOf<UI_HeroMagicItem_DetailsWindow>);

}  // namespace
}  // namespace legions
