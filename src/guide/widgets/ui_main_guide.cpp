#include "base/failure.h"
#include "core/game_mgr.h"
#include "core/text/display_names.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "guide/forced/ui_force_guide.h"
#include "guide/guide_targets.h"
#include "modes/modes_targets.h"
#include "modes/study/study_open_data.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint32_t kSweepSeconds = 10;

/// The main screen's button that shows the current task of the guide line, and takes the player there.
class UI_MainGuide final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Icon", icon_);
        f.field("GuideName", guideName_);
        f.field("GuideContent", guideContent_);
        f.field("Lock", lock_);
        f.field("SaoGuang", sweep_);
        f.method("OnClick", &UI_MainGuide::OnClick);
    }

    /// Shows the task that has just begun, and finishes the town's event.
    void playAnimator() {
        if (!node().activeInTree()) return UIWindowMgr::UISceneEvent_setFinished();
        UIWindowMgr::showCanvasRaycastFilter({0, 0}, {0, 0});
        change_.stop();
        change_ = start(changeTask());
    }

private:
    static const GuideState* task() { return PlayerState::current().feature<GuideLine>().curGuideState(); }

    void onCreate() override {
        PlayerState& player = PlayerState::current();
        node().setName(forceGuide::getName_MainGuide());
        player.feature<GuideLine>().eventUpdateGuide.subscribe(this, &UI_MainGuide::initGuide);
        player.eventPlayerExpUpdate.subscribe(this, [this](uint32_t) { CheckPlayerLevel(); });
        ChangeSprite();
        initGuide(task());
    }

    /// The routine ends with the button, so what it has left to do is done here.
    void onDisable() override {
        if (!std::exchange(isChanging_, false)) return;
        UIWindowMgr::hideCanvasRaycastFilter();
        if (!node().activeSelf()) UIWindowMgr::UISceneEvent_setFinished();
    }

    void update() override {
        showUnlessGuidedElsewhere();
        const auto player = GameMgr::findPlayerState();
        if (!player || player->curServerTS() - curTS_ < kSweepSeconds) return;
        sweep_->play("task_guide_saoguang");
        curTS_ = player->curServerTS();
    }

    /// While a forced guide leads elsewhere, such as to the weapon that a battle gave or to a chapter's chest, the
    /// task would read as what it leads to, so the button fades out. A guide that leads through the button, or into
    /// the task's battle, leaves it shown.
    void showUnlessGuidedElsewhere() {
        const Ref<UIForceGuide> guide = UIForceGuide::inst();
        const bool elsewhere = guide && guide->isProcessing() && !guide->leadsTo(forceGuide::getName_MainGuide()) &&
                               !guide->leadsTo(forceGuide::getName_story_battle_start());
        AlphaGroup::of(node()).setAlpha(elsewhere ? 0 : 1);
    }

    /// The new step's texts are shown at once; its icon changes when its scene event is played.
    void initGuide(const GuideState* current) {
        setActive(current != nullptr);
        CheckPlayerLevel();
    }

    Routine changeTask() {
        isChanging_ = true;
        co_await nextFrame();
        guarded("the main guide button", [this] { ChangeSprite(); });
        isChanging_ = false;
        UIWindowMgr::hideCanvasRaycastFilter();
        UIWindowMgr::UISceneEvent_setFinished();
    }

    void ChangeSprite() {
        if (!task()) return;
        const g_guide& row = task()->guide();
        if (task()->type() == E_g_guide_type::study) {
            FuncUtil::SetSprite(*icon_, E_g_function::study);
        } else {
            const bool isBattle = task()->type() == E_g_guide_type::battle;
            icon_->setSprite(
                Sprite::named(isBattle ? g_story_battle_k.at(row.value0, row.value1).rhomb_icon : row.icon));
        }
        CheckPlayerLevel();
    }

    /// A task that waits for a level is named too: the name left from the task before would tell of one that is done.
    /// It still takes taps, which show the ways to the level.
    void CheckPlayerLevel() {
        if (!task()) return;
        const bool isOpen = task()->isEnoughPlayerLevel();
        lock_->setActive(!isOpen);
        guideName_->setText(StringUtil::GetGuideName(task()->guide()));
        if (!isOpen) return guideContent_->format("ui_guide_step_need_player_level", task()->needPlayerLevel());
        guideContent_->setText(StringUtil::GetGuideDescMainUI(task()->guide()));
    }

    void OnClick() {
        if (!task()) return;
        if (!task()->isEnoughPlayerLevel()) return showTheWaysToTheLevel();
        curTS_ = PlayerState::current().curServerTS();
        switch (task()->type()) {
            case E_g_guide_type::battle: return guideBattle();
            case E_g_guide_type::npc: return guideNPCTalk();
            case E_g_guide_type::study: return guideStudyBattle();
        }
    }

    /// Battles on the map bring the level; the window of sources lists those that can be fought now.
    static void showTheWaysToTheLevel() {
        UIDlgMgr::showMessage("ui_guide_step_need_player_level_tip", true, {int{task()->needPlayerLevel()}});
        FuncUtil::tracePlayerExp();
    }

    static void guideBattle() { task()->guideBattle(); }
    static void guideNPCTalk() { FuncUtil::moveToNpc(task()->npcId()); }
    static void guideStudyBattle() { UIWindowMgr::open("UI_Battle_Study", BattleStudyData(true)); }

    Ref<Image> icon_;
    Ref<UIText> guideName_;
    Ref<UIText> guideContent_;
    Ref<Node> lock_;
    Ref<Animator> sweep_;
    /// The server's time at the last sweep of light or tap.
    uint32_t curTS_ = 0;
    RoutineHandle change_;
    bool isChanging_ = false;
};
LEGIONS_COMPONENT(UI_MainGuide);

const UIScene::EventAction newTask(
    UIScene::EventType::guide_new_guide, UIScene::Finished::WhenReported,
    [](const Argument&) { UIWindowMgr::inst()->townScene()->mainGuide()->get<UI_MainGuide>().playAnimator(); });

}  // namespace
}  // namespace legions
