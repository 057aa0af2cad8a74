// The hegemony war in the random taps: half the veterans have joined Wei, keep a garrison in Xuchang, hold a captive
// while a bot holds one of theirs, and have punished one, the other half choose a side; and games that begin inside
// Xuchang, before a free cell of it, after a quick or a normal attack on a cell of Shu's, and at the war's ranking,
// whose veterans have seen the war's guides.

#include "hegemony/hegemony_steps.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

/// The place of the veteran's garrison, when he has one.
void garrisonInXuchang(Journey& game) {
    haveSeenTheGuides();
    joinWei(game.server);
    garrisonTeamOne(game.server, kXuchang);
}

/// The buff of a punishment that lasts the hour, as a punish would leave it.
void punishedACaptive(TestServer& server) {
    localserver::memberOf(server.player())
        .buffs.push_back({.type = g_hegemony_punish_type_k.front().id, .end_ts = server.world().now() + 3600});
}

const randomTaps::LeadsFurther aSide("the hegemony war", [](Journey& game, int seed) {
    if (seed % 2 != 0) return;
    garrisonInXuchang(game);
    holdCaptivesBothWays(game.server);
    punishedACaptive(game.server);
});

/// From the war's map into a city's cells.
void intoTheCity(Journey& game, const char* city) {
    randomTaps::byItsButton(E_g_function::hegemony)(game);
    game.tapText(city);
    game.waitFor("UI_Hegemony_Block");
    game.settle();
}

void toAFreeCellOfXuchang(Journey& game) {
    intoTheCity(game, "Xuchang");
    game.tap("Cell_" + std::to_string(freeCellOf(game.server, kXuchang)));
}

/// Before a garrisoned cell of Shu's in Hanzhong, out of its protection.
void beforeAnOpenCellOfShu(Journey& game) {
    intoTheCity(game, "Hanzhong");
    for (localserver::HegemonyCell& cell : localserver::cityOf(game.server.world(), kHanzhong).cells) {
        if (cell.record.status != idOf(E_g_hegemony_city_cell_status::garrison) ||
            localserver::isBoss(kHanzhong, cell.record.cell_id))
            continue;
        cell.record.is_protect = false;
        localserver::tellCell(game.server.world(), kHanzhong, cell.record.cell_id);
        game.settle();
        game.tap("Cell_" + std::to_string(cell.record.cell_id));
        game.waitFor("UI_Hegemony_Block_Point_Enemy");
        return;
    }
}

void quicklyAttackedInHanzhong(Journey& game) {
    beforeAnOpenCellOfShu(game);
    game.tapText("Quick attack");
}

/// A member of Wei whose first team is at home, to be sent out.
void joinWeiWithATeamAtHome(Journey& game) {
    haveSeenTheGuides();
    joinWei(game.server);
    const cs_hegemony_team& team = localserver::teamOf(game.server.player(), 1);
    if (team.cell_id != 0) localserver::freeCell(game.server.world(), team.city_id, team.cell_id);
}

/// As above, before the cells of Shu that the war began with: the bots stand still, or they might have taken every
/// one of them by the time the game reaches the city.
void joinWeiWhileTheBotsStandStill(Journey& game) {
    joinWeiWithATeamAtHome(game);
    localserver::warOf(game.server.world()).botsAct = false;
}

const randomTaps::Places places = {
    {"the hegemony war's city", randomTaps::byItsButton(E_g_function::hegemony), {"<text>Xuchang"}, garrisonInXuchang},
    {"the hegemony war's free cell",
     toAFreeCellOfXuchang,
     {"<wait>UI_Hegemony_Station", "<text>Garrison"},
     joinWeiWithATeamAtHome},
    {"the hegemony war's quick attack",
     quicklyAttackedInHanzhong,
     {"<wait>UI_Hegemony_FastBattleResult"},
     joinWeiWhileTheBotsStandStill},
    // The battle of a normal attack, which the games win or lose by turns, and its result.
    {"the hegemony war's attack",
     beforeAnOpenCellOfShu,
     {"<text>Attack", "<battle>", "<wait>m_CotinueBtn"},
     joinWeiWhileTheBotsStandStill},
    {"the hegemony war's logs",
     randomTaps::byItsButton(E_g_function::hegemony),
     {"<text>Xuchang", "<wait>UI_Hegemony_Block", "<text>Battles"},
     garrisonInXuchang},
    {"the hegemony war's base camp",
     randomTaps::byItsButton(E_g_function::hegemony),
     {"<text>Base Camp"},
     [](Journey& game) {
         haveSeenTheGuides();
         joinWei(game.server);
     }},
    {"the hegemony war's ranking",
     randomTaps::byItsButton(E_g_function::hegemony),
     {"BtnRank", "<wait>UI_Hegemony_Rank"},
     [](Journey& game) {
         haveSeenTheGuides();
         joinWei(game.server);
     }},
    {"the hegemony war's buff",
     randomTaps::byItsButton(E_g_function::hegemony),
     {"BtnBuff"},
     [](Journey& game) {
         haveSeenTheGuides();
         joinWei(game.server);
         punishedACaptive(game.server);
     }},
};

}  // namespace
}  // namespace legions
