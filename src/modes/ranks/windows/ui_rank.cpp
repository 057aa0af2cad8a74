// The leaderboards: a tab for each board of the tables, each a list that asks its next page as the player scrolls to
// its end, the player's own standing below, and the daily worship of the players on a board.
#include <deque>

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "modes/ranks/rank_hooks.h"
#include "modes/ranks/rank_state.h"
#include "modes/ranks/windows/rank_open_data.h"
#include "modes/story/story_state.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "player/identity/player_info.h"
#include "player/identity/profile_operations.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/paged_list.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

using Kind = E_g_ranks_type;

const FunctionRoute route(E_g_function::ranks, "UI_Rank");

RankWorships& worships() {
    return PlayerState::current().feature<RankWorships>();
}

/// The boards that have a tab: the arena's and the alliances' only once their functions are open.
std::vector<const g_ranks_type*> shownBoards() {
    std::vector<const g_ranks_type*> boards;
    const PlayerState& player = PlayerState::current();
    for (const g_ranks_type& row : g_ranks_type_k) {
        const auto kind = static_cast<Kind>(row.id);
        // These three boards get no tab, whatever functions are open. A window opened on one of
        // them falls back to the first tab, since onStart finds no match for it.
        if (kind == Kind::level || kind == Kind::handbook || kind == Kind::climb) continue;
        if (kind == Kind::arena && !FuncIsOpen(player, E_g_function::arena)) continue;
        if (kind == Kind::alliance && !FuncIsOpen(player, E_g_function::alliance)) continue;
        boards.push_back(&row);
    }
    stableSort(boards, [](const g_ranks_type* a, const g_ranks_type* b) { return a->order < b->order; });
    return boards;
}

// Shared by players, camp members and alliances. The badge is given every rank, while the number
// shows from 4 on: rank 3 hides it, rank 4 shows it. A rank of 0 hides it as well.
void showRank(UI_ComTopRank& badge, UIText& number, uint32_t rank) {
    badge.Init(static_cast<int>(rank));
    number.setActive(rank > 3);
    number.setPlainText(std::to_string(rank));
}

/// One player of a board.
class UI_Rank_Player final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_TopRank", topRank_);
        f.field("m_Rank", rank_);
        f.field("m_PlayerIcon", icon_);
        f.field("m_PlayerName", name_);
        f.field("m_PlayerLevel", level_);
        f.field("m_PlayerVip", vip_);
        f.field("m_Power", power_);
        f.field("m_Stars", stars_);
        f.field("m_StarsNum", starsNum_);
        f.field("m_WorshipNum", worshipNum_);
        f.field("m_WorshipCount", worshipCount_);
        f.field("m_WorshipBtn", worshipBtn_);
        f.field("m_JZScore", decisiveWarScore_);
        f.field("m_JZScoreNum", decisiveWarScoreNum_);
        f.field("m_JZTopTen", decisiveWarTopTen_);
        f.method("OnClickPlayer", &UI_Rank_Player::OnClickPlayer);
        f.method("OnClickWorship", &UI_Rank_Player::OnClickWorship);
    }

    void show(Kind kind, const cs_rank& entry) {
        kind_ = kind;
        // A copy is kept because the taps come later, and because a worship raises the count in
        // it.
        entry_ = entry;
        own_ = entry.player_id.id == PlayerState::current().playerId();
        node().get<Image>().setColor(own_ ? Color{1.0f, 0.85f, 0.55f, 1} : Color{1, 1, 1, 1});
        showRank(*topRank_, *rank_, entry.rank);
        own_ ? icon_->initializeSelf() : icon_->initializeOther(entry.player_id);
        name_->setPlainText(entry.player_id.name);
        level_->format("ui_rank_playerLevel", entry.player_id.level);
        // An edition with titles for its VIPs would show the title's picture in place of the label.
        vip_->setActive(!Edition::HideVIP && !UITools::IsSpecialVIP);
        vip_->format("ui_vip_level", entry.player_id.vip);
        power_->setActive(kind == Kind::power || kind == Kind::arena);
        power_->Initialize(entry.player_id.power, UI_PowerShow::DescType::PowerBrief);
        stars_->setActive(kind == Kind::star);
        starsNum_->setPlainText(std::to_string(entry.star));
        worshipBtn_->setActive(!own_);
        worshipCount_->setActive(true);
        // The same template serves boards and wars, so each of the two methods also switches off
        // the parts that belong to the other.
        decisiveWarScore_->setActive(false);
        decisiveWarTopTen_->setActive(false);
        showWorships();
        // A row leads somewhere only when it is another player's and openPlayer has been filled,
        // since OnClickPlayer ends in a call of that hook.
        tapIfItLeads(node(), !own_ && RankHooks::openPlayer.filled());
    }

    /// A member of a decisive war's camp, by his score in the war; his row leads nowhere.
    void showCamp(const cs_jueZhan_player_rank& entry) {
        // The war's entry is recast as a cs_rank so that one entry_ serves both kinds of row.
        // Fields not named here keep their defaults, and kind_ is left alone, as it matters only
        // to the worship, whose button this row hides.
        entry_ = {.player_id = entry.player_id, .score = entry.score, .rank = entry.rank};
        own_ = entry.player_id.id == PlayerState::current().playerId();
        node().get<Image>().setColor(own_ ? Color{1.0f, 0.85f, 0.55f, 1} : Color{1, 1, 1, 1});
        showRank(*topRank_, *rank_, entry.rank);
        own_ ? icon_->initializeSelf() : icon_->initializeOther(entry.player_id);
        name_->setPlainText(entry.player_id.name);
        level_->setActive(false);
        vip_->setActive(!Edition::HideVIP && !UITools::IsSpecialVIP);
        vip_->format("ui_vip_level", entry.player_id.vip);
        power_->setActive(false);
        stars_->setActive(false);
        decisiveWarScore_->setActive(true);
        decisiveWarScoreNum_->setPlainText(std::to_string(entry.score));
        decisiveWarTopTen_->setActive(entry.rank >= 1 && entry.rank <= 10);
        worshipCount_->setActive(false);
        worshipBtn_->setActive(false);
        tapIfItLeads(node(), false);
    }

private:
    void showWorships() { worshipNum_->setPlainText(std::to_string(entry_.player_id.worship)); }

    void OnClickPlayer() {
        if (own_) return;
        Profile::GetPlayerInfo(
            entry_.player_id.id,
            whileWaiting(onSuccess([](const cs_player_info& player) { RankHooks::openPlayer(player); })));
    }

    void OnClickWorship() {
        // rank_worship puts the request under canWorship, which refuses a player already
        // worshipped today or a daily count that is used up. The row changes only after a success.
        worships().rank_worship(
            kind_, entry_.player_id.id, whileWaiting(onSuccess([self = keep(this)] {
                // The board is not asked again: the row counts the new worship in its own copy and
                // shows it, from 41 to 42 for instance. The number of worships left is renewed by
                // UI_Rank::update.
                ++self->entry_.player_id.worship;
                self->showWorships();
                // The answer brings no reward to this callback, so the kind and amount are read
                // from the table row of the player's level at the moment of the answer.
                const g_player_level& level = g_player_level_k.at(PlayerState::current().playerInfo().level());
                RwdUtil::LootRwds(RwdUtil::RwdInfo2CSRwds(E_g_reward_type::resource, level.worship_rwd_res_type,
                                                          level.worship_rwd_res_num));
            })));
    }

    Kind kind_ = Kind::power;
    cs_rank entry_;
    bool own_ = false;
    Ref<UI_ComTopRank> topRank_;
    Ref<UIText> rank_, name_, level_, vip_, starsNum_, worshipNum_, decisiveWarScoreNum_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UI_PowerShow> power_;
    Ref<Node> stars_, worshipCount_, worshipBtn_, decisiveWarScore_, decisiveWarTopTen_;
};
LEGIONS_COMPONENT(UI_Rank_Player);

/// One alliance of the alliances' board.
class UI_Rank_Alliance final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_TopRank", topRank_);
        f.field("m_Rank", rank_);
        f.field("m_AllianceName", name_);
        f.field("m_AllianceLevel", level_);
        f.field("m_Power", power_);
    }

    void show(const cs_rank_alliance& entry, const std::string& ownName) {
        // Alliances are matched by name. An empty ownName gives nothing to compare with and must
        // match no row, not even an entry whose name is empty too.
        const bool own = !ownName.empty() && entry.name == ownName;
        node().get<Image>().setColor(own ? Color{1.0f, 0.85f, 0.55f, 1} : Color{1, 1, 1, 1});
        // The rank has sixteen bits, and an alliance beyond the 255th keeps its number.
        showRank(*topRank_, *rank_, entry.rank);
        name_->setPlainText(entry.name);
        level_->format("ui_rank_allianceLevel", entry.level);
        power_->Initialize(entry.power, UI_PowerShow::DescType::PowerBrief);
    }

private:
    Ref<UI_ComTopRank> topRank_;
    Ref<UIText> rank_, name_, level_;
    Ref<UI_PowerShow> power_;
};
LEGIONS_COMPONENT(UI_Rank_Alliance);

/// A board's list, made when its tab is first shown.
struct RankArea {
    // Which board is asked for and how its rows look. The area of a camp leaves it at power, so
    // campId has to be looked at first.
    Kind kind = Kind::power;
    /// The camp of a decisive war whose members the area ranks; 0 for a board.
    uint8_t campId = 0;
    Ref<Node> view;
    Ref<Node> rows;
    // Set at the first showing, so that coming back to a tab keeps its rows and does not ask page
    // 1 again.
    bool started = false;
    // True until a page brings a row, and never set back; before the first answer it means only
    // that nobody is known yet.
    bool isNoPlayer = true;
    uint32_t myRank = 0;
    /// The rows of a later page still to be made, one a frame, and whether a page follows it.
    std::deque<std::function<void()>> pending;
    bool moreAfterPending = false;
};

// OnOpen stores what to show, onStart makes an area and a tab for each board or camp, and the
// first showing of a tab starts its PagedList. That asks for pages through askPage; the answers
// become row-making functions, which arrived runs at once or queues for update. Each page is
// closed with pageArrived or pageFailed, and showBottom redraws the player's standing for the tab
// in sight.
class UI_Rank final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Tabs", tabs_);
        f.field("m_Areas", areas_);
        f.field("m_Area", areaTemplate_);
        f.field("m_PlayerRow", playerRow_);
        f.field("m_AllianceRow", allianceRow_);
        f.field("m_NoRank", noRank_);
        f.field("m_OwnRow", ownRow_);
        f.field("m_OwnRankPanel", ownRankPanel_);
        f.field("m_OwnRank", ownRank_);
        f.field("m_OwnAllianceRank", ownAllianceRank_);
        f.field("m_OwnAllianceRankNum", ownAllianceRankNum_);
        f.field("m_NotRanked", notRanked_);
        f.field("m_OwnPower", ownPower_);
        f.field("m_OwnStars", ownStars_);
        f.field("m_OwnStarsNum", ownStarsNum_);
        f.field("m_WorshipLeft", worshipLeft_);
        f.field("m_WorshipMax", worshipMax_);
        f.field("m_WorshipPanel", worshipPanel_);
        f.field("m_OwnJZScore", ownDecisiveWarScore_);
        f.field("m_OwnJZScoreNum", ownDecisiveWarScoreNum_);
        f.method("OnOpen", &UI_Rank::OnOpen);
    }

    void OnOpen(const RankOpenParam& param) {
        // Only stored here: the tabs are built in onStart, which reads both values and therefore
        // has to run after this.
        firstShowType_ = param.firstShowType_;
        jueZhan_ = param.jueZhan;
    }

private:
    void onStart() override {
        worshipMax_->setPlainText(std::to_string(RankWorships::worshipsPerDay()));
        if (jueZhan_) return showCamps(*jueZhan_);
        std::vector<UIToggleContainer::Tab> tabs;
        int checked = 0;
        for (const g_ranks_type* board : shownBoards()) {
            const auto kind = static_cast<Kind>(board->id);
            // The position among the tabs really shown, not in the table: with power, star and
            // arena shown in that order, arena gives 2. No match leaves 0.
            if (kind == firstShowType_) checked = static_cast<int>(tabs.size());
            // This reference holds only until the next emplace_back, which may move the areas; the
            // tab's callback therefore captures the index.
            RankArea& area = areas_list_.emplace_back(RankArea{.kind = kind});
            area.view = &addCell(*areas_, *areaTemplate_);
            area.view->setName("showArea_" + board->code_name);
            area.rows = area.view->findDescendant("m_Rows");
            area.view->setActive(false);
            const size_t index = areas_list_.size() - 1;
            tabs.push_back({board->name, area.view, whileAlive(this, [this, index] { showArea(index); })});
        }
        // Comes last, because showing a tab starts its list, and the row functions keep references
        // into areas_list_, which must have stopped growing by then.
        tabs_->showTabs(tabs, checked);
    }

    /// A tab for each camp of the war, and no worships.
    void showCamps(const RankCampsOfWar& war) {
        worshipPanel_->setActive(false);
        std::vector<UIToggleContainer::Tab> tabs;
        for (const RankCampsOfWar::Camp& camp : war.camps) {
            RankArea& area = areas_list_.emplace_back(RankArea{.campId = camp.id});
            area.view = &addCell(*areas_, *areaTemplate_);
            area.view->setName("showArea_" + StringUtil::ToLocal(camp.nameKey));
            area.rows = area.view->findDescendant("m_Rows");
            area.view->setActive(false);
            const size_t index = areas_list_.size() - 1;
            tabs.push_back({camp.nameKey, area.view, whileAlive(this, [this, index] { showArea(index); })});
        }
        tabs_->showTabs(tabs, 0);
    }

    void update() override {
        // Rows and the worship count are both brought up to date here. The count is read afresh
        // each time, so a worship made in a row needs no event to appear.
        makePendingRows();
        const int left = worships().worshipsLeft();
        // Brighter than the print colours of a light page, so that they read on the dark one.
        worshipLeft_->setMarkup(fmt::format("<color={0}>{1}</color>", left > 0 ? "#7ed957" : "#ff6b6b", left));
    }

    void showArea(size_t index) {
        // Set before the list starts, since arrived compares against it to decide whether the
        // bottom needs redrawing.
        shown_ = index;
        RankArea& area = areas_list_[index];
        if (!area.started) {
            area.started = true;
            area.view->get<PagedList>().restart(whileAlive(this, [this, index](int page) { askPage(index, page); }));
        }
        showBottom();
    }

    void askPage(size_t index, int page) {
        const Kind kind = areas_list_[index].kind;
        // The camp is tested before the kind, because a camp's area still has power as its kind
        // and would otherwise ask for the power board.
        if (const uint8_t camp = areas_list_[index].campId; camp != 0 && jueZhan_) {
            return RankHooks::decisiveWarRanks(
                jueZhan_->jueZhanId, camp, static_cast<uint8_t>(page),
                whileWaiting([self = keep(this), index](const Verdict& verdict, const cs_jueZhan_rank& list) {
                    if (!allowed(verdict)) return self->failed(index);
                    self->addCampMembers(index, list);
                }));
        }
        // Each page shows the waiting screen after a second without its answer, and lowers it with the answer.
        if (kind == Kind::alliance) {
            return RankWorships::rank_alliance_pape(
                RankHooks::ownAllianceGuid(), static_cast<uint32_t>(page),
                whileWaiting([self = keep(this), index](const Verdict& verdict, const cs_rank_alliance_list& list) {
                    if (!allowed(verdict)) return self->failed(index);
                    self->addAlliances(index, list);
                }));
        }
        RankWorships::show_rank_req(
            kind, static_cast<uint8_t>(page),
            whileWaiting([self = keep(this), index](const Verdict& verdict, const cs_rank_list& list) {
                if (!allowed(verdict)) return self->failed(index);
                self->addPlayers(index, list);
            }));
    }

    void failed(size_t index) { areas_list_[index].view->get<PagedList>().pageFailed(); }

    void addPlayers(size_t index, cs_rank_list list) {
        RankArea& area = areas_list_[index];
        stableSort(list.ranks, [](const cs_rank& a, const cs_rank& b) { return a.rank < b.rank; });
        std::vector<std::function<void()>> rows;
        for (const cs_rank& entry : list.ranks) {
            // The function may run many frames later, when the answer is gone, so it takes the
            // entry by value. The area can be a reference, as areas_list_ does not grow after
            // onStart.
            rows.push_back([this, &area, entry] { addCell(*area.rows, *playerRow_).show(area.kind, entry); });
        }
        area.myRank = list.mine_rank;
        arrived(area, std::move(rows), list.exists_next);
    }

    void addCampMembers(size_t index, cs_jueZhan_rank list) {
        RankArea& area = areas_list_[index];
        stableSort(list.ranks, [](const auto& a, const auto& b) { return a.rank < b.rank; });
        std::vector<std::function<void()>> rows;
        for (const cs_jueZhan_player_rank& entry : list.ranks) {
            rows.push_back([this, &area, entry] { addCell(*area.rows, *playerRow_).showCamp(entry); });
        }
        area.myRank = list.mine_rank;
        arrived(area, std::move(rows), list.exists_next);
    }

    void addAlliances(size_t index, cs_rank_alliance_list list) {
        RankArea& area = areas_list_[index];
        stableSort(list.rank_list, [](const auto& a, const auto& b) { return a.rank < b.rank; });
        std::vector<std::function<void()>> rows;
        for (const cs_rank_alliance& entry : list.rank_list) {
            // The name is captured with each row because list ends with this call, while the
            // player's own alliance must still be told apart when the row is made.
            rows.push_back([this, &area, entry, own = list.myalliance_list.name] {
                addCell(*area.rows, *allianceRow_).show(entry, own);
            });
        }
        area.myRank = list.myalliance_list.rank;
        // No flag for a next page is read here, so a page with rows counts as having one after it,
        // and the end is found by an empty page. With rows on pages 1 to 3, page 4 is asked too.
        arrived(area, std::move(rows), !list.rank_list.empty());
    }

    /// The first page is made at once; a later one a row a frame, so that scrolling never stalls.
    void arrived(RankArea& area, std::vector<std::function<void()>> rows, bool hasMore) {
        const bool isFirst = area.view->get<PagedList>().nextPage() == 1;
        if (!rows.empty()) area.isNoPlayer = false;
        if (isFirst) {
            for (const auto& row : rows) row();
            area.view->get<PagedList>().pageArrived(hasMore);
        } else {
            // pageArrived waits until the last of these rows is made, so the list does not count
            // the page as done while it is still being built. A page of 20 rows takes 20 frames.
            area.pending.insert(area.pending.end(), rows.begin(), rows.end());
            area.moreAfterPending = hasMore;
            // An empty later page leaves nothing for makePendingRows, which would then never
            // report it, so it is closed here.
            if (area.pending.empty()) area.view->get<PagedList>().pageArrived(hasMore);
        }
        // An answer for a tab out of sight only fills its area; showArea redraws the bottom when
        // that tab is chosen.
        if (&area == &areas_list_[shown_]) showBottom();
    }

    void makePendingRows() {
        // Each area with a queue gets one row a frame, the hidden ones too, so a page keeps
        // growing after the player changes tabs.
        for (RankArea& area : areas_list_) {
            if (area.pending.empty()) continue;
            const auto row = std::move(area.pending.front());
            area.pending.pop_front();
            row();
            if (area.pending.empty()) area.view->get<PagedList>().pageArrived(area.moreAfterPending);
        }
    }

    void showBottom() {
        const RankArea& area = areas_list_[shown_];
        // A nextPage above 1 tells that the first page is in, so the sign for an empty board does
        // not appear while its answer is still awaited.
        const bool filled = area.started && area.view->get<PagedList>().nextPage() > 1;
        noRank_->setActive(filled && area.isNoPlayer);
        // The player's own standing only beside a board that has somebody on it, and of a war only in his own camp.
        const bool ownCamp = area.campId == 0 || (jueZhan_ && area.campId == jueZhan_->ownCamp);
        ownRow_->setActive(!area.isNoPlayer && ownCamp);
        ownDecisiveWarScore_->setActive(area.campId != 0 && ownCamp);
        if (jueZhan_) ownDecisiveWarScoreNum_->setPlainText(std::to_string(jueZhan_->ownScore));
        // The player's own place is told on a board; a camp's members are ranked by their war score alone.
        const bool board = area.campId == 0;
        // At most one of the three signs of rank shows: rank 5 on the power board lights
        // ownRankPanel_, rank 5 among the alliances ownAllianceRank_, and rank 0 notRanked_. In a
        // camp a rank of 5 shows none of them.
        ownRankPanel_->setActive(area.myRank != 0 && board && area.kind != Kind::alliance);
        ownRank_->setPlainText(std::to_string(area.myRank));
        ownAllianceRank_->setActive(area.myRank != 0 && board && area.kind == Kind::alliance);
        ownAllianceRankNum_->setPlainText(std::to_string(area.myRank));
        notRanked_->setActive(area.myRank == 0);
        const PlayerState& player = PlayerState::current();
        ownPower_->setActive(board && (area.kind == Kind::power || area.kind == Kind::arena));
        // Power and stars come from the player's own state and not from the page, so they can be
        // newer than the rank beside them.
        ownPower_->Initialize(player.playerInfo().power(), UI_PowerShow::DescType::Power);
        ownStars_->setActive(board && area.kind == Kind::star);
        ownStarsNum_->setPlainText(std::to_string(player.feature<StoryState>().battleStaCnt()));
    }

    Kind firstShowType_ = Kind::power;
    std::optional<RankCampsOfWar> jueZhan_;
    Ref<UIToggleContainer> tabs_;
    Ref<Node> areas_, areaTemplate_, noRank_, ownRow_, ownRankPanel_, notRanked_, ownStars_, worshipPanel_,
        ownDecisiveWarScore_, ownAllianceRank_;
    Ref<UIText> ownDecisiveWarScoreNum_, ownAllianceRankNum_;
    Ref<UI_Rank_Player> playerRow_;
    Ref<UI_Rank_Alliance> allianceRow_;
    Ref<UIText> ownRank_, ownStarsNum_, worshipLeft_, worshipMax_;
    Ref<UI_PowerShow> ownPower_;
    // One area for each tab, in the tabs' order. The elements must stay in place once onStart has
    // run, for queued rows refer to them.
    std::vector<RankArea> areas_list_;
    size_t shown_ = 0;
};
LEGIONS_COMPONENT(UI_Rank);

}  // namespace
}  // namespace legions
