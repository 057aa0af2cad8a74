// The notice of the aims of the current week whose progress moved since it was last shown, five at a time. The town
// plays it as one of its events; nothing of the season pass queues that event yet.

#include "base/log.h"
#include "core/text/display_names.h"
#include "engine/routines/routine.h"
#include "engine/templates/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "tasks/season/amass_state.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr size_t kPerPage = 5;
constexpr float kFade = 0.15f;
// Counted from the start of the fade-in, which it includes. A page therefore takes 1 second plus
// 0.15 for fading out, and seven moved aims make two pages and about 2.3 seconds.
constexpr float kShown = 1;
// Shorter than kShown, so the bars come to rest before the page starts to fade.
constexpr float kBarRun = 0.5f;

void openNotice(const Argument&) {
    UIWindowMgr::open_sceneEventWindow("UI_AmassNotifyList");
}

const UIScene::EventAction notice{UIScene::EventType::amass_aimprogress_change_notify, UIScene::Finished::WhenReported,
                                  openNotice};

/// One aim whose bar runs from the progress last shown to the present one.
class UI_AmassNotifyCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("TitleText", titleText_);
        f.field("ProgressText", progressText_);
        f.field("ProgressBar", progressBar_);
    }

    // The text gives the present count at once and without a cap; only the bar shows the way
    // there, once PlayProgressAnim runs.
    void Initialize(std::shared_ptr<AmassAim> aim) {
        aimState_ = std::move(aim);
        node().setName("aim_" + std::to_string(aimState_->id()));
        titleText_->setText(StringUtil::GetMissionDesc(aimState_->id()));
        progressText_->setText(fmt::format("{}/{}", aimState_->Times(), aimState_->NeedTimes()));
    }

    void PlayProgressAnim() {
        // The old value must be read before the reset on the next line, or the bar would have no
        // distance to run. The reset marks the progress as shown.
        progressBar_->setFillAmount(shareOfNeed(aimState_->OldValue()));
        aimState_->ResetOldValue();
        tweenFill(*progressBar_, shareOfNeed(aimState_->Times()), kBarRun);
    }

private:
    /// An aim that needs nothing has an empty bar.
    float shareOfNeed(uint32_t times) const {
        const uint32_t need = aimState_->NeedTimes();
        // Capped at a full bar: 3 of 4 gives 0.75, and 6 of 4 gives 1.
        return need == 0 ? 0 : std::min(static_cast<float>(times) / static_cast<float>(need), 1.0f);
    }

    Ref<UIText> titleText_, progressText_;
    Ref<Image> progressBar_;
    std::shared_ptr<AmassAim> aimState_;
};
LEGIONS_COMPONENT(UI_AmassNotifyCell);

// The whole notice is one routine, started with the component. It collects the moved aims once,
// shows them page by page and then closes the window itself.
class UI_AmassNotifyList final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Container", container_);
        f.field("NotifyCell", notifyCell_);
    }

private:
    void onStart() override { start(ShowCoroutine()); }

    // An aim has moved when its last shown value differs from the present one. A missing season is
    // logged, a missing week is not, and both give an empty list.
    static std::vector<std::shared_ptr<AmassAim>> movedAims() {
        const std::shared_ptr<AmassSeason> season = AmassState::current().CurrentSeason();
        if (!season) {
            logError("UI_AmassNotifyList: no season");
            return {};
        }
        const std::shared_ptr<AmassWeek> week = season->CurrentWeekInfo();
        if (!week) return {};
        std::vector<std::shared_ptr<AmassAim>> moved;
        for (const auto& [id, aim] : week->Aims()) {
            if (aim->OldValue() != aim->Times()) moved.push_back(aim);
        }
        // Sorted by id, so the pages do not depend on the order of the week's map.
        std::ranges::sort(moved, {}, &AmassAim::id);
        return moved;
    }

    Routine ShowCoroutine() {
        // The list holds shared pointers, so the aims stay alive across the waits below even if
        // the season lets go of them. Progress made after this point adds no new aim to the
        // notice.
        const auto moved = movedAims();
        for (size_t first = 0; first < moved.size(); first += kPerPage) {
            // Each page is a fresh copy of the container, which itself stays unfilled as the
            // pattern for the next page.
            Node& shown = container_->node().copy(&node());
            shown.setActive(true);
            AlphaGroup& group = shown.get<AlphaGroup>();
            // Set before the first wait, so the page does not flash at full strength before its
            // fade.
            group.setAlpha(0);
            std::vector<Ref<UI_AmassNotifyCell>> cells;
            // The last page may be short: with seven aims the second page takes indices 5 and 6.
            for (size_t i = first; i < std::min(first + kPerPage, moved.size()); ++i) {
                UI_AmassNotifyCell& cell = addCell(shown, *notifyCell_);
                cell.Initialize(moved[i]);
                cells.emplace_back(&cell);
            }
            // Not awaited, so the bars start running while the page is still fading in.
            tweenAlpha(group, 1, kFade);
            for (const Ref<UI_AmassNotifyCell>& cell : cells) cell->PlayProgressAnim();
            co_await seconds(kShown);
            tweenAlpha(group, 0, kFade);
            // Waits as long as the fade started above, since destroying the page sooner would cut
            // it off. The next page begins only after that.
            co_await seconds(kFade);
            shown.destroy();
        }
        // Also reached at once when no aim has moved, so an empty notice closes instead of holding
        // up the scene.
        UIWindowMgr::close_sceneEventWindow();
    }

    Ref<AlphaGroup> container_;
    Ref<UI_AmassNotifyCell> notifyCell_;
};
LEGIONS_COMPONENT(UI_AmassNotifyList);

}  // namespace
}  // namespace legions
