// The ranking of the duels, on this server and over all servers, a page of ten after another as the player scrolls
// to the end of a list.
#include <algorithm>

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "modes/pvp/pvp_state_new.h"
#include "modes/pvp/windows/pvp_level_looks.h"
#include "modes/pvp/windows/pvp_rank_open_data.h"
#include "modes/ranks/rank_hooks.h"
#include "player/identity/profile_operations.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_player_icon.h"
#include "tables/rows.h"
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

/// A page holds this many players; a fuller one lets the next be asked.
constexpr size_t kPageSize = 10;

PVPStateNew& pvp() {
    return PVPStateNew::current();
}

/// One player of either list.
class UI_Rank_PVP_PlayerPref final : public Component {
public:
    // Both kinds of server entry are brought to this one shape, so show() serves either list.
    // level here is the duel's rank level; the player's own level travels inside playerId.
    struct player_PVP_Info {
        bool IsGlobal = false;
        cs_player_id playerId;
        uint8_t level = 0;
        uint32_t score = 0;
        uint32_t rank = 0;
    };

    void describe(Fields& f) override {
        f.field("m_TopRank", topRank_);
        f.field("m_Rank", rank_);
        f.field("m_PlayerIcon", icon_);
        f.field("m_PlayerName", name_);
        f.field("m_PlayerLevel", playerLevel_);
        f.field("m_PlayerVip", vip_);
        f.field("m_LevelIcon", levelIcon_);
        f.field("m_LevelName", levelName_);
        f.field("WuYongNum", score_);
        f.method("OnClickPlayer", &UI_Rank_PVP_PlayerPref::OnClickPlayer);
    }

    void show(const player_PVP_Info& info) {
        // Kept whole because OnClickPlayer needs the player's id long after show() has returned.
        info_ = info;
        // Compared by id, so another player with the same name is not taken for the own row.
        const bool own = info.playerId.id == PlayerState::current().playerId();
        // The own row stands out by a warmer tint of its background.
        node().get<Image>().setColor(own ? Color{1.0f, 0.85f, 0.55f, 1} : Color{1, 1, 1, 1});
        topRank_->Init(static_cast<int>(info.rank));
        // Ranks 1 to 3 hide the plain number and leave the place to topRank_; rank 4 is the first
        // to show it. The text is set either way, so a hidden number is never a stale one.
        rank_->setActive(info.rank > 3);
        rank_->setPlainText(std::to_string(info.rank));
        own ? icon_->initializeSelf() : icon_->initializeOther(info.playerId);
        name_->setPlainText(info.playerId.name);
        // Two different levels stand in a row: this one is the player's level from playerId, while
        // the icon and name below come from info.level, the rank level of the duels.
        playerLevel_->format("ui_rank_pvp_playerlevel", info.playerId.level);
        // An edition with titles for its VIPs would show the title's picture in place of the label.
        vip_->setActive(!Edition::HideVIP && !UITools::IsSpecialVIP);
        vip_->format("ui_vip_level", info.playerId.vip);
        showPvpLevelIcon(*levelIcon_, info.level);
        levelName_->setPlainText(pvpLevelName(info.level));
        score_->setPlainText(std::to_string(info.score));
        // Only another player of this server opens a window.
        tapIfItLeads(node(), !own && !info.IsGlobal && RankHooks::openPlayer.filled());
    }

private:
    // Asks for the full profile first, since the row holds only the short player data. The answer
    // goes straight to RankHooks::openPlayer and captures nothing of the row, so it does not
    // depend on the row still being there.
    void OnClickPlayer() {
        Profile::GetPlayerInfo(
            info_.playerId.id,
            whileWaiting(onSuccess([](const cs_player_info& player) { RankHooks::openPlayer(player); })));
    }

    player_PVP_Info info_;
    Ref<UI_ComTopRank> topRank_;
    Ref<UIText> rank_, name_, playerLevel_, vip_, levelName_, score_;
    Ref<Image> levelIcon_;
    Ref<UI_PlayerIcon> icon_;
};
LEGIONS_COMPONENT(UI_Rank_PVP_PlayerPref);

using RowInfo = UI_Rank_PVP_PlayerPref::player_PVP_Info;

// This server's entries keep level and score in a nested info. IsGlobal stays at its default of
// false, which lets show() make the row tappable.
RowInfo rowOf(const cs_pvp_rank_player& entry) {
    return {.playerId = entry.player, .level = entry.info.level, .score = entry.info.score, .rank = entry.rank};
}

// The global entries hold level and score directly. IsGlobal is what turns the tap off in show(),
// as the row then belongs to a list over all servers.
RowInfo rowOf(const cs_global_pvp_rank_player& entry) {
    return {.IsGlobal = true, .playerId = entry.player, .level = entry.level, .score = entry.score, .rank = entry.rank};
}

/// The two lists; each asks its next page when the player scrolls to its end.
class UI_Rank_PVP final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Tabs", tabs_);
        f.field("m_ThisServer", thisServer_);
        f.field("m_GlobalServer", globalServer_);
        f.field("m_ThisServerRows", thisServerRows_);
        f.field("m_GlobalServerRows", globalServerRows_);
        f.field("m_Row", row_);
        f.field("m_OwnRank", ownRank_);
        f.field("m_OwnLevel", ownLevel_);
        f.field("m_OwnScore", ownScore_);
        f.method("OnOpen", &UI_Rank_PVP::OnOpen);
    }

    // The page is only stored here; askThisServer() uses it when page 1 is wanted. It has to be in
    // place before the first list starts, otherwise page 1 is requested from the server like the
    // later ones.
    void OnOpen(const PvpRankOpenParam& param) { firstPage_ = param.firstPage; }

private:
    // What one tab remembers. started keeps a list from being paged anew at each switch of tabs,
    // and rank is the player's own rank as the latest page gave it, with 0 for not ranked.
    struct List {
        Ref<Node> panel;
        Ref<Node> rows;
        bool started = false;
        uint32_t rank = 0;
    };

    void onStart() override {
        ownLevel_->setPlainText(pvpLevelName(pvp().level()));
        ownScore_->setPlainText(std::to_string(pvp().score()));
        // Both entries must be filled before showTabs(), because its callbacks lead to showList(),
        // which goes through the panel of the entry.
        lists_[0] = {.panel = thisServer_, .rows = thisServerRows_};
        lists_[1] = {.panel = globalServer_, .rows = globalServerRows_};
        tabs_->showTabs({{"ui_rank_thisServer", thisServer_, whileAlive(this, [this] { showList(0); })},
                         {"ui_rank_globalServer", globalServer_, whileAlive(this, [this] { showList(1); })}});
    }

    void showList(int index) {
        // Set before the list starts, since addRows() compares shown_ with its own index to decide
        // whether the rank on display is its to change.
        shown_ = index;
        List& list = lists_[index];
        // Only the first showing of a tab starts its paging. Coming back to it later keeps the
        // rows already loaded and just puts its rank back on display.
        if (!list.started) {
            list.started = true;
            list.panel->get<PagedList>().restart(
                whileAlive(this, [this, index](int page) { index == 0 ? askThisServer(page) : askGlobal(page); }));
        }
        // Until a first page has arrived the stored rank is 0, so the text for an unranked player
        // shows and addRows() replaces it afterwards.
        showOwnRank(list.rank);
    }

    void showOwnRank(uint32_t rank) {
        if (rank == 0) return ownRank_->setPlainText(StringUtil::ToLocal("ui_rank_message_player_not_on_rank"));
        ownRank_->setPlainText(std::to_string(rank));
    }

    /// The rows of one page, each page sorted by rank on its own, after those of the pages before.
    template <class Entries>
    void addRows(int index, const Entries& entries, uint32_t rank) {
        std::vector<RowInfo> rows;
        // The overload of rowOf() is picked by the entry's type, which is how one template serves
        // both lists.
        for (const auto& entry : entries) rows.push_back(rowOf(entry));
        // The sort is stable, so players who share a rank stay in the order in which the server
        // sent them.
        stableSort(rows, [](const RowInfo& one, const RowInfo& other) { return one.rank < other.rank; });
        // Cells are appended and earlier ones are not touched, so the order of the whole list
        // rests on the pages arriving one after another.
        for (const RowInfo& info : rows) addCell(*lists_[index].rows, *row_).show(info);
        lists_[index].rank = rank;
        // Tells the list whether to ask on: 10 entries mean that more may follow, 9 end it. With
        // exactly 20 players a third page is still asked for; it comes empty, adds no rows and
        // ends the list.
        lists_[index].panel->get<PagedList>().pageArrived(entries.size() >= kPageSize);
        // An answer can arrive after the player has changed tabs. Its rank is then just stored,
        // and showList() displays it on the way back.
        if (shown_ == index) showOwnRank(rank);
    }

    void askThisServer(int page) {
        // The first page came with the window.
        if (page == 1 && firstPage_) {
            // The exchange empties firstPage_, so the page that came with the window is used once;
            // if page 1 is wanted again it is requested afresh.
            const cs_pvp_rank first = *std::exchange(firstPage_, std::nullopt);
            return addRows(0, first.players, first.rank);
        }
        pvp().request_look_ranks(static_cast<uint8_t>(page),
                                 whileWaiting(
                                     [self = keep(this)](const Verdict& verdict, const cs_pvp_rank& ranks) {
                                         // Checked before the ranks are touched: a refusal goes to
                                         // pageFailed() and a good answer to pageArrived() in
                                         // addRows(), so the list hears exactly one of the two for
                                         // each answer.
                                         if (self->failed(0, verdict)) return;
                                         self->addRows(0, ranks.players, ranks.rank);
                                     },
                                     false));
    }

    void askGlobal(int page) {
        pvp().request_look_global_ranks(
            static_cast<uint8_t>(page),
            whileWaiting(
                [self = keep(this)](const Verdict& verdict, const cs_global_pvp_rank& ranks) {
                    if (self->failed(1, verdict)) return;
                    self->addRows(1, ranks.players, ranks.rank);
                },
                false));
    }

    /// A refused page is told, and asked for again when the list comes to it next.
    bool failed(int index, const Verdict& verdict) {
        if (allowed(verdict)) return false;
        lists_[index].panel->get<PagedList>().pageFailed();
        return true;
    }

    Ref<UIToggleContainer> tabs_;
    Ref<Node> thisServer_, globalServer_, thisServerRows_, globalServerRows_;
    Ref<UI_Rank_PVP_PlayerPref> row_;
    Ref<UIText> ownRank_, ownLevel_, ownScore_;
    std::optional<cs_pvp_rank> firstPage_;
    std::array<List, 2> lists_;
    // Index into lists_ of the tab on display: 0 for this server, 1 for all servers.
    int shown_ = 0;
};
LEGIONS_COMPONENT(UI_Rank_PVP);

}  // namespace
}  // namespace legions
