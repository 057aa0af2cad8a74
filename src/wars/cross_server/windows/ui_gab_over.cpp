// The end of the player's own city on the cross-server field, and the fighters of both alliances in a city.

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/cross_server_open_data.h"
#include "wars/windows/most_wins.h"
#include "wars/windows/war_over_parts.h"

namespace legions {
namespace {

using Player = GlobalAllianceBattleCity::Player;
using PlayerList = GlobalAllianceBattleCity::PlayerList;

GlobalAllianceBattle& battle() {
    return PlayerState::current().feature<GlobalAllianceBattle>();
}

// Counts the players with hit points left; their wins play no part in it.
size_t GetRemainPeopleNum(const PlayerList& players) {
    return static_cast<size_t>(
        std::ranges::count_if(players, [](const Player& each) { return each->CurrentHp() != 0; }));
}

// Shows how the player's city ended: who holds it decides between the win, lose and draw pictures,
// and the city's table row gives its name and image. The names and numbers of the two sides come
// from the field. Everything is drawn once on opening, with no events to follow.
class UI_GAB_Over final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Win", win_);
        f.field("Lose", lose_);
        f.field("Draw", draw_);
        sides_.describe(f);
        f.method("OnOpen", &UI_GAB_Over::OnOpen);
        f.method("OnConfrimClick", &UI_GAB_Over::OnConfrimClick);
        f.method("OpenMoreInfoMation", &UI_GAB_Over::OpenMoreInfoMation);
    }

private:
    void OnOpen(const CrossServerCityData& data) {
        city_ = data.City;
        field_ = battle().sharedField();
        // Init reads the city and the field without testing them, so it is called when both are
        // there.
        if (city_ && field_) Init();
    }

    void Init() {
        const GlobalAllianceBattleCity::CityBelongEnum belong = city_->CityBelong();
        // One value drives all three pictures, and each is set either way, so nothing depends on
        // how the template left them.
        draw_->setActive(belong == GlobalAllianceBattleCity::CityBelongEnum::None);
        win_->setActive(belong == GlobalAllianceBattleCity::CityBelongEnum::OurAlliance);
        lose_->setActive(belong == GlobalAllianceBattleCity::CityBelongEnum::EnemyAlliance);
        const g_global_alliance_battle_city* row = city_->TInfo();
        const GlobalAllianceBrief* ours = field_->OurAlliance();
        const GlobalAllianceBrief* theirs = field_->EnemyAlliance();
        // Counted over the whole field, not the ended city alone.
        const PlayerList ourPlayers = field_->OurPlayers();
        const PlayerList enemies = field_->EnemyPlayers();
        // A city without a table row is shown with an empty image path and name, and a missing
        // alliance with an empty name. Each side gets the players with hit points left and then
        // the total: of 20 players with 6 at zero it shows 14 and 20.
        sides_.show(row ? "UI/JueZhan/Battlefield_Samll_Bg/" + row->icon : std::string(),
                    row ? StringUtil::ToLocal(row->name) : std::string(),
                    {ours ? ours->Name() : std::string(), GetRemainPeopleNum(ourPlayers), ourPlayers.size()},
                    {theirs ? theirs->Name() : std::string(), GetRemainPeopleNum(enemies), enemies.size()}, true);
    }

    void OnConfrimClick() { UIWindowMgr::close(); }

    void OpenMoreInfoMation() {
        if (city_) UIWindowMgr::open("UI_GAB_BattleInfo", CrossServerCityData(*city_));
    }

    GlobalAllianceBattleCity* city_ = nullptr;
    std::shared_ptr<GlobalAllianceBattleField> field_;
    Ref<Node> win_, lose_, draw_;
    WarOverSides sides_;
};
LEGIONS_COMPONENT(UI_GAB_Over);

// One fighter's line in the list. It gathers the player's values into the card once, when the list
// is filled, and does not listen for later changes.
class UI_GAB_BattleInfo_Cell final : public Component {
public:
    void describe(Fields& f) override { card_.describe(f); }

    void Inital(const Player& player, bool isDef) {
        // The limit on cheers is raised to at least 0 before it is made unsigned; a table value of
        // -1 would otherwise wrap round to a huge number.
        card_.show({.self = player->Id() == PlayerState::current().playerId(),
                    .id = player->playerInfo().raw(),
                    .name = player->playerInfo().name(),
                    .power = static_cast<int64_t>(player->playerInfo().power()),
                    .cheers = player->Buff(),
                    .mostCheers = static_cast<uint32_t>(std::max<int64_t>(
                        0, TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_max_bufftimes))),
                    .wins = player->WinTimes(),
                    .state = stateOf(*player),
                    .isDef = isDef});
    }

private:
    // The order of the tests matters. A player with the most wins is told as such even with no hit
    // points left, and one at zero is told as failed before the remaining cases are looked at.
    static std::optional<std::string> stateOf(const GlobalAllianceBattlePlayer& player) {
        if (player.WinTimes() == mostWins()) return "ui_alliancewar_fightInfo_win_three";
        if (player.CurrentHp() == 0) return "ui_alliancewar_fightInfo_failed";
        // Full hit points and no wins mean that there is nothing to tell yet, so no text is given.
        // With 500 of 500 and one win the player is past this and is shown as fighting.
        if (player.CurrentHp() == player.MaxHp() && player.WinTimes() == 0) return std::nullopt;
        return "ui_alliancewar_fightInfo_fighting";
    }

    WarFighterCard card_;
};
LEGIONS_COMPONENT(UI_GAB_BattleInfo_Cell);

/// Strongest first; then by wins, by hit points left, and by id.
void ResortList(PlayerList& players) {
    // A key is looked at when those before it are equal: of two players with power 900, the one
    // with 2 wins stands before the one with 1. Each comparison is strict, so a player does not
    // come before himself, as a sort requires. The id settles what is still level, which keeps the
    // order the same at each opening.
    stableSort(players, [](const Player& a, const Player& b) {
        if (a->playerInfo().power() != b->playerInfo().power())
            return a->playerInfo().power() > b->playerInfo().power();
        if (a->WinTimes() != b->WinTimes()) return a->WinTimes() > b->WinTimes();
        if (a->CurrentHp() != b->CurrentHp()) return a->CurrentHp() > b->CurrentHp();
        return a->Id() < b->Id();
    });
}

// Lists the fighters of both alliances in one city, the player's own on the left as defenders and
// the others on the right. It reads the city once on opening and keeps neither the city nor the
// field, so there is nothing to release when it closes.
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
    void OnOpen(const CrossServerCityData& data) {
        const std::shared_ptr<GlobalAllianceBattleField> field = battle().sharedField();
        if (!data.City || !field) return;
        if (const GlobalAllianceBrief* ours = field->OurAlliance()) defenceName_->setPlainText(ours->Name());
        if (const GlobalAllianceBrief* theirs = field->EnemyAlliance()) offenceName_->setPlainText(theirs->Name());
        // These are the city's total lists, and not the OurPlayers() and EnemyPlayers() which the
        // fighting window counts. The flag marks our side as the defending one, matching the name
        // set above.
        fill(*scrollerL_, data.City->TotalOurPlayers(), true);
        fill(*scrollerR_, data.City->TotalEnemyPlayers(), false);
    }

    // Takes the list by value because it is sorted in place; the caller's order is left as it was.
    void fill(Node& list, PlayerList players, bool isDef) {
        // With no players the list node is not touched at all.
        if (players.empty()) return;
        ResortList(players);
        // The cells follow the sorted order, so the sorting has to come first. Each cell is given
        // the side it belongs to along with its player.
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
