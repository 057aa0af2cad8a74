// What the siege war adds to a city on the world map: on its marker the war's phase, its holder and the buttons
// that lead into the war's windows; in its cell of the list the side that the player's alliance takes.

#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "base/text/enum_names.h"
#include "core/text/string_util.h"
#include "engine/templates/template.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/windows/siege_open_data.h"

namespace legions {
namespace {

using Phase = cs_alliance_battle_city_status;

constexpr Color kOccupied = Color::fromBytes(224, 180, 87);
constexpr Color kFree = Color::fromBytes(204, 204, 204);
constexpr Color kEnabled = Color::white();
constexpr Color kDisabled = Color::fromBytes(111, 111, 111);

/// The player's copy of the city, logged when the war knows no such city.
AllianceBattleCity* cityStateOf(const g_alliance_battle_city& row) {
    AllianceBattleCity* city = PlayerState::current().feature<AllianceBattleState>().city(row.id);
    if (!city) logError("GameMgr.inst.playerState.allianceBattleState mot find city id:{}", row.id);
    return city;
}

/// The war goes on between two sides, and the player's alliance is one of them; a holder without attacker is not.
bool canPrepare(const AllianceBattleCity& city) {
    const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
    if (!alliance) return false;
    return city.Off().id == alliance->guid() || (city.Def().id == alliance->guid() && city.Off().id != 0);
}

class WorldMap_SiegeCityFace final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_CombatText", combatText_);
        f.field("m_CombatButton", combatButton_);
        f.field("m_GetTaxButton", getTaxButton_);
        f.field("m_AllianceName", allianceName_);
        f.field("m_CityState", cityState_);
        f.field("m_NoneEffectGo", noneEffect_);
        f.method("OnClickButtonBid", &WorldMap_SiegeCityFace::OnClickButtonBid);
        f.method("OnClickButtonGetTax", &WorldMap_SiegeCityFace::OnClickButtonGetTax);
    }

    /// The war and tax buttons stand first in the marker's own bar, which the map shows for the chosen city.
    void Init(Node& face, const g_alliance_battle_city& row) {
        row_ = &row;
        if (const Ref<Node> bar = face.findDescendant("m_Buttons")) {
            getTaxButton_->setParent(bar.get());
            getTaxButton_->moveToFirst();
            combatButton_->setParent(bar.get());
            combatButton_->moveToFirst();
        }
        city_ = cityStateOf(row);
        if (!city_) return;
        city_->EventUpdateInfo.subscribe(this, &WorldMap_SiegeCityFace::RefreshState);
        RefreshState();
    }

private:
    void RefreshState() {
        const Phase phase = city_->Status();
        const bool atWar = phase != Phase::none;
        combatButton_->setActive(phase == Phase::bid || (atWar && canPrepare(*city_)));
        noneEffect_->setActive(!atWar);
        combatText_->setText("WorldMap_CityState_" + enumName(phase));
        const bool occupied = city_->Def().id != 0;
        cityState_->setText(occupied ? "WorldMap_City_Occupy_Desc" : "WorldMap_City_Not_Occupy_Desc");
        cityState_->setColor(occupied ? kOccupied : kFree);
        allianceName_->setPlainText(occupied ? city_->AllianceName(city_->Def()) : std::string());
        ObjectUtil::SetAllGraphicColor(*combatButton_, atWar ? kEnabled : kDisabled);
    }

    void OnClickButtonBid() {
        if (!city_ || !allianceOf(PlayerState::current())) return;
        switch (city_->Status()) {
            case Phase::none: return logWarning("休战阶段");
            case Phase::bid: return UIWindowMgr::open("UI_DeclareWar", DeclareWarData(*city_));
            case Phase::prepare:
                if (canPrepare(*city_)) UIWindowMgr::open("UI_AllianceWar_Prepare", SiegeCityData(city_->Id()));
                return;
            case Phase::fight:
                if (!city_->IsJoined()) return UIDlgMgr::showMessage("WorldMap_Point_SiegeCombat_NotJoin");
                return UIWindowMgr::open("UI_AllianceWar_Fighting", SiegeCityData(city_->Id()));
        }
    }

    /// Only shows what the holder collects; the tax comes by mail.
    void OnClickButtonGetTax() {
        if (!row_ || !allianceOf(PlayerState::current())) return;
        ShowRewParam preview;
        preview.title = StringUtil::ToLocal("WorldMap_City_GetTaxButton_Desc");
        preview.desc = StringUtil::ToLocal("UI_GetRew_Desc", StringUtil::ToLocal(row_->name));
        preview.button = StringUtil::ToLocal("ui_routine_get");
        preview.reward = RwdUtil::RwdId2CSRwds(row_->tax_rewards_id);
        preview.showButton = false;
        UIWindowMgr::open("UI_ShowRew", preview);
    }

    const g_alliance_battle_city* row_ = nullptr;
    AllianceBattleCity* city_ = nullptr;
    Ref<UIText> combatText_;
    Ref<Node> combatButton_;
    Ref<Node> getTaxButton_;
    Ref<UIText> allianceName_;
    Ref<UIText> cityState_;
    Ref<Node> noneEffect_;
};
LEGIONS_COMPONENT(WorldMap_SiegeCityFace);

/// The city's name in the list, marked when the player's alliance attacks or holds it, and a sign while he is
/// among those sent to it.
class WorldMap_SiegeCityCell final : public Component {
public:
    void describe(Fields& f) override { f.field("m_FightAnim", fightAnim_); }

    void Init(Node& part, const g_alliance_battle_city& row) {
        row_ = &row;
        name_ = part.findDown<UIText>(Among::All);
        city_ = cityStateOf(row);
        if (!city_) return;
        city_->EventUpdateInfo.subscribe(this, &WorldMap_SiegeCityCell::RefreshState);
        city_->EventUpdateMembers.subscribe(this, &WorldMap_SiegeCityCell::RefreshState);
        RefreshState();
    }

private:
    std::string suffix() const {
        const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
        if (!alliance) return {};
        if (city_->Off().id == alliance->guid()) return StringUtil::ToLocal("WorldMap_CityState_suffix_off");
        if (city_->Def().id == alliance->guid()) return StringUtil::ToLocal("WorldMap_CityState_suffix_def");
        return {};
    }

    void RefreshState() {
        if (name_) name_->setPlainText(StringUtil::ToLocal(row_->name) + suffix());
        fightAnim_->setActive(city_->IsJoined());
    }

    const g_alliance_battle_city* row_ = nullptr;
    AllianceBattleCity* city_ = nullptr;
    Ref<UIText> name_;
    Ref<Node> fightAnim_;
};
LEGIONS_COMPONENT(WorldMap_SiegeCityCell);

template <class Marks>
void addMarks(const char* templateName, Node& into, const g_alliance_battle_city& row) {
    if (into.findDown<Marks>(Among::All)) return;
    Node& made = Template::loadAsset(templateName)->instantiate(&into);
    made.get<Marks>().Init(into, row);
}

const auto markers = WorldMapHooks::cityMarkerMade.fill([](Node& face, const g_alliance_battle_city& row) {
    addMarks<WorldMap_SiegeCityFace>("WorldMap_SiegeCityFace", face, row);
});
const auto cells = WorldMapHooks::cityCellMade.fill([](Node& part, const g_alliance_battle_city& row) {
    addMarks<WorldMap_SiegeCityCell>("WorldMap_SiegeCityCell", part, row);
});

}  // namespace
}  // namespace legions
