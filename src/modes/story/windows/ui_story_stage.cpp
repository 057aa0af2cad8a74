/*
 * Runs the window of one chapter, with its battle strip, its star bar and boxes, its tabs and its
 * page buttons. OnOpen finds the chapter and sets up the tabs; each switch of tab sets kind_ and
 * calls Init, which redraws everything from stageState_ and kind_. Turning a page replaces
 * stageState_ and goes the same way, and so does coming back to the window after it was disabled.
 * Between rebuilds, a change in a battle refreshes only the star bar. The free functions before
 * the class decide which tabs and chapters are open and word the refusals.
 */
#include <algorithm>

#include "core/text/string_util.h"
#include "core/util/log_util.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/modes_targets.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "modes/story/windows/story_strip.h"
#include "player/functions/func_util.h"
#include "player/functions/ui_func_button.h"
#include "player/guide_line/guide_line.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows/story.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Kind = E_g_story_battle_type;
using StringUtil::ParseCN_Num;
using StringUtil::ToLocal;

const GuideLine& guideLine() {
    return PlayerState::current().feature<GuideLine>();
}

// The reverse of tabOf(), found by trying each kind. A tab that belongs to none is logged and
// treated as normal, so the window still has a kind to show.
Kind getBattleType(E_g_function tab) {
    for (const Kind kind : StoryStageState::kinds) {
        if (tabOf(kind) == tab) return kind;
    }
    logError("UI_Story_Stage.getBattleType error");
    return Kind::normal;
}

/// The battle that must be won before the elite or hard tab of a chapter opens; null when there is none.
std::shared_ptr<StoryBattleState> NeedBattle(Kind kind, uint8_t stageId) {
    // Any kind but elite takes the hard branch, so this is not meant for normal battles. A chapter
    // without such battles gives index 0; when no row is found for the index, the result is null.
    const uint8_t index = kind == Kind::elite ? StoryState::getStageFirstEliteBattleIndex(stageId)
                                              : StoryState::getStageFirstHardBattleIndex(stageId);
    const g_story_battle* first = g_story_battle_k.find(stageId, index);
    return first ? StoryState::current().findBattle(first->need_stage_id, first->need_stage_index) : nullptr;
}

/// Why that battle keeps the tab closed; empty once it has been won.
std::string unlockText(Kind kind, const StoryBattleState& needed) {
    if (needed.isPassFirst()) return {};
    // The hard text depends on the kind of battle that is needed, so its key ends in that kind's
    // name and a text must exist for each kind the table can ask for. The elite key is fixed.
    const std::string key =
        kind == Kind::elite ? "ui_elite_battle_unlock" : "ui_hard_battle_unlock_" + enumName(needed.Type());
    // The number is that of the needed battle's chapter, which may differ from the chapter being
    // opened.
    return ToLocal(key, ParseCN_Num(needed.stage_id()));
}

/// Why the chapter cannot be turned to on this tab; empty when it can.
std::string pageLockText(Kind kind, uint8_t stageId) {
    // The guide comes first because it closes the chapter on all tabs. The normal tab asks for
    // nothing more.
    if (!guideLine().guide_is_passed(stageId)) return ToLocal("ui_battleInfo_stage_isLock");
    if (kind == Kind::normal) return {};
    const auto& normalBattles = StoryState::current().stage(stageId).battles(Kind::normal);
    // Both the elite and the hard tab want every normal battle of that chapter won, before the
    // battle named in the table is looked at.
    if (!std::ranges::all_of(normalBattles, &StoryBattleState::isPassFirst)) {
        return ToLocal(kind == Kind::elite ? "ui_normal_battle_not_finished" : "ui_normal_battle_elite_not_finished",
                       ParseCN_Num(stageId));
    }
    const auto needed = NeedBattle(kind, stageId);
    // No needed battle means that the chapter has nothing to open on this tab, so the page is
    // refused with the general message.
    return needed ? unlockText(kind, *needed) : ToLocal("ui_failTips_function_notOpen");
}

/// A chapter of the story: its battles on three tabs, and the star boxes of each.
class UI_Story_Stage final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_PlayerState", resources_);
        f.field("m_FuncButton", funcButton_);
        f.field("m_BattleCellParent", strip_);
        f.field("ToggleContainer", toggleContainer_);
        f.field("m_LastPage", lastPage_);
        f.field("m_NextPage", nextPage_);
        f.field("m_LastReddot", lastReddot_);
        f.field("m_NextReddot", nextReddot_);
        f.field("m_CurStar", curStar_);
        f.field("m_MaxStar", maxStar_);
        f.field("m_GoldLine", goldLine_);
        f.field("m_BoxCell", boxCell_);
        f.field("m_BoxGroup", boxGroup_);
        f.field("m_BoxGroupPos", boxGroupPos_);
        f.method("OnOpen", &UI_Story_Stage::OnOpen);
        f.method("OnClickLastPage", &UI_Story_Stage::OnClickLastPage);
        f.method("OnClickNextPage", &UI_Story_Stage::OnClickNextPage);
    }

private:
    void onCreate() override {
        // The full width has to be read here, before UpdateBoxSlider() first shortens the line;
        // read later, it would already be a scaled value.
        width_ = goldLine_->width();
        funcButton_->Initialize(E_g_function::battle_array);
        funcButton_->setActive(FuncUtil::GetFuncUnlocked(E_g_function::battle_array));
        strip_->eventBattleChanged.subscribe(this, &UI_Story_Stage::UpdateBoxSlider);
        resources_->Add(E_g_energy_type::pve, true);
        resources_->Add(E_g_res_type::money, false);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
    }

    void onDisable() override { isDisable_ = true; }

    void onEnable() override {
        // The first enabling finds the flag unset and does nothing, as OnOpen has yet to choose a
        // chapter. After a disabling the page is rebuilt once, and the exchange resets the flag.
        if (std::exchange(isDisable_, false) && stageState_) Init();
    }

    void OnOpen(const StoryStageParam& param) {
        stageState_ = StoryState::current().findStage(param.stage_id);
        if (!stageState_) {
            LogUtil::LogDebug(fmt::format("PlayerState.storyStageStates not find key :{}", param.stage_id));
            return UIWindowMgr::close();
        }
        // Stored before the tabs are set up, since it is Init, run by the tab handler, that uses
        // it up.
        stage_index_ = param.stage_index;
        // Bound before Initialize(), so that a switch made there already reaches the handler. No
        // other line of OnOpen draws the page.
        toggleContainer_->BindEventSwitched(whileAlive(this, [this](E_g_function tab) {
            kind_ = getBattleType(tab);
            Init();
        }));
        toggleContainer_->Initialize(
            E_g_function::normal_battle,
            {E_g_function::normal_battle, E_g_function::elite_battle, E_g_function::hard_battle});
    }

    uint8_t stage_id() const { return stageState_->stage().id; }

    void Init() {
        const auto stageHint = StoryBattleHint::ofStage(stage_id());
        // Hints are optional: without one for the chapter, null is passed on, and the strip and
        // the boxes are built without their hints.
        const auto tabHint = stageHint ? stageHint->TabHints.at(tabOf(kind_)) : nullptr;
        node().get<UI_FullScreenWindow>().SetTitle(stageState_->stage().name, true);
        // The checks take the chapter's id by value, so they hold for the chapter being drawn and
        // must be set again whenever a page is turned.
        toggleContainer_->TC_UnlockCheckFunc(E_g_function::elite_battle,
                                             [id = stage_id()](E_g_function) { return CheckEliteUnlock(id); });
        toggleContainer_->TC_UnlockCheckFunc(E_g_function::hard_battle,
                                             [id = stage_id()](E_g_function) { return CheckHardUnlock(id); });
        // Comes after both checks have been replaced; otherwise the locks would still be those of
        // the chapter shown before.
        toggleContainer_->RefreshAllToggleLockState();
        if (stageHint) toggleContainer_->SetHintSystems(stageHint->TabHints);
        InitPage();
        strip_->InitBattles(stageState_->battles(kind_), tabHint.get());
        InitBoxPanel(tabHint.get());
        UpdateBoxSlider();
        // 0 means that no battle was asked for. The exchange makes the pointing happen once, so
        // later tab switches and page turns do not repeat it.
        if (stage_index_ != 0) pointAt(std::exchange(stage_index_, 0));
    }

    static std::string CheckEliteUnlock(uint8_t stageId) {
        // A chapter without a needed elite battle counts as closed and gets the general message.
        if (const auto needed = NeedBattle(Kind::elite, stageId)) return unlockText(Kind::elite, *needed);
        LogUtil::LogDebug(fmt::format("stage_id_{}没数据", stageId));
        return ToLocal("ui_failTips_function_notOpen");
    }

    static std::string CheckHardUnlock(uint8_t stageId) {
        const auto needed = NeedBattle(Kind::hard, stageId);
        return needed ? unlockText(Kind::hard, *needed) : "";
    }

    void pointAt(uint8_t battleIndex) {
        // The node gets its guide name before the guide is started, so the name is in place by
        // then. A battle that is not on this tab has no cell and is passed over.
        if (const auto cell = strip_->cellOf(battleIndex)) cell->node().setName(forceGuide::getName_Story_Battle());
        if (guideLine().curGuideState() && guideLine().curGuideIsFirstbattle()) UIWindowMgr::forceGuide("Story_Battle");
    }

    void InitPage() {
        const auto last = StoryState::current().findStage(stage_id() - 1);
        const auto next = StoryState::current().findStage(stage_id() + 1);
        // At the first and last chapters the lookup gives null, which hides the button and its
        // dot.
        lastPage_->setActive(last != nullptr);
        // The next chapter has to exist and be let through by the guide. Whether it is open on the
        // current tab is asked only at the tap, so that the reason can be told.
        nextPage_->setActive(next && guideLine().guide_is_passed(stage_id() + 1));
        lastReddot_->setActive(last && last->CanRewardBox(kind_));
        nextReddot_->setActive(next && next->CanRewardBox(kind_));
    }

    void InitBoxPanel(const StoryBattleTabHint* tabHint) {
        const StoryStageState::Boxes& boxes = stageState_->boxes(kind_);
        clearCells(*boxGroup_, boxCell_->node());
        for (size_t i = 0; i < boxes.size(); ++i) {
            UI_Story_Battle_Box& box = addCell(*boxGroup_, *boxCell_);
            // A lone box stands at the last position of the bar. Otherwise box i takes position i,
            // and at() throws if the window has fewer positions than the chapter has boxes.
            UiRect::of(box).setAnchoredPosition(AxisX, boxes.size() == 1 ? boxGroupPos_.back() : boxGroupPos_.at(i));
            box.Init(boxes[i], tabHint ? tabHint->StarBoxsHint->BoxHints.at(i) : nullptr);
        }
    }

    void UpdateBoxSlider() {
        const int current = stageState_->curStar(kind_);
        const int total = stageState_->totalStar(kind_);
        curStar_->setText(current);
        maxStar_->setText(total);
        // A tab without stars would divide by zero, so its share is set to 0.
        const float share = total == 0 ? 0 : static_cast<float>(current) / static_cast<float>(total);
        // With 15 of 45 stars and a full width of 600 the line is 200 + 4 = 204 wide. The 4 is
        // added in every case, so an empty bar still shows a short piece.
        goldLine_->setWidth(share * width_ + 4);
    }

    void OnClickLastPage() { turnTo(stage_id() - 1); }

    void OnClickNextPage() {
        // The tab stays the same when the page turns, so the next chapter is checked for the
        // current kind. Going back makes no such check.
        const std::string refusal = pageLockText(kind_, stage_id() + 1);
        if (!refusal.empty()) return UIDlgMgr::showMessage(refusal, false);
        turnTo(stage_id() + 1);
    }

    // Keeps kind_ and redraws the whole page; the caller sees to it that the chapter exists and
    // may be shown.
    void turnTo(uint8_t stageId) {
        stageState_ = StoryState::current().findStage(stageId);
        Init();
    }

    Ref<UI_PlayerState> resources_;
    Ref<UI_FuncButton> funcButton_;
    Ref<StoryStrip> strip_;
    Ref<UIFuncToggleContainer> toggleContainer_;
    Ref<Node> lastPage_, nextPage_, lastReddot_, nextReddot_, boxGroup_;
    Ref<UIText> curStar_, maxStar_;
    Ref<UiRect> goldLine_;
    Ref<UI_Story_Battle_Box> boxCell_;
    /// Along the star bar.
    std::vector<float> boxGroupPos_;

    std::shared_ptr<StoryStageState> stageState_;
    Kind kind_ = Kind::normal;
    // The battle to point at on the next Init, 0 for none.
    uint8_t stage_index_ = 0;
    // The star line's width at creation, which stands for all stars won.
    float width_ = 0;
    bool isDisable_ = false;
};
LEGIONS_COMPONENT(UI_Story_Stage);

}  // namespace
}  // namespace legions
