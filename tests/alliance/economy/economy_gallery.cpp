#include "alliance/membership/windows/alliance_open_data.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_state.h"
#include "base/failure.h"
#include "core/text/string_util.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/progress.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The veteran's alliance, with one donation made today, and then with the day's last.
void showDonate(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    localserver::countersToday(g.server.player()).alliance_donate_times = 1;
    g.logIn();
    g.open("UI_AllianceDonate");
    g.settle();
    g.picture();
    // The last two of the day: every card switches off and the count turns red.
    g.tap("donate_1/donateBtn");
    g.wait(2);
    g.tap("donate_1/donateBtn");
    g.wait(2);
    g.picture("limit");
}

/// Two donations and the sign-in made today: the donation's row waits for one more, the first box stands open.
void showActive(Gallery& g) {
    localserver::Player& veteran = g.server.player();
    localserver::presideOverAlliance(veteran);
    const cs_timer day = localserver::countersToday(veteran).timer;
    veteran.state.alliance_data.actives = {{.active_id = 1, .times = 1, .timer = day, .is_get = true},
                                           {.active_id = 2, .times = 2, .timer = day},
                                           {.active_id = 5, .times = 2, .timer = day}};
    localserver::countersToday(veteran).alliance_active = 40;
    g.logIn();
    g.open("UI_AllianceActive");
    g.picture();
    g.tap("box_1");
    g.wait(0.3f);
    g.picture("box");
    g.tap("BoxShade");
    g.tap("box_2");
    g.wait(0.3f);
    g.picture("box_unearned");
    g.tap("BoxShade");
    // The first box and the shop's row claimed, and the rows scrolled to their end, where the claimed ones sink.
    g.tap("box_1");
    g.wait(0.3f);
    g.tapText("Claim");
    g.dismissLoot();
    g.tap("active_buy_item/m_getBtn");
    g.dismissLoot();
    g.drag("m_TipsPanel", Vec2(0, 900));
    g.settle();
    g.picture("claimed");
}

/// A task done today: its salary waits for its claim.
void showSalary(Gallery& g) {
    localserver::Player& veteran = g.server.player();
    localserver::presideOverAlliance(veteran);
    veteran.state.alliance_data.salarys = {{.type = 1, .times = 1, .timer = localserver::countersToday(veteran).timer}};
    g.logIn();
    g.open("UI_Alliance_Salary");
}

/// The task salary waiting, then claimed: its cell sinks to the end, dark.
void showSalaryClaimed(Gallery& g) {
    showSalary(g);
    g.picture();
    g.tapText("Claim");
    g.dismissLoot();
    g.picture("claimed");
}

/// The alliance window's welfare tab, with the salary's dot lit.
void showWeal(Gallery& g) {
    showSalary(g);
    g.closeWindow();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_weal;
    g.open("UI_Alliance", data);
    g.wait(1);
}

/// Two packets of bots: one open, one that the veteran took from and that then closed. Of the table's first kind, as
/// the server gives only kinds that the table has.
cs_alliance_red_packet samplePacket(Gallery& g, uint32_t guid, cs_alliance_red_packet_state state, bool taken) {
    localserver::Player& veteran = g.server.player();
    cs_alliance_red_packet packet{.guid = guid,
                                  .packet_id = firstOf(g_alliance_red_packet_k, "kind of red packet").id,
                                  .player_id = g.server.world().bots().front()->state.player_info,
                                  .timer = veteran.timer(3000),
                                  .state = state};
    const char* names[] = {"Ann", "Cao Ren", "Du Yu", "Fei Li"};
    for (uint8_t each = 0; each < 4; ++each)
        packet.info_list.push_back({.packet_guid = guid,
                                    .times = static_cast<uint8_t>(each + 1),
                                    .player_id = {.id = 40u + each, .name = names[each]},
                                    .num = 10u + each * 7});
    if (taken)
        packet.info_list.push_back(
            {.packet_guid = guid, .times = 5, .player_id = veteran.state.player_info, .num = 30});
    return packet;
}

void showRedPackets(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
    g.server.player().push<cs_s_push_type::alliance_red_packet_add>(
        samplePacket(g, 901, cs_alliance_red_packet_state::open, false));
    g.server.player().push<cs_s_push_type::alliance_red_packet_add>(
        samplePacket(g, 902, cs_alliance_red_packet_state::close, true));
    g.settle();
    g.open("UI_AllianceRedPacket");
}

/// Beside those two, one still open that the veteran has taken from, and one that ran out of time: each mask.
void showEveryRedPacketMask(Gallery& g) {
    showRedPackets(g);
    g.settle();
    g.picture();
    g.server.player().push<cs_s_push_type::alliance_red_packet_add>(
        samplePacket(g, 903, cs_alliance_red_packet_state::open, true));
    g.server.player().push<cs_s_push_type::alliance_red_packet_add>(
        samplePacket(g, 904, cs_alliance_red_packet_state::timeout, false));
    g.settle();
    g.closeWindow();
    g.open("UI_AllianceRedPacket");
    g.settle();
    g.picture("every_mask");
}

void showNoRedPackets(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
    g.open("UI_AllianceRedPacket");
}

void showRedPacketInfo(Gallery& g) {
    showRedPackets(g);
    g.tap("packet_902");
    g.waitFor("UI_AllianceRedPacket_Info");
    g.settle();
}

void showSendPacket(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
    g.open("UI_AllianceRedPacket_handsel");
}

/// The alliance window's buildings tab, as its president sees it.
void showBuildings(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_building;
    g.open("UI_Alliance", data);
    g.wait(1);
    g.picture();
    g.tap("building_juyitang/m_UpBtn");
    g.wait(0.5f);
    g.picture("raised");
}

/// The bots' wishes for pieces that the veteran holds.
void showWishing(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
    g.open("UI_AllianceWishing");
    g.picture();
    g.tap("m_OpenPatchWindowBtn");
    g.wait(0.3f);
    g.picture("bag");
    g.tapText("Treasure pieces");
    g.wait(0.3f);
    g.picture("treasure");
}

/// A gift given, whose wish then takes no more of the veteran's; then a wish of his own posted from the bag, at the
/// top of the list, with the wish button shut while it stands.
void showWishingGivenAndWished(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
    g.open("UI_AllianceWishing");
    g.settle();
    g.tapText("Give");
    g.dismissLoot();
    g.settle();
    g.picture();
    g.tap("m_OpenPatchWindowBtn");
    g.wait(0.3f);
    g.tapText("Token of Bai Lingshu");
    g.settle();
    g.picture("own_wish");
}

/// The veteran's task in the second round: goods of item 113, two of the five tasks taken today, the first box
/// waiting. The search is done; the gear, which pays twice, is under way and shows its badge by its bar.
localserver::AllianceMembership& giveTask(Gallery& g, E_g_alliance_task_type kind, uint32_t value) {
    localserver::Player& veteran = g.server.player();
    localserver::presideOverAlliance(veteran);
    localserver::ServerAlliance& alliance = *localserver::allianceOf(veteran);
    alliance.info.task_round = 2;
    localserver::AllianceEconomy& economy = localserver::economyOf(alliance);
    for (cs_alliance_task& task : economy.tasks) {
        using Kind = E_g_alliance_task_type;
        task.times = task.task_id == idOf(Kind::search_person) ? 7 : task.task_id == idOf(Kind::equipment) ? 3 : 2;
    }
    localserver::countersToday(veteran).alliance_task_times = 2;
    localserver::AllianceMembership& own = *alliance.membership(veteran.id());
    own.taskType = static_cast<uint8_t>(kind);
    own.taskValue = value;
    return own;
}

void showTasks(Gallery& g) {
    giveTask(g, E_g_alliance_task_type::item, 113);
    g.logIn();
    g.open("UI_AllianceTask");
    g.picture();
    g.tap("box_1");
    g.wait(0.3f);
    g.picture("box");
    g.closeWindow();
    g.tap("box_2");
    g.wait(0.3f);
    g.picture("box_unearned");
}

/// The veteran holds none of the goods asked for. The game opens the hand-in only on a task of goods or of gear that
/// the client knows; a client that logged in before the task was given has none to show, and the visit fails.
void showHandUp(Gallery& g) {
    constexpr auto kGoods = E_g_alliance_task_type::item;
    giveTask(g, kGoods, 116);
    std::erase_if(g.server.player().state.items, [](const cs_item& item) { return item.id == 116; });
    g.logIn();
    const AllianceState& alliance = presentOf(allianceOf(g.player()), "alliance of the veteran");
    if (!alliance.mine() || alliance.mine()->taskType() != static_cast<uint8_t>(kGoods))
        fail("The client knows no task of goods to hand in.");
    g.open("UI_AllianceTask_HandUp");
}

/// A question; then a wrong answer chosen, marked so under the mask for its two seconds.
void showQuestion(Gallery& g) {
    giveTask(g, E_g_alliance_task_type::search_person, 0);
    g.logIn();
    g.open("UI_AllianceTask_QA");
    g.settle();
    g.picture();
    const std::string shown = g.textOf("m_QuestionTxt");
    for (const g_alliance_task_question& row : g_alliance_task_question_k) {
        if (StringUtil::ToLocal(row.question) != shown) continue;
        const std::string* answers[] = {&row.answer0, &row.answer1, &row.answer2, &row.answer3};
        for (int index = 0; index < 4; ++index) {
            if (answers[index]->empty() || *answers[index] == row.right) continue;
            g.tap("answer_" + std::to_string(index));
            g.wait(0.5f);
            g.picture("wrong");
            return;
        }
    }
}

const GalleryEntry windows[] = {
    {"UI_AllianceDonate", showDonate},
    {"UI_AllianceActive", showActive},
    {"UI_Alliance_Salary", showSalaryClaimed},
    {"alliance_weal", showWeal},
    {"UI_AllianceWishing", showWishing},
    {"UI_AllianceWishing_given", showWishingGivenAndWished},
    {"alliance_building", showBuildings},
    {"UI_AllianceRedPacket", showEveryRedPacketMask},
    {"UI_AllianceRedPacket_empty", showNoRedPackets},
    {"UI_AllianceRedPacket_Info", showRedPacketInfo},
    {"UI_AllianceRedPacket_handsel", showSendPacket},
    {"UI_AllianceTask", showTasks},
    {"UI_AllianceTask_HandUp", showHandUp},
    {"UI_AllianceTask_QA", showQuestion},
};

}  // namespace
}  // namespace legions
