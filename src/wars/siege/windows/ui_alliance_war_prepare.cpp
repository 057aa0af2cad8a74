// Gathering for a city's fight: the enemy and both sides' power, the members of the player's alliance who joined,
// strongest first, the time left, and the button that joins or leaves. When the time is up it hands over to the fight.

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "player/identity/profile_operations.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "social/players/player_interactive_data.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/windows/siege_open_data.h"

namespace legions {
namespace {

using Phase = cs_alliance_battle_city_status;

/// Beyond the distinguished places of the strongest.
constexpr int kFurtherCells = 27;

// One place in the gathering list, filled or empty. The window that owns it calls Initialize or
// InitEmpty at every refresh, so the same cell may stand for a different member each time.
class UI_AllianceWar_Prepare_MemberCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerIconLoader", icon_);
        f.field("NameText", nameText_);
        f.field("PowerText", powerText_);
        f.method("OnClick", &UI_AllianceWar_Prepare_MemberCell::OnClick);
    }

    // The member is kept as well as shown, because OnClick later needs its id.
    void Initialize(const std::shared_ptr<AllianceBattleMember>& member) {
        member_ = member;
        icon_->Initialize(member->PlayerId());
        nameText_->setPlainText(member->Name());
        showMember(true);
    }

    // Dropping the member matters as much as hiding the widgets: OnClick tests it, so a click on
    // an emptied cell does nothing.
    void InitEmpty() {
        member_.reset();
        showMember(false);
    }

private:
    void showMember(bool shown) {
        icon_->setActive(shown);
        nameText_->setActive(shown);
    }

    /// Another member's card; the player's own cell and an empty one lead nowhere.
    void OnClick() {
        // The null test must come first, since an empty cell has no member to compare.
        if (!member_ || member_->PlayerId().id == PlayerState::current().playerId()) return;
        // The reply handler captures nothing, so it does not depend on the cell, which may hold
        // another member by the time the answer arrives.
        Profile::GetPlayerInfo(member_->PlayerId().id, whileWaiting(onSuccess([](const cs_player_info& info) {
                                   Interactivedata card;
                                   card.player = info;
                                   UIWindowMgr::open("UI_PlayerInteractive", card);
                               })));
    }

    std::shared_ptr<AllianceBattleMember> member_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> nameText_;
    Ref<UIText> powerText_;
};
LEGIONS_COMPONENT(UI_AllianceWar_Prepare_MemberCell);

// OnOpen finds the city, builds the cells, fills them and then listens for member changes; update
// drives the clock and the move to the fight. Without a city the window stays idle, as update and
// the button both check for it.
class UI_AllianceWar_Prepare final : public Component {
public:
    void describe(Fields& f) override {
        f.field("SpecialMemberCells", specialMemberCells_);
        f.field("MemberContainer", memberContainer_);
        f.field("MemberCell", memberCell_);
        f.field("EnemyAllianceTips", enemyAllianceTips_);
        f.field("EnemyAlliancePower", enemyAlliancePower_);
        f.field("MineAlliancePower", mineAlliancePower_);
        f.field("WarTimeRemain", warTimeRemain_);
        f.field("BtnJoinOrLeaveText", btnJoinOrLeaveText_);
        f.method("OnOpen", &UI_AllianceWar_Prepare::OnOpen);
        f.method("OnButtonJoinOrLeave", &UI_AllianceWar_Prepare::OnButtonJoinOrLeave);
    }

private:
    static AllianceBattleState& siege() { return PlayerState::current().feature<AllianceBattleState>(); }

    void OnOpen(const SiegeCityData& data) {
        city_ = siege().city(data.CityId);
        if (!city_) return;
        // The enemy is the side the player is not on: the attacker when IsDef holds, otherwise the
        // defender.
        const cs_alliance_id& enemy = city_->IsDef() ? city_->Off() : city_->Def();
        enemyAllianceTips_->setPlainText(
            StringUtil::ToLocal("ui_alliancewar_preapre_enemytips", city_->AllianceName(enemy)));
        // The cells must exist before the first refresh, which walks memberCells_; the
        // subscription comes last, so an event finds them ready.
        CreateMemberCells();
        RefreshMembers();
        city_->EventUpdateMembers.subscribe(this, &UI_AllianceWar_Prepare::RefreshMembers);
    }

    void CreateMemberCells() {
        // The special cells go first, so position in this list is rank. With 3 of them, index 3,
        // the fourth strongest, lands in the first added cell, and there are 30 places in all.
        memberCells_ = specialMemberCells_;
        for (int i = 0; i < kFurtherCells; ++i) memberCells_.emplace_back(&addCell(*memberContainer_, *memberCell_));
    }

    void RefreshMembers() {
        enemyAlliancePower_->Initialize(city_->EnemyPower(), UI_PowerShow::DescType::Power);
        mineAlliancePower_->Initialize(city_->MinePower(), UI_PowerShow::DescType::Power);
        std::vector<std::shared_ptr<AllianceBattleMember>> members = city_->PrepareMembers();
        // Members of equal power keep the order PrepareMembers gave them, so ties don't swap
        // places between refreshes.
        stableSort(members, [](const auto& a, const auto& b) { return a->Power() > b->Power(); });
        for (size_t i = 0; i < memberCells_.size(); ++i) {
            if (!memberCells_[i]) continue;
            // Members beyond the last cell are not shown; cells beyond the last member are
            // emptied, which clears a place left over when somebody leaves.
            i < members.size() ? memberCells_[i]->Initialize(members[i]) : memberCells_[i]->InitEmpty();
        }
        btnJoinOrLeaveText_->setText(city_->IsJoined() ? "ui_alliancewar_prepare_leave"
                                                       : "ui_alliancewar_prepare_join");
    }

    void update() override {
        const std::optional<ServerTimer>& timer = siege().PrepareTimer();
        if (!timer || !city_) return;
        warTimeRemain_->setPlainText(StringUtil::ToLocal("ui_alliancewar_prepare_wartimeremain", timer->remainStr()));
        // Zero is met again on each update while the window stays open, which is how handOver gets
        // to retry until the status changes.
        if (timer->remain() == 0) handOver();
    }

    /// Once the gathering is over: the fight, or its end, for those who joined; until the server tells which, wait.
    void handOver() {
        // A player who did not join is sent out at once, whatever the phase.
        if (!city_->IsJoined()) return UIWindowMgr::closeAll();
        const Phase phase = city_->Status();
        if (phase != Phase::fight && phase != Phase::none) return;
        // City and phase are taken into locals before closeAll, so nothing after it reads a member
        // of this window.
        AllianceBattleCity& city = *city_;
        UIWindowMgr::closeAll();
        if (phase == Phase::fight) return UIWindowMgr::open("UI_AllianceWar_Fighting", SiegeCityData(city.Id()));
        UIWindowMgr::open("UI_AllianceOver", DeclareWarOverOpenData(city));
    }

    void OnButtonJoinOrLeave() {
        if (!city_) return;
        // The handler keeps only the pointer to the message key; both callers pass string
        // literals, which outlive any reply.
        const auto told = [](const char* success) {
            return whileWaiting(onSuccess([success] { UIDlgMgr::showMessage(success); }));
        };
        // Neither request touches the list or the button text here; those change when
        // EventUpdateMembers calls RefreshMembers.
        if (city_->IsJoined()) return city_->Leave(told("ui_alliancewar_tips_leavesuccess"));
        city_->Join(told("ui_alliancewar_tips_joinsuccess"));
    }

    // Not owned. RefreshMembers and handOver use it unchecked, as they are reached only once it is
    // set.
    AllianceBattleCity* city_ = nullptr;
    std::vector<Ref<UI_AllianceWar_Prepare_MemberCell>> specialMemberCells_;
    std::vector<Ref<UI_AllianceWar_Prepare_MemberCell>> memberCells_;
    Ref<Node> memberContainer_;
    Ref<UI_AllianceWar_Prepare_MemberCell> memberCell_;
    Ref<UIText> enemyAllianceTips_;
    Ref<UI_PowerShow> enemyAlliancePower_;
    Ref<UI_PowerShow> mineAlliancePower_;
    Ref<UIText> warTimeRemain_;
    Ref<UIText> btnJoinOrLeaveText_;
};
LEGIONS_COMPONENT(UI_AllianceWar_Prepare);

}  // namespace
}  // namespace legions
