#include <deque>

#include "base/log.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/routines/routine.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout/ui_rect.h"
#include "flow/world_messages.h"
#include "player/functions/func_util.h"
#include "player/state/open_times.h"
#include "player/state/player_state.h"
#include "protocol/messages/social.h"
#include "tables/table_util.h"
#include "town/marquee/world_message_text.h"
#include "town/town_hooks.h"
#include "ui/interface_panel.h"
#include "ui/text/ui_text.h"
#include "ui/windows/holds_back_tips.h"

namespace legions {
namespace {

constexpr int kDecisiveWarWarningSeconds = 3 * 60;

/// Whether one of the variable's daily windows begins that many seconds from now. One that begins where another ends,
/// at the same second or at midnight after a window up to 24:00, goes on with it and opens nothing.
bool windowBeginsIn(const PlayerState& player, E_g_global_var variable, int seconds) {
    const auto found = player.feature<OpenTimes>().TimeList.find(variable);
    if (found == player.feature<OpenTimes>().TimeList.end()) return false;
    const int64_t then = (player.curServerTS() - player.zeroTS() + seconds) % PlayerState::dayS;
    const auto endsThen = [then](const auto& window) { return window.second.seconds() % PlayerState::dayS == then; };
    const auto begins = [then](const auto& window) { return window.first.seconds() == then; };
    return std::ranges::any_of(found->second, begins) && std::ranges::none_of(found->second, endsThen);
}

/// The bar across which announcements scroll, one at a time.
class UI_WorldMessage final : public Component {
public:
    static inline Ref<UI_WorldMessage> Inst;

    void describe(Fields& f) override {
        f.field("obj_message", bar_);
        f.field("message", message_);
        f.field("mask", mask_);
        f.field("time_for_duration", timeForDuration_);
        f.field("time_for_next", timeForNext_);
    }

    void addMessage(const cs_world_msg& message, float delay) {
        if (isDebugBuild()) logInfo("新增跑马灯：   {}", message.content);
        if (delay <= 0) return list_.push_back(message);
        callLater(*this, delay, [this, message] { list_.push_back(message); });
    }

private:
    void onCreate() override { Inst = this; }

    void onEnable() override {
        bar_->setActive(false);
        start(playAll());
    }

    /// Whether a notice of the time has been queued: the decisive war's double score three minutes ahead, and the
    /// opening of the duels' matching.
    bool queueNotices() {
        const auto player = GameMgr::findPlayerState();
        if (!player) return false;
        bool queued = false;
        if (windowBeginsIn(*player, E_g_global_var::juezhan_double_integral, kDecisiveWarWarningSeconds) &&
            TownHooks::isDecisiveWarOpen())
            queued |= addNotice(E_g_function::jueZhan, E_g_global_var::jueZhan_double_worldMsg);
        if (windowBeginsIn(*player, E_g_global_var::pvp_open_time, 0))
            queued |= addNotice(E_g_function::pvp, E_g_global_var::world_msg_rtspvp_open);
        return queued;
    }

    /// What opened in this frame after the scroll's step, as the rewards of an answer, hides the bar at once.
    void lateUpdate() override {
        if (HoldsBackTips::anyShown()) bar_->setActive(false);
    }

    bool addNotice(E_g_function mode, E_g_global_var key) {
        if (FuncUtil::IsFuncDisabledOrLocked(mode)) return false;
        addMessage({.content = StringUtil::ToLocal(TableUtil::GetGlobalVarString(key))}, 0);
        return true;
    }

    /// The times of the notices are looked at between messages, in every frame: one that comes while a message
    /// scrolls, or in the pause after it, is passed over.
    Routine playAll() {
        co_await nextFrame();
        while (true) {
            // The clock tells whole seconds: the second in which a notice was queued must not queue it again.
            if (queueNotices()) co_await seconds(1);
            if (list_.empty()) {
                co_await nextFrame();
                continue;
            }
            co_await scroll(GenerateMsgContent(list_.front()));
            list_.pop_front();
            bar_->setActive(!list_.empty());
            if (!list_.empty()) co_await seconds(timeForNext_);
        }
    }

    /// At the same speed whatever the length of the text. While a display that holds back the tips is shown, as the
    /// rewards, a new level, a function just opened or a battle's result, it would run across their words: it then
    /// waits unseen, and goes on where it was.
    Routine scroll(const std::string text) {
        message_->setMarkup(text);
        UiRect& line = UiRect::of(*message_);
        const float window = UiRect::of(*mask_).width();
        const float from = window / 2;
        const float to = -(window / 2 + line.width());
        const float duration = timeForDuration_ * (1 + line.width() / window);
        for (float run = 0; run < duration;) {
            const bool held = HoldsBackTips::anyShown();
            bar_->setActive(!held);
            line.setAnchoredPosition(AxisX, from + (to - from) * run / duration);
            co_await nextFrame();
            if (!held) run += Time::realDelta();
        }
    }

    Ref<Node> bar_;
    Ref<UIText> message_;
    Ref<Node> mask_;
    float timeForDuration_ = 7;
    float timeForNext_ = 1;
    std::deque<cs_world_msg> list_;
};
LEGIONS_COMPONENT(UI_WorldMessage);

const InterfacePanel panel(InterfacePanel::Host::Main, "world_message");

const auto marquee = WorldMessages::toMarquee.fill([](const cs_world_msg& message, float waitSeconds) {
    if (UI_WorldMessage::Inst) UI_WorldMessage::Inst->addMessage(message, waitSeconds);
});

}  // namespace
}  // namespace legions
