// The end of the player's own city on the cross-server field, and the fighters of both alliances in a city.

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "resources/loaders/resource_loader.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/gab_open_data.h"

namespace legions {
namespace {

using Player = GlobalAllianceBattleCity::Player;
using PlayerList = GlobalAllianceBattleCity::PlayerList;

constexpr uint8_t kMostWins = 3;
constexpr float kBuffBarWidth = 182.0f;

GlobalAllianceBattle& battle() {
    return PlayerState::current().feature<GlobalAllianceBattle>();
}

size_t GetRemainPeopleNum(const PlayerList& players) {
    return static_cast<size_t>(
        std::ranges::count_if(players, [](const Player& each) { return each->CurrentHp() != 0; }));
}

class UI_GAB_Over final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Win", win_);
        f.field("Lose", lose_);
        f.field("Draw", draw_);
        f.field("Red", red_);
        f.field("Blue", blue_);
        f.field("CityName", cityName_);
        f.field("DefName", defName_);
        f.field("DefRemainder", defRemainder_);
        f.field("DefCombatants", defCombatants_);
        f.field("OffName", offName_);
        f.field("OffRemainder", offRemainder_);
        f.field("OffCombatants", offCombatants_);
        f.field("CityIcon", cityIcon_);
        f.method("OnOpen", &UI_GAB_Over::OnOpen);
        f.method("OnConfrimClick", &UI_GAB_Over::OnConfrimClick);
        f.method("OpenMoreInfoMation", &UI_GAB_Over::OpenMoreInfoMation);
    }

private:
    void OnOpen(const GABCityData& data) {
        city_ = data.City;
        field_ = battle().sharedField();
        if (city_ && field_) Init();
    }

    void Init() {
        const GlobalAllianceBattleCity::CityBelongEnum belong = city_->CityBelong();
        draw_->setActive(belong == GlobalAllianceBattleCity::CityBelongEnum::None);
        win_->setActive(belong == GlobalAllianceBattleCity::CityBelongEnum::OurAlliance);
        lose_->setActive(belong == GlobalAllianceBattleCity::CityBelongEnum::EnemyAlliance);
        const g_global_alliance_battle_city* row = city_->TInfo();
        if (row) cityIcon_->SetPath("UI/City/" + row->icon);
        if (const GlobalAllianceBrief* theirs = field_->EnemyAlliance()) offName_->setPlainText(theirs->Name());
        if (const GlobalAllianceBrief* ours = field_->OurAlliance()) defName_->setPlainText(ours->Name());
        // Counted over the whole field, not the ended city alone.
        const PlayerList enemies = field_->EnemyPlayers();
        const PlayerList ours = field_->OurPlayers();
        offRemainder_->setPlainText(std::to_string(GetRemainPeopleNum(enemies)));
        offCombatants_->setPlainText(std::to_string(enemies.size()));
        defRemainder_->setPlainText(std::to_string(GetRemainPeopleNum(ours)));
        defCombatants_->setPlainText(std::to_string(ours.size()));
        red_->setActive(false);
        blue_->setActive(true);
        cityName_->setPlainText(
            StringUtil::ToLocal("UI_AllianceWarOver_zhanling", row ? StringUtil::ToLocal(row->name) : std::string()));
    }

    void OnConfrimClick() { UIWindowMgr::close(); }

    void OpenMoreInfoMation() {
        if (city_) UIWindowMgr::open("UI_GAB_BattleInfo", GABCityData(*city_));
    }

    GlobalAllianceBattleCity* city_ = nullptr;
    std::shared_ptr<GlobalAllianceBattleField> field_;
    Ref<Node> win_, lose_, draw_, red_, blue_;
    Ref<UIText> cityName_, defName_, defRemainder_, defCombatants_, offName_, offRemainder_, offCombatants_;
    Ref<ResourceLoader> cityIcon_;
};
LEGIONS_COMPONENT(UI_GAB_Over);

class UI_GAB_BattleInfo_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Progress", progress_);
        f.field("m_Icon", icon_);
        f.field("m_Power", power_);
        f.field("m_InspireNum", inspireNum_);
        f.field("m_WinNum", winNum_);
        f.field("m_PlayerName", playerName_);
        f.field("m_Defence", defence_);
        f.field("m_Attack", attack_);
        f.field("m_PlayerState", playerState_);
        f.field("m_Circle", circle_);
    }

    void Inital(const Player& player, bool isDef) {
        player->Id() == PlayerState::current().playerId() ? icon_->initializeSelf()
                                                          : icon_->Initialize(player->playerInfo().raw());
        playerName_->setPlainText(player->playerInfo().name());
        power_->Initialize(player->playerInfo().power(), UI_PowerShow::DescType::Power);
        const auto most = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_max_bufftimes);
        progress_->setWidth(most > 0 ? std::min(1.0f, float(player->Buff()) / float(most)) * kBuffBarWidth : 0);
        inspireNum_->setPlainText(StringUtil::ToLocal("ui_allianceWar_battleInfo_inspire", player->Buff()));
        winNum_->setPlainText(StringUtil::ToLocal("ui_allianceWar_battleInfo_win", player->WinTimes()));
        showState(*player);
        defence_->setActive(isDef);
        attack_->setActive(!isDef);
    }

private:
    /// A cell is always given its own player's state, never the one it showed before.
    void showState(const GlobalAllianceBattlePlayer& player) {
        circle_->setActive(true);
        if (player.WinTimes() == kMostWins) return playerState_->setText("ui_alliancewar_fightInfo_win_three");
        if (player.CurrentHp() == 0) return playerState_->setText("ui_alliancewar_fightInfo_failed");
        if (player.CurrentHp() == player.MaxHp() && player.WinTimes() == 0) return circle_->setActive(false);
        playerState_->setText("ui_alliancewar_fightInfo_fighting");
    }

    Ref<UiRect> progress_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UI_PowerShow> power_;
    Ref<UIText> inspireNum_, winNum_, playerName_, playerState_;
    Ref<Node> defence_, attack_, circle_;
};
LEGIONS_COMPONENT(UI_GAB_BattleInfo_Cell);

/// Strongest first; then by wins, by hit points left, and by id.
void ResortList(PlayerList& players) {
    stableSort(players, [](const Player& a, const Player& b) {
        if (a->playerInfo().power() != b->playerInfo().power())
            return a->playerInfo().power() > b->playerInfo().power();
        if (a->WinTimes() != b->WinTimes()) return a->WinTimes() > b->WinTimes();
        if (a->CurrentHp() != b->CurrentHp()) return a->CurrentHp() > b->CurrentHp();
        return a->Id() < b->Id();
    });
}

class UI_GAB_BattleInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Scroller_L", scrollerL_);
        f.field("m_Scroller_R", scrollerR_);
        f.field("m_Cell", cell_);
        f.field("m_DefenceName", defenceName_);
        f.field("m_OffenceName", offenceName_);
        f.method("OnOpen", &UI_GAB_BattleInfo::OnOpen);
    }

private:
    void OnOpen(const GABCityData& data) {
        const std::shared_ptr<GlobalAllianceBattleField> field = battle().sharedField();
        if (!data.City || !field) return;
        if (const GlobalAllianceBrief* ours = field->OurAlliance()) defenceName_->setPlainText(ours->Name());
        if (const GlobalAllianceBrief* theirs = field->EnemyAlliance()) offenceName_->setPlainText(theirs->Name());
        fill(*scrollerL_, data.City->TotalOurPlayers(), true);
        fill(*scrollerR_, data.City->TotalEnemyPlayers(), false);
    }

    void fill(Node& list, PlayerList players, bool isDef) {
        if (players.empty()) return;
        ResortList(players);
        fillCells(list, *cell_, players,
                  [isDef](UI_GAB_BattleInfo_Cell& cell, const Player& player) { cell.Inital(player, isDef); });
    }

    Ref<Node> scrollerL_, scrollerR_;
    Ref<UI_GAB_BattleInfo_Cell> cell_;
    Ref<UIText> defenceName_, offenceName_;
};
LEGIONS_COMPONENT(UI_GAB_BattleInfo);

}  // namespace
}  // namespace legions
