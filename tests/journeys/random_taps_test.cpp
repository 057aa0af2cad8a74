#include "support/game/random_taps.h"

#include <cstdlib>
#include <fstream>

#include "base/text/strings.h"
#include "engine/platform/browser.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen_query.h"
#include "localserver/feature.h"
#include "localserver/features/modes/pvp_ban_pick.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/world/world.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"
#include "support/game/pvp_journey.h"
#include "support/game/random_player.h"
#include "support/game/sample_battle.h"
#include "support/game/window_census.h"
#include "town/room/room.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? static_cast<int>(parseInteger(text).value()) : fallback;
}

/// `make random-taps` plays longer and with other seeds. Given a folder in LEGIONS_TAPS_WINDOWS, the games from the
/// town write there which windows they reached, one file a game, and the windows that there are.
class RandomTaps : public Gallery {
protected:
    /// Gives the windows reached. Games that go halves play half the actions each.
    std::set<std::string> play(int actions, int halves = 1) {
        const auto noBrowser = browserStandIn.fill([](const std::string&) {});
        RandomPlayer player(*this, seed_);
        player.play(setting("LEGIONS_TAPS_ACTIONS", actions) / halves);
        return player.windowsSeen();
    }

    /// Successive seeds begin with each of a group's buttons in turn, so that their games go down every branch; or
    /// each button begins so many seeds in a row, whose ways then differ by the remainders that choose them (a battle
    /// won or lost, the world boss's fight on or over) whatever the number of buttons.
    void tapAButtonOf(std::string_view group, int seedsEach = 1) {
        Layout::flush();
        std::vector<Node*> buttons;
        const std::string part = fmt::format("/{}/", group);
        for (Node* control : controlsOnScreen()) {
            if (control->path().find(part) != std::string::npos && tapPointOf(*control)) buttons.push_back(control);
        }
        ASSERT_FALSE(buttons.empty());
        std::ranges::sort(buttons, {}, &Node::path);
        tapAt(*tapPointOf(*buttons[static_cast<size_t>(seed_ / seedsEach) % buttons.size()]));
    }

    /// The battles of the story, of the modes, of the hegemony war's attacks and of the duels end within a game: one
    /// side keeps a single legion, which falls at once. Even seeds win them and odd ones lose (from a place, even
    /// rounds of the places), so that the games reach what follows either end. A duel's bot comes sooner and its turns
    /// of ban and pick are short.
    void shortenBattles() {
        shorten<cs_request_type::story_battle_start>();
        shorten<cs_request_type::climb_battle_start>();
        shorten<cs_request_type::expedition_battle_start>();
        shorten<cs_request_type::arena_battle_start>();
        shorten<cs_request_type::worldBoss_battle_start>();
        shorten<cs_request_type::competition_battle_start>();
        shorten<cs_request_type::activity_battle_start>();
        shorten<cs_request_type::hegemony_city_attack_normal_start>();
        localserver::setPvpBotWait(server.world(), 1);
        localserver::setPvpTurnSeconds(server.world(), 8, 1);
        localserver::shapePvpBattles(server.world(), [this](cs_battle_field_info& record) { makeOneSided(record); });
    }

    void makeOneSided(cs_battle_field_info& record) const {
        auto& losers = (attackersWin_ ? record.def_player : record.off_player).legions;
        losers.resize(std::min<size_t>(losers.size(), 1));
    }

    template <cs_request_type Type>
    void shorten() {
        server.serve<Type>([this](localserver::Player& player, const RequestParam<Type>& start) {
            const auto& usual = localserver::Features::all().requests.at(Type);
            cs_battle_field_info record;
            if (!codec::decode(usual(player, codec::encode(start)), record)) fail("an undecodable battle");
            makeOneSided(record);
            return record;
        });
    }

    /// The veteran has done all there is; what each feature leaves on the way of the taps. Before the login.
    void leaveWhatLeadsFurther() { randomTaps::LeadsFurther::takeAll(*this, seed_); }

    /// The duel's formation, and the player's picks in it up to the battle.
    void pickInTheDuel() {
        waitUntil([] { return Battle_Embattle::inst() && Battle_Embattle::inst()->banPick(); }, "the duel's formation");
        duelSteps::pickUntilTheBattle(*this, player().feature<PVPStateNew>().isOff());
    }

    void followTheWay(std::string_view target) {
        // The player meets a box in front by its own buttons; the way's taps would land under it.
        if (UIDlgMgr::isOpenMessageBox()) return fmt::print("A box in front stops the way at {}\n", target);
        if (target.starts_with("<wait>")) {
            const int usual = std::exchange(patience, 30 * 300);
            waitFor(target.substr(6));
            patience = usual;
        } else if (target.starts_with("<talk>")) {
            Room::inst()->moveToNpc(static_cast<uint16_t>(parseInteger(target.substr(6)).value()));
            waitFor("UI_Talk");
        } else if (target == "<loot>") {
            if (isShown("UI_Loot")) dismissLoot();
        } else if (target == "<battle>") {
            formationSteps::waitForFormation(*this);
            formationSteps::startBattle(*this);
        } else if (target == "<picks>") {
            pickInTheDuel();
        } else if (target.starts_with("<text>")) {
            if (!showsText(target.substr(6))) return fmt::print("Not on the way: {}\n", target);
            tapText(target.substr(6));
        } else if (canTap(target)) {
            tap(target);
        } else {
            return fmt::print("Not on the way: {}\n", target);
        }
        settle();
    }

    /// The place of a turn: successive turns take the places in the order of their names, and every second round of
    /// them wins, whether they are even or odd in number.
    void fromAPlace(int turn) {
        const auto places = randomTaps::Places::all();
        ASSERT_FALSE(places.empty());
        attackersWin_ = turn / std::ssize(places) % 2 == 0;
        shortenBattles();
        leaveWhatLeadsFurther();
        const randomTaps::Place& place = *places.at(static_cast<size_t>(turn) % places.size());
        if (place.prepare) place.prepare(*this);
        logIn();
        fmt::print("Starting from {}\n", place.name);
        // The windows that the place's opening passes on its way count as reached, as those of its taps do.
        WindowCensus onTheWay;
        const auto usualFrame = beforeFrame;
        beforeFrame = [&](double seconds) {
            usualFrame(seconds);
            onTheWay.look();
        };
        if (place.open) {
            place.open(*this);
        } else {
            settle();
        }
        beforeFrame = usualFrame;
        for (const std::string& target : place.taps) {
            followTheWay(target);
            onTheWay.look();
        }
        std::set<std::string> reached = play(250, 2);
        reached.insert(onTheWay.seen().begin(), onTheWay.seen().end());
        report(reached);
    }

    void report(const std::set<std::string>& reached) const {
        const char* folder = std::getenv("LEGIONS_TAPS_WINDOWS");
        if (!folder) return;
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::ofstream games(std::filesystem::path(folder) / fmt::format("{}_{}.txt", test.name(), seed_));
        for (const std::string& window : reached) games << "reached " << window << '\n';
        std::ofstream windows(std::filesystem::path(folder) / "windows.txt");
        const auto& beyondTheTown = randomTaps::BeyondTheTown::all();
        for (const auto& [window, visit] : GalleryEntry::all()) {
            // A second picture of a window is counted as that window.
            if (!windowOfSecondPicture(window).empty()) continue;
            const auto beyond = beyondTheTown.find(window);
            windows << (beyond == beyondTheTown.end() ? "window " + window : "beyond " + window + " " + beyond->second)
                    << '\n';
        }
    }

    const int seed_ = setting("LEGIONS_TAPS_SEED", 1);
    bool attackersWin_ = seed_ % 2 == 0;
};

TEST_F(RandomTaps, FromTheTown) {
    shortenBattles();
    // What did not fit into a full bag waits in the temporary one.
    server.player().state.temp.items = {{server.player().newGuid(), idOf(E_g_reward_type::hero_equip), 2401},
                                        {server.player().newGuid(), idOf(E_g_reward_type::item), 101}};
    leaveWhatLeadsFurther();
    // Two of five are a little short of the level of its last achievement, which a won battle or a task reaches.
    if (seed_ % 5 == 2 || seed_ % 5 == 4) randomTaps::leaveAnAchievementToReach(server.player().state);
    logIn();
    tapAButtonOf("UI_Buttons");
    report(play(250));
}

/// As from the town, with each of the world map's buttons three seeds in a row: its modes lie a step further, and each
/// meets the ways that a seed's remainders of two and three choose.
TEST_F(RandomTaps, FromTheWorldMap) {
    shortenBattles();
    leaveWhatLeadsFurther();
    // The welcome gift waits, and is offered on the arrival in the town.
    server.player().state.online_benefits = false;
    logIn();
    waitFor("UI_LaunchBenefits");
    closeWindow();
    settle();
    goToTheWorldMap();
    tapAButtonOf("BottomBtnGroup", 3);
    report(play(250));
}

/// A window that lies many taps from the town, which its feature registers (`randomTaps::Places`), and the taps into
/// it that lead to the windows at its end. Each seed plays two places, which share the actions of one game, so that
/// any hundred successive seeds begin at each of up to a hundred places twice at least (thrice, while there are 66 at
/// most): a window that only its place's taps reach does not hang on a single game.
TEST_F(RandomTaps, FromAPlace) {
    fromAPlace(2 * seed_);
}

TEST_F(RandomTaps, FromAnotherPlace) {
    fromAPlace(2 * seed_ + 1);
}

TEST_F(RandomTaps, AsANewPlayer) {
    shortenBattles();
    logIn("novice");
    report(play(120));
}

/// A battle fought to its end, which even seeds win and odd ones lose; the taps go on from its result.
TEST_F(RandomTaps, AfterABattle) {
    logIn();
    // The server did not start this battle, and would turn its result back.
    server.serve<cs_request_type::story_battle_result>([](localserver::Player&) { return cs_rewards{}; });
    BattleField& field = enterToTheResult(*this, oneSidedBattleRecord(seed_ % 2 == 0));
    fightToTheEnd(*this, field);
    waitFor("m_CotinueBtn");
    report(play(60));
}

/// Successive seeds go through all windows of the gallery, and so reach those that lie deep in the game.
TEST_F(RandomTaps, FromAWindow) {
    const auto& windows = GalleryEntry::all();
    const std::string& name = std::next(windows.begin(), seed_ % std::ssize(windows))->first;
    fmt::print("Starting from {}\n", name);
    // A box that comes in front stops the visit's own taps, which would land on the window under it; the player meets
    // it as anyone would, by its own buttons.
    try {
        pose(name);
    } catch (const std::exception& stopped) {
        if (!UIDlgMgr::isOpenMessageBox()) throw;
        fmt::print("A box came in front of the visit, which stops: {}\n", stopped.what());
    }
    // Some visits pose with these up.
    UIDlgMgr::hideWaiting();
    UIDlgMgr::hideLoading();
    play(60);
}

TEST(WindowsBeyondTheTown, AreWindowsOfTheGallery) {
    for (const auto& [window, reason] : randomTaps::BeyondTheTown::all()) {
        EXPECT_TRUE(GalleryEntry::all().contains(window)) << window;
        EXPECT_EQ(windowOfSecondPicture(window), "") << window << " is a second picture, which counts as its window";
    }
}

TEST(WindowsBeyondTheTown, ASecondPictureCountsAsTheWindowItShows) {
    const std::pair<const char*, const char*> cases[] = {
        {"UI_Alliance_as_member", "UI_Alliance"},
        {"UI_AllianceMemberMenu_vice_president", "UI_AllianceMemberMenu"},
        {"UI_Story_Battle_Info_unwon", "UI_Story_Battle_Info"},
        {"Battle_Embattle_pvp_defending", "Battle_Embattle_pvp"},
        {"UI_RealTimeFight_matching", ""},  // a panel, counted while it is up in its window
        {"UI_LoginBonus_Show", ""},         // a template of its own
        {"UI_Alliance", ""},
    };
    for (const auto& [picture, window] : cases) EXPECT_EQ(windowOfSecondPicture(picture), window) << picture;
}

}  // namespace
}  // namespace legions
