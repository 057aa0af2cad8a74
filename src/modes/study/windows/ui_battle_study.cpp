/*
 * Lists the practice battles, each with a start button, a lock cover and a reward box. The window
 * fills one cell per table row and refreshes the cells whenever it is enabled. A cell works out
 * its state from three sources: the collected flag, the played mark on the device and the guide's
 * current task. Starting goes through the launchStudy hook; claiming goes from the box popup to a
 * server request, after which the cell is redrawn and the loot shown.
 */
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "modes/modes_targets.h"
#include "modes/study/battle_study.h"
#include "modes/study/battle_study_hints.h"
#include "modes/study/study_launch.h"
#include "modes/study/study_open_data.h"
#include "platform/sdk/for_sdk.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/widgets/chest.h"
#include "resources/loaders/resource_loader.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute study(E_g_function::study, "UI_Battle_Study");

/// One practice battle, under a cover until it is unlocked, with its reward box.
class UI_Battle_Study_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_professions", professions_);
        f.field("m_TitleText", titleText_);
        f.field("m_DescText", descText_);
        f.field("m_BattleIccon", battleIcon_);
        f.field("m_UnLockText1", unLockText1_);
        f.field("m_UnLockText2", unLockText2_);
        f.field("m_LockMaskObj", lockMaskObj_);
        f.field("m_StartBtn", startBtn_);
        f.field("m_Box", box_);
        f.field("m_Reddot", reddot_);
        f.method("start", &UI_Battle_Study_Cell::startBattle);
        f.method("OnClickBox", &UI_Battle_Study_Cell::OnClickBox);
    }

    // Must run before any other method of the cell, since they read the row through s_. A study
    // without a reward entry is logged and still shown; it then counts as not taken and its box
    // stays closed.
    void init(const g_battle_study& row, bool isGuide) {
        s_ = &row;
        isGuide_ = isGuide;
        rew_ = BattleStudy::current().RewardList().GetValueOrDefault(row.id);
        if (!rew_) logError("GameMgr.inst.playerState.BattleStudyState.RewardList not find key:{}", row.id);
        titleText_->setText(row.battle_name);
        descText_->setText(row.battle_dest);
        battleIcon_->SetPath("UI/BattleStudyIcon/" + row.icon);
        showProfessions();
        listenToHint();
        UpdateState();
    }

    void UpdateState() {
        initState();
        box_->show(boxState());
    }

private:
    bool isTaken() const { return rew_ && rew_->IsGet(); }
    // A study opens once the one before it has been played: study 4 needs a played mark of at
    // least 3, and study 1 is open at 0. A taken reward opens it whatever the mark says.
    bool isLock() const { return !isTaken() && BattleStudy::current().BattleStudyValue() < s_->id - 1; }

    RewardBoxState boxState() const {
        // Checked first, as a taken reward usually belongs to a study that also counts as played.
        if (isTaken()) return RewardBoxState::AlreadyRwd;
        const bool isPlayed = rew_ && BattleStudy::current().BattleStudyValue() >= s_->id;
        return isPlayed ? RewardBoxState::Open : RewardBoxState::Close;
    }

    void showProfessions() {
        size_t slot = 0;
        for (const uint8_t id : {s_->core_profession0, s_->core_profession1, s_->core_profession2}) {
            // An empty or unknown profession takes no slot, so the next one moves up: with ids 5,
            // 0 and 7, both known, slots 0 and 1 are filled and the rest are hidden.
            if (id == 0 || !g_profession_k.contains(id)) continue;
            professions_.at(slot++)->setSprite(Sprite::named("prof_" + enumName(E_g_profession{id})));
        }
        for (; slot < professions_.size(); ++slot) professions_[slot]->setActive(false);
    }

    void listenToHint() {
        const auto hint = HintMgr::Instance()->GetHintSystem<BattleStudyHints>(E_g_function::study);
        if (!hint) return;
        hint->delegate_box_showTips.subscribe(this, [this](uint16_t id, bool show) {
            // The event is raised for every study, so each cell picks out its own.
            if (id == s_->id) reddot_->setActive(show);
        });
        // Asks for a new check, since results raised before this cell subscribed did not reach it.
        hint->SetDirty();
    }

    void initState() {
        // On a new device, a taken reward is the only sign that the study has been played.
        if (isTaken()) BattleStudy::current().markPlayed(s_->id);

        // Once the reward is taken the guide is ignored: the study neither waits for it nor has
        // its button marked for it.
        const GuideState* guide = isTaken() ? nullptr : PlayerState::current().feature<GuideLine>().curGuideState();
        const std::pair unlock(s_->unlock_stage, s_->unlock_inde);
        // Pairs compare the stage first, then the index: a guide at 2-5 is still before 3-1, and
        // one that has reached 3-1 no longer waits. Without a current task there is nothing to
        // wait for.
        const bool waitsForGuide = guide && std::pair(guide->stage(), guide->index()) < unlock;
        if (guide && isGuidedTo(*guide)) {
            startBtn_->setName(forceGuide::getName_Battle_Study_Open());
            // Stays set through later updates; only init() can clear it.
            isGuide_ = true;
        }
        // Either reason locks the cell. While the guide is the reason, the texts name the stage
        // and index to reach; otherwise only the first text shows, with its other wording.
        lockMaskObj_->setActive(waitsForGuide || isLock());
        unLockText1_->setText(waitsForGuide ? "UI_Battle_Study_Cell_UnLockDesc1" : "UI_Battle_Study_Cell_UnLockDesc3");
        unLockText2_->setActive(waitsForGuide);
        unLockText2_->format("UI_Battle_Study_Cell_UnLockDesc2",
                             fmt::format("{}-{}", s_->unlock_stage, s_->unlock_inde));
    }

    /// A task of the guide that plays a study leads to that study's Practise, which may have opened before the task;
    /// any other task to the Practise of the study that opens at it.
    bool isGuidedTo(const GuideState& guide) const {
        if (guide.type() == E_g_guide_type::study) return guide.guide().value0 == s_->id;
        return std::pair(guide.stage(), guide.index()) == std::pair(s_->unlock_stage, s_->unlock_inde);
    }

    void startBattle() {
        // The cover doubles as the lock state, so initState() must have run for this check to
        // hold.
        if (lockMaskObj_->activeSelf()) return;
        ForSDK::extendInfoSubmit(SDKTrackEvent::StudyBattle);
        launchStudy(*s_);
        // A guided start also closes the open windows, after the launch has been called.
        if (isGuide_) UIWindowMgr::closeAll();
    }

    void OnClickBox() {
        // The popup gets the rewards and box state as they are at the click. Its claim callback is
        // bound to the cell's lifetime, because the popup may outlast the cell.
        RewardBoxParam param(RwdUtil::RwdId2CSRwds(s_->rewards_id), boxState(),
                             whileAlive(this, &UI_Battle_Study_Cell::GetBoxReward));
        param.Title = "ui_reward_box_title";
        UIWindowMgr::open("UI_Reward_Box", param);
    }

    void GetBoxReward() {
        if (!rew_) return;
        // The request is answered later, so the callback holds its own handle to the cell; only a
        // success redraws it and shows the loot.
        rew_->RequestGetReward(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            self->UpdateState();
            RwdUtil::LootRwds(rewards);
        })));
    }

    std::vector<Ref<Image>> professions_;
    Ref<UIText> titleText_, descText_, unLockText1_, unLockText2_;
    Ref<ResourceLoader> battleIcon_;
    Ref<Node> lockMaskObj_, startBtn_, reddot_;
    Ref<Chest> box_;

    // Points at the table's row and does not own it; null until init().
    const g_battle_study* s_ = nullptr;
    std::shared_ptr<BattleStudyReward> rew_;
    bool isGuide_ = false;
};
LEGIONS_COMPONENT(UI_Battle_Study_Cell);

/// The list of practice battles.
class UI_Battle_Study final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Cell", cell_);
        f.field("m_Grid", grid_);
        f.method("OnOpen", &UI_Battle_Study::OnOpen);
    }

private:
    void OnOpen(const BattleStudyData& data) {
        // The cells are kept so that onEnable() can refresh them without filling the grid again.
        cells_ =
            fillCells(*grid_, *cell_, g_battle_study_k,
                      [&](UI_Battle_Study_Cell& cell, const g_battle_study& row) { cell.init(row, data.isGuide); });
    }

    void onEnable() override {
        // The played mark, the rewards or the guide may have moved on while the window was
        // disabled. Before the first OnOpen the list is empty and this does nothing.
        for (const auto& cell : cells_) cell->UpdateState();
    }

    Ref<UI_Battle_Study_Cell> cell_;
    Ref<Node> grid_;
    std::vector<Ref<UI_Battle_Study_Cell>> cells_;
};
LEGIONS_COMPONENT(UI_Battle_Study);

}  // namespace
}  // namespace legions
