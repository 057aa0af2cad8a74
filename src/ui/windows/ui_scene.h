#pragma once

#include <deque>
#include <optional>

#include "base/text/enum_names.h"
#include "engine/object/component.h"

namespace legions {

/// What lies behind the windows in one place of the game. The town's also plays a queue of events, one after another,
/// whenever nothing covers it.
class UIScene : public Component {
public:
    /// Events that are added while the queue is idle play in this order.
    LEGIONS_MEMBER_ENUM(EventType, int32_t, launch_benefits, rmbSecKill, title_new, guide_talk_when_finish,
                        guide_loot_by_npc_and_talk, function_unlocked, function_unlocked_guide, guide_force, guid_cg,
                        guide_new_stage_cg, guide_new_stage, guide_new_guide, guide_talk_when_start,
                        guide_force_after_talk_start, pay_push, mount_first, amass_aimprogress_change_notify,
                        go_to_mysteryShop);

    struct Event {
        EventType eventType;
        Argument param;
    };

    enum class Finished {
        AtOnce,
        WhenReported,  ///< By `UIWindowMgr::UISceneEvent_setFinished`, or by closing the last scene-event window.
    };

    /// A static one of these, in the feature's own file, says what an event of this type does.
    struct EventAction {
        EventAction(EventType type, Finished finished, std::function<void(const Argument& param)> action);
    };

    void describe(Fields& f) override;

    /// The town's main-guide marker.
    Ref<Node> mainGuide() const { return mainGuide_; }
    bool isShown() const { return isShow_; }

    virtual void show();
    virtual void hide(bool isOpeningScene);

    void addEvent(bool afterCurrent, EventType type, Argument param = nullptr);
    void playEvents();
    void setEventFinished();
    /// Plays the next event, if the scene is shown and nothing covers it.
    void resumeEvents();

    /// These leave the event that is playing alone.
    void removeAll(const std::function<bool(const Event&)>& matches);
    void RemoveAll(EventType type);

private:
    void playOne();

    Ref<Node> mainGuide_;
    std::deque<Event> events_;  ///< Those that wait.
    std::optional<EventType> playing_;
    int played_ = 0;
    bool isShow_ = false;
};

}  // namespace legions
