#include "localserver/world/player.h"
#include "localserver/world/world.h"
#include "support/game/gallery.h"
#include "support/game/world_boss_days.h"

namespace legions {
namespace {

/// The fight has been open for a while, so that the bots have hit the first boss and lead the ranking.
void fighting(Gallery& g) {
    holdTheWorldBossOn(g);
    g.server.moveTo("world boss", "open 1");
    g.server.world().advance(600);
}

void showOpen(Gallery& g) {
    fighting(g);
    g.logIn();
    g.open("UI_WorldBoss");
    g.wait(1.5f);
    g.picture();
    g.tap("m_Boss_1");
    g.wait(0.5f);
    g.picture("choice");
}

/// After a hit, the cell rests; a tap offers to buy the rest off.
void showReset(Gallery& g) {
    holdTheWorldBossOn(g);
    g.server.moveTo("world boss", "open 1");
    g.server.player().state.worldBoss_times = {.times = 1, .timer = g.server.player().timer(300)};
    g.logIn();
    g.open("UI_WorldBoss");
    g.wait(1.5f);
    g.tap("m_Boss_1");
    g.wait(0.5f);
}

void showReport(Gallery& g) {
    g.server.player().state.worldBoss_reports.reports = {
        {.boss_id = 1, .score = 4210, .timer = g.server.player().timer(3000)},
        {.boss_id = 2, .score = 980, .timer = g.server.player().timer(3000)}};
    g.logIn();
    g.open("UI_WorldBoss_Report");
    g.wait(1);
}

void showClosed(Gallery& g) {
    holdTheWorldBossOn(g);
    g.server.moveTo("world boss", "close 1");
    g.logIn();
    g.open("UI_WorldBoss");
    g.wait(1.5f);
}

void showRank(Gallery& g) {
    fighting(g);
    g.logIn();
    g.open("UI_WorldBoss_Rank");
    g.wait(1);
}

/// The first boss has fallen to a bot by then, the second still stands.
void showKillInfo(Gallery& g) {
    fighting(g);
    g.server.world().advance(1400);
    g.logIn();
    g.open("UI_WorldBoss");
    g.wait(1);
    g.open("UI_WorldBoss_KillInfo");
    g.wait(1);
}

/// A boss's box: what its killer takes.
void showKillBox(Gallery& g) {
    fighting(g);
    g.logIn();
    g.open("UI_WorldBoss");
    g.wait(1.5f);
    g.tap(*g.waitFor("m_Boss_1").findDescendant("m_Box"));
    g.wait(1);
}

void showLuckyBox(Gallery& g) {
    g.logIn();
    g.open("UI_WorldBoss_LuckyBox");
    g.wait(1);
}

void showLuckyPlayers(Gallery& g) {
    holdTheWorldBossOn(g);
    g.server.moveTo("world boss", "close 1");
    g.logIn();
    g.open("UI_WorldBoss");
    g.wait(1);
    g.open("UI_WorldBoss_LuckyPlayer");
    g.wait(1);
}

const GalleryEntry windows[] = {
    {"UI_WorldBoss", showOpen},
    {"UI_WorldBoss_closed", showClosed},
    {"UI_WorldBoss_ResetCD", showReset},
    {"UI_WorldBoss_Report", showReport},
    {"UI_WorldBoss_Rank", showRank},
    {"UI_WorldBoss_KillInfo", showKillInfo},
    {"UI_WorldBoss_KillBossBox", showKillBox},
    {"UI_WorldBoss_LuckyBox", showLuckyBox},
    {"UI_WorldBoss_LuckyPlayer", showLuckyPlayers},
};

}  // namespace
}  // namespace legions
