#include "engine/ui/controls/scroll_bar.h"

namespace legions {
namespace {

/// Lets the scroll view on its node scroll only while there is enough in it, so that a short list does not wobble.
class UIAutoScroll final : public Component {
public:
    LEGIONS_MEMBER_ENUM(AutoType, int, ByContentSize, ByChildCount);

    void describe(Fields& f) override {
        f.needs<ScrollView>();
        f.field("AutoBy", AutoBy);
        f.field("ClampNum", ClampNum);
        f.field("AutoScrollbar", AutoScrollbar);
    }

private:
    void onCreate() override { axis_ = node().get<ScrollView>().horizontal() ? AxisX : AxisY; }

    void lateUpdate() override {
        auto& view = node().get<ScrollView>();
        const bool scrollable = AutoBy == AutoType::ByChildCount
                                    ? ClampNum < view.content().node().childCount()
                                    : UiRect::of(*this).size()[axis_] < view.content().size()[axis_];
        axis_ == AxisY ? view.setVertical(scrollable) : view.setHorizontal(scrollable);
        for (const Axis axis : {AxisX, AxisY}) {
            if (ScrollBar* bar = view.scrollBar(axis); bar && AutoScrollbar) bar->setActive(scrollable);
        }
    }

    AutoType AutoBy = AutoType::ByContentSize;
    int ClampNum = 0;
    bool AutoScrollbar = true;
    Axis axis_ = AxisY;
};
LEGIONS_COMPONENT(UIAutoScroll);

}  // namespace
}  // namespace legions
