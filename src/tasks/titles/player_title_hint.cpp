#include "tasks/titles/player_title_hint.h"

#include <fmt/format.h>

#include "engine/services/preferences.h"
#include "player/hints/player_info_hint.h"
#include "tasks/titles/title_state.h"

namespace legions {
namespace {

/// A title has come since the title window was last opened. It outlives the run, so it is kept in the preferences.
class PlayerTitleHint final : public HintSystem {
public:
    PlayerTitleHint() : HintSystem(CheckMode::Anyway), key_(playerTitleHintKey(PlayerState::current())) {
        SetFunction(E_g_function::title, true);
        TitleState::current().eventTitleAdd.subscribe(this, &PlayerTitleHint::SetMark);
    }

private:
    std::optional<bool> Check() override { return Preferences::has(key_); }

    void SetMark() {
        if (!Preferences::has(key_)) Preferences::setInt(key_, 1);
    }

    std::string key_;
};

const PlayerInfoHint::Child<PlayerTitleHint> hint(PlayerInfoHint::Entry::playerTitle);

}  // namespace

std::string playerTitleHintKey(const PlayerState& player) {
    return fmt::format("{0}{1}", "PlayerTitleHint", player.playerId());
}

}  // namespace legions
