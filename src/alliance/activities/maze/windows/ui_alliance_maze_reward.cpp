// The maze's rewards under two tabs: each boss of the round with its reward, claimed once it is slain; and the boxes
// of a past round, chosen from a list, which the members open one each, the opener's name and rarest reward shown.
#include <algorithm>

#include "alliance/activities/maze/maze_hints.h"
#include "alliance/activities/maze/maze_home.h"
#include "alliance/economy/economy_hints.h"
#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "resources/loaders/graphic_loaders.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

constexpr Color kSlain = Color::fromBytes(230, 70, 60, 255);
/// The theme's ink on a golden button, and its cream on a dark one.
constexpr Color kInk = Color::fromBytes(0x33, 0x20, 0x0f);
constexpr Color kCream = Color::fromBytes(0xf6, 0xea, 0xd0);

std::shared_ptr<ActivityMazeHint> mazeHint() {
    const auto activity = ActivityHint::current();
    if (!activity || !activity->ActivityItemHints().contains(E_g_function::alliance_maze)) return nullptr;
    return std::dynamic_pointer_cast<ActivityMazeHint>(activity->ActivityItemHints().at(E_g_function::alliance_maze));
}

constexpr RefusalWords boxWords{"ui_failTips_HistoryItem_Get_Error_", "ui_failTips_HistoryItem_Get_Error"};

void showMazeLoot(const cs_rewards& rewards) {
    if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards, true, false);
}

/// The rewards of a box listed in a popup.
class UI_Alliance_Maze_Reward_Window final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Item", item_);
        f.field("m_Group", group_);
        f.method("Close", &UI_Alliance_Maze_Reward_Window::Close);
    }

    void Init(const std::vector<ListingRwd>& listed) {
        node().setActive(true);
        fillCells(*group_, *item_, listed, [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
    }
    void Close() { node().setActive(false); }

private:
    void onCreate() override { item_->node().setActive(false); }

    Ref<UIItem> item_;
    Ref<Node> group_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Window);

class UI_Alliance_Maze_Reward_Boss_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_TL", picture_);
        f.field("m_Item", item_);
        f.field("m_Group", group_);
        f.field("m_StateText", state_);
        f.field("m_GetBtnIcon", buttonIcon_);
        f.field("m_GetBtnText", buttonText_);
        f.field("m_y_Sprite", ready_);
        f.field("m_n_Sprite", notReady_);
        f.field("m_Hint", hint_);
        f.method("OnGetRewards", &UI_Alliance_Maze_Reward_Boss_Cell::OnGetRewards);
    }

    void Init(const std::shared_ptr<MazeBoss>& boss, const std::shared_ptr<HintSystem>& hint) {
        p_ = boss;
        node().setName("boss_" + std::to_string(boss->Gboss().id));
        picture_->SetPath("UI/Maze/RewardBOSS/" + boss->hero());
        fillCells(*group_, *item_, RwdUtil::ToListingRwd(boss->get_reward(), true, true),
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
        SetState();
        SetButton();
        hint_->ListenHint(hint);
        boss->UpdateEvent.subscribe(this, [this] { SetButton(); });
    }

private:
    void SetState() {
        const bool slain = p_->PointIsEnd();
        state_->setText(slain ? "UI_Alliance_Maze_Reward_Boss_State_Die" : "UI_Alliance_Maze_Reward_Boss_State_Alive");
        if (slain) state_->setColor(kSlain);
    }

    void SetButton() {
        const bool taken = p_->isGetReward();
        const bool ready = !taken && p_->PointIsEnd();
        buttonIcon_->setSprite(ready ? ready_ : notReady_);
        buttonText_->setColor(ready ? kInk : kCream);
        buttonText_->setText(taken ? "ui_com_btn_get_ok" : "ui_com_btn_get");
    }

    /// A living boss, or one whose reward is taken, gives nothing.
    void OnGetRewards() {
        if (!p_->PointIsEnd() || p_->isGetReward()) return;
        p_->request_get_reward(whileWaiting([self = keep(this)](cs_error error, const cs_rewards& rewards) {
            if (!succeeded(error)) return;
            if (self) self->SetButton();
            showMazeLoot(rewards);
        }));
    }

    Ref<TextureLoader> picture_;
    Ref<UIItem> item_;
    Ref<Node> group_;
    Ref<UIText> state_, buttonText_;
    Ref<Image> buttonIcon_;
    std::shared_ptr<Sprite> ready_, notReady_;
    Ref<UIHintHandler> hint_;
    std::shared_ptr<MazeBoss> p_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Boss_Cell);

class UI_Alliance_Maze_Reward_Boss final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Container", container_);
        f.field("m_Cell", cell_);
    }

private:
    void onCreate() override {
        const std::shared_ptr<AllianceMazeState> maze = mazeOf(ps());
        cell_->node().setActive(false);
        if (!maze) return;
        const auto hints = mazeHint();
        for (const std::shared_ptr<MazeBoss>& boss : maze->AllbossL()) {
            std::shared_ptr<HintSystem> dot;
            if (hints && hints->BossRwdsHint && hints->BossRwdsHint->BossRwdHints.contains(boss->Gboss().id))
                dot = hints->BossRwdsHint->BossRwdHints.at(boss->Gboss().id);
            addCell(*container_, *cell_).Init(boss, dot);
        }
    }

    Ref<Node> container_;
    Ref<UI_Alliance_Maze_Reward_Boss_Cell> cell_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Boss);

/// One box of a round: closed, or opened with its opener and its rarest reward; a tap opens it or lists it.
class UI_Alliance_Maze_Reward_Finish_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_BoxIcon", box_);
        f.field("m_ItemIcon", rare_);
        f.field("m_CloseSprite", closed_);
        f.field("m_OpenSprite", opened_);
        f.field("m_NameText", name_);
        f.field("m_NameBg", nameBg_);
        f.field("m_Effect", glow_);
        f.method("OnClick", &UI_Alliance_Maze_Reward_Finish_Cell::OnClick);
    }

    void Init(std::shared_ptr<HistoryItem> entry, std::function<void()> changed,
              std::function<void(const std::vector<ListingRwd>&)> list) {
        info_ = std::move(entry);
        changed_ = std::move(changed);
        list_ = std::move(list);
        if (info_) info_->updateAction.subscribe(this, [this](HistoryItem&) { updateAction(); });
        updateAction();
    }

private:
    void updateAction() {
        EffectEnd();
        if (changed_) changed_();
    }

    bool IsOpen() const { return info_ && info_->Player_id() && info_->Player_id()->id != 0; }

    void EffectEnd() {
        const bool open = IsOpen();
        for (Node* part : {&rare_->node(), nameBg_.get(), &name_->node()}) part->setActive(open);
        if (open) name_->setPlainText(info_->Player_id()->name);
        box_->setSprite(open ? opened_ : closed_);
        SetItem();
    }

    void SetItem() {
        const std::vector<ListingRwd> listed =
            info_ ? RwdUtil::ToListingRwd(info_->maxrarereward(), true, true) : std::vector<ListingRwd>{};
        glow_->setActive(!listed.empty() && IsOpen());
        rare_->node().setActive(!listed.empty() && IsOpen());
        if (!listed.empty()) rare_->InitByReward(listed.front());
    }

    void OnClick() {
        if (!info_) return UIDlgMgr::showMessage("ui_failTips_HistoryItem_Get_Error");
        if (IsOpen()) {
            std::vector<ListingRwd> all;
            for (const auto& [id, rewards] : info_->rewards()) {
                const std::vector<ListingRwd> listed = RwdUtil::ToListingRwd(rewards, true, true);
                all.insert(all.end(), listed.begin(), listed.end());
            }
            return list_(all);
        }
        const HistoryItem::can_get check = info_->can_get_reward();
        if (check != HistoryItem::can_get::ok) return tell(Refusal(boxWords, check));
        info_->request_get_reward(whileWaiting([](cs_error error, const cs_rewards& rewards) {
            if (succeeded(error)) showMazeLoot(rewards);
        }));
    }

    Ref<Image> box_;
    Ref<UIItem> rare_;
    std::shared_ptr<Sprite> closed_, opened_;
    Ref<UIText> name_;
    Ref<Node> nameBg_, glow_;
    std::shared_ptr<HistoryItem> info_;
    std::function<void()> changed_;
    std::function<void(const std::vector<ListingRwd>&)> list_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Finish_Cell);

/// The boxes of the round chosen, the latest first; without any round, as many closed boxes as the alliance has room
/// for members.
class UI_Alliance_Maze_Reward_Finish final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_CurSelect", current_);
        f.field("m_Rounds", rounds_);
        f.field("m_RoundCell", roundCell_);
        f.field("m_Cell", cell_);
        f.field("m_Group", group_);
        f.field("m_InfoText", info_);
        f.field("m_StateText", state_);
        f.field("m_ScoreBgGo", tierPanel_);
        f.field("scores", scores_);
        f.field("m_LoseGo", lose_);
        f.method("ShowRounds", &UI_Alliance_Maze_Reward_Finish::ShowRounds);
    }

    /// Where an opened box lists what it held.
    void setWindow(UI_Alliance_Maze_Reward_Window& window) { window_ = &window; }

private:
    void onCreate() override {
        cell_->node().setActive(false);
        roundCell_->setActive(false);
        rounds_->setActive(false);
        for (const Ref<Node>& mark : scores_) mark->setActive(false);
        maze_ = mazeOf(ps());
        std::vector<uint64_t> ids;
        if (maze_)
            for (const auto& [round, history] : maze_->historyDic()) ids.push_back(round);
        std::ranges::sort(ids, std::greater<>());
        for (const uint64_t round : ids) AddOneCell(round);
        if (ids.empty()) return InitFakeInfo();
        OnClick(ids.front());
    }

    static std::string roundText(uint64_t round) {
        return StringUtil::ToLocal("UI_Alliance_Maze_Reward_Select", round);
    }

    void AddOneCell(uint64_t round) {
        Node& row = addCell(*rounds_, *roundCell_);
        row.setName("round_" + std::to_string(round));
        row.findDown<UIText>()->setText(roundText(round));
        UIUtil::EventPointerClick(row, [this, round] { OnClick(round); });
    }

    void ShowRounds() { rounds_->setActive(!rounds_->activeSelf()); }

    void OnClick(uint64_t round) {
        current_->setText(roundText(round));
        rounds_->setActive(false);
        UpdateInfo(round);
    }

    void UpdateInfo(uint64_t round) {
        const std::shared_ptr<rewardHistory> history = maze_ ? maze_->get_rewardHistory(round) : nullptr;
        if (!history) return;
        curL_.clear();
        for (const auto& [box, item] : history->historyL()) curL_.push_back(item);
        std::ranges::sort(curL_, std::greater<>(), &HistoryItem::sort_index);
        const g_alliance_maze_map_reward* tier = history->rew();
        const bool reached = tier && history->myScore() >= tier->need_score;
        state_->setText(reached ? "UI_Alliance_Maze_Reward_Finish_Win" : "UI_Alliance_Maze_Reward_Finish_NotWin");
        tierPanel_->setActive(history->isWin());
        lose_->setActive(!history->isWin());
        for (size_t i = 0; i < scores_.size(); ++i)
            scores_[i]->setActive(history->isWin() && tier && tier->index == i + 1);
        fillBoxes(curL_);
    }

    void InitFakeInfo() {
        current_->node().parent()->setActive(false);
        lose_->setActive(false);
        tierPanel_->setActive(false);
        const auto alliance = allianceOf(ps());
        const uint32_t room = alliance ? alliance->memberMax() : 0;
        SetInfoText(room, room);
        fillBoxes(std::vector<std::shared_ptr<HistoryItem>>(room));
    }

    void fillBoxes(const std::vector<std::shared_ptr<HistoryItem>>& boxes) {
        clearCells(*group_, cell_->node());
        int index = 0;
        for (const std::shared_ptr<HistoryItem>& entry : boxes) {
            UI_Alliance_Maze_Reward_Finish_Cell& cell = addCell(*group_, *cell_);
            cell.node().setName("box_" + std::to_string(++index));
            cell.Init(
                entry, [self = keep(this)] { self->UpdateBoxInfo(); },
                [self = keep(this)](const std::vector<ListingRwd>& listed) {
                    if (self && self->window_) self->window_->Init(listed);
                });
        }
        UpdateBoxInfo();
    }

    void UpdateBoxInfo() {
        if (curL_.empty()) return;
        const auto opened = std::ranges::count_if(
            curL_, [](const auto& item) { return item->Player_id() && item->Player_id()->id != 0; });
        SetInfoText(static_cast<uint32_t>(opened), static_cast<uint32_t>(curL_.size()));
    }

    void SetInfoText(uint32_t opened, uint32_t total) {
        info_->setText(StringUtil::ToLocal("UI_Alliance_Maze_Reward_Finish_Num", opened, total));
    }

    Ref<UIText> current_;
    Ref<Node> rounds_, roundCell_;
    Ref<UI_Alliance_Maze_Reward_Finish_Cell> cell_;
    Ref<Node> group_;
    Ref<UIText> info_, state_;
    Ref<Node> tierPanel_, lose_;
    std::vector<Ref<Node>> scores_;
    Ref<UI_Alliance_Maze_Reward_Window> window_;
    std::shared_ptr<AllianceMazeState> maze_;
    std::vector<std::shared_ptr<HistoryItem>> curL_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Finish);

class UI_Alliance_Maze_Reward final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Boss", boss_);
        f.field("m_Finish", finish_);
        f.field("m_FinishPanel", finishPanel_);
        f.field("m_Window", window_);
        f.field("ToggleContainer", tabs_);
        f.field("m_BossDot", bossDot_);
        f.field("m_FinishDot", finishDot_);
    }

private:
    void onCreate() override {
        window_->setActive(false);
        finishPanel_->setWindow(window_->get<UI_Alliance_Maze_Reward_Window>());
        tabs_->showTabs({{"UI_Alliance_Maze_Reward_Boss_BossBtn", boss_, {}},
                         {"UI_Alliance_Maze_Reward_Boss_FinishBtn", finish_, {}}});
        if (const auto hint = mazeHint()) {
            bossDot_->ListenHint(hint->BossRwdsHint);
            finishDot_->ListenHint(hint->HistoryRwdsHint);
        }
    }

    Ref<Node> boss_, finish_, window_;
    Ref<UI_Alliance_Maze_Reward_Finish> finishPanel_;
    Ref<UIToggleContainer> tabs_;
    Ref<UIHintHandler> bossDot_, finishDot_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward);

}  // namespace
}  // namespace legions
