#include "core/text/string_util.h"
#include "goods/backpack/backpack_hooks.h"
#include "growth/details/hero_tab_host.h"
#include "growth/education/hero_educate_data.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/hints/hero_hints.h"
#include "heroes/model/hero_state.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "tables/table_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Tab = E_g_function;

/// Training, break, destiny and the jades, in this order; those whose page is built show.
const std::vector<Tab> tabFunctions{Tab::hero_promote, Tab::hero_break, Tab::hero_destiny, Tab::hero_magic_item};

/// The growth of one hero, a tab each; it steps through the line-up with the details window below it.
class UI_HeroEducateWindow final : public HeroTabHost {
public:
    void describe(Fields& f) override {
        describeHost(f);
        f.method("OnOpen", &UI_HeroEducateWindow::OnOpen);
        f.method("OnBeforeClose", &UI_HeroEducateWindow::OnBeforeClose);
    }

private:
    void OnOpen(const UI_HeroEducate::Data& data) {
        data_ = data;
        openOn(data.HeroState, {E_g_res_type::money, E_g_res_type::diamond, E_g_res_type::diamond_real});
    }

    void OnBeforeClose() { heroCard_->OnBeforeWindowClose(); }

    void FirstAppear() override {
        HeroTabHost::FirstAppear();
        makeTabs("UI/Prefabs/HeroEducate/", HeroPageHost::educate, tabFunctions, data_.TabFunction);
        toggleContainer_->TC_UnlockCheckFunc(Tab::hero_destiny, [this](Tab) { return DestinyUnlockCheck(); });
    }

    void Appear() override {
        HeroTabHost::Appear();
        refreshPages();
        showCard(false);
        showArrows();
        listen(PlayerState::current().playerInfo().eventUpdateLevel, &UI_HeroEducateWindow::OnUpdate);
    }

    /// A break that reaches the destiny's stage, or a level of the player that opens a function, opens its tab.
    void OnUpdate() override { toggleContainer_->RefreshAllToggleLockState(); }

    void OnListenPrompt() override {
        HeroTabHost::OnListenPrompt();
        if (!heroHint) return;
        toggleContainer_->SetHintSystems(heroHint->StatTabHint->EducateHint->EducateHintSystems);
    }

    void OnRemoveListenPrompt() override {
        HeroTabHost::OnRemoveListenPrompt();
        toggleContainer_->RemoveHintSystems();
    }

    std::string DestinyUnlockCheck() const {
        const int stage = TableUtil::GetGlobalVarInt(E_g_global_var::hero_destiny_unlock_stage_level);
        if (heroState->stage() >= stage) return {};
        return StringUtil::ToLocal("ui_destiny_stagelevel", stage);
    }

    UI_HeroEducate::Data data_;
};
const ComponentName windowName("UI_HeroEducate", &componentTypeOf<UI_HeroEducateWindow>);

const auto fromBackpack = BackpackHooks::educateHero.fill([](const HeroPtr& hero, E_g_function tab) {
    UIWindowMgr::open("UI_HeroEducate", UI_HeroEducate::Data(hero, tab));
});

}  // namespace
}  // namespace legions
