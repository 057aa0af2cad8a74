// The dialogue that is told just before the player's role is created.

#include "engine/templates/template.h"
#include "login/roles/opening_hooks.h"
#include "player/talk/talk_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint32_t kOpeningDialogue = 1;

const auto story = OpeningHooks::showFirstStory.fill([](Node& parent, OpeningHooks::Ended ended) {
    Node& talk = Assets::load<Template>("UI_Talk")->instantiate(&parent);
    const auto finish = [shown = Ref<Node>(talk), ended = std::move(ended)] {
        if (shown) shown->destroy();
        ended();
    };
    UIWindowMgr::CallOnOpen(talk, UI_Talk::TalkData(kOpeningDialogue, finish));
});

}  // namespace
}  // namespace legions
