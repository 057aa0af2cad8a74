// The level battle pass's dot on the benefits' button and tab: lit through one node a step, each lit while its step
// can be claimed. A step whose free reward is taken while the pass is not bought waits for the purchase unlit.
#include <map>

#include "activities/battle_pass/level_battle_pass_state.h"
#include "activities/hub/hub_hints.h"

namespace legions {
namespace {

class LevelBattlePassCellHint final : public HintSystem {
public:
    explicit LevelBattlePassCellHint(std::shared_ptr<const LevelBattlePassStateCell> cell)
        : stateCell_(std::move(cell)) {}

private:
    std::optional<bool> Check() override { return stateCell_->CanClaim() == LevelBattlePassStateCell::canGetrwds::ok; }

    std::shared_ptr<const LevelBattlePassStateCell> stateCell_;
};

/// The steps are those of the login; the node is made anew with the hint manager at each login.
class LevelBattlePassActivityHint final : public HintSystem {
public:
    LevelBattlePassActivityHint() {
        for (const auto& [id, cell] : PlayerState::current().feature<LevelBattlePassState>().RewardCells())
            GetDictionaryHint_[id] = addChild<LevelBattlePassCellHint>(cell);
    }

private:
    std::map<uint8_t, std::shared_ptr<LevelBattlePassCellHint>> GetDictionaryHint_;
};

const BenefitHint::Child<LevelBattlePassActivityHint> hint(E_g_activity_type::level_battle_pass);

}  // namespace
}  // namespace legions
