/*
 * Shows how far a hero has come towards its sky eye and lets the player open it. The window takes
 * the hero's SkyEyeTask, makes a cell for each task that has a target, and each cell reads its
 * progress from that same task object. A cell's button leaves for the place where the task is
 * done. The eye opens by the plain request or, after a confirmation, by the forced one, and both
 * end in the same success handler.
 */
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "flow/game_flow.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/details/windows_built.h"
#include "growth/education/hero_educate_data.h"
#include "growth/sky_eye/sky_eye_data.h"
#include "heroes/card_hooks.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/sky_eye_task.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/items/item_needs.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const auto opening = CardHooks::openSkyEye.fill(
    [](HeroPtr hero) { UIWindowMgr::open("UI_Hero_SkyEye", UI_Hero_SkyEye::SkyEyeData(std::move(hero))); });

using UI_Hero_SkyEye::taskType;

// A target of 0 means that the hero's task does not ask for this type. The desc is a text key that
// is formatted with the target.
struct TaskValues {
    uint32_t current = 0;
    uint32_t target = 0;
    const char* desc = "";
};

// The single mapping from a type to its numbers: the window uses it to choose the tasks and the
// cell to draw them, so both agree on what is asked.
TaskValues valuesOf(const SkyEyeTask& task, taskType type) {
    switch (type) {
        case taskType::level: return {task.CurrentLevelValue(), task.MaxLevelTask(), "ui_hero_skyeye_taskdesc_1"};
        case taskType::stage: return {task.CurrentStageValue(), task.MaxStageTask(), "ui_hero_skyeye_taskdesc_2"};
        case taskType::rts: return {task.CurrentRtsPvpValue(), task.MaxRtsPvpTask(), "ui_hero_skyeye_taskdesc_3"};
        case taskType::explore: return {task.CurrentExploreValue(), task.MaxExploreTask(), "ui_hero_skyeye_taskdesc_4"};
    }
    // Reached only by a value outside the enum; its target of 0 keeps it out of the list.
    return {};
}

/// Enters the world map, and there opens the window of a mode.
void playOnTheWorldMap(E_g_function mode) {
    // Everything is closed before the lock is checked, so for a locked mode the player sees the
    // message with these windows gone.
    UIWindowMgr::closeAll();
    if (!FuncUtil::GetFuncUnlocked(mode)) return UIDlgMgr::showMessage(FuncUtil::GetFunctionUnlockTips(mode), false);
    // The mode's window is opened from the callback, after the world map has been asked for. The
    // mode is captured by value, since the callback may run after this function has returned.
    GameFlow::inst().initWorldMap([mode] { FuncUtil::OpenWindowByFunctionType(mode); }, false);
}

/// One task of the sky eye: how far the hero has come, and a button that leads to where it is done.
class UI_Hero_SkyEye_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("taskDesc", taskDesc_);
        f.field("progressBar", progressBar_);
        f.field("progressText", progressText_);
        f.field("finishTag", finishTag_);
        f.field("goBtnObj", goBtnObj_);
        f.method("OnBtnClick", &UI_Hero_SkyEye_Cell::OnBtnClick);
    }

    void Init(HeroPtr hero, taskType type) {
        hs_ = std::move(hero);
        type_ = type;
        const TaskValues values = valuesOf(*hs_->getSkyEyeTask(), type_);
        taskDesc_->format(values.desc, values.target);
        // The progress is built from numbers and a slash and is no text key, so translation is
        // switched off before it is set.
        progressText_->setTranslate(false);
        progressText_->setText(fmt::format("{}{}{}", values.current, StringUtil::Slash(20), values.target));
        // A target of 0 is caught before the division. Otherwise 30 of 40 fills 0.75 of the bar,
        // and 50 of 40 stops at 1. The casts matter, as dividing the integers would give 0 for
        // every unfinished task.
        progressBar_->setFillAmount(
            values.target == 0 ? 0.f
                               : std::min(1.f, static_cast<float>(values.current) / static_cast<float>(values.target)));
        // Reaching the target exactly counts as finished. The button's test below is the exact
        // opposite, so the tag and a working button never appear together.
        finishTag_->setActive(values.current >= values.target);
        // A finished task has nowhere to lead: its button takes no tap, as it looks.
        goBtnObj_->SetEnabled(values.current < values.target);
        showIfItLeads(goBtnObj_->node(), leads());
    }

private:
    // Has to name the same destinations as OnBtnClick; a change to one switch needs the same
    // change in the other.
    bool leads() const {
        switch (type_) {
            case taskType::level: return FunctionRoute::exists(E_g_function::worldMap);
            case taskType::stage: return windowBuilt("UI_HeroEducate");
            case taskType::rts: return FunctionRoute::exists(E_g_function::pvp);
            case taskType::explore: return FunctionRoute::exists(E_g_function::hangup);
        }
        return false;
    }

    void OnBtnClick() {
        switch (type_) {
            case taskType::level:
                UIWindowMgr::closeAll();
                return FuncUtil::OpenWindowByFunctionType(E_g_function::worldMap);
            case taskType::stage:
                // This window closes before the next one opens, since closing afterwards would hit
                // the new window. The other tasks close every window, because they leave for the
                // map.
                UIWindowMgr::close();
                return UIWindowMgr::open("UI_HeroEducate",
                                         UI_HeroEducate::Data(hs_, E_g_function::hero_promote, false));
            case taskType::rts: return playOnTheWorldMap(E_g_function::pvp);
            case taskType::explore: return playOnTheWorldMap(E_g_function::hangup);
        }
    }

    Ref<UIText> taskDesc_, progressText_;
    Ref<Image> progressBar_;
    Ref<Node> finishTag_;
    Ref<UIComButton> goBtnObj_;
    // Kept after Init because the stage task hands the hero on to the education window.
    HeroPtr hs_;
    taskType type_{};
};
LEGIONS_COMPONENT(UI_Hero_SkyEye_Cell);

/// A hero's way to its sky eye: the tasks, the item that opening takes, and the two ways to open it.
class UI_Hero_SkyEye_Window final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("cellList", cellList_);
        f.field("cell", cell_);
        f.field("itemLoader", itemLoader_);
        f.method("OnOpen", &UI_Hero_SkyEye_Window::OnOpen);
        f.method("BtnOnClick", &UI_Hero_SkyEye_Window::BtnOnClick);
        f.method("EventOneKeyOpenButtonClick", &UI_Hero_SkyEye_Window::EventOneKeyOpenButtonClick);
    }

private:
    void OnOpen(const UI_Hero_SkyEye::SkyEyeData& data) {
        // Only a hero of the player's has a task; the slot's button is there for no other.
        if (!data.heroState || !data.heroState->getSkyEyeTask()) return;
        Initialize(data.heroState);
        // Read from heroState, so it has to come after Initialize.
        skyEye_ = heroState->getSkyEyeTask();
        InitCellList();
        const g_hero_rarity& row = skyEye_->RarityData();
        itemLoader_->InitByItem(
            ItemNeed(heroState->owner(), row.sky_eye_open_need_item_id, row.sky_eye_open_need_item_value));
        // Cleared at each opening and set again by opened(), so true means that the eye was opened
        // since then.
        skyEye_->OpenEyeSuccess = false;
    }

    // Tasks keep the order of the enum. With targets of 60, 0, 5 and 0, only the level and rts
    // cells are made.
    void InitCellList() {
        std::vector<taskType> tasks;
        for (const taskType type : enumValues<taskType>()) {
            if (valuesOf(*skyEye_, type).target != 0) tasks.push_back(type);
        }
        fillCells(*cellList_, *cell_, tasks,
                  [this](UI_Hero_SkyEye_Cell& cell, taskType type) { cell.Init(heroState, type); });
    }

    void BtnOnClick() { skyEye_->request_ope_eye(whileWaiting(opened())); }

    void EventOneKeyOpenButtonClick() {
        const g_hero_rarity& row = skyEye_->RarityData();
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                // The window may be gone by the time the player answers, so the kept reference is
                // tested before use; a no changes nothing.
                if (yes && self) self->forceOpen();
            },
            "ui_confimtips_forceopeneye", true,
            {StringUtil::ToLocal(g_item_k.at(row.force_open_eye_need_item).name), row.force_open_eye_need_item_sum});
    }

    // Only the missing item is dealt with here; with any other result the request is sent.
    void forceOpen() {
        // Lacking the item, the player is shown where it comes from.
        if (skyEye_->can_force_open() == SkyEyeTask::can_force_sky_eye::NotHaveItem)
            return UITools::NotEnoughTipsItem(skyEye_->RarityData().force_open_eye_need_item);
        skyEye_->request_force_open_eye(whileWaiting(opened()));
    }

    // The handler holds the task itself, so a success is recorded and announced even if the window
    // has been closed in the meantime.
    Answer opened() {
        return onSuccess([self = keep(this), task = skyEye_] {
            task->OpenEyeSuccess = true;
            UIDlgMgr::showMessage("ui_skyeye_opensuccess");
            // Closing acts on the window manager and not on this window, so it is done only while
            // this one is still on top; otherwise another window would be closed.
            if (self && UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
        });
    }

    Ref<Node> cellList_;
    Ref<UI_Hero_SkyEye_Cell> cell_;
    Ref<UIItem> itemLoader_;
    std::shared_ptr<SkyEyeTask> skyEye_;
};
const ComponentName windowName("UI_Hero_SkyEye", &componentTypeOf<UI_Hero_SkyEye_Window>);

}  // namespace
}  // namespace legions
