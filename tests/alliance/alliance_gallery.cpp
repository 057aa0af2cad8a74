#include "alliance/membership/windows/alliance_open_data.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "engine/input/input.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "support/game/gallery.h"
#include "support/game/random_taps.h"
#include "support/game/shown_state.h"
#include "support/game/staged_step.h"
#include "tables/table_util.h"

namespace legions {
namespace {

/// The veteran presides over twenty bots, three of them online-looking in the list.
void preside(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    g.logIn();
}

std::shared_ptr<AllianceState> alliance(Gallery& g) {
    return allianceOf(g.player());
}

/// The name of the alliance's last member, on whose row a member's menu opens.
std::string lastMemberName(Gallery& g) {
    return lastOf(presentOf(alliance(g), "alliance").members(), "member of the alliance")->playerId().name();
}

/// The log with an entry of every kind come in, the newest that a member meets.
void showLog(Gallery& g) {
    preside(g);
    g.open("UI_AllianceLog");
    g.settle();
    g.picture();
    const uint32_t now = g.server.world().now();
    const std::vector<cs_alliance_log> entries = {
        {.type = 1, .str1 = "Amber Lantern"},
        {.type = 3, .str1 = "Misty Ox"},
        {.type = 4, .str1 = "Veteran", .str2 = "Wild Tiger"},
        {.type = 5, .str1 = "Veteran", .str2 = "Golden Crane"},
        {.type = 6, .str1 = "Veteran", .str2 = "Golden Crane"},
        {.type = 7, .str1 = "Veteran", .str2 = "Iron Willow"},
        {.type = 8, .str1 = "Silver Willow", .str2 = "3"},
        {.type = 9, .str1 = "Jade Peak", .str2 = "Swift Falcon"},
        {.type = 10},
        {.type = 11, .str1 = "1", .str2 = "4"},
        {.type = 12},
        {.type = 13},
        {.type = 14, .str1 = "Autumn Peak", .str2 = "2"},
        {.type = 15, .str1 = "Wild Lotus", .str2 = "1"},
        {.type = 16, .str1 = "Amber Lantern"},
        {.type = 17, .str1 = "Misty Ox", .str2 = "Amber Lantern"},
    };
    for (cs_alliance_log entry : entries) {
        entry.ts = now;
        g.server.player().push<cs_s_push_type::alliance_log_add>(entry);
    }
    g.settle();
    g.picture("every_kind");
}

/// The veteran, in no alliance yet.
void logInFree(Gallery& g) {
    g.logIn();
}

/// The first page, ordered by activity; then, page by page, an alliance that asks for approval, one that takes no one
/// and one above a level.
void showList(Gallery& g) {
    logInFree(g);
    g.open("UI_AllianceList");
    g.settle();
    g.picture();
    const std::pair<const char*, const char*> kinds[] = {
        {"River Lanterns", "asks"}, {"Silent Gate", "closed"}, {"Summit Guard", "above_a_level"}};
    for (int page = 1; page <= 3; ++page) {
        for (const auto& [name, view] : kinds) {
            if (!g.showsText(name)) continue;
            g.tapText(name);
            g.settle();
            g.picture(view);
        }
        if (page == 2) g.picture("page_2");
        if (!g.canTap("m_PageBtnNext")) break;
        g.tap("m_PageBtnNext");
        g.settle();
    }
}

/// A new commander, below the level that an alliance asks for: its admission in red.
void showListToANewcomer(Gallery& g) {
    g.server.player().state.player_info.level = 30;
    logInFree(g);
    g.open("UI_AllianceList");
    g.settle();
    for (int page = 1; page <= 3 && !g.showsText("Summit Guard"); ++page) {
        if (!g.canTap("m_PageBtnNext")) break;
        g.tap("m_PageBtnNext");
        g.settle();
    }
    if (g.showsText("Summit Guard")) g.tapText("Summit Guard");
    g.settle();
    g.picture();
    g.tapText("Join");
    g.waitForText("level");
    g.picture("refused");
}

void showSearch(Gallery& g) {
    logInFree(g);
    g.open("UI_AllianceSearch");
}

void showCreation(Gallery& g) {
    logInFree(g);
    g.open("UI_AllianceCreat");
}

constexpr char kSettingsName[] = "UI_AllianceSetting";

template <const char* Name>
void showMember(Gallery& g) {
    preside(g);
    g.open(Name);
    g.settle();
}

/// The settings as they open; then with the longest declaration typed, which the input scrolls to show its end.
void showSettings(Gallery& g) {
    showMember<kSettingsName>(g);
    g.picture();
    std::string longest;
    const int most = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_set_manifesto_content_num_limit);
    for (int one = 0; one < most; ++one) longest += "\u4E2D";
    g.tap("UI_AllianceSetting/m_InputField");
    Input::feedKey(Key::SelectAll);
    Input::feedText(longest);
    g.settle();
    g.picture("long_declaration");
}

constexpr char kMembers[] = "UI_AllianceMembers";
constexpr char kNotice[] = "UI_AllianceSetNotice";
constexpr char kRename[] = "UI_AllianceReName";
constexpr char kRequests[] = "UI_AllianceRequestList";

/// The notice as long as its input takes, in letters as wide as any: it keeps inside its box, whose text scrolls.
void postTheLongestNotice(Gallery& g) {
    const std::string notice(static_cast<size_t>(AllianceState::noticeLimit()), 'W');
    takeStep(g, "the longest notice", [&](Answer answered) { alliance(g)->chgDesc(notice, std::move(answered)); });
}

/// The members in their default order, then sorted by level and searched for a letter: the stripes keep to the rows'
/// places in the list.
void showMembers(Gallery& g) {
    showMember<kMembers>(g);
    g.picture();
    g.tap("Head_Level");
    g.type("UI_AllianceMembers/m_Input", "x");
    g.tapText("Search");
    g.settle();
    g.picture("searched");
}

/// The notice as it opens, and then the longest.
void showNotice(Gallery& g) {
    showMember<kNotice>(g);
    g.picture();
    g.closeWindow();
    postTheLongestNotice(g);
    g.open(kNotice);
    g.settle();
    g.picture("longest");
}

void showAlliance(Gallery& g) {
    preside(g);
    g.open("UI_Alliance");
    g.settle();
    g.picture();
    postTheLongestNotice(g);
    g.picture("longest_notice");
    for (const auto& [tab, view] :
         {std::pair{"Buildings", "buildings"}, {"Activities", "activities"}, {"Welfare", "welfare"}}) {
        g.tapText(tab);
        g.settle();
        g.picture(view);
    }
}

/// The veteran in no alliance, with the invitation that a bot president sends within half an hour.
void showInvitations(Gallery& g) {
    logInFree(g);
    g.wait(1800);
    UI_AllianceRequestListData invitations;
    invitations.curRequestType = UI_AllianceRequestListData::allianceRequestType::Invited;
    g.open(kRequests, invitations);
    g.settle();
}

/// Opened by a tap on a member's row, beside which it stands.
void showMemberMenu(Gallery& g) {
    preside(g);
    g.open("UI_AllianceMembers");
    g.settle();
    g.tapText(lastMemberName(g));
    g.waitFor("UI_AllianceMemberMenu");
    g.settle();
}

/// The veteran a vice-president, the presidency handed to the first bot: the menu of a member, whom he may promote and
/// expel but not hand the presidency; then the same menu once he follows and blocks that member.
void showMemberMenuToAVicePresident(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    localserver::ServerAlliance& served = *localserver::allianceOf(g.server.player());
    served.members[0].rank = 2;
    served.members[1].rank = 1;
    g.logIn();
    g.open(kMembers);
    g.settle();
    const std::string name = lastMemberName(g);
    g.tapText(name);
    g.waitFor("UI_AllianceMemberMenu");
    g.settle();
    g.picture();
    for (const char* action : {"Follow", "Block"}) {
        g.tapText(action);
        g.settle();
        g.tapText(name);
        g.waitFor("UI_AllianceMemberMenu");
        g.settle();
    }
    g.picture("followed_and_blocked");
}

/// The veteran a plain member, the presidency handed to the first bot: the windows without the officers' buttons.
void showAsMember(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    localserver::ServerAlliance& served = *localserver::allianceOf(g.server.player());
    served.members[0].rank = 3;
    served.members[1].rank = 1;
    g.logIn();
    g.open("UI_Alliance");
    g.settle();
    g.picture();
    g.open(kMembers);
    g.settle();
    g.picture("members");
    g.closeWindow();
    g.tapText("Buildings");
    g.settle();
    g.picture("buildings");
}

/// The hall at its top level, with nothing more to ask; then the Barracks raised by a tap, its effect playing, and the
/// funds left too short for the next level of the others.
void showBuildingsAtTheirEnds(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    localserver::ServerAlliance& served = *localserver::allianceOf(g.server.player());
    for (cs_alliance_building& building : localserver::economyOf(served).buildings)
        building.level = building.building_id == 1 ? 5 : 1;
    served.info.funds = 1500;
    g.logIn();
    UI_AllianceData data;
    data.tabType = E_g_function::alliance_building;
    g.open("UI_Alliance", data);
    g.settle();
    g.picture();
    std::vector<Node*> upgrades = g.findAll("m_UpBtn");
    std::erase_if(upgrades, [](const Node* button) { return !button->activeInTree(); });
    g.tap(*upgrades.at(1));
    g.wait(0.3f);
    g.picture("raised");
}

const GalleryEntry windows[] = {
    {"UI_AllianceList", showList},
    {"UI_AllianceList_newcomer", showListToANewcomer},
    {"UI_AllianceCreat", showCreation},
    {"UI_AllianceSearch", showSearch},
    {"UI_Alliance", showAlliance},
    {"UI_AllianceMembers", showMembers},
    {"UI_Alliance_as_member", showAsMember},
    {"UI_Alliance_buildings_at_their_ends", showBuildingsAtTheirEnds},
    {"UI_AllianceMemberMenu", showMemberMenu},
    {"UI_AllianceMemberMenu_vice_president", showMemberMenuToAVicePresident},
    {"UI_AllianceLog", showLog},
    {"UI_AllianceSetNotice", showNotice},
    {"UI_AllianceReName", showMember<kRename>},
    {"UI_AllianceSetting", showSettings},
    {"UI_AllianceRequestList", showMember<kRequests>},
    {"UI_AllianceRequestList_invited", showInvitations},
};

/// Beyond the reach of the random taps from the town.
const randomTaps::BeyondTheTown beyondTheTown = {
    {"UI_AllianceSearch", "the alliance list searches on its own page, and no window or function opens this one"},
};

}  // namespace
}  // namespace legions
