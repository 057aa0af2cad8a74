// The windows of one cell: the station of a free cell, where a team garrisons or occupies it; the window of a cell of
// the player's side, which shows its holder and team and repairs it; and that of a cell of another side, from which
// the player's teams attack it.

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/toggle.h"
#include "hegemony/battle/hegemony_battle.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "hegemony/windows/ui_hegemony_team.h"
#include "player/cells/ui_item.h"
#include "player/identity/player_info.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CellStatus = E_g_hegemony_city_cell_status;
using Garrison = E_g_hegemony_garrison;

// Asked for anew at each use instead of being kept, so the windows read whichever state is
// current.
HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// A team as a row of a list of teams from which the player chooses one; a tap chooses it.
void showChoosable(UI_Hegemony_Team& row, const HegemonyTeamPtr& team, std::function<void(uint8_t)> chosen) {
    row.Initialize(team);
    row.OtherView();
    row.DeSelect();
    // The old handlers go first, so that a row filled again answers a tap once. The handler keeps
    // the team's id and not the team.
    row.Events().ClearEvent();
    row.Events().AddEvent(PointerEventKind::Click, [chosen = std::move(chosen), id = team->Id()] { chosen(id); });
}

/// A team that is only shown: the defender of a cell, or the holder's.
void showTeam(UI_Hegemony_Team& panel, const HegemonyTeamPtr& team, bool mine) {
    // No team hides the whole panel, and the return below keeps Initialize from being given an
    // empty pointer.
    panel.node().setActive(team != nullptr);
    if (!team) return;
    panel.Initialize(team);
    mine ? panel.MineView() : panel.OtherView();
}

/// Marks the chosen team's row.
void markChosen(const std::vector<Ref<UI_Hegemony_Team>>& rows, uint8_t teamId) {
    // The whole list is walked, so the row chosen before loses its mark in the same pass. An id
    // that no row carries leaves them all unmarked.
    for (const Ref<UI_Hegemony_Team>& row : rows) {
        if (row->team() && row->team()->Id() == teamId) {
            row->Select();
        } else {
            row->DeSelect();
        }
    }
}

/// The teams that may set out: with heroes, and standing on no cell.
std::vector<HegemonyTeamPtr> freeTeams() {
    std::vector<HegemonyTeamPtr> teams;
    for (const HegemonyTeamPtr& team : hegemony().Teams().Values()) {
        // A CityCell of 0 means that the team holds no cell.
        if (!team->Heros().empty() && team->CityCell() == 0) teams.push_back(team);
    }
    // Sorted by id, so the row chosen on opening is that of the lowest id.
    std::ranges::sort(teams, {}, &HegemonyTeam::Id);
    return teams;
}

// Opens on a cell and lists the free teams, of which one is chosen at a time. The side that holds
// the city decides between two panels: garrison for a short or long time, or occupy. Each button
// sends a request for the chosen team, and the window closes only when that request succeeds.
class UI_Hegemony_Block_Point_Station final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Teams", teams_);
        f.field("TeamRow", teamTemplate_);
        f.field("StationPne", stationPanel_);
        f.field("OccupyPne", occupyPanel_);
        f.field("StationNormalTimeText", normalTime_);
        f.field("StationNBTimeText", longTime_);
        f.field("StationNormalConsumeLoader", normalPrice_);
        f.field("StationNBConsumeLoader", longPrice_);
        f.field("OccupyConsumeLoader", occupyPrice_);
        f.method("OnOpen", &UI_Hegemony_Block_Point_Station::OnOpen);
        f.method("OnButtonStationNormal", &UI_Hegemony_Block_Point_Station::OnButtonStationNormal);
        f.method("OnButtonStationNB", &UI_Hegemony_Block_Point_Station::OnButtonStationNB);
        f.method("OnButtonOccupy", &UI_Hegemony_Block_Point_Station::OnButtonOccupy);
    }

private:
    void OnOpen(const HegemonyCellData& data) {
        cell_ = data.state;
        if (!cell_) return;
        // The prices and times come from static functions of HegemonyCityCell, so they are the
        // same for whichever cell is opened.
        normalPrice_->InitByRes(HegemonyCityCell::GarrisonConsumeResType(),
                                HegemonyCityCell::GarrisonConsumeResValue());
        longPrice_->InitByRes(HegemonyCityCell::NBGarrisonConsumeResType(),
                              HegemonyCityCell::NBGarrisonConsumeResValue());
        occupyPrice_->InitByRes(E_g_res_type::hegemony_cereal, HegemonyCityCell::NeedCerealNumber());
        const HegemonyCityPtr city = cell_->CityState();
        // A cell without a city counts as not ours and gets the occupy panel.
        const bool ours = city && city->IsOurFaction();
        stationPanel_->setActive(ours);
        occupyPanel_->setActive(!ours);
        normalTime_->formatWith("ui_hegemony_station_time", {HegemonyCityCell::NormalGarrisonTime()});
        longTime_->formatWith("ui_hegemony_station_time", {HegemonyCityCell::NBGarrisonTime()});
        // The handler reaches the window through the reference that keep makes and not through a
        // bare pointer, since it is stored in the row and runs later.
        rows_ = fillCells(*teams_, *teamTemplate_, freeTeams(),
                          [self = keep(this)](UI_Hegemony_Team& row, const HegemonyTeamPtr& team) {
                              showChoosable(row, team, [self](uint8_t id) { self->choose(id); });
                          });
        // The first team is chosen at once, so the buttons have a team without a tap. With no free
        // team nothing is chosen, and teamId_ stays 0 in a new window.
        if (!rows_.empty()) choose(rows_.front()->team()->Id());
    }

    void choose(uint8_t teamId) {
        // The id is stored before the rows are marked; the buttons read teamId_ and not the marks.
        teamId_ = teamId;
        markChosen(rows_, teamId);
    }

    void OnButtonStationNormal() { station(Garrison::shorttime); }
    void OnButtonStationNB() { station(Garrison::longtime); }

    // Both garrison buttons end here and differ only in the kind. The cell is asked first whether
    // the team can garrison, but only a shortage of the resource is dealt with here; every other
    // answer goes on to the request.
    void station(Garrison kind) {
        const HegemonyCityCell::E_CanGarrison check = cell_->CanGarrison(teamId_, kind);
        // The cell, team and kind are copied into the request, because it may run after a dialog,
        // when another row could have been chosen.
        const auto send = [cell = cell_, teamId = teamId_, kind] {
            cell->Garrison(teamId, kind, whileWaiting(onSuccess([] { UIWindowMgr::close(); })));
        };
        if (check == HegemonyCityCell::E_CanGarrison::NotEnoughRes) {
            const auto& price = HegemonyCityCell::garrisonStat(kind);
            // When the resource falls short the same request is handed to the diamond dialog,
            // along with the resource and amount that this kind of garrison needs. The early
            // return keeps it from also being sent directly below.
            return UITools::TryCostByDiamondReal(send, DlgTypeWithIgnore::hegemony_station,
                                                 E_g_res_type{price.need_res_type}, price.need_res_value);
        }
        send();
    }

    void OnButtonOccupy() {
        // Occupying has a price in cereal and another in diamonds, and the helper gets both
        // together with the request. Cell and team are copied for the same reason as in station.
        UIUtil::TryCostRes(E_g_res_type::hegemony_cereal, HegemonyCityCell::NeedCerealNumber(), E_g_res_type::diamond,
                           HegemonyCityCell::NeedDiamondNumber(), [cell = cell_, teamId = teamId_] {
                               cell->Occupy(teamId, whileWaiting(onSuccess([] { UIWindowMgr::close(); })));
                           });
    }

    HegemonyCityCellPtr cell_;
    // The chosen team; 0 until one is chosen.
    uint8_t teamId_ = 0;
    // The rows made on opening, kept so that choose can move the mark among them.
    std::vector<Ref<UI_Hegemony_Team>> rows_;
    Ref<Node> teams_, stationPanel_, occupyPanel_;
    Ref<UI_Hegemony_Team> teamTemplate_;
    Ref<UIText> normalTime_, longTime_;
    Ref<UI_ComRes> normalPrice_, longPrice_, occupyPrice_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Point_Station);

/// A city's guard, who holds its main cell, has no player id and no head of a role.
constexpr std::string_view kGuardIcon = "portrait_2";

std::string nameOf(const cs_player_id& player) {
    // An id of 0 stands for the guard, whose name is looked up in the text table; a real player's
    // name is returned as it is.
    return player.id == 0 ? Localization::findLocText("ui_hegemony_block_bossname") : player.name;
}

void showHead(UI_PlayerIcon& icon, const cs_player_id& player) {
    if (player.id == 0) return icon.initializeWithIconName(kGuardIcon);
    icon.Initialize(player);
}

/// The holder of a cell of another player, above the windows of the cells of either side: his head, name, level and
/// rank, his side and the cell's durability. The window closes, with a word, once the cell has changed hands or state
/// under it; a change seen while another window hides it is told once it is on top again.
class UI_Hegemony_Block_Point_Info : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerIconLoader", icon_);
        f.field("PlayerNameText", name_);
        f.field("PlayerLevelText", level_);
        f.field("PlayerVipPne", vipPanel_);
        f.field("PlayerVipText", vip_);
        f.field("DurableText", durable_);
        f.field("FactionIcon", factionIcon_);
        f.method("OnForeground", &UI_Hegemony_Block_Point_Info::OnForeground);
    }

protected:
    void Initialize(HegemonyCityCellPtr cell) {
        // The cell must be stored before anything else here, because the steps below all read
        // state_.
        state_ = std::move(cell);
        showHolder();
        // The first check only records the holder and status and returns false, so the window is
        // always filled once on a first opening. EventUpdate is virtual: the call runs the derived
        // window's version, whose own fields must be bound by then.
        if (!closedByChange()) EventUpdate();
        // The subscription is keyed by this window, which lets onDestroy remove it. At each change
        // the close check comes first, so a window that has just closed is not filled again.
        state_->EventUpdate.replace(this, [this] {
            if (!closedByChange()) EventUpdate();
        });
    }

    // The part that both kinds of window refresh. Each override calls it first and then fills its
    // own panels.
    virtual void EventUpdate() {
        durable_->setText(std::to_string(state_->Def()) + "<size=16>/</size>" + std::to_string(state_->DefMax()));
    }

    HegemonyCityCellPtr state_;

private:
    void onDestroy() override {
        if (state_) state_->EventUpdate.unsubscribe(this);
    }

    void OnForeground() {
        // Returning to the top raises no event of the cell, so the check is repeated here. The
        // content needs no refresh, since EventUpdate went on running while the window was
        // covered.
        if (state_) closedByChange();
    }

    /// Shown once: the holder is watched by the close check, not refreshed.
    void showHolder() {
        const cs_player_id holder = state_->Player();
        showHead(*icon_, holder);
        name_->setPlainText(nameOf(holder));
        level_->formatWith("ui_hegemony_player_level", {holder.level});
        // The badge shows only if the edition allows it and the level is above 0; its text is set
        // in either case.
        vipPanel_->setActive(!Edition::HideVIP && holder.vip != 0);
        vip_->formatWith("ui_common_vipname", {holder.vip});
        const g_hegemony_faction* side = g_hegemony_faction_k.find(state_->Faction());
        // A faction without a row in the table, such as that of an unheld cell, has no icon to
        // show.
        factionIcon_->node().setActive(side != nullptr);
        if (side) factionIcon_->setSprite(Sprite::named(side->icon));
    }

    // Compares the cell with what was recorded at the first call and returns true only when it has
    // closed the window. Say the window opened on holder 7 and the cell passes to holder 9 while
    // another window lies on top: the call returns false and 7 stays recorded. When the window is
    // on top again, 9 still differs from 7, so the message is shown and the window closes.
    bool closedByChange() {
        const uint32_t holderId = state_->Player().id;
        const CellStatus status = state_->Status();
        // The first call has nothing to compare with and takes this branch whatever the cell
        // holds; later ones take it only if both holder and status are unchanged.
        if (isFirst_ || (holderId == curPlayerId_ && status == curStatus_)) {
            isFirst_ = false;
            curPlayerId_ = holderId;
            curStatus_ = status;
            return false;
        }
        // Unrecorded, so that the change is told once the window is in sight again.
        if (!UIWindowMgr::isSelfTop(node())) return false;
        UIDlgMgr::showMessage("ui_faipTips_hegemony_pointerbelongchanged");
        UIWindowMgr::close();
        return true;
    }

    // True until the first check has recorded the holder and status below.
    bool isFirst_ = true;
    // The holder and status as the window first saw them, not the latest ones.
    uint32_t curPlayerId_ = 0;
    CellStatus curStatus_{};
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> name_, level_, vip_, durable_;
    Ref<Node> vipPanel_;
    Ref<Image> factionIcon_;
};

std::vector<ListingRwd> gatheredOf(const HegemonyCityCell& cell) {
    // Empty entries are taken out before the conversion, so a cell that has gathered nothing gives
    // an empty list; the windows hide their reward panel by that.
    return RwdUtil::ToListingRwd(RwdUtil::CleanupEmpty(cell.GotRewards()), true, true);
}

void showRewards(Node& container, UIItem& item, const std::vector<ListingRwd>& rewards) {
    fillCells(container, item, rewards, [](UIItem& cell, const ListingRwd& entry) { cell.InitByReward(entry); });
}

/// A cell of the player's side: its holder and team, what the player's own cell has gathered, and its repair, below
/// in one of two panels: the player's own cell in a city of his side, or any other.
class UI_Hegemony_Block_Point_Teammate final : public UI_Hegemony_Block_Point_Info {
public:
    void describe(Fields& f) override {
        // The base class binds its own fields and OnForeground here; without this call the
        // holder's part of the window would stay unbound.
        UI_Hegemony_Block_Point_Info::describe(f);
        f.field("TeamCellLoader", team_);
        f.field("SelfHoldBottomPne", selfHold_);
        f.field("OtherBottomPne", other_);
        f.field("SelfHoldRepairConsumeLoader", selfHoldPrice_);
        f.field("OtherRepairConsumeLoader", otherPrice_);
        f.field("SelfHoldRemainTimesText", selfHoldLeft_);
        f.field("OtherRemainTimesText", otherLeft_);
        f.field("RewardPanel", rewardPanel_);
        f.field("RwdContainer", rewards_);
        f.field("RwdItem", rewardItem_);
        f.method("OnOpen", &UI_Hegemony_Block_Point_Teammate::OnOpen);
        f.method("OnButtonRepair", &UI_Hegemony_Block_Point_Teammate::OnButtonRepair);
    }

private:
    void OnOpen(const HegemonyCellData& data) {
        if (!data.state) return;
        // Initialize comes first because the repair count below reads state_.
        Initialize(data.state);
        EventUpdateHegemonyPin();
        // The repair count has an event of its own on HegemonyState, apart from the cell's event,
        // so it needs a second subscription and one call by hand to show the first value.
        hegemony().EventPinUpdate.replace(this, [this] { EventUpdateHegemonyPin(); });
    }

    void EventUpdate() override {
        UI_Hegemony_Block_Point_Info::EventUpdate();
        const bool mine = state_->Player().id == PlayerState::current().playerId();
        // On his own cell the player manages the team that holds it.
        showTeam(*team_, state_->CurTeam(), mine);
        showPrices();
        const HegemonyCityPtr city = state_->CityState();
        const bool ourCity = city && city->IsOurFaction();
        // The two panels are exact opposites, so one is up at all times. The player's own cell in
        // a city that another side holds gets the other panel, just as a teammate's cell does.
        selfHold_->setActive(mine && ourCity);
        other_->setActive(!mine || !ourCity);
        // What a teammate's cell has gathered is left out: the list stays empty and the panel
        // hidden.
        const std::vector<ListingRwd> gathered = mine ? gatheredOf(*state_) : std::vector<ListingRwd>{};
        rewardPanel_->setActive(!gathered.empty());
        showRewards(*rewards_, *rewardItem_, gathered);
    }

    void showPrices() {
        // Both panels get the same price, whichever is up, so switching between them needs no
        // refill.
        for (UI_ComRes* price : {&*selfHoldPrice_, &*otherPrice_})
            price->InitByRes(state_->PinConsumeResType(), state_->PinConsumeResValue());
    }

    void EventUpdateHegemonyPin() {
        // Widened to signed 64 bits before subtracting, so that a used count above the maximum
        // would give a negative number and not wrap round. With a maximum of 10 and 3 used, the
        // text reads 7/10.
        const int64_t left = static_cast<int64_t>(HegemonyCityCell::PinMaxValue()) - state_->CurPinValue();
        const std::string text =
            std::to_string(left) + "<size=16>/</size>" + std::to_string(HegemonyCityCell::PinMaxValue());
        selfHoldLeft_->setText(text);
        otherLeft_->setText(text);
        // The price is read again with the count, so that the two stay in step.
        showPrices();
    }

    void OnButtonRepair() {
        // Success shows the rewards and leaves the window open; the new durability and count
        // arrive through the two events.
        state_->Pin(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
    }

    Ref<UI_Hegemony_Team> team_;
    // The two bottom panels, of which EventUpdate shows one, and the reward panel with the
    // container of its items.
    Ref<Node> selfHold_, other_, rewardPanel_, rewards_;
    Ref<UI_ComRes> selfHoldPrice_, otherPrice_;
    Ref<UIText> selfHoldLeft_, otherLeft_;
    Ref<UIItem> rewardItem_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Point_Teammate);

/// One of the player's teams that may attack, as a tab over the panel of the chosen one.
class UI_Hegemony_Block_Point_Teammate_Toggle final : public Component {
public:
    void describe(Fields& f) override {
        f.field("TeamIndex", index_);
        f.field("TeamIndexInactive", indexInactive_);
        f.field("TeamIcon", icon_);
        f.field("TeamIconInactive", iconInactive_);
        f.field("firstSprite", firstSprite_);
    }

    // Must run before the other methods, since it finds the toggle they use. The callback is
    // stored before the last line, because a tab that is already on reports its team at once from
    // there.
    void Initialize(const HegemonyTeamPtr& team, std::function<void(uint8_t)> onToggle) {
        state_ = team;
        OnToggle = std::move(onToggle);
        toggle_ = node().get<Toggle>();
        // Replaced under this owner, so that a tab initialised again still has a single handler.
        toggle_->onValueChanged.replace(this, [this](bool on) { Call(on); });
        index_->setPlainText(std::to_string(team->Id()));
        indexInactive_->setPlainText(std::to_string(team->Id()));
        // Brings the icons in line with the toggle's present state without waiting for a change.
        Call(toggle_->isOn());
    }

    void SetWidth(float width) { toggle_->node().get<Image>().rect().setWidth(width); }
    void SetFirstBG() { toggle_->node().get<Image>().setSprite(Sprite::named(firstSprite_)); }
    // Switching the toggle on reaches Call through onValueChanged, so this also chooses the tab's
    // team.
    void check() { toggle_->setOn(true); }

    std::function<void(uint8_t)> OnToggle;

private:
    // Swaps the active and inactive icons both ways but reports only when switched on; the tab
    // that loses the choice says nothing.
    void Call(bool on) {
        icon_->setActive(on);
        iconInactive_->setActive(!on);
        if (on && OnToggle && state_) OnToggle(state_->Id());
    }

    HegemonyTeamPtr state_;
    /// The tab itself.
    Ref<Toggle> toggle_;
    Ref<UIText> index_, indexInactive_;
    Ref<Node> icon_, iconInactive_;
    // The name of a sprite, looked up when SetFirstBG is called.
    std::string firstSprite_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Point_Teammate_Toggle);

/// A cell of another side: its holder, his team and what the cell has gathered, and the player's teams that may attack
/// it, by a battle or by a quick attack that the server fights.
class UI_Hegemony_Block_Point_Enemy final : public UI_Hegemony_Block_Point_Info {
public:
    void describe(Fields& f) override {
        UI_Hegemony_Block_Point_Info::describe(f);
        f.field("TargetTeamLoader", target_);
        f.field("MineTeamLoader", mine_);
        f.field("toggleContainer", toggles_);
        f.field("TeamToggle", toggleTemplate_);
        f.field("MineTeamPanel", minePanel_);
        f.field("NoTeamTips", noTeam_);
        f.field("RewardPanel", rewardPanel_);
        f.field("RewardContainer", rewards_);
        f.field("RwdItem", rewardItem_);
        f.field("NormalAttackConsumeResLoader", normalPrice_);
        f.field("FastAttackConsumeResLoader", fastPrice_);
        f.method("OnOpen", &UI_Hegemony_Block_Point_Enemy::OnOpen);
        f.method("OnButtonAttack", &UI_Hegemony_Block_Point_Enemy::OnButtonAttack);
        f.method("OnButtonFastAttack", &UI_Hegemony_Block_Point_Enemy::OnButtonFastAttack);
    }

private:
    /// The width of the first tab, whose own picture stands against the panel's edge.
    static constexpr float kFirstToggleWidth = 82.7f;

    void OnOpen(const HegemonyCellData& data) {
        if (!data.state) return;
        // This already fills the window through the virtual EventUpdate; what follows is only what
        // does not change while it is open.
        Initialize(data.state);
        normalPrice_->InitByEnergy(E_g_energy_type::hegemony, HegemonyCityCell::NormalAttackStat().consume);
        fastPrice_->InitByEnergy(E_g_energy_type::hegemony, HegemonyCityCell::FastAttackStat().consume);
        // A team can set out, fall or return without any change to this cell, so the teams' event
        // refreshes the window too. It skips the close check, which concerns the cell alone.
        hegemony().EventTeamsUpdate.replace(this, [this] { EventUpdate(); });
    }

    /// The teams that may attack: unlocked, alive, with heroes, and standing nowhere.
    static std::vector<HegemonyTeamPtr> attackers() {
        std::vector<HegemonyTeamPtr> teams;
        for (const HegemonyTeamPtr& team : hegemony().Teams().Values()) {
            // Stricter than freeTeams, which does not ask whether a team is unlocked or alive.
            if (team->Unlock() && !team->Dead() && !team->Heros().empty() && team->CityCell() == 0)
                teams.push_back(team);
        }
        return teams;
    }

    // Runs on opening, when the cell changes and when the teams change. It rebuilds the tabs each
    // time, since the set of teams that may attack can differ from the last.
    void EventUpdate() override {
        UI_Hegemony_Block_Point_Info::EventUpdate();
        // A cell with no team on it hides the defender's panel.
        showTeam(*target_, state_->CurTeam(), false);
        const std::vector<ListingRwd> gathered = gatheredOf(*state_);
        rewardPanel_->setActive(!gathered.empty());
        showRewards(*rewards_, *rewardItem_, gathered);
        const std::vector<HegemonyTeamPtr> teams = attackers();
        minePanel_->setActive(!teams.empty());
        noTeam_->setActive(teams.empty());
        // Without a team the choice is cleared and the method ends here, because the calls to
        // front below need at least one tab.
        if (teams.empty()) {
            curTeamId_ = 0;
            return;
        }
        // New tabs start off; the first one, switched on, chooses the first team that may attack.
        const std::vector<Ref<UI_Hegemony_Block_Point_Teammate_Toggle>> tabs =
            fillCells(*toggles_, *toggleTemplate_, teams,
                      [self = keep(this)](UI_Hegemony_Block_Point_Teammate_Toggle& tab, const HegemonyTeamPtr& team) {
                          // The tab reports its team's id, and OnToggle turns it into the choice
                          // and the panel below the tabs.
                          tab.Initialize(team, [self](uint8_t id) { self->OnToggle(id); });
                      });
        // There is a tab for each team in the same order, so the first tab belongs to the first
        // team.
        tabs.front()->SetWidth(kFirstToggleWidth);
        tabs.front()->SetFirstBG();
        // Comes after all tabs are initialised, since switching on calls back into OnToggle.
        tabs.front()->check();
        const bool kept =
            std::ranges::any_of(teams, [this](const HegemonyTeamPtr& team) { return team->Id() == curTeamId_; });
        // Makes sure that the choice names a listed team even if no tab has reported one. With 3
        // chosen and only teams 1 and 2 listed, it becomes 1.
        if (curTeamId_ == 0 || !kept) curTeamId_ = teams.front()->Id();
    }

    void OnToggle(uint8_t teamId) {
        // The team is looked up again by id, so the panel shows its present state; if it is gone,
        // the earlier choice stands.
        const HegemonyTeamPtr team = hegemony().Teams().GetValueOrDefault(teamId);
        if (!team) return;
        curTeamId_ = team->Id();
        showTeam(*mine_, team, false);
    }

    void OnButtonAttack() {
        // A battle takes two steps: the request brings back the defender's data, and only its
        // success launches the attack. Cell and team are copied, so switching tabs while waiting
        // does not change who fights.
        state_->AttackNormalPrepare(
            curTeamId_,
            whileWaiting(onSuccess([cell = state_, teamId = curTeamId_](const cs_battle_player_info& defender) {
                launchHegemonyAttack(cell, teamId, defender);
            })));
    }

    void OnButtonFastAttack() {
        // Copied before the request, because a won attack may change the cell's holder by the time
        // the answer comes, and the result must show whom the player fought.
        const cs_player_id defender = state_->Player();
        state_->AttackQuick(curTeamId_, whileWaiting(onSuccess([defender](const cs_hegemony_quick_battle_resp& resp) {
                                auto data = std::make_shared<HegemonyFastResultData>();
                                data->state = resp;
                                data->DefPlayer = defender;
                                data->OffPlayer = PlayerState::current().playerInfo().raw();
                                UIWindowMgr::open("UI_Hegemony_FastBattleResult", data);
                            })));
    }

    // The team both attack buttons send; 0 when none may attack.
    uint8_t curTeamId_ = 0;
    Ref<UI_Hegemony_Team> target_, mine_;
    Ref<UI_Hegemony_Block_Point_Teammate_Toggle> toggleTemplate_;
    Ref<Node> toggles_, minePanel_, noTeam_, rewardPanel_, rewards_;
    Ref<UIItem> rewardItem_;
    Ref<UI_ComRes> normalPrice_, fastPrice_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Point_Enemy);

/// One side of a quick attack: the player's head, name, level and power.
class UI_Hegemony_FastBattleResult_PlayerInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerIconLoader", icon_);
        f.field("PlayerNameText", name_);
        f.field("LevelText", level_);
        f.field("PowerText", power_);
    }

    void Initialize(const cs_player_id& player) {
        // A holder with id 0 is shown as the guard, since showHead and nameOf both test for it.
        state_ = player;
        showHead(*icon_, player);
        name_->setPlainText(nameOf(player));
        level_->formatWith("ui_skillgrade", {player.level});
        power_->Initialize(player.power, UI_PowerShow::DescType::Power);
    }

private:
    cs_player_id state_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> name_, level_;
    Ref<UI_PowerShow> power_;
};
LEGIONS_COMPONENT(UI_Hegemony_FastBattleResult_PlayerInfo);

/// A quick attack's outcome: both players, the team after the battle, and what it won.
class UI_Hegemony_FastBattleResult final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ResultText", result_);
        f.field("ResultBanner", banner_);
        f.field("winBanner", winBanner_);
        f.field("loseBanner", loseBanner_);
        f.field("OffPlayer", offPlayer_);
        f.field("DefPlayer", defPlayer_);
        f.field("TeamCellLoader", team_);
        f.field("RewardPanel", rewardPanel_);
        f.field("RewardContainer", rewards_);
        f.field("ItemCell", itemCell_);
        f.method("OnOpen", &UI_Hegemony_FastBattleResult::OnOpen);
    }

private:
    void OnOpen(const HegemonyFastResultData& data) {
        offPlayer_->Initialize(data.OffPlayer);
        defPlayer_->Initialize(data.DefPlayer);
        // The answer carries only the team's id; the team itself is read from the current state
        // and its panel hidden if it is not found.
        showTeam(*team_, hegemony().Teams().GetValueOrDefault(data.state.resp.team_id), false);
        // The player is the attacker here, so only a win of the attacking side counts; any other
        // result is shown as a loss.
        const bool won = data.state.result.type == cs_battle_result_type::off_win;
        banner_->setSprite(won ? winBanner_ : loseBanner_);
        result_->setText(won ? "ui_hegemony_fastResult_win" : "ui_hegemony_fastResult_lose");
        rewardPanel_->setActive(won);
        // A loss passes an empty list, so rewards that may come with the answer are not shown.
        showRewards(*rewards_, *itemCell_,
                    won ? RwdUtil::ToListingRwd(data.state.resp.rewards, true, true) : std::vector<ListingRwd>{});
    }

    Ref<UIText> result_;
    Ref<Image> banner_;
    std::shared_ptr<Sprite> winBanner_, loseBanner_;
    Ref<UI_Hegemony_FastBattleResult_PlayerInfo> offPlayer_, defPlayer_;
    Ref<UI_Hegemony_Team> team_;
    Ref<Node> rewardPanel_, rewards_;
    Ref<UIItem> itemCell_;
};
LEGIONS_COMPONENT(UI_Hegemony_FastBattleResult);

}  // namespace
}  // namespace legions
