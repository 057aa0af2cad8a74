// The end of a story battle: its report, and what may follow it.
#include "modes/story/story_report.h"

#include "battle/results/battle_exit.h"
#include "battle/results/battle_report.h"
#include "engine/services/preferences.h"
#include "heroes/hero_hooks.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/rewards.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

/// The battle after which a player who missed a star is taught which troops counter which.
constexpr uint16_t kLessonBattle = 10014;
// The bound itself is enough: 12499 counts as weak, 12500 does not.
constexpr uint32_t kPowerForLesson = 12500;

// Holds only while the preference is still 0, so a stored 1 or 2 keeps the lesson from coming
// again.
bool CheckBattle10014Guide(const cs_battle_result& result) {
    return BattleField::inst()->info().battle_id == kLessonBattle && result.star <= 2 &&
           Preferences::getInt(Battle10014GuideKey()) == 0;
}

bool countersCavalry(uint16_t heroId) {
    const E_g_profession profession{g_hero_k.at(heroId).prof};
    return profession == E_g_profession::lancer || profession == E_g_profession::siege ||
           profession == E_g_profession::axe;
}

// A weak player stores 2 and a strong one with a counter to cavalry stores 1. A strong player
// without such a hero stores nothing, so the lesson can come again after the next battle that
// misses a star. Only the prepared player gets the "ok" guide.
void Battle10014Guide() {
    const PlayerState& player = PlayerState::current();
    const bool isWeak = player.playerInfo().power() < kPowerForLesson;
    const bool isPrepared = !isWeak && std::ranges::any_of(HeroHooks::offensiveHeroIds(player), countersCavalry);
    if (isWeak || isPrepared) Preferences::setInt(Battle10014GuideKey(), isWeak ? 2 : 1);
    windowHooks::startForceGuide(isPrepared ? "Guide_3_8_ok" : "Guide_3_8_error");
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    request<cs_request_type::story_battle_result>(result, std::move(answered));
}

// A window already chosen for the exit is kept, and the merchant is asked about only after a win.
// The lesson is handed over as a function and not run here, so its preference is written only once
// the exit calls it.
void prepareExit(BattleExit& exit, const cs_battle_result& result, const cs_rewards& rewards) {
    if (exit.window.windowName.empty() && exit.isWin) {
        if (auto notice = StoryHooks::merchantNotice()) exit.window = std::move(*notice);
    }
    if (!RwdUtil::IsEmpty(rewards)) exit.offer = StoryHooks::limitedTimeOffer();
    if (CheckBattle10014Guide(result)) exit.lesson = Battle10014Guide;
}

// Registers these handlers for story battles during static initialisation.
const BattleReportKind story(E_g_battle_type::story_battle,
                             {.send = send, .showsStars = true, .prepareExit = prepareExit});

}  // namespace

std::string Battle10014GuideKey() {
    return PlayerState::current().preferenceKey("~Battle10014Guide");
}
}  // namespace legions
