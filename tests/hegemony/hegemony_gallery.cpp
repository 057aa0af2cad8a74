#include "hegemony/hegemony_steps.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "player/identity/player_info.h"
#include "player/player_targets.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"
#include "support/game/short_battles.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

using namespace localserver;

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// On the war's map, as its button leaves the player.
void enter(Gallery& g) {
    haveSeenTheGuides();
    g.logIn();
    hegemony().Enter({});
    g.settle();
}

/// The client's city of the war; a copy of the tables may not hold it.
const HegemonyCity& cityOfTheWar(uint8_t city) {
    return presentOf(hegemony().City(city), fmt::format("city {} of the war", city));
}

void showChoice(Gallery& g) {
    enter(g);
    g.open("UI_Hegemony_SelectFaction");
    g.picture();
    g.tap("BlockImg");
    g.wait(0.5f);
    g.picture("chosen");
    // Once Wu has wiped out the player's Wei: Wei marked fallen, Wu as its destroyer, and no side recommended.
    g.closeWindow();
    g.settle();
    joinWei(g.server);
    localserver::warOf(g.server.world()).factions[kWei].enemy_faction = 3;
    g.reconnect();
    hegemony().Enter({});
    g.settle();
    g.open("UI_Hegemony_SelectFaction");
    g.wait(0.5f);
    g.picture("fallen");
}

/// Then while Wu conquers Xuchang and every city is fought over.
void showMap(Gallery& g) {
    joinWei(g.server);
    enter(g);
    g.open("UI_Hegemony_Main");
    g.wait(0.5f);
    g.picture();
    localserver::HegemonyCityData& xuchang = cityOf(g.server.world(), kXuchang);
    xuchang.record.conquer_faction_id = 3;
    xuchang.record.conquer_end_ts = g.server.world().now() + 600;
    xuchang.record.conquer_value = 40;
    localserver::tellCity(g.server.world(), kXuchang);
    for (auto& [id, city] : localserver::warOf(g.server.world()).cities) {
        cs_hegemony_city record = city.record;
        record.factions_brief = {{1, 6}, {2, 6}, {3, 6}};
        g.server.player().push<cs_s_push_type::hegemony_city_update>(record);
    }
    g.settle();
    g.picture("war");
    // A punishment's buff brings its button; the day's wage taken, the wage button goes.
    localserver::memberOf(g.server.player()).buffs = {{.type = 1, .end_ts = g.server.world().now() + 1800}};
    g.server.player().push<cs_s_push_type::hegemony_update_enemy_buff>({.faction_id = kWei, .times = 3});
    g.tapText("Wage");
    g.settle();
    g.wait(1.5f);
    g.picture("wage");
    g.tap(forceGuide::getName_Loot_OKBtn());
    g.settle();
    g.picture("buff");
}

void enterXuchang(Gallery& g) {
    joinWei(g.server);
    enter(g);
    cityOfTheWar(kXuchang).Enter({});
    g.settle();
}

/// The first cell of the city that a side holds, of those that the visit changes in no other way.
uint8_t heldCellBut(const localserver::HegemonyCityData& city, std::initializer_list<uint8_t> changedOtherwise) {
    for (uint8_t cell = 0; cell < city.cells.size(); ++cell) {
        if (city.cells[cell].record.faction_id != 0 &&
            std::ranges::find(changedOtherwise, cell) == changedOtherwise.end())
            return cell;
    }
    fail("No side holds a cell of city {} that the visit leaves alone.", city.record.id);
}

/// Xuchang while Wu conquers it, with the player's own cell and a worn one; then Luoyang, whose guard has fallen.
void showCity(Gallery& g) {
    joinWei(g.server);
    garrisonTeamOne(g.server, kXuchang);
    enterXuchang(g);
    localserver::HegemonyCityData& xuchang = cityOf(g.server.world(), kXuchang);
    xuchang.cells[0].record.durability = 8;
    localserver::tellCell(g.server.world(), kXuchang, 1);
    xuchang.cells[2].record.durability = 3;
    localserver::tellCell(g.server.world(), kXuchang, 3);
    xuchang.record.conquer_faction_id = 3;
    xuchang.record.conquer_end_ts = g.server.world().now() + 600;
    xuchang.record.conquer_value = 40;
    localserver::tellCity(g.server.world(), kXuchang);
    g.settle();
    auto data = std::make_shared<HegemonyBlockData>();
    data->cityId = kXuchang;
    g.open("UI_Hegemony_Block", data);
    g.wait(0.5f);
    g.picture();
    xuchang.cells[0].record.durability = 3;
    localserver::tellCell(g.server.world(), kXuchang, 1);
    xuchang.cells[3].record.status = idOf(E_g_hegemony_city_cell_status::none);
    localserver::tellCell(g.server.world(), kXuchang, 4);
    // A fight breaks out on a cell that a side holds at the visit's clock, which a new season may not have given the
    // cell that a season under way has.
    const uint8_t fought = heldCellBut(xuchang, {0, 2, 3, 6, 7});
    xuchang.cells[fought].record.status = idOf(E_g_hegemony_city_cell_status::battle);
    localserver::tellCell(g.server.world(), kXuchang, fought + 1);
    g.step(2);
    g.picture("changes");
    // Wu takes two cells, and its conquest goes on: its flags and its line among the sides present.
    xuchang.record.conquer_value = 400;
    for (const uint8_t cell : {6, 7}) {
        xuchang.cells[cell].record.faction_id = 3;
        localserver::tellCell(g.server.world(), kXuchang, cell + 1);
    }
    g.settle();
    g.picture("contested");
    g.closeWindow();
    localserver::HegemonyCityData& luoyang = cityOf(g.server.world(), kLuoyang);
    luoyang.cells[g_hegemony_city_k.at(kLuoyang).boss_index - 1].record.status =
        idOf(E_g_hegemony_city_cell_status::none);
    cityOfTheWar(kLuoyang).Enter({});
    g.settle();
    data->cityId = kLuoyang;
    g.open("UI_Hegemony_Block", data);
    g.wait(0.5f);
    g.picture("luoyang");
}

/// The client's cell of a city, which a client that has shown other windows before may not hold: the war's state that
/// the visit gave the server after that client's login never reached it.
HegemonyCityCellPtr shownCell(uint8_t city, uint8_t cell) {
    HegemonyCityCellPtr found = cityOfTheWar(city).Cell(cell);
    if (!found) fail("There is no cell {} of city {} to show.", cell, city);
    return found;
}

void showStation(Gallery& g) {
    enterXuchang(g);
    const uint8_t cell = freeCellOf(g.server, kXuchang);
    auto data = std::make_shared<HegemonyCellData>();
    data->state = shownCell(kXuchang, cell);
    g.open("UI_Hegemony_Station", data);
    g.wait(0.3f);
    g.picture();
    // In a city of another side the team can only occupy, for grain.
    g.closeWindow();
    cityOfTheWar(kHanzhong).Enter({});
    g.settle();
    data->state = shownCell(kHanzhong, freeCellOf(g.server, kHanzhong));
    g.open("UI_Hegemony_Station", data);
    g.wait(0.3f);
    g.picture("occupy");
}

void showOwnCell(Gallery& g) {
    joinWei(g.server);
    const uint8_t cell = garrisonTeamOne(g.server, kXuchang);
    cellOf(g.server.world(), kXuchang, cell).record.durability = 6;
    enter(g);
    cityOfTheWar(kXuchang).Enter({});
    g.settle();
    auto data = std::make_shared<HegemonyCellData>();
    data->state = shownCell(kXuchang, cell);
    g.open("UI_Hegemony_Block_Point_Teammate", data);
    g.wait(0.3f);
    g.picture();
    // Two whiles held, the cell has gathered the city's yield twice; the bots hold still meanwhile.
    localserver::warOf(g.server.world()).botsAct = false;
    g.server.world().advance(2 * localserver::hegemonyGlobal(E_g_global_var::hegemony_rewards_dur));
    g.settle();
    g.picture("gathered");
}

/// A cell of Shu's in Hanzhong, which borders on Xuchang, out of its protection.
uint8_t shuCell(Gallery& g) {
    for (HegemonyCell& cell : cityOf(g.server.world(), kHanzhong).cells) {
        if (cell.record.status != idOf(E_g_hegemony_city_cell_status::garrison) ||
            isBoss(kHanzhong, cell.record.cell_id))
            continue;
        cell.record.is_protect = false;
        return cell.record.cell_id;
    }
    return 0;
}

void showEnemyCell(Gallery& g, bool withASecondTeam = false) {
    joinWei(g.server);
    if (withASecondTeam) sendToASecondTeam(g.server, newKinds(g.server, 1).front().guid);
    const uint8_t cell = shuCell(g);
    enter(g);
    cityOfTheWar(kHanzhong).Enter({});
    g.settle();
    auto data = std::make_shared<HegemonyCellData>();
    data->state = shownCell(kHanzhong, cell);
    g.open("UI_Hegemony_Block_Point_Enemy", data);
}

void showQuickResult(Gallery& g) {
    joinWei(g.server);
    enter(g);
    auto data = std::make_shared<HegemonyFastResultData>();
    data->state.resp = {.team_id = 1, .rewards = RwdUtil::RwdId2CSRwds(284031)};
    data->state.result.type = cs_battle_result_type::off_win;
    data->OffPlayer = PlayerState::current().playerInfo().raw();
    data->DefPlayer = {.id = 0, .level = 30};
    g.open("UI_Hegemony_FastBattleResult", data);
    g.wait(0.3f);
    g.picture();
    // Lost, against a player: the defeat's banner and nothing won.
    g.closeWindow();
    data->state.result.type = cs_battle_result_type::def_win;
    data->DefPlayer = g.server.world().bots().front()->state.player_info;
    g.open("UI_Hegemony_FastBattleResult", data);
    g.wait(0.3f);
    g.picture("lost");
}

/// A normal attack won on a cell of Hanzhong: the time taken, and the team that fought as it came out.
void showAttackResult(Gallery& g) {
    shortenBattles<cs_request_type::hegemony_city_attack_normal_start>(g.server, true);
    showEnemyCell(g);
    g.tapText("Attack");
    formationSteps::waitForFormation(g);
    formationSteps::startBattle(g);
    const int usual = std::exchange(g.patience, 30 * 300);
    g.waitFor("m_CotinueBtn");
    g.patience = usual;
    g.picture();
}

/// The first team is wounded and out on a cell; the second waits in camp.
void showBaseCamp(Gallery& g) {
    joinWei(g.server);
    garrisonTeamOne(g.server, kXuchang);
    wound(g.server.player(), 1, 40);
    enter(g);
    g.open("UI_Hegemony_BaseCamp");
    g.wait(0.5f);
    g.picture();
    // Heroes without health left are marked down, over their faces.
    wound(g.server.player(), 1, 100);
    g.settle();
    g.picture("down");
    // The cure's price, with the icon of the war's grain.
    g.tapText("Cure");
    g.wait(0.3f);
    g.picture("cure");
    // Short of grain, the cure is paid in diamonds; then the team heals in camp, its time running.
    g.tapText("Yes");
    g.settle();
    g.tapText("Yes");
    g.settle();
    g.picture("curing");
    // Below the level that opens them, the third and fourth teams lie under their locks.
    g.server.player().state.player_info.level = 45;
    g.reconnect();
    enter(g);
    g.open("UI_Hegemony_BaseCamp");
    g.wait(0.5f);
    g.drag("UI_Hegemony_BaseCamp/body/Inset/ScrollView", {0, 900});
    g.wait(1);
    g.picture("locked");
}

void showPrison(Gallery& g) {
    joinWei(g.server);
    holdCaptivesBothWays(g.server);
    enter(g);
    g.open("UI_Hegemony_Prison");
    g.wait(0.5f);
    g.picture();
    g.tapText("Behead");
    g.waitForText("Beheaded");
    g.picture("beheading");
    g.wait(4);
    g.picture("no captives");
    g.tapText("Held by others");
    g.settle();
    g.picture("held by others");
}

/// A quick attack of the veteran's on a cell of Hanzhong, and a battle of others there.
void showLogs(Gallery& g) {
    joinWei(g.server);
    const uint8_t cell = shuCell(g);
    enter(g);
    cityOfTheWar(kHanzhong).Enter({});
    g.settle();
    shownCell(kHanzhong, cell)->AttackQuick(1, {});
    g.settle();
    auto data = std::make_shared<HegemonyBlockData>();
    data->cityId = kHanzhong;
    g.open("UI_Hegemony_Logs", data);
    g.settle();
    g.picture();
    g.tapText("Yours");
    g.settle();
    g.picture("yours");
    // A bot of Wu's strikes the player's cell in Xuchang and is beaten off: his entry as its defender.
    g.closeWindow();
    const uint8_t own = garrisonTeamOne(g.server, kXuchang);
    cityOfTheWar(kXuchang).Enter({});
    g.settle();
    for (localserver::Player* bot : g.server.world().bots()) {
        if (localserver::factionOf(*bot) != 3) continue;
        localserver::strike({.attacker = bot, .teamId = 1, .cityId = kXuchang, .cellId = own, .won = false});
        break;
    }
    g.settle();
    data->cityId = kXuchang;
    g.open("UI_Hegemony_Logs", data);
    g.settle();
    g.tapText("Yours");
    g.settle();
    g.picture("defended");
}

const GalleryEntry windows[] = {
    {"UI_Hegemony_SelectFaction", showChoice},
    {"UI_Hegemony_Main", showMap},
    {"UI_Hegemony_Block", showCity},
    {"UI_Hegemony_Station", showStation},
    {"UI_Hegemony_Block_Point_Teammate", showOwnCell},
    {"UI_Hegemony_Block_Point_Enemy",
     [](Gallery& g) {
         // Two teams to choose from, the first chosen.
         showEnemyCell(g, true);
         g.wait(0.3f);
         g.picture();
         // What the holder's cell has gathered lies there for the taking; the bots hold still meanwhile.
         localserver::warOf(g.server.world()).botsAct = false;
         g.server.world().advance(2 * localserver::hegemonyGlobal(E_g_global_var::hegemony_rewards_dur));
         g.settle();
         g.picture("gathered");
         // The first team sent off to a cell of the player's own: the choice falls to the second.
         garrisonTeamOne(g.server, kXuchang);
         g.settle();
         g.picture("teamout");
         // The second sent off as well: none is left to attack with.
         if (localserver::teamOf(g.server.player(), 2).cell_id == 0)
             localserver::holdCell(g.server.player(), 2, kXuchang, freeCellOf(g.server, kXuchang),
                                   E_g_hegemony_city_cell_status::garrison, 7200);
         g.settle();
         g.picture("noteam");
     }},
    {"UI_Hegemony_FastBattleResult", showQuickResult},
    {"BattleResultHegemony", showAttackResult},
    {"UI_Hegemony_BaseCamp", showBaseCamp},
    {"UI_Hegemony_Prison", showPrison},
    {"UI_Hegemony_Logs", showLogs},
    {"UI_Hegemony_BattleFieldInfo",
     [](Gallery& g) {
         joinWei(g.server);
         enter(g);
         g.open("UI_Hegemony_BattleFieldInfo");
         g.tapText("By cells held");
         g.wait(0.5f);
     }},
    {"UI_Hegemony_Buff",
     [](Gallery& g) {
         joinWei(g.server);
         localserver::memberOf(g.server.player()).buffs = {{.type = 1, .end_ts = g.server.world().now() + 1800}};
         enter(g);
         g.server.player().push<cs_s_push_type::hegemony_update_enemy_buff>({.faction_id = kWei, .times = 3});
         g.settle();
         g.open("UI_Hegemony_Buff");
     }},
    {"UI_Hegemony_Rank",
     [](Gallery& g) {
         joinWei(g.server);
         enter(g);
         g.open("UI_Hegemony_Rank");
         g.wait(0.5f);
         g.picture("sides");
         g.tapText("Members");
         g.wait(0.5f);
         g.picture();
     }},
};

}  // namespace
}  // namespace legions
