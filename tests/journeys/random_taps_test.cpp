#include <cstdlib>
#include <fstream>

#include "base/text/strings.h"
#include "engine/platform/browser.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen_query.h"
#include "localserver/feature.h"
#include "support/game/gallery.h"
#include "support/game/random_player.h"
#include "support/game/sample_battle.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? static_cast<int>(parseInteger(text).value()) : fallback;
}

/// Windows of the gallery that no tap from the town can bring up, and why.
const std::map<std::string, const char*> kBeyondTheTown = {
    {"splash", "the first scene of a start"},
    {"bundle_updater", "the updater runs at a start, before the login"},
    {"expansion_check", "the check of the expansion file runs at a start, before the login"},
    {"login_developer", "the login without a platform, in a build of the channel \"none\""},
    {"BattleResultDraw", "only a battle mode that reports draws shows it, and none of those built does"},
    {"Battle_Embattle_bonds", "no control of the formation screen opens it yet"},
    {"UI_ShowRew", "no feature opens it yet"},
    {"UI_HeroShow", "only a talk that shows a hero opens it, and no talk of the content does"},
    {"UI_NPCNotice", "it tells of a merchant whom a fight has brought, and the local server brings none"},
    {"UI_Story_Battle_Info_unwon", "a second picture of UI_Story_Battle_Info, which the census counts as that window"},
    {"UI_HeroManual", "only its function's route opens it, and no button or table leads to that function yet"},
    {"UI_AmassNotifyList", "it tells of the season's aims that moved, and nothing queues its event yet"},
    {"UI_Expedition_box", "a second picture of UI_Expedition, which the census counts as that window"},
    {"UI_Expedition_hard", "a second picture of UI_Expedition, which the census counts as that window"},
    {"UI_Trial_money", "a second picture of UI_Trial, which the census counts as that window"},
    {"UI_Trial_closed", "a second picture of UI_Trial, which the census counts as that window"},
    {"UI_Store_climb", "a second picture of UI_Store, which the census counts as that window"},
    {"UI_EditorialTeam_empty", "a second picture of UI_EditorialTeam, which the census counts as that window"},
    {"UI_Rob_Treasure_FivePieces", "a second picture of UI_Rob_Treasure, which the census counts as that window"},
    {"UI_Rob_Treasure_Compound", "a second picture of UI_Rob_Treasure, which the census counts as that window"},
    {"UI_WorldBoss_closed", "a second picture of UI_WorldBoss, which the census counts as that window"},
};

/// `make random-taps` plays longer and with other seeds. Given a folder in LEGIONS_TAPS_WINDOWS, the games from the
/// town write there which windows they reached, one file a game, and the windows that there are.
class RandomTaps : public Gallery {
protected:
    /// Gives the windows reached.
    std::set<std::string> play(int actions) {
        const auto noBrowser = browserStandIn.fill([](const std::string&) {});
        RandomPlayer player(*this, seed_);
        player.play(setting("LEGIONS_TAPS_ACTIONS", actions));
        return player.windowsSeen();
    }

    /// Successive seeds begin with each of the town's buttons in turn, so that their games go down every branch.
    void tapATownButton() {
        Layout::flush();
        std::vector<Node*> buttons;
        for (Node* control : controlsOnScreen()) {
            if (control->path().find("/UI_Buttons/") != std::string::npos && tapPointOf(*control))
                buttons.push_back(control);
        }
        ASSERT_FALSE(buttons.empty());
        std::ranges::sort(buttons, {}, &Node::path);
        tapAt(*tapPointOf(*buttons[seed_ % buttons.size()]));
    }

    /// The story's battles end within a game: one side keeps a single legion, which falls at once. Even seeds win
    /// them and odd ones lose, so that the games reach what follows either end.
    void shortenBattles() {
        const bool attackersWin = seed_ % 2 == 0;
        server.serve<cs_request_type::story_battle_start>(
            [attackersWin](localserver::Player& player, const cs_story_battle_start& start) {
                const auto& usual = localserver::Features::all().requests.at(cs_request_type::story_battle_start);
                cs_battle_field_info record;
                if (!codec::decode(usual(player, codec::encode(start)), record)) fail("an undecodable battle");
                auto& losers = (attackersWin ? record.def_player : record.off_player).legions;
                losers.resize(std::min<size_t>(losers.size(), 1));
                return record;
            });
    }

    void report(const std::set<std::string>& reached) const {
        const char* folder = std::getenv("LEGIONS_TAPS_WINDOWS");
        if (!folder) return;
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::ofstream games(std::filesystem::path(folder) / fmt::format("{}_{}.txt", test.name(), seed_));
        for (const std::string& window : reached) games << "reached " << window << '\n';
        std::ofstream windows(std::filesystem::path(folder) / "windows.txt");
        for (const auto& [window, visit] : GalleryEntry::all()) {
            const auto beyond = kBeyondTheTown.find(window);
            windows << (beyond == kBeyondTheTown.end() ? "window " + window : "beyond " + window + " " + beyond->second)
                    << '\n';
        }
    }

    const int seed_ = setting("LEGIONS_TAPS_SEED", 1);
};

TEST_F(RandomTaps, FromTheTown) {
    shortenBattles();
    // What did not fit into a full bag waits in the temporary one.
    server.player().state.temp.items = {{server.player().newGuid(), idOf(E_g_reward_type::hero_equip), 2401},
                                        {server.player().newGuid(), idOf(E_g_reward_type::item), 101}};
    logIn();
    tapATownButton();
    report(play(250));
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
    pose(name);
    // Some visits pose with these up.
    UIDlgMgr::hideWaiting();
    UIDlgMgr::hideLoading();
    play(60);
}

TEST(WindowsBeyondTheTown, AreWindowsOfTheGallery) {
    for (const auto& [window, reason] : kBeyondTheTown) EXPECT_TRUE(GalleryEntry::all().contains(window)) << window;
}

}  // namespace
}  // namespace legions
