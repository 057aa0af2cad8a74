/*
 * Sounds the drum and the charge of a battle's opening and then removes itself. isFinished_ turns
 * true as soon as the animation ends, so whoever waits for it, as the battle menu does, goes on
 * while chargeAndLeave still has the cries to play.
 */
#include "battle/interface/panels/battle_starting.h"

#include <algorithm>

#include "base/math/random.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "engine/audio/sound_source.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "tables/enums.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {
namespace {

constexpr int battleCries = 3;

}  // namespace

LEGIONS_COMPONENT(BattleStarting);

void BattleStarting::describe(Fields& f) {
    f.field("startingObj", startingObj_);
    f.field("sounds", sounds_);
    f.method("PlaySoundDrum", &BattleStarting::PlaySoundDrum);
    f.method("animationEnd", &BattleStarting::animationEnd);
}

void BattleStarting::PlaySoundDrum() {
    // The mute setting is read here only; the later cries use the same source and keep what was
    // set.
    sounds_->mute = UISoundMgr::isMuted(UISoundMgr::PlayType::OneShotSound);
    sounds_->playOneShot(BattleUITools::inst()->sound_drum);
}

void BattleStarting::animationEnd() {
    startingObj_->setActive(false);
    // The flag keeps a repeated event from starting a second routine. The class's own start()
    // hides the inherited one, hence the qualified name.
    if (!std::exchange(isFinished_, true)) Component::start(chargeAndLeave());
}

Routine BattleStarting::chargeAndLeave() {
    // At least one second passes even without a dialogue; a running one is checked again every
    // second.
    do {
        co_await seconds(1);
    } while (bf_->listeners().dlgMgr->isExec());
    PlaySoundArmyCharges();
    co_await seconds(4);
    // The replacement comes before the destruction, so that the listeners still hold an object for
    // those who ask.
    bf_->listeners().starting = std::make_shared<IBattleStarting>();
    node().destroy();
}

void BattleStarting::PlaySoundArmyCharges() {
    const auto& clips = BattleUITools::inst()->sound_armyCharges;
    sounds_->playOneShot(clips.at(static_cast<std::size_t>(Random::shared().range(0, battleCries))));
    const auto isRider = [](const BattleLegion* legion) { return legion->info().prof == E_g_profession::rider; };
    // The last clip belongs to the riders and sounds on top of the random cry, once, however many
    // legions ride.
    if (std::ranges::any_of(bf_->legions(), isRider)) sounds_->playOneShot(clips.back());
}

}  // namespace legions
