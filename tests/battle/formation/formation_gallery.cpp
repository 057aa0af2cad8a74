#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "engine/input/input.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"
#include "support/game/pvp_journey.h"
#include "support/game/shown_state.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

const GalleryEntry formation("Battle_Embattle", [](Gallery& g) {
    g.logIn();
    formationSteps::openStoryFormation(g, 3);
    g.wait(2.5f);
    g.picture();
    const Vec2 enemy = formationSteps::pointOf(formationSteps::firstHeroPlace(false), false);
    Input::feedPress(enemy);
    g.step(3);
    g.picture("enemy_tips");
    Input::feedRelease(enemy);
});

// A legion moved behind one with a bond: the bond's names show again, and the two cards touch.
const GalleryEntry bonds("Battle_Embattle_bonds", [](Gallery& g) {
    g.logIn();
    formationSteps::openStoryFormation(g, 3);
    g.wait(2.5f);
    g.dragBetween(formationSteps::pointOf(2), formationSteps::pointOf(0));
    g.wait(0.5f);
    g.picture();
});

/// A duel against the server's bot: the player's first pick is placed and the bot's two stand against it; then
/// the ban turn with a rival marked, and the emoticons open.
const GalleryEntry duel("Battle_Embattle_pvp", [](Gallery& g) {
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.tap("m_Fight");
    g.waitUntil([] { return Battle_Embattle::inst() && Battle_Embattle::inst()->banPick(); }, "the duel's formation");
    g.wait(1);
    g.picture("first_turn");
    g.tapAt(formationSteps::pointOf(2));
    g.waitFor("UI_HeroSelect");
    g.wait(0.5f);
    g.picture("picker");
    const uint64_t first = firstOf(BattleArrays::current().Rts_pvp_hero_pool(), "hero of the duel's pool");
    g.tap(forceGuide::getName_HeroSelect_Hero(g.player().feature<HeroRoster>().at(first)->hero_id()));
    g.waitUntilGone("UI_HeroSelect");
    g.tap(forceGuide::getName_BattlePrepare_StartBtn());
    g.waitUntil([] { return Battle_Embattle::inst()->banPick()->isMyTurn(); }, "the second turn");
    g.wait(0.5f);
    g.picture("rival_picked");
    g.tap("m_OffPlayerInfo/m_Mask");
    g.wait(0.5f);
    g.picture("emoticons");
    g.tap("m_Phiz/m_Grid/1");
    g.wait(0.5f);
    g.picture("bubble");
});

/// The same duel on the defender's screen: a rival queued first and attacks, so each name panel stands over its
/// own player's army.
const GalleryEntry duelDefending("Battle_Embattle_pvp_defending", [](Gallery& g) {
    BareClient rival(g.server, "veteran2");
    rival.logIn();
    if (rival.ask(cs_request_type::pvp_match) != cs_error::ok) throw std::runtime_error("the rival could not queue");
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.tap("m_Fight");
    g.waitUntil([] { return Battle_Embattle::inst() && Battle_Embattle::inst()->banPick(); }, "the duel's formation");
    rival.push<cs_c_push_type::pvp_bp_ready>();
    g.waitForText("Your rival is picking");
    g.wait(1);
    g.picture();
    const uint8_t roomState = rival.heard<cs_s_push_type::pvp_bp_pick>().at(0).roomStateMachine;
    if (rival.ask(cs_request_type::pvp_bp_skip, codec::encode(cs_pvp_bp_skip{roomState})) != cs_error::ok)
        throw std::runtime_error("the rival could not end its turn");
    g.waitUntil([] { return Battle_Embattle::inst()->banPick()->isMyTurn(); }, "the defender's turn");
    g.wait(2);
    duelSteps::pickInto(g, 3, false);
    g.wait(1);
    g.picture("picked");
});

}  // namespace
}  // namespace legions
