// The tournaments' hall: the player's figure, the tournament joined or made, and the endless list of open ones, each
// row with its fill, its phase's time and its sign-up, unfolding into a summary with its best three.
#include <deque>

#include "base/containers/sort.h"
#include "base/text/enum_names.h"
#include "core/text/string_util.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "modes/competition/competition_rules.h"
#include "modes/competition/player_competition.h"
#include "modes/competition/windows/champion_open_data.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/identity/profile_operations.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/previews/character_previews.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/paged_list.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::champion, [] { openChampion(); });

PlayerCompetition& competitions() {
    return PlayerState::current().feature<PlayerCompetition>();
}

// Empty when the creator is not among the brief's players.
std::string creatorNameOf(const CompetitionBrief& brief) {
    const CompetitionPlayerInfo* creator = brief.player(brief.CreatorId());
    return creator ? creator->Name() : std::string{};
}

/// One of the best three of a summary, or a place that nobody holds yet.
class UI_Champion_PlayerInfoSynopsis final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Bg", bg_);
        f.field("m_RankIcon", rankIcon_);
        f.field("m_RankNum", rankNum_);
        f.field("m_Name", name_);
        f.field("m_ScoreGroup", scoreGroup_);
        f.field("m_Score", score_);
        f.field("m_Power", power_);
        f.field("m_ServerGroup", serverGroup_);
        f.field("m_Server", server_);
    }

    void show(int rank, const CompetitionPlayerInfo* entrant, bool started) {
        rankIcon_->Init(rank);
        rankNum_->setPlainText(std::to_string(rank));
        name_->setPlainText(entrant ? entrant->Name() : "???");
        score_->setPlainText(std::to_string(entrant ? entrant->Score() : 0));
        power_->setPlainText(std::to_string(entrant ? entrant->Power_Highest() : 0));
        server_->setPlainText(entrant ? entrant->ServerName() : "");
        rankIcon_->setActive(started);
        bg_->setActive(started);
        scoreGroup_->setActive(started);
        power_->setActive(!started);
        rankNum_->setActive(!started);
        serverGroup_->setActive(entrant != nullptr);
    }

private:
    Ref<Node> bg_, scoreGroup_, serverGroup_;
    Ref<UI_ComTopRank> rankIcon_;
    Ref<UIText> rankNum_, name_, score_, power_, server_;
};
LEGIONS_COMPONENT(UI_Champion_PlayerInfoSynopsis);

/// A tournament unfolded: its creator and its best three, by power while it registers and by score once it plays.
class UI_Champion_GameInfoSynopsis final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_CreatorIcon", creatorIcon_);
        f.field("m_CreatorName", creatorName_);
        f.field("m_CreatorServer", creatorServer_);
        f.field("m_Top3", top3_);
        f.field("m_Top3Row", top3Row_);
    }

    void show(const CompetitionBrief& brief, cs_competition_status status) {
        // When the creator is not among the players, the icon and the two texts keep whatever they
        // showed before.
        if (const CompetitionPlayerInfo* creator = brief.player(brief.CreatorId())) {
            creatorIcon_->initializeOther(creator->ShowInfo().player_id);
            creatorName_->setPlainText(creator->Name());
            creatorServer_->setPlainText(creator->ServerName());
        }
        const bool started = status == cs_competition_status::play;
        // These pointers are borrowed from the brief and used just within this call.
        std::vector<const CompetitionPlayerInfo*> entrants;
        for (const auto& [id, entrant] : brief.Players()) entrants.push_back(entrant.get());
        // The sort is stable, so equal entrants keep the order of Players() and do not change
        // places from one showing to the next.
        stableSort(entrants, [started](const CompetitionPlayerInfo* a, const CompetitionPlayerInfo* b) {
            return started ? a->Score() > b->Score() : a->Power_Highest() > b->Power_Highest();
        });
        // The rows of an earlier showing go first; otherwise each click on the row would add three
        // more.
        clearCells(*top3_, top3Row_->node());
        for (int rank = 1; rank <= 3; ++rank) {
            const size_t index = static_cast<size_t>(rank) - 1;
            // Three rows are made in any case: with two entrants, ranks 1 and 2 take them and rank
            // 3 gets null and shows as a free place.
            addCell(*top3_, *top3Row_).show(rank, index < entrants.size() ? entrants[index] : nullptr, started);
        }
    }

private:
    Ref<UI_PlayerIcon> creatorIcon_;
    Ref<UIText> creatorName_, creatorServer_;
    Ref<Node> top3_;
    Ref<UI_Champion_PlayerInfoSynopsis> top3Row_;
};
LEGIONS_COMPONENT(UI_Champion_GameInfoSynopsis);

/// One open tournament of the list.
class UI_Champion_Main_Cell final : public Component {
public:
    using Remove = std::function<void(uint32_t guid)>;

    void describe(Fields& f) override {
        f.field("m_Title", title_);
        f.field("m_Count", count_);
        f.field("m_Time", time_);
        f.field("m_SignUpBtn", signUpBtn_);
        f.field("m_SignUpLabel", signUpLabel_);
        f.field("m_Synopsis", synopsis_);
        f.field("m_Select", select_);
        f.method("OnClickSignUp", &UI_Champion_Main_Cell::OnClickSignUp);
        f.method("OnClickRow", &UI_Champion_Main_Cell::OnClickRow);
    }

    // The title is written here once, from the creator's name, and Refresh leaves it alone. isInit
    // is set last, so update does not look at the row before its brief and callbacks are in place.
    void Init(CompetitionBriefPtr brief, Remove remove, std::string creatorName,
              std::function<void(UI_Champion_Main_Cell&)> selected) {
        _creatorName = std::move(creatorName);
        _deleteCell = std::move(remove);
        selected_ = std::move(selected);
        title_->setPlainText(StringUtil::ToLocal("ui_champion_joined_own_name", _creatorName));
        Refresh(std::move(brief));
        isInit = true;
    }

    // Takes a newer brief for the same row; the timer that update reads changes with it. The brief
    // must not be null, as it is read at once.
    void Refresh(CompetitionBriefPtr brief) {
        _state = std::move(brief);
        const g_competition* row = g_competition_k.find(_state->TemplateId());
        // A template that the tables lack counts as capacity 0, so five entrants would show as
        // 5/0.
        const uint32_t capacity = row ? row->people_number : 0;
        count_->setMarkup(competitionRules::fillMarkup(_state->Players().size(), capacity));
        const bool registering = _state->Status() == cs_competition_status::register_;
        signUpBtn_->setInteractable(registering);
        signUpLabel_->setText(registering ? "ui_champion_match_sign_up" : "ui_champion_matching");
    }

    uint32_t guid() const { return _state ? _state->CompetitionGuid() : 0; }
    void showSelected(bool selected) { select_->setActive(selected); }
    void closeSynopsis() { synopsis_->setActive(false); }

private:
    // Shows the remaining time of the current phase on each frame and, when it has run out, asks
    // for the brief again.
    void update() override {
        if (!isInit || !_state) return;
        const auto& timer =
            _state->Status() == cs_competition_status::play ? _state->PlayTimer() : _state->RegisterTimer();
        time_->setPlainText(timer ? timer->remainStr() : "");
        // msgWait keeps the row to one lookup at a time, as this runs every frame, and _timeNotOut
        // ends the asking once a lookup has brought nothing.
        if (!timer || !timer->isTimeout() || _timeNotOut || msgWait) return;
        lookUpAgain();
        if (select_->activeSelf()) closeSynopsis();
    }

    /// The phase has run out: the tournament has started, or is gone.
    void lookUpAgain() {
        // Raised before the request goes out and lowered first thing in the answer, whatever the
        // verdict, so a refused lookup does not block the row.
        msgWait = true;
        competitions().LookupCompetitionBrief(
            guid(), whileWaiting([self = keep(this), guid = guid()](const Verdict&, const CompetitionBriefPtr& brief) {
                self->msgWait = false;
                // A brief means that the tournament still exists, usually in its next phase, and
                // the row goes on with the new status and timer.
                if (brief) return self->Refresh(std::move(brief));
                // Set before the row is handed over for removal: the list ignores removals while a
                // loading dialog is up, and a row that stays for that reason must not ask again on
                // each frame.
                self->_timeNotOut = true;
                if (self->_deleteCell) self->_deleteCell(guid);
            }));
    }

    // Signs nobody up by itself: it opens the details window on a fresh brief. A player already in
    // a tournament is turned away first, without a request, in words that differ for its creator.
    void OnClickSignUp() {
        const PlayerCompetition& state = competitions();
        if (state.CompetitionState()) {
            return UIDlgMgr::showMessage(state.IsCreator() ? "ui_champion_error_msg_created_match"
                                                           : "ui_champion_error_msg_joined_match");
        }
        competitions().LookupCompetitionBrief(
            guid(), whileWaiting(onSuccess([self = keep(this)](const CompetitionBriefPtr& brief) {
                // The listed brief may be older than the start of play, so the status is tested
                // again on the one just fetched.
                if (brief->Status() == cs_competition_status::play)
                    return UIDlgMgr::showMessage("ui_champion_error_msg_competition_already_started");
                // Everything is closed before the details open; the other way round, closeAll
                // would take the new window along.
                UIWindowMgr::closeAll();
                UIWindowMgr::open("UI_Champion_JoinAndDetails", JoinAndDetailsOption(brief));
                self->Refresh(brief);
            })));
    }

    // The panel opens and the row is marked at once, ahead of the answer, which then either fills
    // the panel or folds it again.
    void OnClickRow() {
        synopsis_->setActive(true);
        if (selected_) selected_(*this);
        competitions().LookupCompetitionBrief(
            guid(), whileWaiting([self = keep(this)](const Verdict& verdict, const CompetitionBriefPtr& brief) {
                if (verdict.refused() || !brief) return self->closeSynopsis();
                self->synopsis_->show(*brief, brief->Status());
                self->selectBrief = brief;
            }));
    }

    CompetitionBriefPtr _state;
    CompetitionBriefPtr selectBrief;
    std::string _creatorName;
    Remove _deleteCell;
    std::function<void(UI_Champion_Main_Cell&)> selected_;
    // False until Init has finished; update does nothing before that.
    bool isInit = false;
    // Despite its name, set when the time has run out and the lookup that followed brought no
    // brief. It is never cleared, so the row asks no more.
    bool _timeNotOut = false;
    // A lookup after the timeout is under way.
    bool msgWait = false;
    Ref<UIText> title_, count_, time_, signUpLabel_;
    Ref<Control> signUpBtn_;
    Ref<UI_Champion_GameInfoSynopsis> synopsis_;
    Ref<Node> select_;
};
LEGIONS_COMPONENT(UI_Champion_Main_Cell);

/// The list of open tournaments, a page at a time as the player pulls at its end.
class UI_Champion_Match_Scroll final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Scroll", scroll_);
        f.field("m_Rows", rows_);
        f.field("m_Row", row_);
        f.field("m_Empty", empty_);
    }

    // Has to be called on a fresh list, since nothing is loaded before it. The drag handlers are
    // replaced and not added, so a second call does not make them run twice.
    void start() {
        curPage = 1;
        isInit = true;
        // A full page lets the list ask for the next at its end. After a short one the same page is asked again, but
        // only when the player lets go of the list at its end.
        ScrollView& view = scroll_->node().get<ScrollView>();
        // Noted when the drag begins, so a drag that started during a load, or while more pages
        // were still to come, does not count as a pull on a short page.
        view.onDragBegan.replace(this, [this] { pullsShortPage_ = !loading_ && !scroll_->hasMore(); });
        view.onDragEnded.replace(this, [this, &view] {
            // The exchange clears the mark at the end of every drag, also when the other
            // conditions fail, so it cannot leak into the next one. The small margin allows for a
            // position that stops just short of 0.
            if (std::exchange(pullsShortPage_, false) && !loading_ && view.normalizedPosition().y <= 0.001f) loadPage();
        });
        scroll_->restart(whileAlive(this, [this](int) { loadPage(); }));
    }

private:
    void onEnable() override {
        // While the first page is still awaited the notice is left alone, so it does not claim an
        // empty list too early.
        if (!isInit) empty_->setActive(isNoCell);
    }

    // Rows of later pages are built one per frame to spread their cost: a page of 20 takes 20
    // frames. The page counts as arrived when the last of them stands.
    void update() override {
        if (pending_.empty()) return;
        const CompetitionBriefPtr brief = std::move(pending_.front());
        pending_.pop_front();
        buildRow(brief);
        if (pending_.empty()) pageDone();
    }

    void pageDone() {
        // Lowered before the list is told, so a load that pageArrived might start keeps the flag
        // it sets.
        loading_ = false;
        scroll_->pageArrived(lastWasFull_);
    }

    void loadPage() {
        loading_ = true;
        // The template row is folded, so that the rows made from it start without an open summary.
        row_->node().get<UI_Champion_Main_Cell>().closeSynopsis();
        // Held by value, because curPage may move on before the page is built.
        const uint32_t page = curPage;
        competitions().LookupCompetitionList(
            page, whileWaiting(whileAlive(this, [this, page](const Verdict&, std::vector<CompetitionBriefPtr> briefs) {
                // The size is at least 1; with 0, an empty answer would pass for a full page and
                // the list would go on asking.
                const auto pageSize = static_cast<size_t>(
                    std::max(1, TableUtil::GetGlobalVarInt(E_g_global_var::competition_list_per_page_count)));
                lastWasFull_ = briefs.size() >= pageSize;
                // A short page leaves curPage where it is. With 20 per page, 12 briefs for page 2
                // mean that the next pull asks for page 2 again, and once it brings 20 the one
                // after asks for page 3.
                if (lastWasFull_) ++curPage;
                built(page, std::move(briefs));
            })));
    }

    // Page 1 starts the list over and is built in one go, while later pages are queued for update.
    void built(uint32_t page, std::vector<CompetitionBriefPtr> briefs) {
        if (page == 1) {
            clearCells(*rows_, row_->node());
            // The map and the queue go together with the rows: entries left behind would refer to
            // rows that have just been cleared, or add briefs from the earlier list.
            _cellDic.clear();
            pending_.clear();
        }
        // Has to come before isInit is cleared below, as isNoCell is taken from the first answer
        // after start alone.
        if (isInit) isNoCell = briefs.empty();
        if (page == 1) {
            for (const CompetitionBriefPtr& brief : briefs) buildRow(brief);
            isInit = false;
            empty_->setActive(briefs.empty());
            pageDone();
            return;
        }
        pending_.insert(pending_.end(), briefs.begin(), briefs.end());
        // An empty later page never reaches the end of the queue in update, so it is closed here;
        // otherwise loading_ would stay set and block further pulls.
        if (pending_.empty()) pageDone();
    }

    /// A tournament already listed keeps its row, which takes the newer brief.
    void buildRow(const CompetitionBriefPtr& brief) {
        const auto known = _cellDic.find(brief->CompetitionGuid());
        // An entry whose row no longer exists fails the second test, and the new row then takes
        // its place in the map.
        if (known != _cellDic.end() && known->second) {
            known->second->Refresh(brief);
        } else {
            UI_Champion_Main_Cell& row = addCell(*rows_, row_->node()).get<UI_Champion_Main_Cell>();
            _cellDic[brief->CompetitionGuid()] = &row;
            row.Init(brief, whileAlive(this, &UI_Champion_Match_Scroll::remove), creatorNameOf(*brief),
                     whileAlive(this, &UI_Champion_Match_Scroll::select));
        }
        empty_->setActive(_cellDic.empty());
    }

    void select(UI_Champion_Main_Cell& row) {
        // The mark moves from the last row to this one; lastCell may be empty, on the first click
        // or after its row was removed.
        if (lastCell && lastCell.get() != &row) lastCell->showSelected(false);
        row.showSelected(true);
        lastCell = &row;
    }

    // Called by a row whose tournament is gone. It does nothing while a loading dialog is up or
    // when the guid is not listed.
    void remove(uint32_t guid) {
        if (UIDlgMgr::isLoading()) return;
        const auto found = _cellDic.find(guid);
        if (found == _cellDic.end()) return;
        // The row is destroyed before its entry is erased, because the iterator is invalid
        // afterwards.
        if (found->second) found->second->node().destroy();
        _cellDic.erase(found);
        empty_->setActive(_cellDic.empty());
    }

    Ref<PagedList> scroll_;
    Ref<Node> rows_, empty_;
    Ref<UI_Champion_Main_Cell> row_;
    Ref<UI_Champion_Main_Cell> lastCell;
    // Rows by competition guid. This is what keeps a tournament to one row when a short page is
    // asked again or pages overlap.
    std::map<uint32_t, Ref<UI_Champion_Main_Cell>> _cellDic;
    // Briefs of later pages still waiting for their row, first come first built.
    std::deque<CompetitionBriefPtr> pending_;
    // The page to ask for next, counted from 1; it moves on after a full page only.
    uint32_t curPage = 1;
    // True from start until the first page has been built, the reverse of the flag of the same
    // name in the row.
    bool isInit = true;
    // Covers the building of the queued rows as well as the request, and ends in pageDone.
    bool loading_ = false;
    bool lastWasFull_ = false;
    /// The drag under way began once a short page had come.
    bool pullsShortPage_ = false;
    bool isNoCell = true;
};
LEGIONS_COMPONENT(UI_Champion_Match_Scroll);

// The hall's window. It holds the player's figure and the two panels for joining and creating, and
// makes a new list of open tournaments each time it comes to the foreground.
class UI_Champion final : public Component {
public:
    // A creator counts as Create and not as Join, so the two panels are never filled together.
    enum class JoinOrCreate { NoSignUpNoCreate = 0, Join = 1, Create = 2 };

    void describe(Fields& f) override {
        f.field("m_Model", model_);
        f.field("m_Name", name_);
        f.field("m_Power", power_);
        f.field("m_JoinEmpty", joinEmpty_);
        f.field("m_JoinFilled", joinFilled_);
        f.field("m_JoinName", joinName_);
        f.field("m_JoinCount", joinCount_);
        f.field("m_JoinMedal", joinMedal_);
        f.field("m_CreateEmpty", createEmpty_);
        f.field("m_CreateFilled", createFilled_);
        f.field("m_CreateMedal", createMedal_);
        f.field("m_ListHolder", listHolder_);
        f.field("m_MatchScroll", matchScroll_);
        f.field("m_EnterBtn", enterBtn_);
        f.method("OnForeground", &UI_Champion::OnForeground);
        f.method("OnClickCreate", &UI_Champion::OnClickCreate);
        f.method("OnClickEnter", &UI_Champion::OnClickEnter);
    }

private:
    void onCreate() override {
        showModel();
        const PlayerState& player = PlayerState::current();
        name_->setPlainText(player.playerInfo().name());
        power_->Initialize(player.playerInfo().power(), UI_PowerShow::DescType::None);
        OnForeground();
    }

    // Returning to the hall rereads the player's tournament and starts the list again from page 1,
    // since both may have changed while another window was on top.
    void OnForeground() {
        RefreashJoinAndCreateState();
        newList();
    }

    void onDestroy() override {
        // The image lets go of the texture before its owner destroys it, so it is not left showing
        // a texture that no longer exists.
        model_->setTexture(nullptr);
        PlayerShowRenderTexture::destroy();
    }

    // The image stays hidden until the profile has come and a texture exists; when the lookup is
    // refused, the hall simply shows no figure.
    void showModel() {
        model_->setActive(false);
        Profile::getPlayerShow(PlayerState::current().playerId(),
                               whileWaiting(onSuccess([self = keep(this)](const cs_player_show& shown) {
                                   // He stands alone here: the mount and the weapon that the profile shows
                                   // beside him would float at his side.
                                   cs_room_du_info look = shown.du_info;
                                   look.mount_id = 0;
                                   look.attachments.clear();
                                   PlayerShowRenderTexture::inst().show(look);
                                   self->model_->setTexture(PlayerShowRenderTexture::inst().rt());
                                   self->model_->setActive(self->model_->texture() != nullptr);
                               })));
    }

    // Each panel shows either its filled or its empty side. For a creator that is createFilled_
    // and joinEmpty_, for an entrant joinFilled_ and createEmpty_, and without a tournament both
    // empty sides.
    void RefreashJoinAndCreateState() {
        const PlayerCompetition& state = competitions();
        const Competition* running = state.CompetitionState();
        _UIType = !running            ? JoinOrCreate::NoSignUpNoCreate
                  : state.IsCreator() ? JoinOrCreate::Create
                                      : JoinOrCreate::Join;
        const g_competition* row = running ? g_competition_k.find(running->TemplateId()) : nullptr;
        joinFilled_->setActive(_UIType == JoinOrCreate::Join);
        joinEmpty_->setActive(_UIType != JoinOrCreate::Join);
        createFilled_->setActive(_UIType == JoinOrCreate::Create);
        createEmpty_->setActive(_UIType != JoinOrCreate::Create);
        // The hub of the player's tournament lies below the hall; without one there is nothing to enter.
        enterBtn_->setActive(_UIType != JoinOrCreate::NoSignUpNoCreate);
        // The panels are already switched at this point, so a template that the tables lack loses
        // just the name, the count and the medals.
        if (!running || !row) return;
        joinName_->setPlainText(StringUtil::ToLocal("ui_champion_joined_own_name", creatorNameOf(*running)));
        joinCount_->setPlainText(fmt::format("({0}/{1})", running->Players().size(), row->people_number));
        joinMedal_->setSprite(Sprite::named(row->icon));
        // Both medals are set without asking which side is showing, as the other one lies in a
        // hidden panel.
        createMedal_->setSprite(Sprite::named(row->icon));
    }

    // The old list is removed and a new one made from the template, so no page number, queue or
    // drag mark is carried over.
    void newList() {
        clearCells(*listHolder_, matchScroll_->node());
        addCell(*listHolder_, matchScroll_->node()).get<UI_Champion_Match_Scroll>().start();
    }

    void OnClickCreate() { UIWindowMgr::open("UI_Champion_Create_Match"); }

    void OnClickEnter() {
        if (_UIType == JoinOrCreate::NoSignUpNoCreate) return;
        // Closing the hall is what leads back to the hub, which must therefore lie directly
        // beneath it.
        UIWindowMgr::close();
    }

    JoinOrCreate _UIType = JoinOrCreate::NoSignUpNoCreate;
    Ref<TextureImage> model_;
    Ref<Image> joinMedal_, createMedal_;
    Ref<UIText> name_, joinName_, joinCount_;
    Ref<UI_PowerShow> power_;
    Ref<Node> joinEmpty_, joinFilled_, createEmpty_, createFilled_, listHolder_, enterBtn_;
    Ref<UI_Champion_Match_Scroll> matchScroll_;
};
LEGIONS_COMPONENT(UI_Champion);

}  // namespace

// The hub is given a shared pointer, so it can go on showing the tournament after a timeout or end
// push has made PlayerCompetition drop it.
void openChampion() {
    if (const std::shared_ptr<Competition> running = competitions().sharedCompetition())
        return UIWindowMgr::open("UI_Champion_JoinAndDetails", JoinAndDetailsOption(running));
    UIWindowMgr::open("UI_Champion");
}

}  // namespace legions
