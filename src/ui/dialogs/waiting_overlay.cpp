/*
 * Raises and lowers a waiting overlay whose panel goes up at once, while a routine brings in the
 * shade and the moving dots after an optional delay. A file-wide counter numbers the showings, and
 * zero means down. Hiding has to stop the routine, which otherwise loops without end.
 */
#include "ui/dialogs/waiting_overlay.h"

#include <array>

#include "core/text/string_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"

namespace legions {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kDotSeconds = 0.3f;
constexpr std::array kDots = {"", ".", ". .", ". . ."};

int lastShowing = 0;

}  // namespace

LEGIONS_COMPONENT(UIDlgMgr_Waiting);

void UIDlgMgr_Waiting::describe(Fields& f) {
    f.field("Waiting", shade_);
    f.field("WaitPanel", waitPanel_);
    f.field("WaitText", waitText_);
}

void UIDlgMgr_Waiting::ShowWaiting(bool isDelay, float delayTime) {
    if (waiting()) return;
    showing_ = ++lastShowing;
    waitPanel_->setActive(true);
    start(animate(isDelay ? delayTime : 0));
}

void UIDlgMgr_Waiting::HideWaiting() {
    if (std::exchange(showing_, 0) == 0) return;
    // Comes before the look at the shade: a routine still in its delay would otherwise raise it
    // after the hide.
    stopRoutines();
    waitPanel_->setActive(false);
    if (shade_->activeSelf()) fadeOut(*shade_, kFadeSeconds);
}

Routine UIDlgMgr_Waiting::animate(float delay) {
    if (delay > 0) co_await seconds(delay);
    shade_->setActive(true);
    fadeTo(*shade_, 1, kFadeSeconds);
    const std::string loadingStr = StringUtil::ToLocal("ui_loading_bottomtips");
    // Four texts of 0.3 s each, so the dots repeat every 1.2 s.
    for (size_t step = 0;; ++step) {
        waitText_->setText(loadingStr + kDots[step % kDots.size()]);
        co_await seconds(kDotSeconds);
    }
}

}  // namespace legions
