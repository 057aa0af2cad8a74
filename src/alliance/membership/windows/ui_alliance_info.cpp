// The information tab of the alliance: its figures and notice, its members online by post, and the ways to the log,
// the notice, the members, the list of alliances and the rename. It tells the player why the alliance ended.
#include <algorithm>

#include "alliance/economy/alliance_buildings.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_tab.h"
#include "base/containers/sort.h"
#include "base/text/number_format.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "player/functions/func_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Fills the alliance's information page from the alliance's state and redraws it as that state
// reports changes. Once started, the page takes hold of the state, subscribes to its events and
// draws itself. An info update redraws just the figures through headline; a member joining or
// leaving, or a new chief, goes through layout, which rebuilds the rows and then calls headline
// itself. When the alliance is destroyed, farewell picks its message by what headline last noted
// and lets go of the state, after which both redraws do nothing.
constexpr auto vicePresident = static_cast<uint8_t>(E_g_alliance_rank::vice_president);
// The code below leans on the order of these numbers, not just on their being different: layout
// sorts by ascending rank, and the notice button asks for `<= vicePresident`.
constexpr auto president = static_cast<uint8_t>(E_g_alliance_rank::president);

AllianceHome& home() {
    return PlayerState::current().feature<AllianceHome>();
}

/// The president alone renames the alliance.
void openRename() {
    const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
    // Having no alliance gets the same message as lacking the right. It is tested first, so
    // canChgName is not called on an empty pointer.
    if (!alliance || !alliance->canChgName()) return UIDlgMgr::showMessage("ui_alliance_tips_notReName");
    UIWindowMgr::open("UI_AllianceReName");
}
// The page's rename button goes by this function type instead of opening the window itself, so the
// check in openRename covers it too.
const FunctionRoute rename(E_g_function::alliance_re_name, &openRename);

/// One member online.
class UI_AllianceMember final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_PlayerName", m_PlayerName);
        f.field("m_Level", m_Level);
        f.field("m_Power", m_Power);
        f.field("m_Job", m_Job);
    }

    void RefreshUI(const std::shared_ptr<AllianceMember>& member) {
        sta = member;
        const PlayerInfo player = member->playerId();
        m_PlayerName->setPlainText(player.name());
        m_Level->setPlainText(std::to_string(player.level()));
        m_Power->setPlainText(std::to_string(player.power()));
        // The post is the one text set by a key to translate; the name and the numbers go in as
        // they are.
        m_Job->setTranslateText(StringUtil::GetAllianceRankLocTextKey(E_g_alliance_rank{member->rank()}));
    }

    // The member last shown in this row, replaced at each refill.
    std::shared_ptr<AllianceMember> sta;

private:
    Ref<UIText> m_PlayerName;
    Ref<UIText> m_Level;
    Ref<UIText> m_Power;
    Ref<UIText> m_Job;
};
LEGIONS_COMPONENT(UI_AllianceMember);

// UI_Alliance finds the page by its IAllianceTab base; without that base the page would get no
// hint. Initialize and onStart set separate members, so neither relies on the other having run.
class UI_Alliance_Info final : public Component, public IAllianceTab {
public:
    void describe(Fields& f) override {
        f.field("m_AllianceLevel", m_AllianceLevel);
        f.field("m_AllianceName", m_AllianceName);
        f.field("m_MemberOnLineNum", m_MemberOnLineNum);
        f.field("m_ChiefName", m_ChiefName);
        f.field("m_MemberInfo", m_MemberInfo);
        f.field("m_OnLine", m_OnLine);
        f.field("m_ViceMemberNum", m_ViceMemberNum);
        f.field("m_CostFundNum", m_CostFundNum);
        f.field("m_FundNum", m_FundNum);
        f.field("m_Dynamic", m_Dynamic);
        f.field("MemberHintHandler", MemberHintHandler);
        f.field("m_AllianceNoticeContent", m_AllianceNoticeContent);
        f.field("m_BtnNotice", m_BtnNotice);
        f.field("m_Grid_Member", m_Grid_Member);
        f.field("m_MemberRow", m_MemberRow);
        f.method("OnButtonEventList", &UI_Alliance_Info::OnButtonEventList);
        f.method("OnButtonSetNotice", &UI_Alliance_Info::OnButtonSetNotice);
        f.method("OnButtonMembers", &UI_Alliance_Info::OnButtonMembers);
        f.method("OnButtonAllainceList", &UI_Alliance_Info::OnButtonAllainceList);
        f.method("OnButtonAlliancReName", &UI_Alliance_Info::OnButtonAlliancReName);
    }

    void Initialize(std::shared_ptr<HintSystem> hint) override {
        infoHint = std::move(hint);
        // The parameter has been moved from, so the member is tested. It is null for a tab without
        // a hint, and then the handler listens to nothing.
        if (infoHint) MemberHintHandler->ListenHint(infoHint);
    }

private:
    void onStart() override {
        sta = home().allianceState();
        // The window opens only for a member; the guard closes it when the alliance has ended meanwhile.
        if (!sta) return;
        sta->eventInfoUpdate.subscribe(this, &UI_Alliance_Info::headline);
        sta->eventMemberJoin.subscribe(this, &UI_Alliance_Info::layout);
        sta->eventMemberLeave.subscribe(this, &UI_Alliance_Info::layout);
        // A new chief can change ranks, and the rows are ordered by rank, so redrawing the figures
        // alone would not do.
        sta->eventChiefUpdate.subscribe(this, &UI_Alliance_Info::layout);
        home().eventAllianceDestroy.subscribe(this, &UI_Alliance_Info::farewell);
        layout();
    }

    // Counts everything afresh from the member list instead of adjusting totals, so it gives the
    // right figures whichever event called it.
    void headline() {
        if (!sta) return;
        const auto& members = sta->members();
        const auto online = std::ranges::count_if(members, [](const auto& m) { return m->isOnline(); });
        const auto vices = std::ranges::count_if(members, [](const auto& m) { return m->rank() == vicePresident; });
        float active = 0;
        for (const auto& member : members) active += static_cast<float>(member->active());
        // With no record of the player himself among the members, mine() is empty and he counts as
        // no president.
        isPresident = sta->mine() && sta->mine()->rank() == president;
        m_AllianceName->setPlainText(sta->name());
        m_AllianceLevel->setPlainText(std::to_string(sta->curLevel()));
        // An alliance may have no chief at the moment; the name is then left blank.
        m_ChiefName->setPlainText(sta->chief() ? sta->chief()->playerId().name() : "");
        m_MemberOnLineNum->setPlainText(StringUtil::ToLocal("ui_alliance_memberList_memberCount", online));
        m_MemberInfo->setPlainText(
            StringUtil::ToLocal("ui_alliance_memberNum_info", sta->memberNum(), sta->memberMax()));
        m_OnLine->setPlainText(StringUtil::ToLocal("ui_alliance_memberNum_info_1", online));
        m_ViceMemberNum->setPlainText(std::to_string(vices));
        m_CostFundNum->setPlainText(std::to_string(dailyCost()));
        m_FundNum->setPlainText(std::to_string(sta->funds()));
        // Set on both outcomes, so that the light red turns back to white once the funds suffice
        // again.
        m_FundNum->setColor(sta->notEnoughFunds() ? Color{1, 0.42f, 0.42f, 1} : Color{1, 1, 1, 1});
        m_Dynamic->setPlainText(FormatArg(active).toString());
        m_AllianceNoticeContent->setPlainText(sta->noticeContent());
        // Shown from vice president upwards; hidden from lower posts and while mine() is empty.
        m_BtnNotice->setActive(sta->mine() && sta->mine()->rank() <= vicePresident);
    }

    /// What the hall's level costs the funds each day.
    uint32_t dailyCost() const {
        const auto hall = sta->part<AllianceBuildings>().findBuilding(E_g_alliance_building_type::juyitang);
        // Either step may come back empty, a missing hall or a hall without a level record, and
        // the cost then reads 0.
        const g_alliance_building_level* level = hall ? hall->curLvl() : nullptr;
        return level ? level->change_value1 : 0;
    }

    /// The members online, by post; those of one post in the order they came.
    void layout() {
        if (!sta) return;
        // A list of its own, so that sorting leaves the order of the state's members untouched.
        std::vector<std::shared_ptr<AllianceMember>> online;
        for (const auto& member : sta->members())
            if (member->isOnline()) online.push_back(member);
        // Members of one post compare equal, so only a stable sort keeps their order: A, B and C
        // with ranks 3, 1 and 3 become B, A, C, never B, C, A.
        stableSort(online, [](const auto& a, const auto& b) { return a->rank() < b->rank(); });
        fillCells(*m_Grid_Member, *m_MemberRow, online, &UI_AllianceMember::RefreshUI);
        m_Grid_Member->get<Stripes>().refresh();
        // Whatever changes the rows may change the counts too, so the events bound to layout need
        // no second subscription for the figures.
        headline();
    }

    void farewell() {
        // The order of the tests decides: a president gets his own text even when isHisLeave is
        // set as well. Next comes the member who left, and anyone else is told that the alliance
        // was destroyed.
        const char* why = isPresident         ? "ui_alliance_Leave_Tips_President"
                          : home().isHisLeave ? "ui_alliance_Leave_Tips"
                                              : "ui_alliance_destroy_event_tips";
        UIDlgMgr::messageBox({}, why);
        // A later headline or layout finds this empty and returns, leaving the last figures on the
        // page.
        sta.reset();
    }

    void OnButtonEventList() { UIWindowMgr::open("UI_AllianceLog"); }
    void OnButtonSetNotice() { UIWindowMgr::open("UI_AllianceSetNotice"); }
    void OnButtonMembers() { UIWindowMgr::open("UI_AllianceMembers"); }
    void OnButtonAllainceList() { UIWindowMgr::open("UI_AllianceList"); }
    void OnButtonAlliancReName() { FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_re_name); }

    Ref<UIText> m_AllianceLevel;
    Ref<UIText> m_AllianceName;
    Ref<UIText> m_MemberOnLineNum;
    Ref<UIText> m_ChiefName;
    Ref<UIText> m_MemberInfo;
    Ref<UIText> m_OnLine;
    Ref<UIText> m_ViceMemberNum;
    Ref<UIText> m_CostFundNum;
    Ref<UIText> m_FundNum;
    Ref<UIText> m_Dynamic;
    Ref<UIHintHandler> MemberHintHandler;
    Ref<UIText> m_AllianceNoticeContent;
    Ref<Node> m_BtnNotice;
    Ref<Node> m_Grid_Member;
    Ref<UI_AllianceMember> m_MemberRow;

    // Shared from onStart until farewell, so the state stays alive for the page in between; empty
    // if there was no alliance at the start.
    std::shared_ptr<AllianceState> sta;
    std::shared_ptr<HintSystem> infoHint;
    // As of the last headline, and false before the first. Since farewell reads this and not the
    // state, a change of post has to pass through headline to count there.
    bool isPresident = false;
};
LEGIONS_COMPONENT(UI_Alliance_Info);

}  // namespace
}  // namespace legions
