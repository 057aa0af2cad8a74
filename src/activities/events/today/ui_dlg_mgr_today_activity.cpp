// The popup of today's activities: a large picture of each activity that runs now, the most advertised first, paged
// with two arrows, with a way to the shown activity and a tick that keeps the popup shut for the rest of the day.
#include <algorithm>

#include "activities/events/today/today_picture.h"
#include "base/containers/sort.h"
#include "base/log.h"
#include "core/config/server_params.h"
#include "core/http/http_transfer.h"
#include "core/time/device_clock.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/routines/routine.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "flow/flow_hooks.h"
#include "player/activities/activity_state.h"
#include "player/functions/func_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/interface_panel.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

const InterfacePanel panel(InterfacePanel::Host::Dialogs, "UIDlgMgr_TodayActivity");
// Led to by the function, the popup shows as on entering the town: with no event running it does not show.
const FunctionRoute route(E_g_function::today_activity, [] { UIDlgMgr::ShowTodayActivity(false); });

/// A picture larger than this is not taken.
constexpr size_t kMostPictureBytes = 4 * 1024 * 1024;

// The day is part of the key, so a tick set today is not found tomorrow. The device's clock
// decides when the day turns.
std::string todayHintKey() {
    return DeviceClock::now().format("yyyy-MM-dd") + "UI_TodayActivity_TodayHint";
}

bool isTodayHint() {
    return Preferences::has(todayHintKey());
}

// Lets the flow ask for the tick through a hook, without knowing this popup.
const auto todayHint = FlowHooks::isTodayHint.fill(isTodayHint);

/// The activities that double a mode's rewards open no window of their own.
bool isDoubleReward(Type type) {
    // For these types GoTo only closes the popup. A new doubling type has to be added here, or
    // GoTo will try to open a window for it.
    switch (type) {
        case Type::story_normal_double_activity:
        case Type::story_hard_double_activity:
        case Type::climb_double_activity:
        case Type::trial_double_activity:
        case Type::hero_skill_levelup_double_activity:
        case Type::hero_skill_replace_double_activity:
        case Type::hero_expedition_double_activity: return true;
        default: return false;
    }
}

/// One activity's picture, fetched when it first comes into view.
class UIDlgMgr_TodayActivity_Cell final : public Component {
public:
    // A cell goes from None to Downloading and ends in DownloadOK or DownloadError. Only ReDoLoad
    // leads out of DownloadError, back to Downloading.
    LEGIONS_MEMBER_ENUM(State, int, None, Downloading, DownloadOK, DownloadError);

    void describe(Fields& f) override {
        f.field("m_bg", m_bg);
        f.field("img", img);
        f.field("m_DownloadErrorBtn", m_DownloadErrorBtn);
        f.field("m_Text", m_Text);
        f.method("ReDoLoad", &UIDlgMgr_TodayActivity_Cell::ReDoLoad);
    }

    // Has to run before Select, because the download takes its address from the activity kept
    // here. Until then selected, the cell shows neither text nor picture.
    void Init(std::shared_ptr<ActivityState> state) {
        activityState_ = std::move(state);
        node().setName("today_" + std::string(enumName(activityState_->Type())));
        m_Text->node().setActive(false);
        m_DownloadErrorBtn->setActive(false);
        img->node().setActive(false);
    }

    const std::shared_ptr<ActivityState>& activityState() const { return activityState_; }
    State downloadState() const { return downloadState_; }

    void Select() {
        // Paging back to a cell does not fetch again: one that is loading or loaded is left alone,
        // and one that failed waits for its retry button.
        if (downloadState_ == State::None) ReDoLoad();
    }

    void ReDoLoad() {
        m_Text->node().setActive(true);
        m_Text->setTranslateText("UIDlgMgr_TodayActivity_Cell_Downloading");
        m_DownloadErrorBtn->setActive(false);
        downloadState_ = State::Downloading;
        if (isDebugBuild())
            logInfo("{} 开始下载活动图片:{}", node().siblingIndex(), activityState_->ImageDownloadUrl());
        // The earlier download is stopped before the next starts, so that two of them never write
        // to the same cell.
        download_.stop();
        download_ = start(download(activityState_->ImageDownloadUrl()));
    }

private:
    // The transfer ends with the cell: a popup hidden meanwhile drops it.
    Routine download(std::string url) {
        // The buffer is shared with the data callback, so it lives for as long as either of them
        // holds it.
        auto bytes = std::make_shared<std::string>();
        // The size is checked twice: the announced length refuses a large picture before its data
        // is taken, and the count of received bytes covers an answer whose length is absent or
        // wrong.
        const HttpTransfer transfer({.url = ServerParams::fileAddress(url),
                                     .onHead = [](const HttpResponse& head) { refuseLarge(head.contentLength); },
                                     .onData =
                                         [bytes](std::string_view piece) {
                                             // Checked before appending, so the buffer never grows
                                             // past the limit: with 4194304 bytes held, one more
                                             // is refused.
                                             refuseLarge(static_cast<int64_t>(bytes->size() + piece.size()));
                                             bytes->append(piece);
                                         }});
        co_await transfer;
        if (!transfer.response().ok()) co_return failed(transfer.response().error);
        // An answer that arrives whole may still not be a picture. That ends in the same error
        // text and retry button as a failed transfer.
        try {
            showPicture(decodePicture(*bytes));
        } catch (const PictureError& error) {
            failed(error.what());
        }
    }

    static void refuseLarge(int64_t bytes) {
        // Exactly 4 MB still passes, and so does a negative length.
        if (bytes > static_cast<int64_t>(kMostPictureBytes))
            throw std::runtime_error("the picture is larger than 4 MB");
    }

    void showPicture(Picture picture) {
        // The size is read first because the picture is moved into the texture on the next line.
        const glm::ivec2 size = picture.size();
        img->setSprite(std::make_shared<Sprite>(std::make_shared<Texture>(std::move(picture), node().name())));
        // The cell is the box that the picture is fitted into.
        const Vec2 box = UiRect::of(node()).size();
        // A picture of 1200 by 600 in a cell of 600 by 400 is shown at 600 by 300; one smaller
        // than the cell keeps its size.
        UiRect::of(img->node()).setSize(SetZoomPicture({float(size.x), float(size.y)}, box));
        img->node().setActive(true);
        m_Text->node().setActive(false);
        downloadState_ = State::DownloadOK;
        if (m_bg) m_bg->destroy();
    }

    void failed(const std::string& error) {
        downloadState_ = State::DownloadError;
        m_Text->node().setActive(true);
        m_Text->setTranslateText("UIDlgMgr_TodayActivity_Cell_DownloadError");
        m_DownloadErrorBtn->setActive(true);
        logError("today's activity picture did not come: {}", error);
    }

    Ref<Node> m_bg, m_DownloadErrorBtn;
    Ref<Image> img;
    Ref<UIText> m_Text;
    State downloadState_ = State::None;
    std::shared_ptr<ActivityState> activityState_;
    RoutineHandle download_;
};
LEGIONS_COMPONENT(UIDlgMgr_TodayActivity_Cell);

// Pages through one cell for each running activity that has a picture. Show fills cells_ in page
// order, and index_ names the shown page: it is 0 while the list is empty and otherwise stays
// within it. Opening and both arrows end in ScrollRectCellMoveToCenter, which moves the row and
// starts the picture's download.
class UIDlgMgr_TodayActivity final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_GoBtn", m_GoBtn);
        f.field("m_Cell", m_Cell);
        f.field("m_Parent", m_Parent);
        f.field("m_Check", m_Check);
        f.field("m_scrollbar", m_scrollbar);
        f.field("m_Top", m_Top);
        f.field("m_Bottom", m_Bottom);
        f.field("m_Null", m_Null);
        f.method("Show", &UIDlgMgr_TodayActivity::Show);
        f.method("Hide", &UIDlgMgr_TodayActivity::Hide);
        f.method("TodayHint", &UIDlgMgr_TodayActivity::TodayHint);
        f.method("OnButtonTop", &UIDlgMgr_TodayActivity::OnButtonTop);
        f.method("OnButtonBottom", &UIDlgMgr_TodayActivity::OnButtonBottom);
        f.method("GoTo", &UIDlgMgr_TodayActivity::GoTo);
    }

private:
    // The popup starts hidden in its template, so that nothing of it is built before its first showing: the dialogs
    // are made in scenes, as the battle tools', that load no texts.
    void onCreate() override {
        // This cell is the template for those that Show adds, and is not itself a page.
        m_Cell->node().setActive(false);
        m_Null->setActive(false);
    }

    // Each showing is built anew from the activities that run now.
    void Show(bool isFunc) {
        // Below the level nothing happens at all, even when the player was led here by the
        // function: an open popup keeps its content.
        if (ps().level() < TableUtil::GetGlobalVarInt(E_g_global_var::open_today_activity_min_lv)) return;
        clear();
        node().setActive(true);
        m_Check->setActive(isTodayHint());
        std::vector<std::shared_ptr<ActivityState>> states;
        for (const auto& [type, state] : ps().feature<Activities>().ActivityStates()) states.push_back(state);
        // Higher weights come first, and equal ones keep the order in which the states were
        // listed: weights 5, 9, 5 become 9, then the first 5, then the second.
        stableSort(states, [](const auto& a, const auto& b) {
            return a->Advertisement_weightWeight() > b->Advertisement_weightWeight();
        });
        for (const auto& state : states) {
            // An activity without a picture address gets no page, even while it runs.
            if (!state->IsStart() || state->ImageDownloadUrl().empty()) continue;
            auto& cell = addCell(*m_Parent, *m_Cell);
            cell.Init(state);
            cells_.emplace_back(&cell);
        }
        m_Null->setActive(false);
        m_GoBtn->setActive(!cells_.empty());
        // Only the first page's picture is fetched on opening; the others wait until they are
        // paged to.
        if (!cells_.empty()) return ScrollRectCellMoveToCenter();
        // With nothing to show, the popup closes again by itself, unless it was opened through the
        // function: then it stays and says that it is empty.
        if (!isFunc) return Hide();
        // The arrows are otherwise set by ScrollRectCellMoveToCenter, which is not called without
        // cells, so they are hidden here.
        m_Top->setActive(false);
        m_Bottom->setActive(false);
        m_Null->setActive(true);
    }

    void Hide() {
        clear();
        node().setActive(false);
    }

    void clear() {
        clearCells(*m_Parent, m_Cell->node());
        // The list refers to the cells just cleared, so it is emptied with them, and the index
        // returns to 0 to be valid for the next filling.
        cells_.clear();
        index_ = 0;
    }

    // A movement still running jumps to its end before the next one starts.
    void ScrollRectCellMoveToCenter() {
        // With three pages, the first shows only the lower arrow, the second both and the third
        // only the upper one.
        m_Top->setActive(index_ > 0);
        m_Bottom->setActive(index_ + 1 < static_cast<int>(cells_.size()));
        if (!srcmtcParent_) srcmtcParent_ = &UiRect::of(*m_Parent);
        killTweens(*srcmtcParent_, true);
        const float step = UiRect::of(m_Cell->node()).width();
        // The goal is worked out from the index and not from the present position, so quick clicks
        // add up to no drift: at a width of 600, page index 2 lies at -1200. This needs cells that
        // are laid side by side at the template's width.
        srcmtcc_ = tweenAnchoredPosition(*srcmtcParent_, AxisX, -step * static_cast<float>(index_), 0.25f);
        // Needs at least one cell; Show and both arrow handlers make sure of that before they
        // call.
        cells_[static_cast<size_t>(index_)]->Select();
    }

    void OnButtonTop() {
        if (index_ - 1 < 0 || index_ >= static_cast<int>(cells_.size())) return;
        --index_;
        ScrollRectCellMoveToCenter();
    }

    void OnButtonBottom() {
        // This also covers an empty list, where 0 + 1 is not below 0.
        if (index_ + 1 >= static_cast<int>(cells_.size())) return;
        ++index_;
        ScrollRectCellMoveToCenter();
    }

    void GoTo() {
        if (cells_.empty()) return;
        const ActivityState& state = *cells_[static_cast<size_t>(index_)]->activityState();
        // The list dates from the showing, so an activity may have ended while the popup stood
        // open. The end is tested before the start, and a missing timer counts as ended.
        if (!state.StartTimer() || !state.EndTimer() || state.EndTimer()->isTimeout())
            return UIDlgMgr::showMessage("UIDlgMgr_TodayActivity_isTimeout");
        // A start timer that has not run out means that the activity is still to begin.
        if (!state.StartTimer()->isTimeout()) return UIDlgMgr::showMessage("UIDlgMgr_TodayActivity_isNotStar");
        if (!isDoubleReward(state.Type())) FuncUtil::OpenWindowByActivityType(state.Type());
        // Hide comes last because the state above is reached through a cell that Hide clears.
        Hide();
    }

    void TodayHint() {
        // The key is made once, so that the test and the change concern the same day even when
        // midnight falls between them.
        const std::string key = todayHintKey();
        const bool wasOn = Preferences::has(key);
        if (wasOn)
            Preferences::remove(key);
        else
            Preferences::setInt(key, 1);
        m_Check->setActive(!wasOn);
    }

    Ref<Node> m_GoBtn, m_Parent, m_Check, m_scrollbar, m_Top, m_Bottom, m_Null;
    Ref<UIDlgMgr_TodayActivity_Cell> m_Cell;
    std::vector<Ref<UIDlgMgr_TodayActivity_Cell>> cells_;
    int index_ = 0;
    Ref<UiRect> srcmtcParent_;
    Tween srcmtcc_;
};
LEGIONS_COMPONENT(UIDlgMgr_TodayActivity);

}  // namespace
}  // namespace legions
