// The battles fought on one point of the maze, page after page as the player scrolls to the end, newest first; a
// switch keeps the wins, and a win can be watched again.
#include "alliance/activities/maze/windows/maze_window_data.h"
#include "base/log.h"
#include "battle/formation/launch/replay_door.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "flow/game_flow.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/colorful_text.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/paged_list.h"
#include "ui/widgets/lists/striped_rows.h"

namespace legions {
namespace {

/// The two colours of a difficulty's name.
struct Gradient {
    // Equal colours give a plain name; different ones shade it, as the last difficulty does from
    // white to yellow.
    Color start, end;
};

// One battle in the log. Init fills the row and keeps the entry, because the win filter and the
// replay button need it long after the page has been read.
class UI_Alliance_Maze_Battle_Log_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Bg", bg_);
        f.field("m_PlayerIcon", head_);
        f.field("m_PlayerName", name_);
        f.field("m_PlayerLv", level_);
        f.field("m_PowerShow", power_);
        f.field("m_Defficulty", difficulty_);
        f.field("m_Result", result_);
        f.field("m_Score", score_);
        f.field("m_WinSprite", winSprite_);
        f.field("m_LoseSprite", loseSprite_);
        f.field("m_replayBtn", replay_);
        // The colours are bound in the order of the difficulty numbers, one less than each: 1 uses
        // colours_[0] and 4 uses colours_[3].
        f.field("easyColorStart", colours_[0].start);
        f.field("easyColorEnd", colours_[0].end);
        f.field("commonColorStart", colours_[1].start);
        f.field("commonColorEnd", colours_[1].end);
        f.field("difficultyColorStart", colours_[2].start);
        f.field("difficultyColorEnd", colours_[2].end);
        f.field("legendColorStart", colours_[3].start);
        f.field("legendColorEnd", colours_[3].end);
        f.method("OnBtnClick", &UI_Alliance_Maze_Battle_Log_Cell::OnBtnClick);
    }

    void Init(const cs_alliance_player_battle_history& entry) {
        // Stored before the rest, since isWin reads this copy and is called further down.
        p_ = entry;
        if (entry.player_id.id == pid()) {
            head_->initializeSelf();
        } else {
            head_->initializeOther(entry.player_id);
        }
        // An alpha of 0 makes the border invisible, for the player's own icon as for the others.
        head_->changeBorder_Color(Color::fromBytes(255, 255, 255, 0));
        name_->setPlainText(entry.player_id.name);
        level_->setText(std::to_string(entry.player_id.level));
        power_->Initialize(static_cast<int64_t>(entry.player_id.power), UI_PowerShow::DescType::PowerBrief);
        showDifficulty(entry.nd);
        result_->setSprite(isWin() ? winSprite_ : loseSprite_);
        score_->setText(std::to_string(entry.score));
        replay_->setActive(isWin());
    }

    // There is no separate result to read: a score of 0 is a loss and any other a win. The result
    // picture, the replay button and the filter all follow this one rule.
    bool isWin() const { return p_.score != 0; }
    void stripe(Color colour) { bg_->setColor(colour); }

private:
    void showDifficulty(uint8_t nd) {
        // Guards the array of four. A number such as 0 or 5 leaves the gradient as it was, and the
        // name is still looked up on its own below.
        if (nd >= 1 && nd <= 4) {
            if (const Ref<ColorfulText> gradient = difficulty_->node().find<ColorfulText>()) {
                gradient->setStartColor(colours_[nd - 1].start);
                gradient->setEndColor(colours_[nd - 1].end);
            }
        }
        const g_alliance_maze_battle_type* row = g_alliance_maze_battle_type_k.find(nd);
        // The row stays in the list with the text it already had; only the name is missing.
        if (!row) return logWarning("g_alliance_maze_battle_type not find key:{}", nd);
        difficulty_->setText(row->name);
    }

    /// A win without a kept replay cannot be watched.
    void OnBtnClick() {
        if (p_.replayer_id == 0) return UIDlgMgr::messageBox({}, "ui_message_show_video_lose");
        // The callback leads to the home town, not back to this list.
        watchReplay(cs_battle_replay_guid_type::local, p_.replayer_id, [] { GameFlow::inst().enterHomeTown(); });
    }

    Ref<Image> bg_, result_;
    Ref<UI_PlayerIcon> head_;
    Ref<UIText> name_, level_, difficulty_, score_;
    Ref<UI_PowerShow> power_;
    std::shared_ptr<Sprite> winSprite_, loseSprite_;
    Ref<Node> replay_;
    /// From easy to legendary.
    Gradient colours_[4] = {
        {Color::fromBytes(107, 199, 66, 255), Color::fromBytes(107, 199, 66, 255)},
        {Color::fromBytes(255, 255, 255, 255), Color::fromBytes(255, 255, 255, 255)},
        {Color::fromBytes(208, 46, 41, 255), Color::fromBytes(208, 46, 41, 255)},
        {Color::fromBytes(255, 255, 255, 255), Color::fromBytes(255, 255, 0, 255)},
    };
    // A copy, because the list it came from is only lent to the callback that reads the page.
    cs_alliance_player_battle_history p_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Battle_Log_Cell);

// The list asks for pages by number, RrequestPlayerList fetches each one and appends its rows, and
// restripe then decides which rows show and in what colours. Rows are kept once loaded, so the
// switch works on them without asking the server again.
class UI_Alliance_Maze_Battle_Log final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Cell", cell_);
        f.field("m_Group", group_);
        f.field("m_Scroll", pages_);
        f.field("m_DisableMembers", filterMark_);
        f.field("m_Empty", empty_);
        f.field("m_Color1", colours_.odd);
        f.field("m_Color2", colours_.even);
        f.method("OnOpen", &UI_Alliance_Maze_Battle_Log::OnOpen);
        f.method("OnDisableMembers", &UI_Alliance_Maze_Battle_Log::OnDisableMembers);
    }

private:
    void onCreate() override {
        cell_->node().setActive(false);
        filterMark_->setActive(false);
        empty_->setActive(false);
    }

    void OnOpen(const UI_Alliance_Maze_Battle_LogData& data) {
        point_ = data.m;
        // Without a point no page is asked for, and the notice of an empty list stays hidden too,
        // as arrived_ is never set.
        if (!point_) return;
        pages_->restart([self = keep(this)](int page) { self->RrequestPlayerList(page); });
    }

    /// A page that fails is asked for again at the next pull; the list keeps what it has.
    void RrequestPlayerList(int page) {
        point_->requestPlayerList(static_cast<uint16_t>(page),
                                  whileWaiting([self = keep(this)](const Verdict& verdict,
                                                                   const cs_alliance_player_battle_history_list& list) {
                                      // The window may have been closed while the page was on its
                                      // way.
                                      if (!self) return;
                                      if (verdict.refused()) {
                                          tell(verdict.refusal());
                                          // Leaves before arrived_ is set, so a first page that
                                          // fails does not claim that there were no battles.
                                          return self->pages_->pageFailed();
                                      }
                                      for (const cs_alliance_player_battle_history& entry : list.list) {
                                          // Rows go to the end in the order received, both on
                                          // screen and in cells_, which keeps the two in step for
                                          // striping.
                                          UI_Alliance_Maze_Battle_Log_Cell& cell = addCell(*self->group_, *self->cell_);
                                          cell.Init(entry);
                                          self->cells_.emplace_back(&cell);
                                      }
                                      // Set before restripe, which reads it. An empty first page
                                      // sets it as well, and that is what brings up the notice.
                                      self->arrived_ = true;
                                      // The whole list is gone over, not only the new rows: the
                                      // filter has to apply to them too, and their stripes depend
                                      // on how many rows show above.
                                      self->restripe();
                                      // Reported last, when the rows are in place. An empty page
                                      // counts as having brought nothing; a page with even one
                                      // entry counts as having brought something, though the
                                      // filter may hide all of it.
                                      self->pages_->pageArrived(!list.list.empty());
                                  }));
    }

    void OnDisableMembers() {
        // While this is on, losses are hidden and wins remain; a second tap brings the losses
        // back.
        isDisableMembers = !isDisableMembers;
        filterMark_->setActive(isDisableMembers);
        restripe();
    }

    /// Says so when nothing is left to show, once the first page has told what there is.
    void restripe() {
        const size_t shown = showStriped(
            cells_, isDisableMembers, [](const UI_Alliance_Maze_Battle_Log_Cell& cell) { return cell.isWin(); },
            colours_);
        // Counts the rows shown, not those loaded: with five losses and the filter on, shown is 0
        // and the notice appears. It goes again when the filter is lifted or a later page brings a
        // win.
        empty_->setActive(arrived_ && shown == 0);
    }

    Ref<UI_Alliance_Maze_Battle_Log_Cell> cell_;
    Ref<Node> group_;
    Ref<PagedList> pages_;
    Ref<Node> filterMark_;
    Ref<Node> empty_;
    RowColours colours_;
    MazePointPtr point_;
    std::vector<Ref<UI_Alliance_Maze_Battle_Log_Cell>> cells_;
    bool isDisableMembers = false;
    bool arrived_ = false;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Battle_Log);

}  // namespace
}  // namespace legions
