#include "ui/windows/ui_scene.h"

#include "base/failure.h"
#include "base/log.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/scene_event_actions.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

struct Action {
    UIScene::Finished finished;
    std::function<void(const Argument&)> run;
};

std::map<UIScene::EventType, Action>& actions() {
    static std::map<UIScene::EventType, Action> byType;
    return byType;
}

/// Types that a second feature has tried to give an action.
std::vector<UIScene::EventType>& clashes() {
    static std::vector<UIScene::EventType> types;
    return types;
}

bool isCovered() {
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    return (windows && (windows->getTopWindow() || windows->isOpeningWindow())) || UIDlgMgr::isLoading();
}

}  // namespace

LEGIONS_COMPONENT(UIScene);

UIScene::EventAction::EventAction(EventType type, Finished finished, std::function<void(const Argument&)> action) {
    // Which of two would win would depend on the order in which the program's files are initialised.
    if (!actions().try_emplace(type, Action{finished, std::move(action)}).second) clashes().push_back(type);
}

void reportSceneEventActionClashes() {
    for (const UIScene::EventType type : clashes())
        logError("Two features say what the scene event {} does", enumName(type));
}

bool hasSceneEventAction(UIScene::EventType type) {
    return actions().contains(type);
}

void UIScene::describe(Fields& f) {
    f.optional("mainGuide", mainGuide_);
}

void UIScene::show() {
    if (std::exchange(isShow_, true)) return;
    playEvents();
}

void UIScene::hide(bool isOpeningScene) {
    if (!std::exchange(isShow_, false) || !isOpeningScene) return;
    if (playing_ == EventType::guide_new_guide) UIWindowMgr::hideCanvasRaycastFilter();
    playing_.reset();
}

void UIScene::addEvent(bool afterCurrent, EventType type, Argument param) {
    auto place = afterCurrent ? events_.begin() : events_.end();
    if (!playing_) place = std::ranges::find_if(events_, [type](const Event& other) { return other.eventType > type; });
    events_.insert(place, {type, std::move(param)});
}

void UIScene::playEvents() {
    // A scene that shows for a moment while the flow changes scenes, as the town does when a practice battle closes
    // its windows on the way, would start an event that the next scene hides.
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    if (windows && windows->isChangingScene()) return;
    if (!playing_ && !events_.empty()) playOne();
}

void UIScene::playOne() {
    const Event event = std::move(events_.front());
    events_.pop_front();
    playing_ = event.eventType;
    const int turn = ++played_;

    bool awaited = false;
    if (const auto action = actions().find(event.eventType); action == actions().end()) {
        logError("Unknown event:{}", enumName(event.eventType));
    } else {
        awaited = action->second.finished == Finished::WhenReported;
        if (!guarded(enumName(event.eventType), [&] { action->second.run(event.param); })) awaited = false;
    }
    // The action may have finished its event itself, and the next one is playing by now.
    if (!awaited && turn == played_) setEventFinished();
}

void UIScene::setEventFinished() {
    if (!std::exchange(playing_, std::nullopt)) return;
    if (!isCovered()) playEvents();
}

void UIScene::resumeEvents() {
    if (isShow_ && !isCovered()) playEvents();
}

void UIScene::removeAll(const std::function<bool(const Event&)>& matches) {
    std::erase_if(events_, matches);
}

void UIScene::RemoveAll(EventType type) {
    removeAll([type](const Event& event) { return event.eventType == type; });
}

}  // namespace legions
