// The way into an alliance: a page of alliances as the server orders them or finds them by name, the chosen one's
// leaders, declaration and rules, and joining it, joining any, or founding one.
#include <map>
#include <optional>

#include "alliance/membership/alliance_targets.h"
#include "alliance/state/alliance_brief.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "base/containers/sort.h"
#include "base/log.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/ui/controls/text_field.h"
#include "player/identity/profile_operations.h"
#include "player/state/player_state.h"
#include "social/contacts/social_role.h"
#include "social/players/player_interactive_data.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Paired with the ending "noMatch" when `search` finds nothing; joins and the full list do not use
// it.
constexpr RefusalWords searchWords{"ui_failTips_searcheAlliance_"};

// Looked up at each use instead of being kept in a field, so the window works on the feature of
// the player state that is current at that moment.
AllianceHome& home() {
    return PlayerState::current().feature<AllianceHome>();
}

// Called from `admitted`, for an alliance that takes the player while no join of this window is
// pending, and from `joined`, for the answer to a join sent from here. The `asking_` flag keeps
// the two from both speaking for one join.
void welcome() {
    UIDlgMgr::showMessage("ui_alliance_request_join_ok");
}

// The success step of a join that takes effect at once. `close()` is given no window, so it runs
// before the alliance's own window is opened.
void joined() {
    welcome();
    UIWindowMgr::close();
    UIWindowMgr::open("UI_Alliance");
}

/// One alliance of the page.
class UI_AllianceList_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_AlllianceName", m_AlllianceName);
        f.field("m_Lv", m_Lv);
        f.field("m_MemberCount", m_MemberCount);
        f.field("m_PowerText", m_PowerText);
        f.field("m_dynamicText", m_dynamicText);
        f.field("m_Select", m_Select);
        f.method("OnClickRow", &UI_AllianceList_One::OnClickRow);
    }

    // Fills the row and keeps a copy of the brief, so that `sta()` can serve selection and joining
    // after the server's page is gone. The row starts unmarked; `UI_AllianceList::refresh` marks
    // the first one once all are filled.
    void show(const AllianceBrief& brief, std::function<void(uint32_t)> selected) {
        sta_ = brief;
        event_CB = std::move(selected);
        m_AlllianceName->setPlainText(brief.name());
        m_Lv->setPlainText(std::to_string(brief.level()));
        showMembers(brief.memberNum(), brief.memberMax());
        m_PowerText->setPlainText(std::to_string(brief.power()));
        m_dynamicText->setPlainText(std::to_string(brief.active()));
        setSelected(false);
    }

    // Separate from `show` because `countMembersOf` changes this label alone. The stored brief
    // keeps the counts of the server's page, so `sta()` may still say 49 while the label reads
    // "50/50".
    void showMembers(uint32_t count, uint32_t most) { m_MemberCount->setPlainText(fmt::format("{}/{}", count, most)); }

    /// Throws before the row has been shown.
    const AllianceBrief& sta() const { return sta_.value(); }
    void setSelected(bool selected) { m_Select->setActive(selected); }

private:
    void OnClickRow() {
        // A tap on a row that was not shown yet does nothing: calling an empty `std::function`
        // would throw, and there would be no guid to pass.
        if (event_CB && sta_) event_CB(sta_->guid());
    }

    Ref<UIText> m_AlllianceName;
    Ref<UIText> m_Lv;
    Ref<UIText> m_MemberCount;
    Ref<UIText> m_PowerText;
    Ref<UIText> m_dynamicText;
    Ref<Node> m_Select;
    std::function<void(uint32_t)> event_CB;
    std::optional<AllianceBrief> sta_;
};
LEGIONS_COMPONENT(UI_AllianceList_One);

/// One leader of the chosen alliance; a tap opens his panel.
class UI_AllianceList_Job_MemberInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_name", m_name);
        f.field("m_lv", m_lv);
        f.field("m_job", m_job);
        f.method("OnClickMember", &UI_AllianceList_Job_MemberInfo::OnClickMember);
    }

    // Keeps the whole member, since a tap needs his id and identity later. Post and presence share
    // one line, green while he is online and greyish while he is away.
    void show(const cs_alliance_mb& member) {
        mb = member;
        m_name->setPlainText(member.player_id.name);
        m_lv->setPlainText(std::to_string(member.player_id.level));
        const std::string post =
            StringUtil::ToLocal(StringUtil::GetAllianceRankLocTextKey(E_g_alliance_rank{member.rank}));
        const char* presence = member.is_online ? "ui_alliance_list_on_line" : "ui_alliance_list_off_line";
        m_job->setPlainText(post + StringUtil::ToLocal(presence));
        m_job->setColor(member.is_online ? Color{0.49f, 0.86f, 0.35f, 1} : Color{0.7f, 0.66f, 0.6f, 1});
    }

    uint8_t rank() const { return mb.rank; }

private:
    void OnClickMember() {
        // An id of 0 is treated as no player, and the player's own panel is not opened from here;
        // both taps end before a request is sent.
        if (mb.player_id.id == 0 || mb.player_id.id == PlayerState::current().playerId()) return;
        // The panel opens in the answer, so a refusal opens nothing. `shown` is copied at the tap:
        // if the cell is filled with another leader before the answer comes, the fetched data is
        // still paired with the one who was tapped.
        Profile::GetPlayerInfo(mb.player_id.id,
                               whileWaiting(onSuccess([shown = mb.player_id](const cs_player_info& info) {
                                   SocialRodata data;
                                   data.SocialRole = std::make_shared<SocialRole>(shown);
                                   data.player = info;
                                   data.CanWhisper = true;
                                   UIWindowMgr::open("UI_PlayerInteractive", data);
                               })));
    }

    Ref<UIText> m_name;
    Ref<UIText> m_lv;
    Ref<UIText> m_job;
    cs_alliance_mb mb;
};
LEGIONS_COMPONENT(UI_AllianceList_Job_MemberInfo);

// A button changes the page, the sort or the text, `requestList` picks the full list or the
// search, and the answer returns through `refresh`, which fills the rows, selects the first and
// redraws the page buttons. `select` shows the details of the chosen alliance, and `OnButtonJoin`
// reads the same selection. The page number is set before a request, and `refresh` then overwrites
// it with the server's. Joins run beside this through `asked`.
class UI_AllianceList final : public Component {
public:
    // Used twice: `serverOrder` turns it into the order of the whole list, `sortKey` into the
    // figure that orders the rows of one page. A new value needs a case in both, as their
    // `default` falls back to level.
    LEGIONS_MEMBER_ENUM(SortType, int, Lv, Member, Power, Dynamic);

    void describe(Fields& f) override {
        f.field("m_Buttons", m_Buttons);
        f.field("m_JoinAllBtn", m_JoinAllBtn);
        f.field("m_InputFieldSearch", m_InputFieldSearch);
        f.field("m_Grid_Alliance", m_Grid_Alliance);
        f.field("m_AllianceRow", m_AllianceRow);
        f.field("m_ManifestoInfoText", m_ManifestoInfoText);
        f.field("m_NoManifestoInfo", m_NoManifestoInfo);
        f.field("m_JobMemberInfo", m_JobMemberInfo);
        f.field("m_JobMemberInfoParent", m_JobMemberInfoParent);
        f.field("M_ConditionText", M_ConditionText);
        f.field("m_PageDesc", m_PageDesc);
        f.field("m_PageBtnPrior", m_PageBtnPrior);
        f.field("m_PageBtnNext", m_PageBtnNext);
        f.method("OnOpen", &UI_AllianceList::OnOpen);
        f.method("OnButtonSearch", &UI_AllianceList::OnButtonSearch);
        f.method("OnButtonCancelSearch", &UI_AllianceList::OnButtonCancelSearch);
        f.method("OnButtonSortLv", &UI_AllianceList::OnButtonSortLv);
        f.method("OnButtonSortMember", &UI_AllianceList::OnButtonSortMember);
        f.method("OnButtonSortPower", &UI_AllianceList::OnButtonSortPower);
        f.method("OnButtonSortDynamic", &UI_AllianceList::OnButtonSortDynamic);
        f.method("OnButtonPrior", &UI_AllianceList::OnButtonPrior);
        f.method("OnButtonNext", &UI_AllianceList::OnButtonNext);
        f.method("OnButtonJoin", &UI_AllianceList::OnButtonJoin);
        f.method("OnButtonJoinAll", &UI_AllianceList::OnButtonJoinAll);
        f.method("OnButtonCreate", &UI_AllianceList::OnButtonCreate);
    }

private:
    // The page line is drawn before any answer: with `cur_page_` 1 and `page_num_` 0, neither 1 >
    // 1 nor 1 < 0 holds, so both page buttons start hidden. The list itself is requested by
    // `OnOpen`.
    void onCreate() override {
        m_JoinAllBtn->node().setName(getName_AllianceList_JoinAllBtn());
        home().eventAllianceInit.subscribe(this, &UI_AllianceList::admitted);
        home().eventAllianceDestroy.subscribe(this, &UI_AllianceList::showWaysIn);
        showWaysIn();
        updatePage();
    }

    /// Joining and founding are for a player in no alliance.
    void showWaysIn() { m_Buttons->setActive(home().allianceState() == nullptr); }

    /// An alliance may take him while the list is open: one that answers his request, or an invitation accepted
    /// meanwhile. He is told, and the ways in go. A join asked from here is told by its own answer.
    void admitted(const std::shared_ptr<AllianceState>& alliance) {
        showWaysIn();
        countMembersOf(alliance);
        if (!asking_) welcome();
    }

    /// The alliance that took him counts him at once, as his own alliance counts its members.
    void countMembersOf(const std::shared_ptr<AllianceState>& alliance) {
        // An alliance that is not on the current page matches no row and changes nothing.
        if (!alliance) return;
        for (const Ref<UI_AllianceList_One>& row : rows_)
            if (row && row->sta().guid() == alliance->guid())
                row->showMembers(alliance->memberNum(), alliance->memberMax());
    }

    // Builds the answer of a join around its success step. The flag rises here, so call this only
    // while sending the request. A refusal is first looked up in `joinWordsFor`; one without an
    // error code, or with a code not listed there, goes to `tell`.
    Answer asked(std::function<void()> done) {
        asking_ = true;
        return whileWaiting([self = keep(this), done = std::move(done)](const Verdict& verdict) {
            // Lowered on either outcome, so that an alliance approving a filed request later is
            // announced by `admitted`.
            self->asking_ = false;
            if (verdict.done()) return done();
            const std::optional<cs_error> error = verdict.refusal().error();
            if (const auto words = error ? joinWordsFor(*error) : std::nullopt) return UIDlgMgr::showMessage(*words);
            tell(verdict.refusal());
        });
    }

    void OnOpen() { requestList(); }

    // Read from the field at each use, so text that is typed but not yet searched for already
    // turns the next `requestList` into a search.
    std::string searched() const { return m_InputFieldSearch->text(); }

    // The server orders across pages, so page 2 follows on from page 1; sorting in the window
    // alone could order just one page.
    static cs_alliance_sort_type serverOrder(SortType type) {
        switch (type) {
            case SortType::Member: return cs_alliance_sort_type::memberNum;
            case SortType::Power: return cs_alliance_sort_type::power;
            case SortType::Dynamic: return cs_alliance_sort_type::active;
            default: return cs_alliance_sort_type::level;
        }
    }

    void requestList() {
        if (!searched().empty()) return search();
        home().queryAllianceList({.page = static_cast<uint8_t>(cur_page_), .sort_type = serverOrder(sortType_)},
                                 whileWaiting(onSuccess([self = keep(this)](const cs_alliance_list_req& page) {
                                     // Lets `OnButtonJoinAll` work. The answer to a search does
                                     // not set it, so that button waits until the full list has
                                     // arrived once.
                                     self->listed_ = true;
                                     self->refresh(page);
                                 })));
    }

    void search() {
        // The page number lasts as long as the same search does: on page 2 of "ab", Next asks for
        // page 3 of "ab", while changing the text to "abc", or coming from the full list, starts
        // at 1 again. The test must precede the next two lines, which overwrite what it compares.
        if (!isSearch_ || searched() != top_search_) cur_page_ = 1;
        isSearch_ = true;
        top_search_ = searched();
        // Asks by level whatever `sortType_` says; `refresh` then puts the rows of the arrived
        // page in the chosen order.
        home().searchAllianceByName(
            {.page = static_cast<uint8_t>(cur_page_),
             .sort_type = cs_alliance_sort_type::level,
             .is_find = {true},
             .content = {top_search_}},
            whileWaiting([self = keep(this)](const Verdict& verdict, const cs_alliance_list_req& page) {
                // Stands before `allowed`, because a search without a match may arrive as a
                // refusal and would otherwise be handled like any other. Returning here leaves the
                // earlier rows and selection in place.
                if (isEmptyPage(verdict, page)) return tell(Refusal(searchWords, "noMatch"));
                if (allowed(verdict)) self->refresh(page);
            }));
    }

    /// A search that found nothing, which the server tells by a code or by an empty page.
    static bool isEmptyPage(const Verdict& verdict, const cs_alliance_list_req& page) {
        if (verdict.done()) return page.list.alliances.empty();
        const std::optional<cs_error> error = verdict.refusal().error();
        // An empty optional equals neither code, so a refusal without an error code counts as a
        // failure, not as an empty page.
        return error == cs_error::alliance_list_not_find || error == cs_error::alliance_list_not_enough;
    }

    /// With nothing typed, the search goes back to the full list from its first page.
    void OnButtonSearch() {
        if (!searched().empty()) return search();
        isSearch_ = false;
        cur_page_ = 1;
        top_search_.clear();
        requestList();
    }

    /// The whole list from the page he was on: the search never has more pages than the list. It is no longer a
    /// search, so the same text typed again starts from its first page.
    void OnButtonCancelSearch() {
        // Emptied before `requestList`, which would otherwise read the old text and search again.
        m_InputFieldSearch->setText("");
        isSearch_ = false;
        requestList();
    }

    // A page number means nothing under a new order, hence page 1. Typed text is kept, so a sort
    // during a search shows the first page of that search.
    void sortBy(SortType type) {
        sortType_ = type;
        cur_page_ = 1;
        isSearch_ = false;
        requestList();
    }
    void OnButtonSortLv() { sortBy(SortType::Lv); }
    void OnButtonSortMember() { sortBy(SortType::Member); }
    void OnButtonSortPower() { sortBy(SortType::Power); }
    void OnButtonSortDynamic() { sortBy(SortType::Dynamic); }

    void OnButtonPrior() {
        if (cur_page_ <= 1) return;
        --cur_page_;
        requestList();
    }

    void OnButtonNext() {
        // `page_num_` comes from the last answer and is 0 before the first, so Next does nothing
        // until a page has arrived.
        if (cur_page_ >= page_num_) return;
        ++cur_page_;
        requestList();
    }

    void updatePage() {
        m_PageBtnPrior->setActive(cur_page_ > 1);
        m_PageBtnNext->setActive(cur_page_ < page_num_);
        m_PageDesc->setPlainText(StringUtil::ToLocal("ui_allianceList_pageDesc", cur_page_));
    }

    void refresh(const cs_alliance_list_req& page) {
        std::vector<AllianceBrief> briefs = AllianceList(page.list).briefs;
        // Highest figure first. The sort is stable, so equals stay as the server sent them: 5, 9,
        // 5 becomes 9, the first 5, the second 5. No row moves to another page.
        stableSort(briefs, [this](const AllianceBrief& a, const AllianceBrief& b) { return sortKey(a) > sortKey(b); });
        const auto selected = [self = keep(this)](uint32_t guid) { self->select(guid); };
        rows_ = fillCells(*m_Grid_Alliance, *m_AllianceRow, briefs,
                          [&](UI_AllianceList_One& row, const AllianceBrief& brief) { row.show(brief, selected); });
        m_Grid_Alliance->get<Stripes>().refresh();
        // `select` returns early for the guid already selected. Without this reset, an alliance
        // that was chosen before and leads the new page would have its new row left unmarked and
        // its old details kept.
        selectedGuid_ = 0;
        if (!rows_.empty()) select(rows_.front()->sta().guid());
        // The server's numbers replace those asked for, and must be in place before `updatePage`
        // compares them.
        cur_page_ = page.page;
        page_num_ = page.page_num;
        updatePage();
    }

    uint32_t sortKey(const AllianceBrief& brief) const {
        switch (sortType_) {
            case SortType::Member: return brief.memberNum();
            case SortType::Power: return brief.power();
            case SortType::Dynamic: return brief.active();
            default: return brief.level();
        }
    }

    // Points into the brief stored in a row, so use it at once and do not keep it across a
    // request. Null when no row has the selected guid, as on an empty page.
    const AllianceBrief* selectedBrief() const {
        for (const auto& row : rows_)
            if (row && row->sta().guid() == selectedGuid_) return &row->sta();
        return nullptr;
    }

    void select(uint32_t guid) {
        if (guid == selectedGuid_) return;
        selectedGuid_ = guid;
        for (const auto& row : rows_)
            if (row) row->setSelected(row->sta().guid() == guid);
        if (const AllianceBrief* brief = selectedBrief()) showDetails(*brief);
    }

    void showDetails(const AllianceBrief& brief) {
        m_ManifestoInfoText->setPlainText(brief.declaration());
        m_NoManifestoInfo->setActive(brief.declaration().empty());
        // A local list to sort: the smaller rank number comes first, and leaders of equal rank
        // keep the order of the brief.
        std::vector<cs_alliance_mb> leaders = brief.members();
        stableSort(leaders, [](const cs_alliance_mb& a, const cs_alliance_mb& b) { return a.rank < b.rank; });
        fillCells(*m_JobMemberInfoParent, *m_JobMemberInfo, leaders, &UI_AllianceList_Job_MemberInfo::show);
        m_JobMemberInfoParent->get<Stripes>().refresh();
        M_ConditionText->setPlainText(condition(brief));
        // The level asked for is itself enough: with 10 needed, level 9 turns the line red and
        // level 10 leaves it white. `OnButtonJoin` applies the same bound.
        const bool tooLow = PlayerState::current().level() < brief.need_player_level();
        M_ConditionText->setColor(tooLow ? Color{1, 0.42f, 0.42f, 1} : Color{1, 1, 1, 1});
    }

    static std::string condition(const AllianceBrief& brief) {
        // A closed alliance names no level, since no level would let the player in.
        if (brief.joinState() == cs_to_join::cannot_join) return StringUtil::ToLocal("ui_alliance_cs_to_join_2");
        const char* state =
            brief.joinState() == cs_to_join::need_request ? "ui_alliance_cs_to_join_1" : "ui_alliance_cs_to_join_0";
        return StringUtil::ToLocal(state) + "  " +
               StringUtil::ToLocal("ui_alliance_request_join_condition", brief.need_player_level());
    }

    // Turns down what the brief already rules out, in the order closed, level too low, full; the
    // first that applies is told. With no selection, an alliance already joined or a player
    // without a name it ends silently. The counts date from the last page received, so the server
    // may still refuse.
    void OnButtonJoin() {
        const AllianceBrief* brief = selectedBrief();
        if (!brief || home().allianceState() || PlayerState::current().playerInfo().name().empty()) return;
        if (brief->joinState() == cs_to_join::cannot_join)
            return UIDlgMgr::showMessage("ui_alliance_request_join_cannotJoin");
        if (PlayerState::current().level() < brief->need_player_level())
            return UIDlgMgr::showMessage("ui_alliance_request_join_lv_error");
        if (brief->memberNum() >= brief->memberMax())
            return UIDlgMgr::showMessage("ui_alliance_request_join_member_error");
        // The join state is copied, since `brief` points into a row that may be refilled before
        // the verdict. It decides what success means: membership at once for `can_join`, otherwise
        // a request that awaits approval.
        home().joinAlliance(brief->guid(), asked([state = brief->joinState()] {
                                if (state == cs_to_join::can_join) return joined();
                                UIDlgMgr::showMessage("ui_alliance_request_join_needCheck");
                            }));
    }

    void OnButtonJoinAll() {
        if (!listed_) return;
        // Success is taken as membership at once, so `joined` is passed without the look at a join
        // state that `OnButtonJoin` needs.
        home().joinAllianceAll(asked(joined));
    }

    /// The join's own words for what the server says of a request: filed for approval, too many, or asked before.
    static std::optional<std::string> joinWordsFor(cs_error error) {
        // The first case arrives as a refusal but tells the player the same as a successfully
        // filed request in `OnButtonJoin`.
        switch (error) {
            case cs_error::alliance_join_waiting_req: return "ui_alliance_request_join_needCheck";
            case cs_error::alliance_request_limit: return "ui_alliance_request_join_requestLimit";
            case cs_error::alliance_already_req: return "ui_alliance_request_join_allreadyReq";
            case cs_error::alliance_not_have_can_join: return "ui_alliance_request_not_have_can_join_alliance";
            default: return std::nullopt;
        }
    }

    void OnButtonCreate() { UIWindowMgr::open("UI_AllianceCreat"); }

    Ref<Node> m_Buttons;
    Ref<Component> m_JoinAllBtn;
    Ref<TextField> m_InputFieldSearch;
    Ref<Node> m_Grid_Alliance;
    Ref<UI_AllianceList_One> m_AllianceRow;
    Ref<UIText> m_ManifestoInfoText;
    Ref<Node> m_NoManifestoInfo;
    Ref<UI_AllianceList_Job_MemberInfo> m_JobMemberInfo;
    Ref<Node> m_JobMemberInfoParent;
    Ref<UIText> M_ConditionText;
    Ref<UIText> m_PageDesc;
    Ref<Node> m_PageBtnPrior;
    Ref<Node> m_PageBtnNext;

    std::vector<Ref<UI_AllianceList_One>> rows_;
    uint32_t selectedGuid_ = 0;
    SortType sortType_ = SortType::Dynamic;
    bool isSearch_ = false;
    bool listed_ = false;
    /// A join of this window waits for its answer.
    bool asking_ = false;
    int cur_page_ = 1;
    int page_num_ = 0;
    // The text that `cur_page_` belongs to during a search; it tells a further page from a new
    // search.
    std::string top_search_;
};
LEGIONS_COMPONENT(UI_AllianceList);

}  // namespace
}  // namespace legions
