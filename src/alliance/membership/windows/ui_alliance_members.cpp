// Every member of the alliance, sortable by six keys and found by name; where the player leaves, where a vice-president
// takes over from an absent president, and where the officers reach the settings and the requests.
#include <algorithm>
#include <map>

#include "alliance/membership/windows/alliance_open_data.h"
#include "alliance/state/alliance_hint.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "base/containers/sort.h"
#include "base/log.h"
#include "base/text/unicode.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/ui/controls/text_field.h"
#include "player/widgets/ui_player_icon.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Member = std::shared_ptr<AllianceMember>;

// Members give their rank as a byte, so the posts are cast once here to be compared with it
// directly.
constexpr auto president = static_cast<uint8_t>(E_g_alliance_rank::president);
constexpr auto vicePresident = static_cast<uint8_t>(E_g_alliance_rank::vice_president);

AllianceHome& home() {
    return PlayerState::current().feature<AllianceHome>();
}

// Decided by player id. The own row gets its own icon, opens no menu and leads the default order.
bool isOwn(const Member& member) {
    return member->id() == PlayerState::current().playerId();
}

/// "Online", or how long ago the member was last seen.
std::string lastSeen(const AllianceMember& member) {
    if (member.isOnline()) return StringUtil::ToLocal("ui_alliance_info_member_count_title_onLineNum");
    return StringUtil::ToLocal("ui_alliance_member_lastLoginTime", member.offlineTS().passedStr());
}

// One row of the list. The window calls `Init` again when the member changes, and the row reads
// `am` both for its figures and for the menu it opens.
class UI_AllianceMembers_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_IconImage", m_IconImage);
        f.field("m_NameText", m_NameText);
        f.field("m_LvText", m_LvText);
        f.field("m_JobText", m_JobText);
        f.field("m_PowerText", m_PowerText);
        f.field("m_Contribution", m_Contribution);
        f.field("m_ActiveText", m_ActiveText);
        f.field("m_HistoryActiveText", m_HistoryActiveText);
        f.field("m_LoginTimerText", m_LoginTimerText);
        f.field("m_OnlineTextStyle", m_OnlineTextStyle);
        f.field("m_OutlineTextStyle", m_OutlineTextStyle);
        f.method("OnClickRow", &UI_AllianceMembers_Cell::OnClickRow);
    }

    void Init(const Member& member) {
        am = member;
        UpdateInfos();
    }

    // Public because the window's name search reads it. Null until `Init`, which is why the tap
    // and the search both test it.
    Member am;

private:
    /// The member's figures as they are now; `Init` shows them again at each change of him.
    void UpdateInfos() {
        const Member& member = am;
        const PlayerInfo player = member->playerId();
        isOwn(member) ? m_IconImage->initializeSelf() : m_IconImage->initializeOther(player.raw());
        m_NameText->setPlainText(player.name());
        m_LvText->setPlainText(std::to_string(player.level()));
        m_JobText->setTranslateText(StringUtil::GetAllianceRankLocTextKey(E_g_alliance_rank{member->rank()}));
        m_PowerText->setPlainText(std::to_string(player.power()));
        m_Contribution->setPlainText(std::to_string(member->contribution()));
        m_ActiveText->setPlainText(std::to_string(member->curDayActive()));
        m_HistoryActiveText->setPlainText(std::to_string(member->active()));
        m_LoginTimerText->setPlainText(lastSeen(*member));
        // Goes by the same test as `lastSeen`, so that words and colour agree.
        m_LoginTimerText->setColor(member->isOnline() ? m_OnlineTextStyle : m_OutlineTextStyle);
    }

    void OnClickRow() {
        if (!am || isOwn(am)) return;
        UI_AllianceMemberMenuData data;
        // The menu places itself beside this node, so the row hands over its own.
        data.transform = Ref<Node>(&node());
        data.sta = am;
        UIWindowMgr::open("UI_AllianceMemberMenu", data);
    }

    Ref<UI_PlayerIcon> m_IconImage;
    Ref<UIText> m_NameText;
    Ref<UIText> m_LvText;
    Ref<UIText> m_JobText;
    Ref<UIText> m_PowerText;
    Ref<UIText> m_Contribution;
    Ref<UIText> m_ActiveText;
    Ref<UIText> m_HistoryActiveText;
    Ref<UIText> m_LoginTimerText;
    /// The colours of the last-seen label, online and away.
    Color m_OnlineTextStyle;
    Color m_OutlineTextStyle;
};
LEGIONS_COMPONENT(UI_AllianceMembers_Cell);

// A row is made once for a member and afterwards moved, refilled or destroyed, not rebuilt.
// `OnOpen` adds the rows and subscribes to the alliance's events; each handler changes the map or
// a row and then calls `refresh`, which orders the rows and sets the buttons and the leave
// caption. Sorting goes the same way, while the name search merely shows and hides rows. The map
// and the alliance's own list need not agree at every moment, as `refresh` skips a member without
// a row.
class UI_AllianceMembers final : public Component {
public:
    // `None` is the default order of `defaultBefore`, not the lack of one. No sort button leads
    // back to it.
    LEGIONS_MEMBER_ENUM(SortType, int, Lv, Job, Power, Active, History, None, Contribution);

    void describe(Fields& f) override {
        f.field("m_Cell", m_Cell);
        f.field("m_Grid", m_Grid);
        f.field("m_SettingsGo", m_SettingsGo);
        f.field("m_RequestListGo", m_RequestListGo);
        f.field("m_ReplaceLeader", m_ReplaceLeader);
        f.field("m_LeaveDescText", m_LeaveDescText);
        f.field("m_Input", m_Input);
        f.field("InfoHSHandler", InfoHSHandler);
        f.method("OnOpen", &UI_AllianceMembers::OnOpen);
        f.method("SortLv", &UI_AllianceMembers::SortLv);
        f.method("SortJob", &UI_AllianceMembers::SortJob);
        f.method("SortPower", &UI_AllianceMembers::SortPower);
        f.method("SortActive", &UI_AllianceMembers::SortActive);
        f.method("SortHistory", &UI_AllianceMembers::SortHistory);
        f.method("SortContribution", &UI_AllianceMembers::SortContribution);
        f.method("TryFidePlayer", &UI_AllianceMembers::TryFidePlayer);
        f.method("OnButtonSetting", &UI_AllianceMembers::OnButtonSetting);
        f.method("OnButtonRequestList", &UI_AllianceMembers::OnButtonRequestList);
        f.method("OnButtonLeave", &UI_AllianceMembers::OnButtonLeave);
        f.method("OnButtonReplaceLeader", &UI_AllianceMembers::OnButtonReplaceLeader);
    }

private:
    void OnOpen() {
        as = home().allianceState();
        // Without an alliance nothing is subscribed and no row is made; `as` stays null, which
        // `refresh` and `OnButtonLeave` test for.
        if (!as) return;
        // The event hands over the member concerned. `RefreshMemberUI` refills his row and then
        // sorts again, since a changed figure can move it.
        as->eventChiefUpdate.subscribe(this, &UI_AllianceMembers::RefreshMemberUI);
        as->eventMemberJoin.subscribe(this, &UI_AllianceMembers::MemberJoin);
        as->eventMemberLeave.subscribe(this, &UI_AllianceMembers::MemberLeave);
        if (const auto hint = HintMgr::Instance()->GetHintSystem<AllianceHint>(); hint && hint->infoHint())
            InfoHSHandler->ListenHint(hint->infoHint());
        // The rows are all added before the one `refresh`, which would otherwise sort and place
        // the whole list once for each member.
        for (const Member& member : as->members()) addRow(member);
        refresh();
    }

    /// A member who comes during a search stays hidden until the next search.
    void addRow(const Member& member) {
        UI_AllianceMembers_Cell& row = addCell(*m_Grid, *m_Cell);
        row.node().setActive(!isFind);
        row.Init(member);
        // Keyed by the member's address, so an event must bring the same object that was added;
        // another object with the same id would find no row. The row's `am` shares ownership, so
        // the address cannot pass to a new member while the row keeps this one.
        members[member.get()] = Ref<UI_AllianceMembers_Cell>(&row);
    }

    void MemberJoin(const Member& member) {
        addRow(member);
        refresh();
    }

    void MemberLeave(const Member& member) {
        const auto found = members.find(member.get());
        if (found == members.end()) return logWarning("The members window has no row of {}", member->id());
        if (found->second) found->second->node().destroy();
        // Erased before `refresh`, so that a member who is still in the alliance's list at this
        // moment is skipped instead of being placed with a destroyed row.
        members.erase(found);
        refresh();
    }

    void RefreshMemberUI(const Member& member) {
        const auto found = members.find(member.get());
        if (found == members.end()) return logWarning("The members window has no row of {}", member->id());
        if (found->second) found->second->Init(member);
        refresh();
    }

    void SortLv() { Sort(SortType::Lv); }
    void SortJob() { Sort(SortType::Job); }
    void SortPower() { Sort(SortType::Power); }
    void SortActive() { Sort(SortType::Active); }
    void SortHistory() { Sort(SortType::History); }
    void SortContribution() { Sort(SortType::Contribution); }

    void Sort(SortType type) {
        // Pressing the same key twice gives the same order again; the direction does not turn
        // round.
        curSortType = type;
        refresh();
    }

    // `Job` and `None` fall to 0 and carry no figure here: `keyedBefore` compares the ranks
    // itself, and `sorted` deals with `None` separately.
    static uint32_t keyOf(SortType type, const AllianceMember& member) {
        switch (type) {
            case SortType::Lv: return member.playerId().level();
            case SortType::Power: return member.playerId().power();
            case SortType::Active: return member.curDayActive();
            case SortType::History: return member.active();
            case SortType::Contribution: return member.contribution();
            default: return 0;
        }
    }

    /// By the key, highest first, and then by player id, highest first; by post for `Job`.
    static bool keyedBefore(SortType type, const Member& a, const Member& b) {
        // Posts run the other way from figures, the smaller rank number first. Equal keys fall to
        // the id, so two members of level 30 with ids 5 and 9 come as 9, 5 however the alliance
        // lists them. A member compared with himself gives false, as a sort requires.
        if (type == SortType::Job && a->rank() != b->rank()) return a->rank() < b->rank();
        if (type != SortType::Job && keyOf(type, *a) != keyOf(type, *b)) return keyOf(type, *a) > keyOf(type, *b);
        return a->id() > b->id();
    }

    /// Online by post, then offline from the latest seen.
    static bool defaultBefore(const Member& a, const Member& b) {
        // Online members of equal rank give false both ways, so the stable sort leaves them in the
        // alliance's order. Among the offline, a start time of 200 comes before 100; equal times
        // fall to the smaller rank number and then to the smaller id, the reverse of the id rule
        // in `keyedBefore`.
        if (a->isOnline() != b->isOnline()) return a->isOnline();
        if (a->isOnline()) return a->rank() < b->rank();
        if (a->offlineTS().startTs() != b->offlineTS().startTs())
            return a->offlineTS().startTs() > b->offlineTS().startTs();
        if (a->rank() != b->rank()) return a->rank() < b->rank();
        return a->id() < b->id();
    }

    std::vector<Member> sorted() const {
        // A local list to reorder. Its name hides the map field `members` inside this method.
        std::vector<Member> members = as->members();
        if (curSortType != SortType::None) {
            stableSort(members,
                       [type = curSortType](const Member& a, const Member& b) { return keyedBefore(type, a, b); });
            return members;
        }
        // The player's own row first.
        const auto own = std::ranges::find_if(members, isOwn);
        // The player is taken out before the sort and put back in front, so his row leads even
        // when others outrank him. The pointer is copied first, because `erase` invalidates `own`.
        // If he is not in the list, `mine` is null and the others are simply sorted.
        Member mine = own == members.end() ? nullptr : *own;
        if (mine) members.erase(own);
        stableSort(members, &defaultBefore);
        if (mine) members.insert(members.begin(), mine);
        return members;
    }

    /// Puts the rows in the order of the sort; they are kept, and only moved. The stripes count the rows that a search
    /// hides too, and begin on the first row after the default order, on the second after a sort by a key.
    void refresh() {
        if (!as) return;
        std::vector<Ref<Node>> placed;
        for (const Member& member : sorted()) {
            const auto found = members.find(member.get());
            if (found == members.end() || !found->second) continue;
            // The index counts the rows placed so far, not the members gone through: with three
            // members and no row for the second, the other two get 0 and 1, without a gap.
            found->second->node().setSiblingIndex(static_cast<int>(placed.size()));
            placed.emplace_back(&found->second->node());
        }
        m_Grid->get<Stripes>().refresh(placed, curSortType != SortType::None);
        UpdateButtons();
        UpdateLeaveDesc();
    }

    void UpdateLeaveDesc() {
        // Relies on `refresh` having tested `as`. `mine()` may still be null, and then the
        // ordinary leave caption is used.
        m_LeaveDescText->setTranslateText(as->mine() && as->mine()->rank() == president
                                              ? "ui_alliance_buttons_set_leave_president"
                                              : "ui_alliance_buttons_set_leave");
    }

    void UpdateButtons() {
        const uint8_t rank = as->mine() ? as->mine()->rank() : 0;
        const bool officer = rank == president || rank == vicePresident;
        m_SettingsGo->setActive(officer);
        m_RequestListGo->setActive(officer);
        // Shown for any post but the president's; whether this player may take over is tested in
        // `OnButtonReplaceLeader`.
        m_ReplaceLeader->setActive(rank != president);
    }

    /// Shows the members whose names share a character with what is typed, or all for nothing typed. It acts only when
    /// the search is pressed: the rows shown stay so through sorts and changes until the next search.
    void TryFidePlayer() {
        // Compared as whole characters, since different characters can share bytes in UTF-8 and
        // would match by accident. With "ab" typed, "Max" is shown for its a and "bob" for its b,
        // while "Tom" is hidden.
        const std::u32string wanted = toUtf32(m_Input->text());
        isFind = !wanted.empty();
        for (const auto& [member, row] : members) {
            if (!row || !row->am) continue;
            const std::u32string name = toUtf32(row->am->playerId().name());
            row->node().setActive(!isFind || std::ranges::any_of(name, [&](char32_t c) {
                return wanted.find(c) != std::u32string::npos;
            }));
        }
    }

    void OnButtonSetting() { UIWindowMgr::open("UI_AllianceSetting"); }
    void OnButtonRequestList() { UIWindowMgr::open("UI_AllianceRequestList"); }

    void OnButtonLeave() {
        if (!as) return;
        // A president with others in the alliance has to hand over first. The last member passes
        // this test and is asked about dissolving it instead of leaving.
        if (as->memberNum() > 1 && as->mine() == as->chief())
            return UIDlgMgr::showMessage("ui_alliance_chief_Leave_make_over");
        const char* ask = as->memberNum() == 1 ? "ui_alliance_dissolve_tips" : "ui_alliance_leave_tips_new";
        const AskedOver asked(node());  // the alliance, which the player may be expelled from meanwhile
        // The callback captures the alliance and not `this`, so a yes does not reach into a window
        // that has closed meanwhile.
        UIDlgMgr::messageBoxYN(
            [alliance = as](bool yes) {
                if (!yes) return;
                // Raised before the request goes out, so it is already set if news of the leaving
                // comes ahead of the answer. A refusal lowers it, as the player then stays; on
                // success it is not reset here.
                home().isHisLeave = true;
                alliance->leave(whileWaiting([](const Verdict& verdict) {
                    if (!allowed(verdict)) home().isHisLeave = false;
                }));
            },
            ask);
    }

    void OnButtonReplaceLeader() {
        const AskedOver asked(node());
        UIDlgMgr::messageBoxYN(
            [alliance = as](bool yes) {
                // `as` is not tested before the question is asked, so a window opened without an
                // alliance ends here.
                if (!yes || !alliance) return;
                // Tested after the yes and not at the press, as the state of the alliance may
                // change while the question stands open.
                if (!alliance->IsCanReplaceLeader())
                    return UIDlgMgr::showMessage("ui_allainceMembers_replace_leader_error");
                alliance->mine()->replaceLeader(
                    whileWaiting(onSuccess([] { UIDlgMgr::showMessage("ui_allainceMembers_replace_leader_ok"); })));
            },
            "ui_allainceMembers_replace_leader_desc");
    }

    Ref<UI_AllianceMembers_Cell> m_Cell;
    Ref<Node> m_Grid;
    Ref<Node> m_SettingsGo;
    Ref<Node> m_RequestListGo;
    Ref<Node> m_ReplaceLeader;
    Ref<UIText> m_LeaveDescText;
    Ref<TextField> m_Input;
    Ref<UIHintHandler> InfoHSHandler;

    std::shared_ptr<AllianceState> as;
    // Ordered by address, which says nothing about the screen; the places come from `sorted`.
    std::map<const AllianceMember*, Ref<UI_AllianceMembers_Cell>> members;
    /// A name search is active.
    bool isFind = false;
    SortType curSortType = SortType::None;
};
LEGIONS_COMPONENT(UI_AllianceMembers);

}  // namespace
}  // namespace legions
