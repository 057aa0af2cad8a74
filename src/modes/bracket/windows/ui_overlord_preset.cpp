// The bracket's preliminaries: the eight matches that take the sixteen to eight, each with its replay once fought and
// its contenders' line-ups.
#include "engine/ui/controls/control.h"
#include "modes/bracket/bracket_state.h"
#include "modes/bracket/windows/overlord_actions.h"
#include "player/widgets/ui_player_icon.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"

namespace legions {
namespace {

constexpr uint8_t kPreliminaries = 1;

// One match of the round, filled by Init and then driven by the two handlers bound in describe.
// Until Init has run, Rp_ is null and both handlers do nothing.
class UI_Overlord_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("L_PlayerName", L_PlayerName_);
        f.field("R_PlayerName", R_PlayerName_);
        f.field("loser", loser_);
        f.field("BtnText", BtnText_);
        f.field("L_Icon", L_Icon_);
        f.field("R_Icon", R_Icon_);
        f.field("Lshadow", Lshadow_);
        f.field("Rshadow", Rshadow_);
        f.method("OnBtnClick", &UI_Overlord_Cell::OnBtnClick);
        f.method("Position", &UI_Overlord_Cell::Position);
    }

    // Keeps the match and the flag because the handlers need them later. Names and icons are set
    // first and the result is drawn over them, so an unfinished match marks no loser.
    void Init(RichManPKPlayerClashPtr match, bool isOver) {
        Rp_ = std::move(match);
        IsOver_ = isOver;
        node().setActive(true);
        overlord::showContender(*Rp_->richPlayer1(), L_PlayerName_.get(), L_Icon_.get());
        overlord::showContender(*Rp_->richPlayer2(), R_PlayerName_.get(), R_Icon_.get());
        // Both shadows start hidden, since only the loser's is switched on below.
        Lshadow_->setActive(false);
        Rshadow_->setActive(false);
        if (isOver) {
            // The result is read from the left side: with player ids 7 and 9 and winner 9, the
            // left player lost, so the left name takes the loser style and the left shadow shows.
            // With winner 7 the right side gets both.
            const bool leftLost = Rp_->winPlayerId() != Rp_->richPlayer1()->playerId();
            (leftLost ? L_PlayerName_ : R_PlayerName_)->setStyle(loser_);
            (leftLost ? Lshadow_ : Rshadow_)->setActive(true);
            BtnText_->setTranslateText("ui_Overlord_canvideo");
        } else {
            BtnText_->setTranslateText("ui_Overlord_Vote");
        }
        // Until the match is fought its button has nothing to play, and looks so.
        if (Node* button = BtnText_->node().parent()) button->get<Button>().setInteractable(isOver);
    }

private:
    void OnBtnClick() {
        if (!Rp_ || !IsOver_) return;
        // A fought match can still lack a replay; id 0 marks that and brings a message in place of
        // playback.
        if (Rp_->replayId() == 0) return UIDlgMgr::showMessage("ui_message_show_video_lose");
        overlord::playMatch(*Rp_);
    }

    void Position(int side) {
        if (Rp_) overlord::showLineUp(Rp_->ofSide(side), true);
    }

    Ref<UIText> L_PlayerName_, R_PlayerName_, BtnText_;
    std::shared_ptr<UITextStyle> loser_;
    Ref<UI_PlayerIcon> L_Icon_, R_Icon_;
    Ref<Node> Lshadow_, Rshadow_;
    RichManPKPlayerClashPtr Rp_;
    bool IsOver_ = false;
};
LEGIONS_COMPONENT(UI_Overlord_Cell);

class UI_OverlordPreset final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Cell", cell_);
        f.field("Group16to8", Group16to8_);
        f.field("Empty", empty_);
    }

private:
    void onCreate() override {
        const RichManPKCircle* round = RichManPKState::current().circle(kPreliminaries);
        // A missing round and a round without matches are treated alike: the Empty node shows and
        // no cell is made.
        const bool any = round && !round->richPlayerClashL().empty();
        empty_->setActive(!any);
        if (!any) return;
        // Each match gets its own copy of the template cell under the group. The closing of the
        // whole round, not of the single match, decides whether results show, so all cells switch
        // together.
        for (const RichManPKPlayerClashPtr& match : round->richPlayerClashL())
            copyOf(*cell_, Group16to8_.get()).Init(match, round->isClose());
    }

    Ref<UI_Overlord_Cell> cell_;
    Ref<Node> Group16to8_, empty_;
};
LEGIONS_COMPONENT(UI_OverlordPreset);

}  // namespace
}  // namespace legions
