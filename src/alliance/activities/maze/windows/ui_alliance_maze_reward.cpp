// The maze's rewards under two tabs: each boss of the round with its reward, claimed once it is slain; and the boxes
// of a past round, chosen from a list, which the members open one each, the opener's name and rarest reward shown.
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "alliance/activities/maze/maze_hints.h"
#include "alliance/activities/maze/maze_home.h"
#include "alliance/economy/economy_hints.h"
#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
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
        fillCells(*group_, *item_, listed, [](UIItem& cell, const ListingRwd& reward) {
            cell.InitByReward(reward);
            cell.node().setLocalScale(Vec3(kShownScale));
        });
    }
    void Close() { node().setActive(false); }

private:
    /// A box's rewards sit a little smaller than the template's cell, so that a full box fits the popup.
    static constexpr float kShownScale = 0.9f;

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
        SetBossIcon();
        ShowRewards();
        SetState();
        SetButton();
        hint_->ListenHint(hint);
        boss->UpdateEvent.subscribe(this, [this] { SetButton(); });
    }

private:
    void SetBossIcon() { picture_->SetPath("UI/Maze/RewardBOSS/" + p_->hero()); }

    void ShowRewards() {
        fillCells(*group_, *item_, RwdUtil::ToListingRwd(p_->get_reward(), true, true),
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
    }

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

    /// A living boss, or one whose reward is taken, gives nothing, and the player is told why.
    void OnGetRewards() {
        p_->request_get_reward(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            if (self) self->SetButton();
            showMazeLoot(rewards);
        })));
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

class UI_Alliance_Maze_Reward_Finish;

/// One choice of the round drop-down, and the row that shows the round chosen.
class UI_Alliance_Maze_Reward_Finish_Select_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Text", m_Text);
        f.method("OnClick", &UI_Alliance_Maze_Reward_Finish_Select_Cell::OnClick);
    }

    void Init(uint64_t round, std::function<void(uint64_t)> clicked) {
        id_ = round;
        clickCb_ = std::move(clicked);
        m_Text->setTranslate(false);
        InitText(round);
    }

    void InitText(uint64_t round) {
        m_Text->setPlainText(StringUtil::ToLocal("UI_Alliance_Maze_Reward_Select", round));
    }

private:
    void OnClick() {
        if (clickCb_) clickCb_(id_);
    }

    Ref<UIText> m_Text;
    std::function<void(uint64_t)> clickCb_;
    uint64_t id_ = 0;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Finish_Select_Cell);

/// The list of past rounds, latest first, which a tap on the current round opens; a choice shows that round.
class UI_Alliance_Maze_Reward_Finish_Select final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_CurSelect", m_CurSelect);
        f.field("m_Cell", m_Cell);
        f.field("m_Grid", m_Grid);
        f.method("ShowList", &UI_Alliance_Maze_Reward_Finish_Select::ShowList);
    }

    void Init(std::function<void(uint64_t)> updateInfo) { updateInfo_ = std::move(updateInfo); }

    void AddOneCell(uint64_t round) {
        ids_.push_back(round);
        UI_Alliance_Maze_Reward_Finish_Select_Cell& choice = addCell(*m_Grid, *m_Cell);
        choice.node().setName("round_" + std::to_string(round));
        choice.Init(round, [self = keep(this)](uint64_t chosen) { self->OnClick(chosen); });
    }

    void OnClick(uint64_t round) {
        m_CurSelect->InitText(round);
        if (updateInfo_) updateInfo_(round);
        node().setActive(false);
    }

    const std::vector<uint64_t>& ids() const { return ids_; }
    UI_Alliance_Maze_Reward_Finish_Select_Cell& current() const { return *m_CurSelect; }

private:
    void ShowList() { node().setActive(!node().activeSelf()); }

    Ref<UI_Alliance_Maze_Reward_Finish_Select_Cell> m_CurSelect, m_Cell;
    Ref<Node> m_Grid;
    std::function<void(uint64_t)> updateInfo_;
    std::vector<uint64_t> ids_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Finish_Select);

/// One box of a round: closed, or opened with its opener and its rarest reward; a tap opens it or lists it. Its glow,
/// reward and name are drawn in layers shared by all boxes, the glows beneath every box and the rest above, and follow
/// the box wherever the list puts it.
class UI_Alliance_Maze_Reward_Finish_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_BoxIcon", box_);
        f.field("m_ItemIcon", rare_);
        f.field("m_CloseSprite", closed_);
        f.field("m_OpenSprite", opened_);
        f.field("m_NameText", name_);
        f.field("m_NameBg", nameBg_);
        f.field("m_window", m_window);
        f.field("m_Effect", glow_);
        f.field("m_ItemParent", m_ItemParent);
        f.field("m_TextParent", m_TextParent);
        f.field("m_EffectParent", m_EffectParent);
        f.method("OnClick", &UI_Alliance_Maze_Reward_Finish_Cell::OnClick);
        f.method("EffectLootRwds", &UI_Alliance_Maze_Reward_Finish_Cell::EffectLootRwds);
    }

    void Init(std::shared_ptr<HistoryItem> entry, UI_Alliance_Maze_Reward_Finish& tab);

    bool IsOpen() const { return info_ && info_->Player_id() && info_->Player_id()->id != 0; }

    /// The loot of the player's last opening of this box, shown again.
    void EffectLootRwds() {
        if (rewards_) showMazeLoot(*rewards_);
    }

private:
    static constexpr float kTurnSeconds = 3;

    void onCreate() override {
        // A full turn every three seconds, for ever.
        tweenTurn(*glow_, {0, 0, -360}, kTurnSeconds).ease(Ease::Linear).loops(-1);
    }

    /// Before the first frame the parts leave for their layers, keeping their places on the screen. The glows' layer
    /// goes beneath every box, and the others above them.
    void onStart() override {
        for (const auto& [part, layer] : layered()) {
            shareSpaceWithBoxes(*layer);
            offsets_[part] = part->localPosition();
            part->setParent(layer, Placement::World);
            // Held at the layer's origin, a part keeps its place when the list grows.
            const Vec2 origin = UiRect::of(*layer).pivot();
            UiRect::of(*part).setAnchors(origin, origin);
        }
        m_EffectParent->moveToFirst();
        m_ItemParent->moveToLast();
        m_TextParent->moveToLast();
        topLocalPosition_ = node().localPosition();
        placeParts();
    }

    void update() override {
        if (node().localPosition() == topLocalPosition_) return;
        topLocalPosition_ = node().localPosition();
        placeParts();
    }

    void onEnable() override {
        if (isOnDisable && tab_) updateAction();
        isOnDisable = false;
    }

    void onDisable() override {
        for (const auto& [part, layer] : layered())
            if (part) part->setActive(false);
        isOnDisable = true;
    }

    void onDestroy() override {
        DelAction();
        // The layered parts live outside the box once it has been shown.
        for (const auto& [part, layer] : layered())
            if (part && !part->isWithin(node())) part->destroy();
    }

    std::array<std::pair<Node*, Node*>, 3> layered() const {
        return {{{glow_.get(), m_EffectParent.get()},
                 {&rare_->node(), m_ItemParent.get()},
                 {&name_->node(), m_TextParent.get()}}};
    }

    /// A layer covers the boxes' parent, as its template says, and shares its origin, so that a box's place is a
    /// place in the layer.
    static void shareSpaceWithBoxes(Node& layer) {
        UiRect& rect = UiRect::of(layer);
        if (const UiRect* parent = rect.parentRect()) rect.setPivot(parent->pivot());
    }

    void placeParts() {
        for (const auto& [part, offset] : offsets_)
            if (part) part->setLocalPosition(topLocalPosition_ + offset);
    }

    void AddAction() {
        if (info_) info_->updateAction.subscribe(this, [this](HistoryItem&) { updateAction(); });
    }
    void DelAction() {
        if (info_) info_->updateAction.unsubscribe(this);
    }

    void updateAction();

    void EffectEnd() {
        const bool open = IsOpen();
        for (Node* part : {&rare_->node(), nameBg_.get(), &name_->node()}) part->setActive(open);
        SetPlayerName();
        SetBox(open);
        SetItem();
    }

    void SetPlayerName() {
        if (IsOpen()) name_->setPlainText(info_->Player_id()->name);
    }

    void SetBox(bool open) { box_->setSprite(open ? opened_ : closed_); }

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
            if (m_window) m_window->Init(all);
            return;
        }
        info_->request_get_reward(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            if (!self) return showMazeLoot(rewards);
            self->rewards_ = rewards;
            self->EffectLootRwds();
        })));
    }

    Ref<Image> box_;
    Ref<UIItem> rare_;
    std::shared_ptr<Sprite> closed_, opened_;
    Ref<UIText> name_;
    Ref<Node> nameBg_, glow_;
    Ref<UI_Alliance_Maze_Reward_Window> m_window;
    Ref<Node> m_ItemParent, m_TextParent, m_EffectParent;
    Ref<UI_Alliance_Maze_Reward_Finish> tab_;
    std::shared_ptr<HistoryItem> info_;
    std::optional<cs_rewards> rewards_;
    std::map<Node*, Vec3> offsets_;
    Vec3 topLocalPosition_{0};
    bool isOnDisable = false;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Finish_Cell);

/// The boxes of the round chosen, the latest first; without any round, as many closed boxes as the alliance has room
/// for members.
class UI_Alliance_Maze_Reward_Finish final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Selece", m_Selece);
        f.field("m_Cell", cell_);
        f.field("m_Group", group_);
        f.field("m_InfoText", info_);
        f.field("m_StateText", state_);
        f.field("m_ScoreBgGo", tierPanel_);
        f.field("scores", scores_);
        f.field("m_LoseGo", lose_);
    }

    /// Only once some round is listed: the opened boxes over all of them.
    void UpdateBoxInfo() {
        if (m_Selece->ids().empty()) return;
        const auto opened = std::ranges::count_if(
            curL, [](const auto& item) { return item->Player_id() && item->Player_id()->id != 0; });
        SetInfoText(static_cast<uint32_t>(opened), static_cast<uint32_t>(curL.size()));
    }

private:
    void onCreate() override {
        cell_->node().setActive(false);
        for (const Ref<Node>& mark : scores_) mark->setActive(false);
        m_Selece->Init([self = keep(this)](uint64_t round) { self->UpdateInfo(round); });
        maze_ = mazeOf(ps());
        std::vector<uint64_t> ids;
        if (maze_)
            for (const auto& [round, history] : maze_->historyDic()) ids.push_back(round);
        std::ranges::sort(ids, std::greater<>());
        for (const uint64_t round : ids) m_Selece->AddOneCell(round);
        if (ids.empty()) return InitFakeInfo();
        m_Selece->OnClick(ids.front());
    }

    void UpdateInfo(uint64_t round) {
        const std::shared_ptr<rewardHistory> history = maze_ ? maze_->get_rewardHistory(round) : nullptr;
        if (!history) return;
        curL.clear();
        for (const auto& [box, item] : history->historyL()) curL.push_back(item);
        std::ranges::sort(curL, std::greater<>(), &HistoryItem::sort_index);
        const g_alliance_maze_map_reward* tier = history->rew();
        const bool reached = tier && history->myScore() >= tier->need_score;
        state_->node().setActive(true);
        state_->setText(reached ? "UI_Alliance_Maze_Reward_Finish_Win" : "UI_Alliance_Maze_Reward_Finish_NotWin");
        tierPanel_->setActive(history->isWin());
        lose_->setActive(!history->isWin());
        for (size_t i = 0; i < scores_.size(); ++i)
            scores_[i]->setActive(history->isWin() && tier && tier->index == i + 1);
        fillBoxes(curL);
    }

    void InitFakeInfo() {
        m_Selece->current().node().setActive(false);
        lose_->setActive(false);
        tierPanel_->setActive(false);
        // Without a round there is no score to measure against a tier.
        state_->node().setActive(false);
        const auto alliance = allianceOf(ps());
        const uint32_t room = alliance ? alliance->memberMax() : 0;
        // Every box is closed: none of them counts as opened.
        SetInfoText(0, room);
        fillBoxes(std::vector<std::shared_ptr<HistoryItem>>(room));
    }

    /// The layers of the boxes' parts stay; only the boxes go.
    void fillBoxes(const std::vector<std::shared_ptr<HistoryItem>>& boxes) {
        for (const Ref<UI_Alliance_Maze_Reward_Finish_Cell>& box : boxes_) {
            if (!box) continue;
            box->node().setActive(false);
            box->node().destroy();
        }
        boxes_.clear();
        int index = 0;
        for (const std::shared_ptr<HistoryItem>& entry : boxes) {
            UI_Alliance_Maze_Reward_Finish_Cell& box = addCell(*group_, *cell_);
            box.node().setName("box_" + std::to_string(++index));
            box.Init(entry, *this);
            boxes_.emplace_back(&box);
        }
        // Another round starts at its first boxes, wherever the last one was scrolled to.
        if (const Ref<ScrollView> view = group_->findUp<ScrollView>()) view->setVerticalNormalizedPosition(1);
        UpdateBoxInfo();
    }

    void SetInfoText(uint32_t opened, uint32_t total) {
        info_->setText(StringUtil::ToLocal("UI_Alliance_Maze_Reward_Finish_Num", opened, total));
    }

    Ref<UI_Alliance_Maze_Reward_Finish_Select> m_Selece;
    Ref<UI_Alliance_Maze_Reward_Finish_Cell> cell_;
    Ref<Node> group_;
    Ref<UIText> info_, state_;
    Ref<Node> tierPanel_, lose_;
    std::vector<Ref<Node>> scores_;
    std::shared_ptr<AllianceMazeState> maze_;
    /// The boxes of the round shown, in their order.
    std::vector<std::shared_ptr<HistoryItem>> curL;
    std::vector<Ref<UI_Alliance_Maze_Reward_Finish_Cell>> boxes_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward_Finish);

void UI_Alliance_Maze_Reward_Finish_Cell::Init(std::shared_ptr<HistoryItem> entry,
                                               UI_Alliance_Maze_Reward_Finish& tab) {
    DelAction();
    tab_ = &tab;
    info_ = std::move(entry);
    AddAction();
    updateAction();
}

void UI_Alliance_Maze_Reward_Finish_Cell::updateAction() {
    EffectEnd();
    if (tab_) tab_->UpdateBoxInfo();
}

class UI_Alliance_Maze_Reward final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Boss", boss_);
        f.field("m_Finish", finish_);
        f.field("m_Window", window_);
        f.field("ToggleContainer", tabs_);
        f.field("m_BossDot", bossDot_);
        f.field("m_FinishDot", finishDot_);
    }

private:
    void onCreate() override {
        window_->setActive(false);
        tabs_->showTabs({{"UI_Alliance_Maze_Reward_Boss_BossBtn", boss_, {}},
                         {"UI_Alliance_Maze_Reward_Boss_FinishBtn", finish_, {}}});
        if (const auto hint = mazeHint()) {
            bossDot_->ListenHint(hint->BossRwdsHint);
            finishDot_->ListenHint(hint->HistoryRwdsHint);
        }
    }

    Ref<Node> boss_, finish_, window_;
    Ref<UIToggleContainer> tabs_;
    Ref<UIHintHandler> bossDot_, finishDot_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Reward);

}  // namespace
}  // namespace legions
