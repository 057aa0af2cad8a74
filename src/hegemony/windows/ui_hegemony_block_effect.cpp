// A border that keeps rising off the view it stands on and fading, one copy after another, for as long as it is shown.

#include <deque>

#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "ui/util/object_util.h"

namespace legions {
namespace {

class UI_Hegemony_Block_Effect final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Content", content_);
        f.field("Border", border_);
        f.field("posY", posY_);
        f.field("posDur", posDur_);
        f.field("appearDur", appearDur_);
        f.field("fadedelay", fadeDelay_);
        f.field("fadeDur", fadeDur_);
        f.field("gap", gap_);
        f.field("effectColor", effectColor_);
    }

private:
    void onEnable() override {
        start([this]() -> Routine {
            while (true) {
                pulse(takeBorder());
                co_await seconds(gap_);
            }
        });
    }

    /// An idle copy when there is one, else a new one in the effect's colour; either starts where the template stands.
    Node& takeBorder() {
        if (borderCaches_.empty()) {
            Node& copy = ObjectUtil::CopyToCurrent(*content_, *border_);
            ObjectUtil::SetAllGraphicColor(copy, effectColor_);
            return copy;
        }
        Node& idle = *borderCaches_.front();
        borderCaches_.pop_front();
        idle.setActive(true);
        UiRect::of(idle).setAnchoredPosition(UiRect::of(*border_).anchoredPosition());
        idle.moveToLast();
        return idle;
    }

    /// The copy rises while it appears and fades; once faded it waits in the cache for a later pulse.
    void pulse(Node& border) {
        AlphaGroup& alpha = AlphaGroup::of(border);
        alpha.setAlpha(0);
        UiRect& rect = UiRect::of(border);
        tweenAnchoredPosition(rect, AxisY, rect.anchoredPosition().y + posY_, posDur_);
        tweenAlpha(alpha, 1, appearDur_);
        tweenAlpha(alpha, 0, fadeDur_).delay(fadeDelay_).ownedBy(*this).onComplete([this, copy = Ref<Node>(border)] {
            if (!copy) return;
            copy->setActive(false);
            borderCaches_.push_back(copy);
        });
    }

    Ref<Node> content_, border_;
    float posY_ = 12;
    float posDur_ = 0.8f;
    float appearDur_ = 0.2f;
    float fadeDelay_ = 0.3f;
    float fadeDur_ = 0.5f;
    float gap_ = 1;
    Color effectColor_ = Color::white();
    std::deque<Ref<Node>> borderCaches_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Effect);

}  // namespace
}  // namespace legions
