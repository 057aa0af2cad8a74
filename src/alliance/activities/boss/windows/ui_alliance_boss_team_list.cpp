// The alliance's teams that gather for one boss, each with its five places; joining one or making a new one leads to
// the team's window. The list is fetched again only when the player's own team is dropped.
#include "alliance/activities/boss/alliance_boss_state.h"
#include "alliance/activities/boss/boss_words.h"
#include "alliance/activities/boss/windows/boss_team_list_data.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_player_icon.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

AllianceBossState& bossState() {
    return PlayerState::current().feature<AllianceBossState>();
}

/// One of a team's five places; an empty one shows no picture.
class UI_AllianceBossTeamList_Cell_Player final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_PlayerIcon", icon_);
        f.field("m_NameText", name_);
        f.field("m_LvText", level_);
    }

    void Init(size_t index, const cs_alliance_boss_team& team) {
        // Members fill the places from the front: with three members the indexes 0 to 2 are taken,
        // and 3 and 4 stay empty.
        const bool taken = index < team.members.size();
        icon_->node().setActive(taken);
        if (!taken) return;
        const cs_alliance_boss_team_member& member = team.members[index];
        if (member.player_id == pid()) {
            icon_->initializeSelf();
        } else {
            icon_->Initialize(member.player);
        }
        name_->setPlainText(member.player.name);
        level_->setText(std::to_string(member.player.level));
    }

private:
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> name_, level_;
};
LEGIONS_COMPONENT(UI_AllianceBossTeamList_Cell_Player);

// One team in the list. It keeps its own copy of the team and hands it to the callback given by
// the list, so the cell itself sends no request.
class UI_AllianceBossTeamList_Cell final : public Component {
public:
    static constexpr size_t kPlaces = 5;

    void describe(Fields& f) override {
        f.field("m_Player", player_);
        f.field("m_Grid", grid_);
        f.method("OnButtonJoinTeam", &UI_AllianceBossTeamList_Cell::OnButtonJoinTeam);
    }

    void Init(const cs_alliance_boss_team& team, std::function<void(const cs_alliance_boss_team&)> join) {
        t_ = team;
        JoinTeamAction_ = std::move(join);
        node().setName("team_" + std::to_string(team.team_id));
        // Old places are cleared first, so filling the cell a second time does not leave ten
        // places in it.
        clearCells(*grid_, player_->node());
        for (size_t index = 0; index < kPlaces; ++index) addCell(*grid_, *player_).Init(index, team);
    }

private:
    void onCreate() override { player_->node().setActive(false); }

    void OnButtonJoinTeam() {
        if (JoinTeamAction_) JoinTeamAction_(t_);
    }

    Ref<UI_AllianceBossTeamList_Cell_Player> player_;
    Ref<Node> grid_;
    cs_alliance_boss_team t_;
    std::function<void(const cs_alliance_boss_team&)> JoinTeamAction_;
};
LEGIONS_COMPONENT(UI_AllianceBossTeamList_Cell);

/// Joined or made, the team's window takes this one's place.
void openTeamInstead(const Verdict& verdict) {
    // A refused join or creation leaves the list open, so the player can choose another team.
    if (!allowed(verdict)) return;
    // The call to close names no window, so it must come before the team's window is opened and
    // takes the top.
    UIWindowMgr::close();
    UIWindowMgr::open("UI_AllianceBossTeam");
}

// The list window. It shows the teams it was opened with, and both joining and creating end in
// openTeamInstead. Its data carries the boss row used for creating a team and for fetching the
// list again; without that row both do nothing.
class UI_AllianceBossTeamList final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Cell", cell_);
        f.field("m_Grid", grid_);
        f.field("m_EmptyText", empty_);
        f.method("OnOpen", &UI_AllianceBossTeamList::OnOpen);
        f.method("CreateTeam", &UI_AllianceBossTeamList::CreateTeam);
    }

private:
    void onCreate() override { cell_->node().setActive(false); }

    void OnOpen(const UI_AllianceBossTeamListData& data) {
        // Copied, because the refresh later replaces the team list inside it and draws again from
        // there.
        data_ = data;
        Init();
        // Tied to the leave of the player's own team: after that the shown list may still contain
        // a team that is gone.
        bossState().eventUpdateTeamLeave.subscribe(this, [this] { RefreshTeamList(); });
    }

    void Init() {
        if (!grid_) return;
        // The cells hold this callback, so it keeps a checked reference to the window and does
        // nothing once the window is gone.
        fillCells(*grid_, *cell_, data_.l.l, [self = keep(this)](UI_AllianceBossTeamList_Cell& cell, const auto& team) {
            cell.Init(team, [self](const cs_alliance_boss_team& chosen) {
                if (self) self->JoinTeam(chosen);
            });
        });
        // Set both ways on each fill, so the empty text goes away when a refresh brings teams and
        // comes back when none are left.
        empty_->node().setActive(data_.l.l.empty());
    }

    void JoinTeam(const cs_alliance_boss_team& team) {
        bossState().teamJoin(team.team_id, whileWaiting(openTeamInstead));
    }

    void CreateTeam() {
        if (!data_.t) return;
        bossState().teamCreate(data_.t->id, whileWaiting(openTeamInstead));
    }

    void RefreshTeamList() {
        if (!data_.t) return;
        bossState().teamList(data_.t->id,
                             whileWaiting(onSuccess([self = keep(this)](const cs_alliance_boss_team_list& list) {
                                 // The window can be closed before the answer arrives, in which
                                 // case the fetched list is dropped.
                                 if (!self) return;
                                 self->data_.l = list;
                                 self->Init();
                             })));
    }

    Ref<UI_AllianceBossTeamList_Cell> cell_;
    Ref<Node> grid_;
    Ref<UIText> empty_;
    UI_AllianceBossTeamListData data_;
};
LEGIONS_COMPONENT(UI_AllianceBossTeamList);

}  // namespace
}  // namespace legions
