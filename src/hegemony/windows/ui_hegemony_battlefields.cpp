// Every city of the war with its owner, the cells held and the rewards of a station there, sorted by side or by the
// cells held, each with a way into it; and the panel of the sides that leads there.

#include <algorithm>

#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_windows.h"
#include "hegemony/windows/ui_hegemony_faction_cell.h"
#include "player/cells/ui_item.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// One city: its name and owner, the cells held of all, the rewards of a station, and the way in.
class UI_Hegemony_BFInfo_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("CityName", name_);
        f.field("FactionName", owner_);
        f.field("TeamsCountText", cells_);
        f.field("RwdContainer", rewards_);
        f.field("RwdItem", rewardItem_);
        f.method("OnButtonGo", &UI_Hegemony_BFInfo_Cell::OnButtonGo);
    }

    void Initialize(const HegemonyCityPtr& city) {
        city_ = city;
        name_->setText(city->Stat().name);
        const g_hegemony_faction* owner = g_hegemony_faction_k.find(city->Faction());
        owner_->setText(owner ? owner->name : "ui_hegemony_map_noOwner");
        cells_->setPlainText(std::to_string(city->CurTeamsCount) + "/" + std::to_string(city->TypeStat().cell_cnt));
        fillCells(*rewards_, *rewardItem_, city->ListingRwds,
                  [](UIItem& item, const ListingRwd& entry) { item.InitByReward(entry); });
    }

private:
    void OnButtonGo() {
        if (city_) travelToCity(city_->Id());
    }

    HegemonyCityPtr city_;
    Ref<UIText> name_, owner_, cells_;
    Ref<Node> rewards_;
    Ref<UIItem> rewardItem_;
};
LEGIONS_COMPONENT(UI_Hegemony_BFInfo_Cell);

/// The player's side first, then by owner and city, each the higher first.
bool bySide(const HegemonyCityPtr& one, const HegemonyCityPtr& other) {
    if (one->IsOurFaction() != other->IsOurFaction()) return one->IsOurFaction();
    if (one->Faction() != other->Faction()) return one->Faction() > other->Faction();
    return one->Id() > other->Id();
}

/// The most cells held first, then the larger city, then the higher id.
bool byCellsHeld(const HegemonyCityPtr& one, const HegemonyCityPtr& other) {
    if (one->CurTeamsCount != other->CurTeamsCount) return one->CurTeamsCount > other->CurTeamsCount;
    if (one->TypeStat().cell_cnt != other->TypeStat().cell_cnt)
        return one->TypeStat().cell_cnt > other->TypeStat().cell_cnt;
    return one->Id() > other->Id();
}

class UI_Hegemony_BFInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Cities", cities_);
        f.field("CityCell", cityTemplate_);
        f.field("FactionSortArrowDesc", sideArrow_);
        f.field("TeamCountSortArrowDesc", cellsArrow_);
        f.method("OnOpen", &UI_Hegemony_BFInfo::OnOpen);
        f.method("OnToggleSortFaction", &UI_Hegemony_BFInfo::OnToggleSortFaction);
        f.method("OnToggleSortTeamsCount", &UI_Hegemony_BFInfo::OnToggleSortTeamsCount);
    }

private:
    void OnOpen() { fill(); }

    void OnToggleSortFaction() {
        sortFaction_ = true;
        sortTeamsCount_ = false;
        fill();
    }

    void OnToggleSortTeamsCount() {
        sortFaction_ = false;
        sortTeamsCount_ = true;
        fill();
    }

    void fill() {
        std::vector<HegemonyCityPtr> cities;
        for (const auto& [id, city] : hegemony().Cities()) cities.push_back(city);
        if (sortFaction_) std::ranges::sort(cities, bySide);
        if (sortTeamsCount_) std::ranges::sort(cities, byCellsHeld);
        sideArrow_->setActive(sortFaction_);
        cellsArrow_->setActive(sortTeamsCount_);
        fillCells(*cities_, *cityTemplate_, cities, &UI_Hegemony_BFInfo_Cell::Initialize);
    }

    bool sortFaction_ = false;
    bool sortTeamsCount_ = false;
    Ref<Node> cities_, sideArrow_, cellsArrow_;
    Ref<UI_Hegemony_BFInfo_Cell> cityTemplate_;
};
LEGIONS_COMPONENT(UI_Hegemony_BFInfo);

/// One side of the panel: its members, its cities and its score.
class UI_Hegemony_FactionInfoCell final : public UI_Hegemony_FactionInfo_CellBase {
public:
    void describe(Fields& f) override {
        UI_Hegemony_FactionInfo_CellBase::describe(f);
        f.field("PlayerCount", players_);
        f.field("BlockCount", cities_);
        f.field("Score", score_);
    }

    void Initialize(const std::shared_ptr<HegemonyFaction>& faction) {
        faction_ = faction;
        hegemony().EventCitysUpdate.replace(this, [this] { refresh(); });
        faction->EventUpdate.replace(this, [this] { refresh(); });
        refresh();
    }

private:
    void refresh() {
        players_->setPlainText(std::to_string(faction_->PlayerCnt()));
        cities_->setPlainText(std::to_string(faction_->CityCount()));
        score_->formatWith("ui_hegemony_factioninfo_score", {faction_->Score()});
        SetInfo(faction_->Id());
    }

    std::shared_ptr<HegemonyFaction> faction_;
    Ref<UIText> players_, cities_, score_;
};
LEGIONS_COMPONENT(UI_Hegemony_FactionInfoCell);

/// The sides at a glance, on the map, and the way to the list of every city.
class UI_Hegemony_FactionInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Container", factions_);
        f.field("FactionCell", factionTemplate_);
        f.method("OnButtonShowInfo", &UI_Hegemony_FactionInfo::OnButtonShowInfo);
    }

private:
    void onStart() override {
        fillCells(*factions_, *factionTemplate_, hegemony().Factions().Values(),
                  &UI_Hegemony_FactionInfoCell::Initialize);
    }

    void OnButtonShowInfo() { UIWindowMgr::open("UI_Hegemony_BattleFieldInfo"); }

    Ref<Node> factions_;
    Ref<UI_Hegemony_FactionInfoCell> factionTemplate_;
};
LEGIONS_COMPONENT(UI_Hegemony_FactionInfo);

}  // namespace
}  // namespace legions
