/*
 * Draws the nodes of a chapter's strip and the star boxes of its bar, and answers taps on them. A
 * strip node is set up either as a battle, which picks one of four looks and redraws when its
 * state changes, or as a reward box that shares the state of the battle earning it. A won battle
 * passes its highlight on through eventChanged, which the strip listens to. Both sorts of box open
 * the same preview, whose claim goes back to the state object and shows the loot once it has
 * succeeded.
 */
#include "modes/story/windows/story_cells.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "modes/modes_targets.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/widgets/chest.h"
#include "tables/rows/npc.h"
#include "tables/rows/story.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The answer to a claim names no rewards, so those of the preview are shown.
void previewBox(const cs_rewards& rewards, RewardBoxState state, std::function<void(Answer)> claim) {
    // The rewards are copied into both closures because the claim is answered later, when the
    // caller's object may be gone. The loot is shown on success alone.
    RewardBoxParam param(rewards, state, [claim = std::move(claim), rewards] {
        claim(whileWaiting(onSuccess([rewards] { RwdUtil::LootRwds(rewards); })));
    });
    param.Title = "ui_reward_box_title";
    UIWindowMgr::open("UI_Reward_Box", param);
}

}  // namespace

LEGIONS_COMPONENT(UI_Story_Battle_Cell_Look);
LEGIONS_COMPONENT(UI_Story_Battle_Cell);
LEGIONS_COMPONENT(UI_Story_Battle_Box);

void UI_Story_Battle_Cell_Look::describe(Fields& f) {
    f.field("m_Icon", icon_);
    f.field("m_NumText", numText_);
    f.field("numPlate", numPlate_);
    f.field("m_CurText", curText_);
    f.field("m_LockGo", lockGo_);
    f.field("m_StarParent", starParent_);
    f.field("m_StarOns", starOns_);
    f.field("m_ArrawGo", arrawGo_);
}

void UI_Story_Battle_Cell_Look::Init(const StoryBattleState& state, int id, bool isCurBattle) {
    const bool locked = state.isLock();
    icon_->setSprite(Sprite::named(state.battle().rhomb_icon));
    numText_->setText(id);
    numPlate_->setActive(!locked);
    lockGo_->setActive(locked);
    arrawGo_->setActive(isCurBattle);
    starParent_->setActive(!isCurBattle && !locked);
    // The marks are filled from the left: with 2 stars, marks 0 and 1 are on and the rest are off.
    for (int star = 0; const Ref<Node>& mark : starOns_) mark->setActive(star++ < state.star());
    // The caption is shown just for a boss not yet won; the text set on the next line stays hidden
    // on other nodes.
    curText_->setActive(state.isBoss() && !state.isPassFirst());
    curText_->setText(isCurBattle && !locked ? "ui_story_battle_cur_battle" : "ui_story_battle_lock");
}

void UI_Story_Battle_Cell::describe(Fields& f) {
    f.field("m_Normal", normal_);
    f.field("m_Elite", elite_);
    f.field("m_Normal_Boss", normalBoss_);
    f.field("m_Elite_Boss", eliteBoss_);
    f.field("m_Box", box_);
    f.field("m_Reddot", reddot_);
    f.method("OnClick", &UI_Story_Battle_Cell::OnClick);
}

void UI_Story_Battle_Cell::InitBattle(std::shared_ptr<StoryBattleState> state, int id, bool isCurBattle) {
    state_ = std::move(state);
    id_ = id;
    isCurBattle_ = isCurBattle;
    node().setName(forceGuide::getName_Story_Index(state_->index()));
    state_->eventUpdate.subscribe(this, [this](StoryBattleState&) { UpdateBattle(); });
    showLook();
}

// The box keeps the battle's own state, so state() gives that battle for a box node as well. Code
// that looks for battle nodes has to test isRewardBox() first.
void UI_Story_Battle_Cell::InitBox(std::shared_ptr<StoryBattleState> state, int id, std::shared_ptr<HintSystem> hint) {
    state_ = std::move(state);
    id_ = id;
    isRewardBox_ = true;
    node().setName(forceGuide::getName_GuideBoxBtn());
    box_->setActive(true);
    UIUtil::HS_ListenHint(*reddot_, std::move(hint));
    state_->eventBattleBonusUpdate.subscribe(this, &UI_Story_Battle_Cell::InitRewardBox);
    InitRewardBox();
}

void UI_Story_Battle_Cell::InitRewardBox() {
    box_->show(state_->boxState());
}

void UI_Story_Battle_Cell::showLook() {
    // Hard battles have no look of their own and share the elite ones.
    const bool isElite = state_->isElite() || state_->isHard();
    UI_Story_Battle_Cell_Look& look =
        state_->isBoss() ? (isElite ? *eliteBoss_ : *normalBoss_) : (isElite ? *elite_ : *normal_);
    look.setActive(true);
    look.Init(*state_, id_, isCurBattle_);
}

void UI_Story_Battle_Cell::UpdateBattle() {
    // The flag is cleared before the redraw so that the arrow goes and the stars appear. The event
    // comes last, so this node has already given up the highlight when the strip passes it to the
    // next one.
    const bool wonCurrent = isCurBattle_ && state_->isPassFirst();
    if (wonCurrent) isCurBattle_ = false;
    showLook();
    eventChanged.raise(wonCurrent);
}

void UI_Story_Battle_Cell::SetHighlight() {
    isCurBattle_ = true;
    showLook();
}

const char* UI_Story_Battle_Cell::lockReason() const {
    if (state_->isElite()) return "ui_battleInfo_isLock_elite";
    if (state_->isHard()) return "ui_battleInfo_isLock_hard";
    // The battle before may be missing or already won while this one is still locked; then the
    // guide is what holds it back, and the second text says so.
    const auto before = StoryState::current().findBattle(state_->stage_id(), state_->before_battle_id());
    return before && !before->isPassFirst() ? "ui_battleInfo_isLock" : "ui_battleInfo_need_guide";
}

void UI_Story_Battle_Cell::OnClick() {
    // The box is tested before the lock, since it shares its battle's state: a box of a locked
    // battle still opens its preview instead of telling the lock reason.
    if (isRewardBox_) {
        // The closure holds the shared state, so it outlives this cell if the strip is rebuilt
        // before the answer comes.
        previewBox(RwdUtil::RwdId2CSRwds(state_->boxRewardId()), state_->boxState(),
                   [state = state_](Answer answered) { state->getBattleBonus(std::move(answered)); });
    } else if (state_->isLock()) {
        UIDlgMgr::showMessage(lockReason());
    } else {
        UIWindowMgr::open("UI_Story_Battle_Info", StoryBattleInfoParam(state_));
    }
}

void UI_Story_Battle_Box::describe(Fields& f) {
    f.field("Box", box_);
    f.field("needstars", needstars_);
    f.field("Reddot", reddot_);
    f.method("OnClick", &UI_Story_Battle_Box::OnClick);
}

void UI_Story_Battle_Box::Init(std::shared_ptr<StoryStageBonus> bonus, std::shared_ptr<HintSystem> hint) {
    bonus_ = std::move(bonus);
    needstars_->setText(bonus_->needStar());
    if (hint) {
        // A plain pointer is enough here, as the callback hangs on the hint's own event; a shared
        // one would make the hint keep itself alive.
        hint->OnHintStateChange.subscribe(this, [this, lit = hint.get()] { reddot_->setActive(lit->IsHint); });
    }
    bonus_->eventBonusStateUpdate.subscribe(this, &UI_Story_Battle_Box::UpdateBoxState);
    // Drawn once by hand, because the event tells of later changes only.
    UpdateBoxState();
}

void UI_Story_Battle_Box::UpdateBoxState() {
    box_->show(bonus_->boxState());
    reddot_->setActive(bonus_->boxState() == RewardBoxState::Open);
}

void UI_Story_Battle_Box::OnClick() {
    previewBox(bonus_->csRewards(), bonus_->boxState(),
               [bonus = bonus_](Answer answered) { bonus->getStageBonus(std::move(answered)); });
}

}  // namespace legions
