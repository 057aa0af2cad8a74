/*
 * Fills the login's hook for the page before the opening story. The hook creates the page under
 * the given parent, hands the caller's callback to the page's end event and then starts the fade
 * from black. The close button appears when the fade is over; a touch on it slides the two masks,
 * raises the event and hides the page.
 */
#include "engine/templates/template.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "login/roles/opening_hooks.h"

namespace legions {
namespace {

constexpr float kBlackSeconds = 0.18f;
constexpr float kMoveSeconds = 0.2f;

/// The page of text that leads in to the opening story; a touch closes it.
class UI_BeforeFirstStory final : public Component {
public:
    Event<> event_showEnd;

    void describe(Fields& f) override {
        f.field("m_MaskBlack", maskBlack_);
        f.field("m_MaskTop", maskTop_);
        f.field("m_MaskDown", maskDown_);
        f.field("m_BtnClose", btnClose_);
        f.method("OnClick", &UI_BeforeFirstStory::OnClick);
    }

    void Show() {
        // Off until the fade ends, 0.18 + 0.2 = 0.38 seconds after the call, so that a touch
        // cannot start the closing slide under the black.
        btnClose_->setActive(false);
        maskBlack_->setAlpha(1);
        tweenAlpha(*maskBlack_, 0, kMoveSeconds).delay(kBlackSeconds).ownedBy(*this).onComplete([this] {
            btnClose_->setActive(true);
        });
    }

private:
    void OnClick() {
        // The exchange gives the old value, so a second touch during the slide returns here and
        // the end is raised once. The flag is not reset: an instance closes a single time.
        if (std::exchange(isClosing_, true)) return;
        Sequence(*this)
            .append(tweenAnchoredPosition(*maskTop_, AxisY, 0, kMoveSeconds))
            .join(tweenAnchoredPosition(*maskDown_, AxisY, 0, kMoveSeconds))
            .appendCallback([this] {
                // Listeners run while the page is still active; it is switched off after them, not
                // destroyed.
                event_showEnd.raise();
                setActive(false);
            });
    }

    Ref<AlphaGroup> maskBlack_;
    Ref<UiRect> maskTop_;
    Ref<UiRect> maskDown_;
    Ref<Node> btnClose_;
    bool isClosing_ = false;
};
LEGIONS_COMPONENT(UI_BeforeFirstStory);

const auto leadIn = OpeningHooks::showBeforeFirstStory.fill([](Node& parent, OpeningHooks::Ended ended) {
    auto& screen = Assets::load<Template>("UI_BeforeFirstStory")->instantiate(&parent).get<UI_BeforeFirstStory>();
    screen.event_showEnd.subscribe(&screen, std::move(ended));
    screen.Show();
});

}  // namespace
}  // namespace legions
