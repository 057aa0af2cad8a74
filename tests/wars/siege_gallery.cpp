#include "base/failure.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/wars/siege_war.h"
#include "localserver/world/calendar.h"
#include "support/game/gallery.h"
#include "support/game/staged_step.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/windows/siege_open_data.h"
#include "wars/siege_steps.h"

namespace legions {
namespace {

constexpr uint8_t kWestguard = 1;

/// What the client knows of the siege, asked again.
void askTheSiege(Gallery& g) {
    AllianceBattleState& siege = g.player().feature<AllianceBattleState>();
    takeStep(g, "the siege's information", [&](Answer answered) { siege.GetInfo(std::move(answered)); });
}

/// The player joins the city's gathering, and his bots follow him in their seconds.
void joinTheGathering(Gallery& g, const AllianceBattleCity& city) {
    takeStep(g, "joining the gathering", [&](Answer answered) { city.Join(std::move(answered)); });
    g.wait(4);
}

/// The veteran presides over his alliance on a war day, the war in the phase asked for, and knows its state.
AllianceBattleCity& atWar(Gallery& g, const std::string& phase) {
    localserver::World& world = g.server.world();
    world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance war", "prepare") - 600);
    localserver::presideOverAlliance(g.server.player());
    localserver::allianceOf(g.server.player())->info.funds = 2000;
    g.logIn();
    AllianceBattleState& siege = g.player().feature<AllianceBattleState>();
    AllianceBattleCity& city = *siege.city(kWestguard);
    if (phase != "bid") {
        takeStep(g, "the bid for Westguard", [&](Answer answered) { city.Bid(900, std::move(answered)); });
        g.server.moveTo("alliance war", phase);
        followServerClock(g.server.world());
        joinTheGathering(g, city);
    }
    askTheSiege(g);
    return city;
}

void openDeclareWar(Gallery& g) {
    g.open("UI_DeclareWar", DeclareWarData(atWar(g, "bid")));
    g.settle();
}

void showDeclareWar(Gallery& g) {
    openDeclareWar(g);
    g.picture();
    // Once the alliance has bid: its mark, its row, and the button that adds to the bid.
    g.tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    g.waitFor("UI_DeclareWar_AddCapital");
    g.type("UI_DeclareWar_AddCapital/Number", "900");
    g.tapText("OK");
    g.settle();
    g.picture("declared");
}

void showAddCapital(Gallery& g) {
    openDeclareWar(g);
    g.tap("UI_DeclareWar/DeclareWarAndAddCaptial");
    g.waitFor("UI_DeclareWar_AddCapital");
    g.settle();
    g.picture();
    // Nothing added is refused in the box's own words.
    g.type("UI_DeclareWar_AddCapital/Number", "0");
    g.tapText("OK");
    g.wait(0.5f);
    g.picture("nothing");
}

void showPrepare(Gallery& g) {
    g.open("UI_AllianceWar_Prepare", SiegeCityData(atWar(g, "prepare").Id()));
}

/// The war's day moves on to its fight, which the client hears of as a new login would.
AllianceBattleCity& inTheFight(Gallery& g) {
    AllianceBattleCity& city = atWar(g, "prepare");
    g.server.moveTo("alliance war", "fight");
    followServerClock(g.server.world());
    askTheSiege(g);
    return city;
}

/// Moves on until the city's war is over.
void fightToTheEnd(Gallery& g, AllianceBattleCity& city) {
    for (int circle = 0; circle < 20 && city.Status() != cs_alliance_battle_city_status::none; ++circle) {
        g.server.world().advance(120);
        followServerClock(g.server.world());
        g.settle();
    }
}

/// Waits out the fight's cheering, whose time comes with the city's field, which its window asks for; a clock whose
/// war holds no field of the city says so.
void waitForTheCheering(Gallery& g, AllianceBattleCity& city) {
    const std::optional<ServerTimer>& cheering = city.BF().Timer();
    if (!cheering) fail("the fight for city {} has no cheering time at {}", city.Id(), g.server.world().now());
    g.wait(static_cast<float>(cheering->remain()) + 1.5f);
}

void showFighting(Gallery& g) {
    AllianceBattleCity& city = inTheFight(g);
    g.open("UI_AllianceWar_Fighting", SiegeCityData(city.Id()));
    g.picture("cheering");
    waitForTheCheering(g, city);
    g.picture("fighting");
    g.waitUntil([&] { return g.isShown("UI_AllianceWar_Fighting/PairCell(Clone)#0/OurCell/PlayerInfo/ResultPanel"); },
                "the fight's result");
    g.picture("results");
}

void showOver(Gallery& g) {
    AllianceBattleCity& city = inTheFight(g);
    fightToTheEnd(g, city);
    UIWindowMgr::closeAll();
    g.open("UI_AllianceOver", DeclareWarOverOpenData(city));
    g.picture();
    g.closeWindow();
    // The next war day the veteran's alliance holds the city, and the bots' alliance comes for it.
    localserver::World& world = g.server.world();
    const localserver::ServerAlliance& ours = *localserver::allianceOf(g.server.player());
    localserver::siegeWarOf(world).cities[kWestguard].def = {.id = ours.info.guid, .name = ours.info.name};
    world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance war", "prepare") - 600);
    followServerClock(world);
    g.server.moveTo("alliance war", "prepare");
    followServerClock(world);
    askTheSiege(g);
    joinTheGathering(g, city);
    g.server.moveTo("alliance war", "fight");
    followServerClock(world);
    askTheSiege(g);
    fightToTheEnd(g, city);
    UIWindowMgr::closeAll();
    g.open("UI_AllianceOver", DeclareWarOverOpenData(city));
    g.picture("defended");
}

/// Reached from the fight's window, which brings the city's field; shown alone, as a copy of the content shows it, too.
void showBattleInfo(Gallery& g) {
    AllianceBattleCity& city = inTheFight(g);
    g.open("UI_AllianceWar_Fighting", SiegeCityData(city.Id()));
    g.waitUntil([&] { return city.BF().Timer().has_value(); }, "the city's field");
    waitForTheCheering(g, city);
    UIWindowMgr::closeAll();
    g.open("UI_AllianceWar_BattleInfo", SiegeCityData(city.Id()));
}

const GalleryEntry windows[] = {
    {"UI_DeclareWar", showDeclareWar},       {"UI_DeclareWar_AddCapital", showAddCapital},
    {"UI_AllianceWar_Prepare", showPrepare}, {"UI_AllianceWar_Fighting", showFighting},
    {"UI_AllianceOver", showOver},           {"UI_AllianceWar_BattleInfo", showBattleInfo},
};

}  // namespace
}  // namespace legions
