#include "player/hints/player_info_hint.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "tasks/achievements/achievement_state.h"

namespace legions {
namespace {

/// Some reached achievement waits for its reward to be taken.
class AchievementHint final : public HintSystem {
public:
    AchievementHint() { SetFunction(E_g_function::achievement, true); }

private:
    std::optional<bool> Check() override { return AchievementState::current().canGetAnyRewards(); }
};

const PlayerInfoHint::Child<AchievementHint> hint(PlayerInfoHint::Entry::achievementHint);

}  // namespace
}  // namespace legions
