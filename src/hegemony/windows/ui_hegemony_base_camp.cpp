// The base camp: each of the player's teams, locked ones too, in the look in which he manages them.

#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/ui_hegemony_team.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

class UI_Hegemony_BaseCamp final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Teams", teams_);
        f.field("TeamCell", teamCell_);
        f.method("OnOpen", &UI_Hegemony_BaseCamp::OnOpen);
    }

private:
    void OnOpen() {
        // A level reached opens teams.
        PlayerState::current().eventPlayerExpUpdate.replace(this, [this](uint32_t) { fill(); });
        fill();
    }

    void fill() {
        fillCells(*teams_, *teamCell_, HegemonyState::current().Teams().Values(),
                  [](UI_Hegemony_Team& cell, const HegemonyTeamPtr& team) {
                      cell.Initialize(team);
                      cell.MineView();
                  });
    }

    Ref<Node> teams_;
    Ref<UI_Hegemony_Team> teamCell_;
};
LEGIONS_COMPONENT(UI_Hegemony_BaseCamp);

}  // namespace
}  // namespace legions
