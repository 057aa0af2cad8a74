// The titles that the player's own page shows: the plaques of those worn.
#include "player/profile/profile_hooks.h"
#include "tasks/titles/title_state.h"

namespace legions {
namespace {

const auto worn = ProfileHooks::wornTitles.fill([] {
    std::vector<WornTitle> shown;
    for (const std::shared_ptr<Title>& title : TitleState::current().titles())
        if (title->onPlayer()) shown.push_back({title->icon(), title->name()});
    return shown;
});

const auto followed = ProfileHooks::followTitles.fill([](const Owner* owner, std::function<void()> changed) {
    TitleState& titles = TitleState::current();
    titles.eventTitleUpate.subscribe(owner, changed);
    titles.eventTitleAdd.subscribe(owner, changed);
    titles.eventTitleRemove.subscribe(owner, changed);
});

}  // namespace
}  // namespace legions
