// The betting bracket as a tree: the quarter-finals in two halves, the semi-finals, the final and the champion, each
// match with both contenders and their shares of the bets. A side's button bets on its contender before the match is
// fought and watches it after; a second one shows the contender's line-up. The preliminaries have a view of their own.
#include <algorithm>

#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "modes/bracket/bracket_state.h"
#include "modes/bracket/windows/overlord_actions.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanBet = RichManPKPlayer::E_CanBet;

constexpr uint8_t kChampionKey = 4;
/// The loser's own bet, greyed.
const Color kLostBet = Color::fromBytes(177, 177, 177, 255);

RichManPKState& bracket() {
    return RichManPKState::current();
}

const RichManPKCircle* roundOf(uint8_t id) {
    return bracket().circle(id);
}

bool closed(uint8_t id) {
    const RichManPKCircle* round = roundOf(id);
    return round && round->isClose();
}

bool started(uint8_t id) {
    const RichManPKCircle* round = roundOf(id);
    return round && round->isStart();
}

std::string itemName(uint16_t id) {
    const g_item* row = g_item_k.find(id);
    return row ? StringUtil::ToLocal(row->name) : std::string();
}

// The window fetches the rounds first, and opens on the answer.
const FunctionRoute route(E_g_function::overlord, [] {
    bracket().RichGetClash(whileWaiting(onSuccess([] { UIWindowMgr::open("UI_Overlord"); })));
});

void showIf(const Ref<Node>& node, bool active) {
    if (node) node->setActive(active);
}

class UI_OverInfo;

/// The shade behind a popped button: a touch anywhere else puts the button back.
class UI_OverEvent final : public Component {
public:
    void describe(Fields& f) override { f.method("OnTouch", &UI_OverEvent::OnTouch); }

    /// The cell whose button is popped; each cell takes its buttons back home.
    Ref<UI_OverInfo> popped;

    void OnTouch();
};
LEGIONS_COMPONENT(UI_OverEvent);

/// One side of a match cell: the left side is 1 and the right one 0, as the buttons pass them.
struct OverSide {
    Ref<UIText> FlyNumber, PlayerName, ButDesc;
    Ref<Node> Side, Fly, wu, iconGame, Light, power, shadow, But, Vote;
    Ref<UI_PlayerIcon> Icon;
    Ref<UI_PowerShow> Win_Power;
    Ref<Node> butHome;
};

/// A match of the quarter-finals, the semi-finals or the final; with the key 4, the champion.
class UI_OverInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("L_Fly", left_.Fly);
        f.field("L_FlyNumber", left_.FlyNumber);
        f.optional("L_PlayerName", left_.PlayerName);
        f.optional("Lwu", left_.wu);
        f.optional("LiconGame", left_.iconGame);
        f.field("L_Icon", left_.Icon);
        f.field("L_Light", left_.Light);
        f.optional("L_power", left_.power);
        f.optional("L_Win_Power", left_.Win_Power);
        f.field("Lshadow", left_.shadow);
        f.field("LBut", left_.But);
        f.field("LButDesc", left_.ButDesc);
        f.field("L_Vote", left_.Vote);
        f.field("R_Fly", right_.Fly);
        f.field("R_FlyNumber", right_.FlyNumber);
        f.optional("R_PlayerName", right_.PlayerName);
        f.optional("Rwu", right_.wu);
        f.optional("RiconGame", right_.iconGame);
        f.field("R_Icon", right_.Icon);
        f.field("R_Light", right_.Light);
        f.optional("R_power", right_.power);
        f.optional("R_Win_Power", right_.Win_Power);
        f.field("Rshadow", right_.shadow);
        f.field("RBut", right_.But);
        f.field("RButDesc", right_.ButDesc);
        f.field("R_Vote", right_.Vote);
        f.optional("win", win_);
        f.optional("L_Side", left_.Side);
        f.optional("R_Side", right_.Side);
        f.method("OnBtnClick", &UI_OverInfo::OnBtnClick);
        f.method("voideOrya", &UI_OverInfo::voideOrya);
        f.method("Position", &UI_OverInfo::Position);
    }

    /// The window's shade, which the popped button goes onto.
    Ref<Node> Mask;
    uint8_t Key = 0;
    bool IsOver = false;
    std::function<void()> newInte;

    const RichManPKPlayerClashPtr& Rp() const { return rp_; }

    /// A match, or none for an empty cell.
    void init(RichManPKPlayerClashPtr match, bool isOver) {
        rp_ = std::move(match);
        IsOver = isOver;
        node().setActive(true);
        hideMarks();
        if (!showPlaceholders()) return;
        showShares();
        for (OverSide* side : {&left_, &right_}) {
            const RichManPKPlayer& contender = *rp_->ofSide(side == &left_ ? 1 : 0);
            showContender(*side, contender);
        }
        if (isOver) {
            const bool leftWon = rp_->winPlayerId() == rp_->richPlayer1()->playerId();
            OverSide& winner = leftWon ? left_ : right_;
            OverSide& loser = leftWon ? right_ : left_;
            showIf(winner.Light, true);
            showIf(loser.shadow, true);
            if (loser.Vote) loser.Vote->get<Image>().setColor(kLostBet);
            showVote(left_, *rp_->richPlayer1());
            showVote(right_, *rp_->richPlayer2());
            return;
        }
        if (!showVote(left_, *rp_->richPlayer1())) showVote(right_, *rp_->richPlayer2());
    }

    /// The champion: the winner of the final, on the left side.
    void initChampion(RichManPKPlayerClashPtr match, uint8_t key) {
        rp_ = std::move(match);
        Key = key;
        IsOver = true;
        node().setActive(true);
        hideMarks();
        showIf(win_, rp_ != nullptr);
        // The champion stands alone, on the left.
        showIf(right_.Side, false);
        if (!showPlaceholders()) return;
        showContender(left_, *rp_->winner());
    }

    /// Puts the popped button back home, and lowers the shade. It went onto the shade where it stood, and comes back
    /// so, to pop up in its place the next time too.
    void unpop() {
        for (OverSide* side : {&left_, &right_}) {
            if (!side->But || !side->butHome) continue;
            side->But->setParent(side->butHome.get(), Placement::World);
            side->But->setActive(false);
        }
        showIf(Mask, false);
    }

private:
    void onCreate() override {
        for (OverSide* side : {&left_, &right_}) {
            if (side->But) side->butHome = Ref<Node>(side->But->parent());
        }
    }

    void hideMarks() {
        for (OverSide* side : {&left_, &right_}) {
            showIf(side->Fly, false);
            showIf(side->Light, false);
            showIf(side->shadow, false);
            showIf(side->Vote, false);
        }
    }

    /// With no match, the placeholders take the contenders' places; false then.
    bool showPlaceholders() {
        const bool shown = rp_ != nullptr;
        for (OverSide* side : {&left_, &right_}) {
            showIf(side->wu, !shown);
            if (side->PlayerName) side->PlayerName->setActive(shown);
            showIf(side->power, shown);
            showIf(side->iconGame, shown);
        }
        if (Key == kChampionKey) {
            showIf(right_.wu, false);
            if (right_.PlayerName) right_.PlayerName->setActive(false);
            showIf(right_.power, false);
            showIf(right_.iconGame, false);
        }
        return shown;
    }

    void showShares() {
        const uint32_t left = rp_->richPlayer1()->betCnt();
        const uint32_t right = rp_->richPlayer2()->betCnt();
        if (left + right == 0) return;
        const uint32_t leftShare = left * 100 / (left + right);
        for (const auto& [side, share] : {std::pair{&left_, leftShare}, std::pair{&right_, 100 - leftShare}}) {
            showIf(side->Fly, true);
            if (side->FlyNumber) side->FlyNumber->setPlainText(std::to_string(share) + "%");
        }
    }

    static void showContender(OverSide& side, const RichManPKPlayer& contender) {
        overlord::showContender(contender, side.PlayerName.get(), side.Icon.get());
        if (side.Win_Power) side.Win_Power->Initialize(contender.power(), UI_PowerShow::DescType::PowerBrief);
    }

    /// The player's own bet on the contender in this round; whether it shows.
    bool showVote(OverSide& side, const RichManPKPlayer& contender) {
        const bool bet = bracket().isBet(contender.circle(), contender.playerId());
        if (bet) showIf(side.Vote, true);
        return bet;
    }

    OverSide& sideOf(int side) { return side == 1 ? left_ : right_; }

    void OnBtnClick(int side) {
        if (!rp_) return;
        OverSide& shown = sideOf(side);
        if (!shown.But || !Mask) return;
        Mask->setActive(true);
        if (const Ref<UI_OverEvent> mask = Mask->find<UI_OverEvent>()) mask->popped = Ref<UI_OverInfo>(this);
        shown.But->setParent(Mask.get(), Placement::World);
        shown.But->setActive(true);
        if (shown.ButDesc) shown.ButDesc->setTranslateText(IsOver ? "ui_Overlord_canvideo" : "ui_Overlord_ya");
    }

    void voideOrya(int side) {
        unpop();
        if (!rp_) return;
        if (IsOver) {
            if (rp_->replayId() == 0) return UIDlgMgr::showMessage("ui_message_show_video_lose");
            return overlord::playMatch(*rp_);
        }
        const RichManPKPlayerPtr contender = rp_->ofSide(side);
        // Told before the player is asked whether to stake; the bet checks again when it is sent.
        if (allowed(contender->betVerdict())) confirmBet(contender);
    }

    void confirmBet(const RichManPKPlayerPtr& contender) {
        const AskedOver asked(node());
        UIDlgMgr::messageBoxYN(
            [self = keep(this), contender](bool yes) {
                if (!yes) return;
                contender->bet(whileWaiting(onSuccess([self] {
                    // Whatever the fetch answers, the cells are shown anew.
                    bracket().RichGetClash(whileWaiting([self](const Verdict&) {
                        if (self && self->newInte) self->newInte();
                    }));
                })));
            },
            "ui_climb_guess_isOrfou_hero", true, {contender->betNeedItemCnt(), itemName(contender->betNeedItemId())});
    }

    void Position(int side) {
        unpop();
        if (!rp_) return;
        const RichManPKPlayerPtr& contender = Key == kChampionKey ? rp_->winner() : rp_->ofSide(side);
        overlord::showLineUp(contender, false);
    }

    OverSide left_, right_;
    Ref<Node> win_;
    RichManPKPlayerClashPtr rp_;
};
LEGIONS_COMPONENT(UI_OverInfo);

void UI_OverEvent::OnTouch() {
    if (popped) popped->unpop();
    popped = {};
    node().setActive(false);
}

class UI_Overlord final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Preliminaries", Preliminaries_);
        f.field("Item", Item_);
        f.field("Items", Items_);
        f.field("ShowRes", ShowRes_);
        f.field("PollsShow", PollsShow_);
        f.field("Cell8to4Left", cell8Left_);
        f.field("Cell8to4Right", cell8Right_);
        f.field("Group8to4s1", Group8to4s1_);
        f.field("Group8to4s2", Group8to4s2_);
        f.field("Cell4to2Left", cell4Left_);
        f.field("Cell4to2Right", cell4Right_);
        f.field("Group4to2s1", Group4to2s1_);
        f.field("Group4to2s2", Group4to2s2_);
        f.field("p2to1", p2to1_);
        f.field("Win", Win_);
        f.field("Mask", Mask_);
        f.method("Toggle_16to8", &UI_Overlord::Toggle_16to8);
    }

private:
    void onCreate() override {
        const g_rich_man_pk_circle* first = g_rich_man_pk_circle_k.find(1);
        if (first) {
            starttime_ = first->start1_hour;
            closetime_ = first->close1_hour;
        }
        toogle();
        showIf(ShowRes_, true);
        fillCells(*Items_, *Item_,
                  RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(static_cast<uint32_t>(std::max(
                                            0, TableUtil::GetGlobalVarInt(E_g_global_var::rich_showrewards_id)))),
                                        true, true),
                  [](UIItem& cell, const ListingRwd& entry) { cell.InitByReward(entry); });
    }

    void update() override {
        // The week turns over while the window is open: once, the rounds are shown anew.
        if (!time_ && closed(4) && !started(1)) {
            time_ = true;
            toogle();
        }
    }

    void useHoursOf(uint8_t id) {
        if (const RichManPKCircle* round = roundOf(id)) {
            starttime_ = round->startTime();
            closetime_ = round->closeTime();
        }
    }

    /// Which rounds show, and the hours of bets.
    void toogle() {
        if (!closed(1)) {
            if (Preliminaries_) Preliminaries_->setInteractable(started(1));
        } else if (closed(2)) {
            crircNumebr_ = 2;
            useHoursOf(4);
            crircNumebr_ = closed(3) ? 4 : 3;
        } else {
            useHoursOf(4);
            if (started(2)) crircNumebr_ = 2;
        }
        // On a day of no round, or of the preliminaries, the hours are those of a round's day, not today's.
        PollsShow_->format(bracket().takesStakesToday() ? "ui_overlord_bet_timedes" : "ui_overlord_bet_timedes_none",
                           int{starttime_}, int{closetime_});
        Toggle_2to1();
    }

    /// A cell asks for the rebuild after a bet, and pops its buttons onto the window's shade.
    void join(UI_OverInfo& cell) {
        cell.Mask = Mask_;
        // The cell is in this window's tree: it holds the window by a plain Ref.
        cell.newInte = [self = Ref<UI_Overlord>(this)] {
            if (self) self->Toggle_2to1();
        };
    }

    void createCells() {
        if (!P8list_.empty()) return;
        const auto add = [this](std::vector<Ref<UI_OverInfo>>& list, UI_OverInfo& model, Node& half) {
            UI_OverInfo& cell = copyOf(model, &half);
            join(cell);
            list.emplace_back(&cell);
        };
        add(P8list_, *cell8Left_, *Group8to4s1_);
        add(P8list_, *cell8Right_, *Group8to4s1_);
        add(P8list_, *cell8Right_, *Group8to4s2_);
        add(P8list_, *cell8Left_, *Group8to4s2_);
        // The second half runs the other way round: its first cell goes below.
        if (!Group8to4s2_->children().empty()) Group8to4s2_->children().front()->moveToLast();
        add(P4list_, *cell4Left_, *Group4to2s1_);
        add(P4list_, *cell4Right_, *Group4to2s2_);
        join(*p2to1_);
        join(*Win_);
    }

    /// Empties every cell, then fills those of the rounds shown.
    void Toggle_2to1() {
        createCells();
        for (const auto* list : {&P8list_, &P4list_})
            for (const Ref<UI_OverInfo>& cell : *list) cell->init(nullptr, false);
        p2to1_->init(nullptr, false);
        Win_->initChampion(nullptr, kChampionKey);
        for (uint8_t id = 2; id <= crircNumebr_; ++id) {
            const RichManPKCircle* round = roundOf(id);
            if (!round) continue;
            const auto& matches = round->richPlayerClashL();
            const bool isOver = round->isClose();
            if (id == 2 || id == 3) {
                const auto& cells = id == 2 ? P8list_ : P4list_;
                for (size_t i = 0; i < matches.size() && i < cells.size(); ++i) cells[i]->init(matches[i], isOver);
            } else if (!matches.empty()) {
                p2to1_->init(matches.back(), isOver);
            }
            const RichManPKCircle* final = roundOf(4);
            if (final && final->isClose() && !final->richPlayerClashL().empty())
                Win_->initChampion(final->richPlayerClashL().front(), kChampionKey);
        }
    }

    void Toggle_16to8() { UIWindowMgr::open("UI_OverlordPreset"); }

    Ref<Control> Preliminaries_;
    Ref<UIItem> Item_;
    Ref<Node> Mask_, Items_, ShowRes_, Group8to4s1_, Group8to4s2_, Group4to2s1_, Group4to2s2_;
    Ref<UIText> PollsShow_;
    Ref<UI_OverInfo> cell8Left_, cell8Right_, cell4Left_, cell4Right_, p2to1_, Win_;
    std::vector<Ref<UI_OverInfo>> P8list_, P4list_;
    bool time_ = false;
    uint8_t crircNumebr_ = 0;
    uint8_t starttime_ = 0, closetime_ = 0;
};
LEGIONS_COMPONENT(UI_Overlord);

}  // namespace
}  // namespace legions
