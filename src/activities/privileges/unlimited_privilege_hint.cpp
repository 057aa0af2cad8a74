#include "player/pay/privilege_state.h"
#include "player/state/daily_counters.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Lit while a held privilege's reward of the day, or the double reward for holding both, waits to be claimed.
class UnlimitedPrivilegeHint final : public HintSystem {
public:
    UnlimitedPrivilegeHint() : HintSystem(CheckMode::Anyway) { SetFunction(E_g_function::unlimited_privilege, true); }

private:
    std::optional<bool> Check() override {
        using enum PrivilegeState::RewardType;
        const PlayerState& player = PlayerState::current();
        const PrivilegeState::RewardType held = player.feature<PrivilegeState>().m_CurrentPrivilege();
        const DailyCounters& today = player.daily();
        if (held == double_rewards_will_get) return true;
        const bool superGmWaits = held != none && held != unlimited_amount && today.IsAlreadySuperGm() != 1;
        const bool amountWaits = held != none && held != superGm && today.IsAlreadyUnlimitedPrivileges() != 1;
        return superGmWaits || amountWaits;
    }
};

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder unlimitedPrivilegePlace{180};
const TopLevelHint<UnlimitedPrivilegeHint> unlimitedPrivilegeHint(unlimitedPrivilegePlace);

}  // namespace
}  // namespace legions
