// The rivals offered for one piece, and the outcome of robbing one of them.
#include "base/containers/sort.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "modes/modes_targets.h"
#include "modes/rob/rob_state.h"
#include "modes/rob/windows/rob_open_data.h"
#include "modes/story/story_open_data.h"
#include "player/cells/ui_item.h"
#include "player/identity/player_info.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Var = E_g_global_var;

/// The cell that the guide points at: the third.
constexpr size_t kGuidedCell = 2;

RobState& robState() {
    return PlayerState::current().feature<RobState>();
}

int globalOf(Var variable) {
    return TableUtil::GetGlobalVarInt(variable);
}

// Either field being set is enough to mark a computer rival. `RobState::generateNpcInfo` uses the
// same test to choose whom to dress, so the two have to stay alike.
bool isNpc(const cs_rob_target& target) {
    return target.npc_hero_num != 0 || target.npc_hero_index != 0;
}

// Names the rival to the server by the fields that dressing leaves alone. The made-up name, role
// and power of a computer rival are not sent.
cs_rob_targetIndex indexOf(const cs_rob_target& target, const cs_rob_piece& piece) {
    return {.npc_hero_num = target.npc_hero_num,
            .npc_hero_index = target.npc_hero_index,
            .player_id = target.playerInfo.id,
            .piece = piece};
}

/// Goes on at once, or once the player agrees to give up the protection that robbing ends.
void whenUnprotected(std::function<void()> go) {
    if (!robState().isProtected()) return go();
    // `go` may run long after the button's method has returned, so it is moved into the dialog's
    // callback and has to own everything it uses. A no simply drops it.
    UIDlgMgr::messageBoxYN(
        [go = std::move(go)](bool yes) {
            if (yes) go();
        },
        "ui_rob_cacnleAnti");
}

// Declared ahead because the two functions call each other: a result can start the next rob, and
// that rob shows the next result.
void robAgainAndAgain(cs_rob_target target, cs_rob_piece piece);

void showResult(const cs_rob_target& target, const cs_rob_piece& piece, const cs_rob_rewards& rewards) {
    auto data = std::make_shared<RobResultData>();
    // The boxes decide whether the rob was won, not the rewards. A win can therefore come with
    // empty rewards, and that is the case in which another try is offered.
    data->IsWin = !rewards.rewards_box.empty();
    data->Target = target;
    data->Rwds = rewards;
    if (data->IsWin) {
        // The result closes before the next rob starts, so results do not pile up. The rival and
        // the piece are copied, as the cell they came from may have changed by then.
        data->event_close = [target, piece](bool again) {
            UIWindowMgr::close();
            if (again) robAgainAndAgain(target, piece);
        };
    } else {
        // After a loss the flag is ignored and the window just closes.
        data->event_close = [](bool) { UIWindowMgr::close(); };
    }
    UIWindowMgr::open("UI_RobResult", data);
}

// The player is not asked about the protection here: the first rob has passed that question, and a
// repeat follows it. Energy and piece are still checked each time by `startBattle`, and a refusal
// is told instead of a result.
void robAgainAndAgain(cs_rob_target target, cs_rob_piece piece) {
    RobState& state = robState();
    const auto robbed = [target, piece](const Verdict& verdict, const cs_rob_rewards& rewards) {
        if (!RobState::tellRefusal(verdict)) showResult(target, piece, rewards);
    };
    state.startBattle(indexOf(target, piece), whileWaiting(robbed));
}

// One rival of the list. A real player can be robbed once at a time, while a computer rival can
// only be swept, for one round or several.
class UI_Rob_Rivals_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_PlayerIcon", playerIcon_);
        f.field("m_PlayerName", playerName_);
        f.field("m_PlayerLevel", playerLevel_);
        f.field("m_PlayerPower", playerPower_);
        f.field("m_HighPercentObj", highPercentObj_);
        f.field("m_LowPercentObj", lowPercentObj_);
        f.field("m_Btn_Rob", btnRob_);
        f.field("m_Btn_Sweep", btnSweep_);
        f.field("m_Btn_SweepTimes", btnSweepTimes_);
        f.field("m_Btn_RobTimes_Desc", btnRobTimesDesc_);
        f.field("m_RobOnceNeedEng", robOnceNeedEng_);
        f.field("m_SweepNeedEng", sweepNeedEng_);
        f.field("m_SweepTimesNeedEng", sweepTimesNeedEng_);
        f.method("OnButtonRob", &UI_Rob_Rivals_One::OnButtonRob);
        f.method("OnButtonSweep", &UI_Rob_Rivals_One::OnButtonSweep);
        f.method("OnButtonSweepTimes", &UI_Rob_Rivals_One::OnButtonSweepTimes);
    }

    void init(const cs_rob_target& rival, const cs_rob_piece& piece, bool guided) {
        rivalSta_ = rival;
        pieceSta_ = piece;
        isNpc_ = isNpc(rival);
        playerName_->setPlainText(rival.playerInfo.name);
        playerLevel_->setPlainText(std::to_string(rival.playerInfo.level));
        const g_role_info* role = g_role_info_k.find(rival.playerInfo.role_id);
        // An unknown role gives an empty picture name rather than a failed lookup.
        playerIcon_->initializeWithIconName(role ? role->player_icon : "");
        playerPower_->Initialize(rival.playerInfo.power, UI_PowerShow::DescType::Power);
        lowPercentObj_->setActive(isNpc_);
        highPercentObj_->setActive(!isNpc_);
        const int sweeps = globalOf(Var::rob_sweep_cnt), energy = globalOf(Var::rob_need_energy_num);
        btnRobTimesDesc_->format("ui_rob_rivals_btn_robTimes", sweeps);
        robOnceNeedEng_->setPlainText(std::to_string(energy));
        sweepNeedEng_->setPlainText(std::to_string(energy));
        // The price of a full sweep: 2 energy and 5 rounds show 10. The check before a sweep asks
        // only for the energy of one round, so the sweep may end sooner, which `whySweepEnded`
        // then explains.
        sweepTimesNeedEng_->setPlainText(std::to_string(energy * sweeps));
        btnRob_->setActive(!isNpc_);
        btnSweep_->setActive(isNpc_);
        btnSweepTimes_->setActive(isNpc_);
        // The guide finds its target by this name, so it goes to whichever button is visible in
        // the cell. With fewer than three rivals no button gets it.
        if (guided) (isNpc_ ? btnSweep_ : btnRob_)->setName(forceGuide::getName_RobChallenger());
    }

private:
    void OnButtonRob() {
        if (!mayRob()) return;
        // Rival and piece are copied into the callback, because a refresh can refill this cell
        // while the question is still open.
        whenUnprotected([target = rivalSta_, piece = pieceSta_] { robAgainAndAgain(target, piece); });
    }

    /// Told before the player is asked to give up his protection for a rob that could not go.
    bool mayRob() const { return RobState::canRob(robState().canRob(pieceSta_.magicWeaponId, pieceSta_.pieceIndex)); }

    void OnButtonSweep() { sweep(1); }
    // The number of rounds is cut to one byte, so the table value must not exceed 255.
    void OnButtonSweepTimes() { sweep(static_cast<uint8_t>(globalOf(Var::rob_sweep_cnt))); }

    void sweep(uint8_t count) {
        // Told before the player is asked to give up his protection, as a rob's refusal is.
        if (!RobState::canRob(robState().canSweep(pieceSta_, count))) return;
        whenUnprotected([order = cs_rob_sweep{indexOf(rivalSta_, pieceSta_), count}] {
            // The rivals go whatever the answer, as a sweep may have changed them; a refusal is still told.
            const auto swept = [order](const Verdict& verdict, const cs_rewards_sweep& sweeps) {
                // Closing comes first, because after a refusal's dialog or the sweep window has
                // opened, the call could close that one instead.
                UIWindowMgr::close();
                if (RobState::tellRefusal(verdict)) return;
                auto shown = std::make_shared<Sweepdata>(sweeps, SweepType::Rob);
                // The note is empty when all rounds were played or the piece was won, and
                // otherwise tells that the energy ran out.
                shown->endNote = robState().whySweepEnded(order, sweeps);
                UIWindowMgr::open("UI_Sweep", shown);
            };
            robState().sweep(order, whileWaiting(swept));
        });
    }

    Ref<UI_PlayerIcon> playerIcon_;
    Ref<UIText> playerName_, playerLevel_, btnRobTimesDesc_, robOnceNeedEng_, sweepNeedEng_, sweepTimesNeedEng_;
    Ref<UI_PowerShow> playerPower_;
    Ref<Node> highPercentObj_, lowPercentObj_, btnRob_, btnSweep_, btnSweepTimes_;
    cs_rob_target rivalSta_;
    cs_rob_piece pieceSta_;
    bool isNpc_ = false;
};
LEGIONS_COMPONENT(UI_Rob_Rivals_One);

// Lists the rivals handed over at opening and can ask for new ones. The piece is kept from the
// opening, so a refresh asks for the same one.
class UI_Rob_Rivals final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Grid_Rival", gridRival_);
        f.field("m_Rival", rival_);
        f.method("OnOpen", &UI_Rob_Rivals::OnOpen);
        f.method("OnButtonRefresh", &UI_Rob_Rivals::OnButtonRefresh);
    }

private:
    void OnOpen(const RobRivalsData& data) {
        pieceSta_ = data.piece_sta;
        fill(data.list);
    }

    /// The players first, then the computer's rivals, each by id.
    void fill(const cs_rob_targetsList& list) {
        std::vector<cs_rob_target> players, npcs;
        // Players and computer rivals are split first and sorted apart, because one sort by id
        // would mix them.
        for (const cs_rob_target& target : list.targets) (isNpc(target) ? npcs : players).push_back(target);
        const auto byId = [](const cs_rob_target& one, const cs_rob_target& other) {
            return one.playerInfo.id < other.playerInfo.id;
        };
        stableSort(players, byId);
        stableSort(npcs, byId);
        players.insert(players.end(), npcs.begin(), npcs.end());
        size_t place = 0;
        // The count runs across both groups: with two players and three computer rivals, the
        // guided third cell is the first computer rival.
        fillCells(*gridRival_, *rival_, players, [&](UI_Rob_Rivals_One& cell, const cs_rob_target& target) {
            cell.init(target, pieceSta_, place++ == kGuidedCell);
        });
    }

    void OnButtonRefresh() {
        RobState& state = robState();
        const auto listed = [self = keep(this)](const Verdict& verdict, const cs_rob_targetsList& list) {
            // The refusal is tested first, so it is told even if the window has closed in the
            // meantime. Only the filling needs the window, and it is skipped when `self` is gone.
            if (!RobState::tellRefusal(verdict) && self) self->fill(list);
        };
        state.requestPlayersList(pieceSta_.magicWeaponId, pieceSta_.pieceIndex, whileWaiting(listed));
    }

    Ref<Node> gridRival_;
    Ref<UI_Rob_Rivals_One> rival_;
    cs_rob_piece pieceSta_;
};
LEGIONS_COMPONENT(UI_Rob_Rivals);

/// One side of the result: a name, level, power and picture.
class UI_RobPlayerInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Name", name_);
        f.field("Level", level_);
        f.field("Power", power_);
        f.field("IconLoader", icon_);
    }

    void init(const cs_player_id& player, bool isSelf) {
        name_->setPlainText(player.name);
        level_->setPlainText(StringUtil::ToLocal("ui_common_level") + std::to_string(player.level));
        power_->Initialize(player.power, UI_PowerShow::DescType::Power);
        // The player's own picture is made from the full identity. A rival's comes from the role
        // alone, which for a computer rival was drawn at random.
        if (isSelf) return icon_->Initialize(player);
        const g_role_info* role = g_role_info_k.find(player.role_id);
        icon_->initializeWithIconName(role ? role->player_icon : "");
    }

private:
    Ref<UIText> name_, level_;
    Ref<UI_PowerShow> power_;
    Ref<UI_PlayerIcon> icon_;
};
LEGIONS_COMPONENT(UI_RobPlayerInfo);

// A closed box that only reports its click. It does not open itself, because the window has to see
// to it that just one box opens.
class UI_RobResult_Box final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemCellLoader", item_);
        f.field("Closed", closed_);
        f.method("OnButtonClick", &UI_RobResult_Box::OnButtonClick);
    }

    void init(std::function<void(UI_RobResult_Box&)> callback) { callback_ = std::move(callback); }

    void open(const ListingRwd& reward) {
        closed_->setActive(false);
        item_->setActive(true);
        item_->InitByReward(reward);
    }

private:
    void OnButtonClick() {
        if (callback_) callback_(*this);
    }

    Ref<UIItem> item_;
    Ref<Node> closed_;
    std::function<void(UI_RobResult_Box&)> callback_;
};
LEGIONS_COMPONENT(UI_RobResult_Box);

// Shows the outcome of a rob. A loss offers the buttons at once; a win first makes the player
// choose a box, and the buttons appear only after that.
class UI_RobResult final : public Component {
public:
    void describe(Fields& f) override {
        f.field("LeftInfo", leftInfo_);
        f.field("RightInfo", rightInfo_);
        f.field("ButtonPanel", buttonPanel_);
        f.field("AgainButton", againButton_);
        f.field("ContinueBtn", continueBtn_);
        f.field("SuccessPanel", successPanel_);
        f.field("FailPanel", failPanel_);
        f.field("BoxContainer", boxContainer_);
        f.field("Box", box_);
        f.field("BottomRwdTips", bottomRwdTips_);
        f.field("ResultRwdTips", resultRwdTips_);
        f.method("OnOpen", &UI_RobResult::OnOpen);
        f.method("OnButtonAgain", &UI_RobResult::OnButtonAgain);
        f.method("OnButtonClose", &UI_RobResult::OnButtonClose);
    }

private:
    void OnOpen(const RobResultData& data) {
        // A copy is kept because the boxes and buttons read the data long after this method has
        // returned.
        data_ = data;
        leftInfo_->init(PlayerState::current().feature<MineInfo>().raw(), true);
        rightInfo_->init(data.Target.playerInfo, false);
        failPanel_->setActive(!data.IsWin);
        successPanel_->setActive(data.IsWin);
        // Hidden after a win until `choose` brings it back.
        buttonPanel_->setActive(!data.IsWin);
        againButton_->setActive(false);
        bottomRwdTips_->setActive(data.IsWin);
        if (!data.IsWin) return;
        const std::vector<ListingRwd> won = RwdUtil::ToListingRwd(data.Rwds.rewards, true, true);
        // The rob was won but brought nothing by itself; the boxes can still be opened.
        if (won.empty()) {
            resultRwdTips_->setText("ui_robresult_resultTipsfail");
        } else {
            const ListingRwd& first = won.front();
            resultRwdTips_->format("ui_robresult_resultTips", ColorUtil::GetColorCode(first.GetRarity()),
                                   StringUtil::ToLocal(RwdUtil::GetName(first.RwdType, first.TemplateId)));
        }
        fillCells(*boxContainer_, *box_, data.Rwds.rewards_box, [this](UI_RobResult_Box& box, const cs_rewards&) {
            box.init([self = keep(this)](UI_RobResult_Box& chosen) { self->choose(chosen); });
        });
    }

    /// Only the first box opens; it holds the first reward of the first box, whichever is chosen.
    void choose(UI_RobResult_Box& box) {
        // `std::exchange` returns the old value, so the first click passes and each later one
        // stops here.
        if (std::exchange(isSelected_, true)) return;
        // The first box is there for the taking: boxes are built one for each entry of
        // `rewards_box`, so a click proves that the list is not empty.
        const std::vector<ListingRwd> prize = RwdUtil::ToListingRwd(data_.Rwds.rewards_box.front(), true, true);
        if (!prize.empty()) box.open(prize.front());
        bottomRwdTips_->setActive(false);
        buttonPanel_->setActive(true);
        // Another try is offered only when the rob itself brought nothing; the prize from the box
        // does not count.
        againButton_->setActive(RwdUtil::IsEmpty(data_.Rwds.rewards));
    }

    void OnButtonAgain() { close(true); }
    void OnButtonClose() { close(false); }

    void close(bool again) {
        // The callbacks set by `showResult` close the window themselves, so this returns at once
        // to avoid closing a second one. The plain close serves data opened without a callback.
        if (data_.event_close) return data_.event_close(again);
        UIWindowMgr::close();
    }

    Ref<UI_RobPlayerInfo> leftInfo_, rightInfo_;
    Ref<Node> buttonPanel_, againButton_, continueBtn_, successPanel_, failPanel_, boxContainer_, bottomRwdTips_;
    Ref<UI_RobResult_Box> box_;
    Ref<UIText> resultRwdTips_;
    RobResultData data_;
    bool isSelected_ = false;
};
LEGIONS_COMPONENT(UI_RobResult);

}  // namespace
}  // namespace legions
