// The war's map: the land and its cities in their owners' colours, which the player drags about, with an overview
// that follows; the player's supplies and energy, the days left of the season, the day's wage, and the bottom panel
// with his teams.

#include "core/game_mgr.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/first_visit_guide.h"
#include "hegemony/windows/map/ui_hegemony_map_drag.h"
#include "hegemony/windows/ui_hegemony_bottom_panel.h"
#include "player/rewards/loots.h"
#include "player/state/daily_counters.h"
#include "player/widgets/ui_player_state.h"
#include "resources/caches/autoloader.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

HegemonyState& hegemony() {
    return HegemonyState::current();
}

class UI_Hegemony_Main final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Resources", resources_);
        f.field("TinyMap", tinyMap_);
        f.field("BigMap", bigMap_);
        f.field("Offset", offset_);
        f.field("SeasonRemainTimeText", seasonLeft_);
        f.field("bottomPne", bottomPne_);
        f.field("BtnGetWage", wageButton_);
        f.field("BtnBuff", buffButton_);
        f.method("OnOpen", &UI_Hegemony_Main::OnOpen);
        f.method("OnButtonGetWage", &UI_Hegemony_Main::OnButtonGetWage);
        f.method("OnButtonRule", &UI_Hegemony_Main::OnButtonRule);
        f.method("OnButtonBuff", &UI_Hegemony_Main::OnButtonBuff);
    }

private:
    void OnOpen() {
        BottomPne().Initialize(true);
        resources_->Add(E_g_energy_type::hegemony, true);
        resources_->AddCounted(HegemonyState::HRes2GRes(E_g_hegemony_res_type::cereal));
        resources_->Add(E_g_res_type::money, false);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        HegemonyState& state = hegemony();
        state.EventInfoUpdate.replace(this, [this] { refreshSupplies(); });
        state.EventBuffUpdate.replace(this, [this] { refreshBuff(); });
        state.EnemyBuffUpdateEvent.replace(this, [this] { refreshBuff(); });
        state.SeasonOverEvent.replace(this, [] { UIWindowMgr::closeAll(); });
        state.EventFactionUpdate.replace(this, [] {
            const std::shared_ptr<HegemonyFaction> own = hegemony().JoinFactionState();
            if (own && own->IsDeath()) UIWindowMgr::closeAll();
        });
        PlayerState::current().daily().EventUpdateDailyAppointed.replace(this, [this] { refreshWage(); });
        refreshSupplies();
        refreshWage();
        refreshBuff();
        tinyMap_->DragHandler().SetPosByScale(offset_);
        bigMap_->DragHandler().SetPosByScale(offset_);
    }

    void onStart() override { startGuideOnFirstVisit("hegemony_map_ui_opened", "Hegemony_Map"); }

    void onDestroy() override {
        // Leaving the map is what tells the server that the player has left the war.
        if (GameMgr::findPlayerState()) hegemony().Exit({});
    }

    void update() override {
        if (!GameMgr::findPlayerState()) return;
        const std::optional<ServerTimer>& left = hegemony().SeasonEndTimer();
        seasonLeft_->setPlainText(left ? left->remainDayStr() : std::string());
    }

    void refreshSupplies() {
        resources_->ShowCount(HegemonyState::HRes2GRes(E_g_hegemony_res_type::cereal),
                              hegemony().GetResValue(E_g_hegemony_res_type::cereal));
    }

    /// There while a punishment's buff lasts, or the war strengthens the side.
    void refreshBuff() {
        const auto lasting = hegemony().Buffs().FindAllValues([](const auto& buff) { return !buff->isTimeout(); });
        const std::optional<HegemonyEnemyBuff>& enemy = hegemony().EnemyBuff();
        buffButton_->setActive(!lasting.empty() || (enemy && enemy->Enable()));
    }

    void refreshWage() { wageButton_->setActive(hegemony().CanGetWage() == HegemonyState::E_CanGetWage::OK); }

    void OnButtonGetWage() {
        hegemony().GetWage(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
    }

    void OnButtonBuff() { UIWindowMgr::open("UI_Hegemony_Buff"); }

    void OnButtonRule() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_functionHelp_title_hegemony", "ui_functionHelp_hegemony", true));
    }

    Ref<UI_PlayerState> resources_;
    Ref<UI_Hegemony_TinyMap> tinyMap_;
    Ref<UI_Hegemony_Map> bigMap_;
    /// Where both maps stand when the window opens, as fractions of the map.
    Vec2 offset_{0, 0};
    Ref<Node> wageButton_, buffButton_;
    Ref<UIText> seasonLeft_;
    /// The bottom panel, made in its place (`BottomPneLoader`) when it is first asked for.
    UI_Hegemony_BottomControlPne& BottomPne() { return bottomPne_.Comp<UI_Hegemony_BottomControlPne>(); }

    Autoloader bottomPne_;
};
LEGIONS_COMPONENT(UI_Hegemony_Main);

}  // namespace
}  // namespace legions
