#include "goods/shops/store_hints.h"

#include "engine/services/preferences.h"
#include "goods/auction/auction_hint.h"
#include "player/activities/activity_state.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

constexpr const char* SawKey = "Mall_ActivitySaw";

/// The mall's offers of an activity are the player's own, and so is having seen them.
std::string sawKey() {
    return PlayerState::current().preferenceKey(std::string("~") + SawKey);
}

class StoreGroupHint final : public HintSystem {
public:
    StoreGroupHint() : HintSystem(CheckMode::Anyway) {
        addChild<AuctionHint>();
        addChild<MallHint>();
        SetFunction(E_g_function::all_store, true);
    }
};

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder storesPlace{160};
const TopLevelHint<StoreGroupHint> storeGroupHint(storesPlace);

}  // namespace

MallHint::MallHint() : HintSystem(CheckMode::Anyway) {
    SetFunction(E_g_function::mall, true);
    PlayerState::current().feature<Activities>().eventActivityNew.subscribe(this, [](E_g_activity_type type) {
        if (type == E_g_activity_type::activity_mall) Preferences::remove(sawKey());
    });
}

void MallHint::SetSaw() {
    Preferences::setInt(sawKey(), 1);
}

std::optional<bool> MallHint::Check() {
    return PlayerState::current().feature<Activities>().isRunning(E_g_activity_type::activity_mall) &&
           !Preferences::has(sawKey());
}

}  // namespace legions
