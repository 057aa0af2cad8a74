/*
 * Shows a hero's comment board in a window and lets the player like comments and write his own.
 * Opening asks for page 1, and later pages are asked for in two steps: OnValueChanged notes in
 * _page which page the scroll position calls for, and OnEndDrag sends the request when the finger
 * lifts. The answer goes to the routine build, which adds cells to the grid. While isRequest is
 * set both scroll handlers do nothing, so scrolling cannot ask for a page while another is
 * loading.
 */
#include "social/comments/ui_hero_comment.h"

#include "base/containers/sort.h"
#include "base/text/names.h"
#include "core/text/display_names.h"
#include "engine/object/node.h"
#include "engine/routines/routine.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "heroes/card_hooks.h"
#include "player/cells/ui_item.h"
#include "social/comments/hero_comments.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

HeroCommentMgr& mgr() {
    return PlayerState::current().feature<HeroCommentMgr>();
}

void openBoard(uint16_t heroTemplateId) {
    HeroCommentData data;
    data.heroTemplateId = heroTemplateId;
    UIWindowMgr::open("UI_HeroComment", data);
}
// Filled during static initialisation, so that code knowing only CardHooks can open the board.
const auto board = CardHooks::openHeroComment.fill(&openBoard);

/// One comment: an official one of the design data, or a player's, hot when it is among the most liked.
class UI_HeroComment_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Hot", m_Hot);
        f.field("m_HotDesc", m_HotDesc);
        f.field("m_PlayerName", m_PlayerName);
        f.field("m_Content", m_Content);
        f.field("m_PlayerConsentCount", m_PlayerConsentCount);
        f.field("m_ConsentCommentBtn", m_ConsentCommentBtn);
        f.method("RequestConsentComment", &UI_HeroComment_Cell::RequestConsentComment);
    }

    // Leaves comment_ null, which makes RequestConsentComment do nothing for an official comment.
    // Its text goes through translation, while a player's is shown as written.
    void Init(const g_hero_comment& row) {
        m_Hot->setActive(true);
        m_PlayerName->setTranslateText("UI_HeroComment_Cell_GM");
        m_Content->setTranslateText(row.content);
        m_HotDesc->setTranslateText("UI_HeroComment_Cell_Authority");
        m_ConsentCommentBtn->setActive(false);
    }

    // Also run on a cell already shown, to replace its comment with the one the server returns
    // after a like.
    void Init(HeroCommentPtr comment, bool hot) {
        comment_ = std::move(comment);
        hot_ = hot;
        m_Hot->setActive(hot);
        m_PlayerName->setPlainText(comment_->PlayerName());
        m_Content->setPlainText(comment_->Content());
        m_PlayerConsentCount->setText(std::to_string(comment_->ConsentCount()));
        m_HotDesc->setTranslateText("UI_HeroComment_Cell_Hot");
        m_ConsentCommentBtn->setActive(true);
    }

private:
    void RequestConsentComment() {
        if (!comment_) return;
        // The cell keeps its place and its hot mark after the like; the board is not sorted again.
        mgr().RequestConsentComment(
            *comment_,
            whileWaiting(onSuccess(whileAlive(this, [this](const HeroCommentPtr& liked) { Init(liked, hot_); }))));
    }

    Ref<Node> m_Hot;
    Ref<UIText> m_HotDesc;
    Ref<UIText> m_PlayerName;
    Ref<UIText> m_Content;
    Ref<UIText> m_PlayerConsentCount;
    Ref<Node> m_ConsentCommentBtn;
    HeroCommentPtr comment_;
    bool hot_ = false;
};
LEGIONS_COMPONENT(UI_HeroComment_Cell);

/// A hero's board: the official comments and the most liked first, then the latest, a page at a time as the player
/// reaches the bottom; and a field to write the player's one comment.
class UI_HeroComment final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Cell", m_Cell);
        f.field("m_CellMore", m_CellMore);
        f.field("m_Grid", m_Grid);
        f.field("m_Input", m_Input);
        f.field("m_HeroName", m_HeroName);
        f.field("m_Item", m_Item);
        f.field("m_Scroll", m_Scroll);
        f.method("OnOpen", &UI_HeroComment::OnOpen);
        f.method("RequestCommentHero", &UI_HeroComment::RequestCommentHero);
    }

private:
    void onCreate() override {
        m_Input->setCharacterLimit(mgr().ContentLnegthLimit());
        showCount_ = TableUtil::GetGlobalVarInt(E_g_global_var::hero_comment_show_count);
    }

    void OnOpen(const HeroCommentData& data) {
        data_ = data;
        m_HeroName->setPlainText(StringUtil::GetHeroFullName(data.heroTemplateId));
        m_Item->InitByHero(data.heroTemplateId);
        m_Scroll->onValueChanged.subscribe(this, [this](Vec2 position) { OnValueChanged(position); });
        m_Scroll->onDragEnded.subscribe(this, [this](const PointerEvent&) { OnEndDrag(); });
        RequestCommnetList(1);
    }

    void RequestCommnetList(uint16_t wanted) {
        // Set before the request goes out, and cleared only at the end of build, whether the
        // answer was a page or a refusal.
        isRequest = true;
        mgr().RequestCommnetList(
            data_.heroTemplateId, wanted,
            whileWaiting(whileAlive(this, [this, wanted](const Verdict& verdict, const HeroCommentPage& page) {
                start(build(wanted, verdict, page));
            })));
    }

    /// The official comments and the hot ones come with the first page only.
    Routine build(uint16_t wanted, Verdict verdict, HeroCommentPage comments) {
        // The verdict and the page are taken by value, since a coroutine can outlive the arguments
        // of the callback that starts it.
        const auto& official = mgr().OfficialComments(data_.heroTemplateId);
        const bool withOfficial = wanted == 1 && !official.empty();
        auto& [top, rest] = comments;
        // The page number advances only when there is something to show. If page 3 comes back
        // empty, page stays at 2 and a later drag to the bottom asks for 3 again. On page 1 the
        // official comments alone are enough.
        if (allowed(verdict) && (withOfficial ? official.size() : 0) + top.size() + rest.size() > 0) {
            page = wanted;
            if (wanted == 1) {
                if (withOfficial)
                    for (const g_hero_comment& row : official) newCell().Init(row);
                // Equal counts keep the server's order: likes of 5, 9 and 5 become 9, 5, 5 with
                // the first 5 still ahead of the other.
                stableSort(top, [](const HeroCommentPtr& a, const HeroCommentPtr& b) {
                    return a->ConsentCount() > b->ConsentCount();
                });
                for (const HeroCommentPtr& comment : top) newCell().Init(comment, true);
                // Has to stand between the two loops: moving to the last place now puts this node
                // below the official and hot cells and above the rest, which are added after it.
                if (withOfficial) {
                    m_CellMore->setActive(true);
                    m_CellMore->moveToLast();
                }
            }
            for (const HeroCommentPtr& comment : rest) newCell().Init(comment, false);
        }
        // The flag stays up one frame longer, so value changes raised in that frame by the new
        // cells are still ignored.
        co_await nextFrame();
        isRequest = false;
    }

    UI_HeroComment_Cell& newCell() {
        UI_HeroComment_Cell& cell = addCell(*m_Grid, *m_Cell);
        // The count covers official, hot and ordinary cells and the player's new comment alike;
        // OnValueChanged compares it with showCount_.
        curCells.emplace_back(&cell);
        return cell;
    }

    void OnValueChanged(Vec2 position) {
        if (isRequest) return;
        // Worked out afresh on each change, so scrolling back up before release withdraws the
        // wish. With page 2 loaded, showCount_ 10 and 12 cells, the bottom gives 3 and any higher
        // position gives 2 again.
        _page = page;
        if (position.y <= 0 && std::ssize(curCells) >= showCount_) _page = page + 1;
    }

    void OnEndDrag() {
        if (isRequest || _page == page) return;
        RequestCommnetList(static_cast<uint16_t>(_page));
    }

    void RequestCommentHero() {
        const std::string text = m_Input->text();
        // A text that would show nothing is not sent, and no message is given.
        if (showsNothing(text)) return;
        mgr().RequestCommentHero(data_.heroTemplateId, text,
                                 whileWaiting(onSuccess(whileAlive(this, [this](const HeroCommentPtr& comment) {
                                     // The new comment goes at the end of the grid, hence the
                                     // scroll to 0, which is the bottom. The input is emptied only
                                     // on success, so a refused text stays there to be changed.
                                     UI_HeroComment_Cell& cell = newCell();
                                     cell.Init(comment, false);
                                     m_Input->setText({});
                                     m_Scroll->setVerticalNormalizedPosition(0);
                                 }))));
    }

    Ref<UI_HeroComment_Cell> m_Cell;
    Ref<Node> m_CellMore;
    Ref<Node> m_Grid;
    Ref<TextField> m_Input;
    Ref<UIText> m_HeroName;
    Ref<UIItem> m_Item;
    Ref<ScrollView> m_Scroll;
    HeroCommentData data_;
    // The last page that brought something; _page below differs from it only while a further page
    // is wanted.
    uint16_t page = 1;
    // Starts true, so that scrolling is ignored until the first page has been handled.
    bool isRequest = true;
    int showCount_ = 0;
    int _page = 1;
    std::vector<Ref<UI_HeroComment_Cell>> curCells;
};
LEGIONS_COMPONENT(UI_HeroComment);

}  // namespace
}  // namespace legions
