// The map of the war: its cities in their owners' colours, the player's supplies and energy, the days left of the
// season and the day's wage. A city's door leads into it.

#include "core/game_mgr.h"
#include "engine/ui/canvas/image.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_colors.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/first_visit_guide.h"
#include "hegemony/windows/hegemony_windows.h"
#include "player/rewards/loots.h"
#include "player/state/daily_counters.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// The colour of a side's land, brighter for the player's own; grey for a city that no side holds.
Color colorOf(uint8_t factionId, const char* shade) {
    const std::shared_ptr<HegemonyFaction> faction = hegemony().Factions().GetValueOrDefault(factionId);
    return HegemonyUtil::GetColor("RBControl", shade, faction ? faction->Stat().color : "Gray");
}

/// One city on the map: its name and owner, how many of its cells are held, and its door.
class UI_Hegemony_MapCity final : public Component {
public:
    void describe(Fields& f) override {
        f.field("CityName", name_);
        f.field("OwnerName", owner_);
        f.field("CellsText", cells_);
        f.field("OwnMark", ownMark_);
        f.field("FightMark", fightMark_);
        f.method("OnClick", &UI_Hegemony_MapCity::OnClick);
    }

    void show(const HegemonyCityPtr& city) {
        city_ = city;
        city->EventUpdate.replace(this, [this] { refresh(); });
        refresh();
    }

private:
    void refresh() {
        const HegemonyCity& city = *city_;
        name_->setText(city.Stat().name);
        node().get<Image>().setColor(colorOf(city.Faction(), city.IsOurFaction() ? "Bird" : "Center"));
        const std::shared_ptr<HegemonyFaction> owner = hegemony().Factions().GetValueOrDefault(city.Faction());
        owner_->setText(owner ? owner->Stat().name : "ui_hegemony_map_noOwner");
        cells_->formatWith("ui_hegemony_map_cells", {city.CurTeamsCount, static_cast<int>(city.Cells().size())});
        ownMark_->setActive(city.IsOurFaction());
        fightMark_->setActive(city.IsFighting() || city.IsConquer());
    }

    void OnClick() {
        if (city_) travelToCity(city_->Id());
    }

    HegemonyCityPtr city_;
    Ref<UIText> name_, owner_, cells_;
    Ref<Node> ownMark_, fightMark_;
};
LEGIONS_COMPONENT(UI_Hegemony_MapCity);

class UI_Hegemony_Main final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Resources", resources_);
        f.field("Cities", cities_);
        f.field("City", cityTemplate_);
        f.field("SeasonRemainTimeText", seasonLeft_);
        f.field("CerealText", cereal_);
        f.field("TextileText", textile_);
        f.field("BtnGetWage", wageButton_);
        f.field("BtnBuff", buffButton_);
        f.method("OnOpen", &UI_Hegemony_Main::OnOpen);
        f.method("OnButtonGetWage", &UI_Hegemony_Main::OnButtonGetWage);
        f.method("OnButtonRule", &UI_Hegemony_Main::OnButtonRule);
        f.method("OnButtonBaseCamp", &UI_Hegemony_Main::OnButtonBaseCamp);
        f.method("OnButtonPrison", &UI_Hegemony_Main::OnButtonPrison);
        f.method("OnButtonRank", &UI_Hegemony_Main::OnButtonRank);
        f.method("OnButtonBuff", &UI_Hegemony_Main::OnButtonBuff);
    }

private:
    void OnOpen() {
        resources_->Add(E_g_energy_type::hegemony, true);
        resources_->Add(E_g_res_type::money, false);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        std::vector<HegemonyCityPtr> cities;
        for (const auto& [id, city] : hegemony().Cities()) cities.push_back(city);
        fillCells(*cities_, *cityTemplate_, cities, &UI_Hegemony_MapCity::show);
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
        cereal_->setPlainText(std::to_string(hegemony().Cereal()));
        textile_->setPlainText(std::to_string(hegemony().Textile()));
    }

    /// There while a punishment's buff lasts, or the war strengthens the side.
    void refreshBuff() {
        const auto lasting = hegemony().Buffs().FindAllValues([](const auto& buff) { return !buff->isTimeout(); });
        const std::optional<HegemonyEnemyBuff>& enemy = hegemony().EnemyBuff();
        buffButton_->setActive(!lasting.empty() || (enemy && enemy->Enable()));
    }

    void refreshWage() { wageButton_->setActive(hegemony().CanGetWage() == HegemonyState::E_CanGetWage::OK); }

    void OnButtonGetWage() {
        if (hegemony().CanGetWage() != HegemonyState::E_CanGetWage::OK) return;
        hegemony().GetWage(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
    }

    void OnButtonBaseCamp() { UIWindowMgr::open("UI_Hegemony_BaseCamp"); }
    void OnButtonPrison() { UIWindowMgr::open("UI_Hegemony_Prison"); }
    void OnButtonRank() { UIWindowMgr::open("UI_Hegemony_Rank"); }
    void OnButtonBuff() { UIWindowMgr::open("UI_Hegemony_Buff"); }

    void OnButtonRule() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_functionHelp_title_hegemony", "ui_functionHelp_hegemony", true));
    }

    Ref<UI_PlayerState> resources_;
    Ref<Node> cities_, wageButton_, buffButton_;
    Ref<UI_Hegemony_MapCity> cityTemplate_;
    Ref<UIText> seasonLeft_, cereal_, textile_;
};
LEGIONS_COMPONENT(UI_Hegemony_Main);

}  // namespace
}  // namespace legions
