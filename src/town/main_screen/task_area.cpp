/*
 * Fills the task area with rows for timed modes that are open and one row for the next thing that
 * growing stronger unlocks. Each TaskTip enters itself in a shared sorted list when constructed,
 * and the area copies its template once per tip when created, so tips must exist by then. After
 * that one row is checked per frame, in turn, which shows or hides it. The row for the next unlock
 * works by events instead, choosing again when the guide or the player's level changes.
 */
#include "base/containers/sort.h"
#include "battle/formation/arrays/line_up_places.h"
#include "core/game_mgr.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "town/main_screen/task_tips.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Tips are static objects in several files, whose order of construction is not fixed. A local
// static exists from the first call on, and outlives the static tips that enter themselves in it.
std::vector<const TaskTip*>& taskTips() {
    static std::vector<const TaskTip*> all;
    return all;
}

/// A row of the task area with a function's icon and name.
class TaskRow : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Icon", icon_);
        f.field("m_FunctionName", name_);
        f.method("OnButtonClick", &TaskRow::OnButtonClick);
    }

protected:
    virtual void OnButtonClick() = 0;

    void showFunction(E_g_function function) {
        FuncUtil::SetSprite(*icon_, function);
        name_->setText(fmt::format("ui_functionName_{}", enumName(function)));
    }

    Ref<Image> icon_;
    Ref<UIText> name_;
};

class UI_TaskArea_ModeTip final : public TaskRow {
public:
    // Keeps only the address, so the tip must outlive the row. This has to come before check and
    // OnButtonClick, which use the pointer untested.
    void show(const TaskTip& tip) {
        tip_ = &tip;
        showFunction(tip.function);
    }

    // The lock is tested first, so isOpen is not called for a function that cannot be used.
    void check(const PlayerState& player) {
        setActive(!FuncUtil::IsFuncDisabledOrLocked(tip_->function) && tip_->isOpen(player));
    }

private:
    void OnButtonClick() override {
        tip_->onClick ? tip_->onClick() : FuncUtil::OpenWindowByFunctionType(tip_->function);
    }

    const TaskTip* tip_ = nullptr;
};
LEGIONS_COMPONENT(UI_TaskArea_ModeTip);

/// Keeps the tips of the timed modes current, checking one in each frame.
class UI_TaskAreaMgr final : public Component {
public:
    void describe(Fields& f) override { f.field("modeTip", template_); }

private:
    void onCreate() override {
        for (const TaskTip* tip : taskTips()) {
            const Ref<UI_TaskArea_ModeTip>& made = tips_.emplace_back(copyOf(*template_, &node()));
            made->node().setName("modeTip_" + enumName(tip->function));
            made->show(*tip);
        }
    }

    void onEnable() override {
        // Answers from before the area was hidden may be stale, so each row stays hidden until its
        // turn comes.
        for (const Ref<UI_TaskArea_ModeTip>& tip : tips_) tip->setActive(false);
        turn_ = 0;
    }

    void update() override {
        const auto player = GameMgr::findPlayerState();
        // The remainder makes the turn go round: with 3 tips, turn 4 checks the one at index 1.
        // The test for an empty list prevents a division by zero.
        if (player && !tips_.empty()) tips_[turn_++ % tips_.size()]->check(*player);
    }

    Ref<UI_TaskArea_ModeTip> template_;
    std::vector<Ref<UI_TaskArea_ModeTip>> tips_;
    size_t turn_ = 0;
};
LEGIONS_COMPONENT(UI_TaskAreaMgr);

// For a function the value is its enum number; otherwise it is a count of heroes, locked until the
// player reaches the level that allows them. A count that no level allows stays locked.
bool isLocked(const g_strong_way& way) {
    if (way.type == E_g_strong_way_type::function) return !FuncUtil::GetFuncUnlocked(E_g_function{way.value});
    const std::optional<uint8_t> level = levelAllowingHeroes(way.value);
    return !level || PlayerState::current().level() < *level;
}

/// The next function, or the next place in the line-up, that growing stronger will bring.
class UI_TaskArea_NextRwdFunction final : public TaskRow {
    void onCreate() override {
        PlayerState& player = PlayerState::current();
        player.feature<GuideLine>().eventUpdateGuide.subscribe(this, [this](const GuideState*) { refresh(); });
        player.playerInfo().eventUpdateLevel.subscribe(this, &UI_TaskArea_NextRwdFunction::refresh);
        refresh();
    }

    void refresh() {
        const g_strong_way* next = nullptr;
        // Takes the smallest id whatever the table's order: with 7 and 3 locked and 2 unlocked, it
        // picks 3.
        for (const g_strong_way& way : g_strong_way_k) {
            if (isLocked(way) && (!next || way.id < next->id)) next = &way;
        }
        if (!next) return setActive(false);
        if (next->type == E_g_strong_way_type::function) return showFunction(E_g_function{next->value});
        // This sets the icon and a plain name; the next line must follow it to replace that name
        // with the hero text.
        showFunction(E_g_function::battle_array);
        name_->format("ui_nextRewardFun_Desc_Hero", next->value);
    }

    void OnButtonClick() override { UIWindowMgr::open("UI_Strong"); }
};
LEGIONS_COMPONENT(UI_TaskArea_NextRwdFunction);

}  // namespace

TaskTip::TaskTip(int order, E_g_function function, std::function<bool(const PlayerState&)> isOpen,
                 std::function<void()> onClick)
    : order(order), function(function), isOpen(std::move(isOpen)), onClick(std::move(onClick)) {
    taskTips().push_back(this);
    // Being stable, the sort leaves tips of equal order as they were constructed.
    stableSort(taskTips(), [](const TaskTip* a, const TaskTip* b) { return a->order < b->order; });
}

TaskTip::~TaskTip() {
    std::erase(taskTips(), this);
}

const std::vector<const TaskTip*>& TaskTip::all() {
    return taskTips();
}

}  // namespace legions
