#include "heroes/model/hero_state.h"
#include "heroes/views/genius_details_data.h"
#include "heroes/views/ui_hero_genius_cell.h"
#include "ui/util/object_util.h"

namespace legions {
namespace {

/// Every genius of a hero in the order of the table, each in the look of whether the hero has it.
class UI_HeroGeniusDetailsWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Container", container_);
        f.field("Cell", cell_);
        f.method("OnOpen", &UI_HeroGeniusDetailsWindow::OnOpen);
    }

private:
    void OnOpen(const UI_HeroGeniusDetails::Data& data) {
        if (!data.HeroState) return;
        for (const HeroState::Genius& genius : data.HeroState->HeroGenius()) {
            ObjectUtil::CopyToCurrent(*container_, *cell_).Initialize(*data.HeroState, genius);
        }
    }

    Ref<Node> container_;
    Ref<UI_HeroGeniusCell> cell_;
};
const ComponentName windowName("UI_HeroGeniusDetails", &componentTypeOf<UI_HeroGeniusDetailsWindow>);

}  // namespace
}  // namespace legions
