#include <cstdlib>
#include <fstream>

#include "base/text/strings.h"
#include "engine/platform/browser.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen_query.h"
#include "localserver/feature.h"
#include "localserver/features/pvp_ban_pick.h"
#include "localserver/features/pvp_battle.h"
#include "localserver/features/pvp_room.h"
#include "localserver/features/shops.h"
#include "localserver/world/world.h"
#include "player/functions/func_util.h"
#include "support/game/competition_steps.h"
#include "support/game/ended_exploration.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"
#include "support/game/pvp_journey.h"
#include "support/game/random_player.h"
#include "support/game/sample_battle.h"
#include "support/game/window_census.h"
#include "tables/rows.h"
#include "tables/rules/hero_property_sum.h"
#include "tables/table_util.h"
#include "town/room/room.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? static_cast<int>(parseInteger(text).value()) : fallback;
}

/// Windows of the gallery that no tap from the town can bring up, or that lie further than a game of taps goes, and
/// why.
const std::map<std::string, const char*> kBeyondTheTown = {
    {"splash", "the first scene of a start"},
    {"bundle_updater", "the updater runs at a start, before the login"},
    {"expansion_check", "the check of the expansion file runs at a start, before the login"},
    {"login_developer", "the login without a platform, in a build of the channel \"none\""},
    {"BattleResultDraw", "no battle's result shows the draw panel: each mode counts a draw as lost or tells it itself"},
    {"UI_Story_Battle_Info_unwon", "a second picture of UI_Story_Battle_Info, which the census counts as that window"},
    {"UI_AmassNotifyList", "only the scene's event of the season's aims opens it, and nothing in the game queues it"},
    {"UI_Expedition_box", "a second picture of UI_Expedition, which the census counts as that window"},
    {"UI_Expedition_hard", "a second picture of UI_Expedition, which the census counts as that window"},
    {"UI_Trial_money", "a second picture of UI_Trial, which the census counts as that window"},
    {"UI_Trial_closed", "a second picture of UI_Trial, which the census counts as that window"},
    {"UI_Store_climb", "a second picture of UI_Store, which the census counts as that window"},
    {"UI_EditorialTeam_empty", "a second picture of UI_EditorialTeam, which the census counts as that window"},
    {"UI_Rob_Treasure_FivePieces", "a second picture of UI_Rob_Treasure, which the census counts as that window"},
    {"UI_Rob_Treasure_Compound", "a second picture of UI_Rob_Treasure, which the census counts as that window"},
    {"UI_Rob_Treasure_Empty", "a second picture of UI_Rob_Treasure, which the census counts as that window"},
    {"UI_WorldBoss_closed", "a second picture of UI_WorldBoss, which the census counts as that window"},
};

/// One experience point short of the level of its last achievement of levels, which it has not reached then.
void leaveAnAchievementToReach(cs_player_state& state) {
    const auto kind = idOf(E_g_achievement_type::level);
    const g_achievement* last = nullptr;
    for (const g_achievement& row : g_achievement_k) {
        if (row.type == kind && (!last || row.need_value > last->need_value)) last = &row;
    }
    const g_player_level* level = last ? g_player_level_k.find(last->need_value - 1) : nullptr;
    if (!level) return;
    state.player_info.level = level->level;
    state.player_exp = level->need_exp - 1;
    std::erase_if(state.achievements, [last](const cs_achievement_info& record) {
        return record.achievement.type == last->type && record.achievement.index == last->index;
    });
}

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

    /// Successive seeds begin with each of a group's buttons in turn, so that their games go down every branch.
    void tapAButtonOf(std::string_view group) {
        Layout::flush();
        std::vector<Node*> buttons;
        const std::string part = fmt::format("/{}/", group);
        for (Node* control : controlsOnScreen()) {
            if (control->path().find(part) != std::string::npos && tapPointOf(*control)) buttons.push_back(control);
        }
        ASSERT_FALSE(buttons.empty());
        std::ranges::sort(buttons, {}, &Node::path);
        tapAt(*tapPointOf(*buttons[seed_ % buttons.size()]));
    }

    /// The battles of the story, of the modes and of the duels end within a game: one side keeps a single legion,
    /// which falls at once. Even seeds win them and odd ones lose (from a place, even rounds of the places), so that
    /// the games reach what follows either end. A duel's bot comes sooner and its turns of ban and pick are short.
    void shortenBattles() {
        shorten<cs_request_type::story_battle_start>();
        shorten<cs_request_type::climb_battle_start>();
        shorten<cs_request_type::expedition_battle_start>();
        shorten<cs_request_type::arena_battle_start>();
        shorten<cs_request_type::worldBoss_battle_start>();
        shorten<cs_request_type::competition_battle_start>();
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

    /// The veteran has done all there is; these states leave something on the way of the taps. Before the login.
    void leaveWhatLeadsFurther() {
        // A fight of the world boss is on, save on every third seed, which finds the last one closed; of the others,
        // every second has just fought and waits for its next attempt.
        if (seed_ % 3 != 0) server.moveTo("world boss", "open 1");
        localserver::Player& self = server.player();
        cs_player_state& state = self.state;
        if (seed_ % 3 == 1) state.worldBoss_times = {.times = 1, .timer = self.timer(300)};
        // The tower's offer runs and a stranger waits on its floor.
        state.climb_recommend_equip = {.id = 1,
                                       .reward = {.resources = {{.type = idOf(E_g_res_type::money), .value = 5000}}},
                                       .price = 500,
                                       .discount_price = 400,
                                       .res_type = idOf(E_g_res_type::diamond),
                                       .is_valid = true,
                                       .number = 1,
                                       .timer = self.timer(3600)};
        if (!g_climb_event_k.empty())
            state.climb_events = {{.guid = self.newGuid(), .event_id = g_climb_event_k.begin()->id}};
        // Odd seeds have used up the vouchers' quota, whose prompt leads to the unlimited privileges.
        if (seed_ % 2 == 1) state.voucher.voucher_used_quota = state.voucher.voucher_max_quota;
        // The season pass's advance is bought, and its box is offered.
        state.amass.info.bought_advance = true;
        state.amass.info.bought_advance_box = false;
        setAJadeInEachHero(state);
        if (!self.state.heros.empty()) endedExploration::withTwoFailures(self);
        putIntoTheBagAJadeToCompound(state);
        offerTheGrowthGift(state);
    }

    /// Enough of a jade to make the next one of.
    static void putIntoTheBagAJadeToCompound(cs_player_state& state) {
        const auto jade = std::ranges::find_if(
            g_hero_magic_item_jade_k, [](const g_hero_magic_item_jade& row) { return row.compose_jade_id != 0; });
        if (jade != g_hero_magic_item_jade_k.end()) state.items.push_back({.id = jade->id, .count = jade->compose_num});
    }

    /// The level pass's step that unlocks the growth gift is claimed, and the gift waits on the top buttons.
    void offerTheGrowthGift(cs_player_state& state) {
        const auto unlock =
            static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::true_charge_growth_pack_unlock_level));
        std::erase_if(state.level_battle_pass_rewards, [unlock](const auto& step) { return step.level == unlock; });
        state.level_battle_pass_rewards.push_back({.level = unlock, .free_reward = true});
        uint8_t lastDay = 0;
        for (const g_growth_gift_item& row : g_growth_gift_item_k) lastDay = std::max(lastDay, row.day);
        state.growth_gift_state = {.timer = server.player().timer(lastDay * 86400u), .is_get = false};
    }

    static void setAJadeInEachHero(cs_player_state& state) {
        if (g_hero_magic_item_jade_k.empty()) return;
        for (cs_hero& hero : state.heros) {
            if (hero.magic_item.empty()) continue;
            hero.magic_item.front().is_unlock = true;
            hero.magic_item.front().jade_id = g_hero_magic_item_jade_k.begin()->id;
        }
    }

    /// The merchant has gone, and the next won fight of the story brings him back, with his notice.
    void awaitTheMerchant() {
        localserver::Player& self = server.player();
        self.state.mystic_shop_items.timer = self.timer(0);
        const auto guarantee = TableUtil::GetGlobalVarInt(E_g_global_var::mystic_shop_guarantee);
        localserver::fightsWithoutTheMerchant(self) = static_cast<uint32_t>(std::max(guarantee - 1, 0));
    }

    /// A tournament of the player's own, made in the hall and filled by the bots until it has started.
    void enterATournamentUnderWay() {
        competitionSteps::enterTheTournaments(*this);
        competitionSteps::createTheFirst(*this);
        uint32_t longest = 0;
        for (const g_competition& row : g_competition_k) longest = std::max(longest, row.register_dur);
        server.world().advance(longest + 1);
        settle();
    }

    /// The duel's formation, and the player's picks in it up to the battle.
    void pickInTheDuel() {
        waitUntil([] { return Battle_Embattle::inst() && Battle_Embattle::inst()->banPick(); }, "the duel's formation");
        duelSteps::pickUntilTheBattle(*this, player().feature<PVPStateNew>().isOff());
    }

    void followTheWay(std::string_view target) {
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
    bool attackersWin_ = seed_ % 2 == 0;
};

TEST_F(RandomTaps, FromTheTown) {
    shortenBattles();
    // What did not fit into a full bag waits in the temporary one.
    server.player().state.temp.items = {{server.player().newGuid(), idOf(E_g_reward_type::hero_equip), 2401},
                                        {server.player().newGuid(), idOf(E_g_reward_type::item), 101}};
    leaveWhatLeadsFurther();
    // Two of five are a little short of the level of its last achievement, which a won battle or a task reaches.
    if (seed_ % 5 == 2 || seed_ % 5 == 4) leaveAnAchievementToReach(server.player().state);
    logIn();
    tapAButtonOf("UI_Buttons");
    report(play(250));
}

/// As from the town, with each of the world map's buttons in turn: its modes lie a step further.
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
    tapAButtonOf("BottomBtnGroup");
    report(play(250));
}

/// A window that lies many taps from the town, opened as its button does, and the taps into it that lead to the
/// windows at its end. A target is tapped if it shows; "<text>" taps a text, "<wait>" waits for a target, as for a
/// battle's end, "<talk>" talks to the town's NPC of that id, "<loot>" takes the rewards on the screen, "<battle>"
/// starts the battle of the formation screen and "<picks>" picks heroes in a duel. The champion's place is a
/// tournament of the player's own under way, the story's the formation of a battle of its first chapter, whose win
/// brings the merchant; the town's is the town itself, where the governor's talk presents a hero.
struct Place {
    E_g_function function;
    std::vector<std::string> taps;
    /// What the player holds, changed before the login.
    std::function<void(cs_player_state&)> prepare;
};

/// A box that lets the player choose, alone in the bag.
void holdAChoiceBox(cs_player_state& state) {
    const auto choice = std::ranges::find(g_itembox_k, idOf(E_g_itembox_type::choice), &g_itembox::type);
    if (choice != g_itembox_k.end()) state.items = {{.id = choice->item_id, .count = 1}};
}

/// Enough of a jade to make the next one of, alone in the bag.
void holdAJadeToCompound(cs_player_state& state) {
    const auto jade = std::ranges::find_if(g_hero_magic_item_jade_k,
                                           [](const g_hero_magic_item_jade& row) { return row.compose_jade_id != 0; });
    if (jade != g_hero_magic_item_jade_k.end()) state.items = {{.id = jade->id, .count = jade->compose_num}};
}

/// A piece of a general, alone in the bag.
void holdAGeneralsPiece(cs_player_state& state) {
    const auto piece = std::ranges::find(g_item_k, idOf(E_g_item_type::hero_piece), &g_item::type);
    if (piece != g_item_k.end()) state.items = {{.id = piece->id, .count = 1}};
}

/// The tower has learned a grade of a kind of skill (its cell at 5, 4) of which a hero holds another grade, first on
/// its first page, whose second slot is open too.
constexpr uint32_t kTowerGrade = 3011, kHeldGrade = 3001;
constexpr uint16_t kHolderOfTheGrade = 15001;

void holdAnotherGradeOfATowerSkill(cs_player_state& state) {
    const auto learned = std::ranges::find(state.skill_tower.list, kTowerGrade, &cs_skill_tower::skill_id);
    if (learned != state.skill_tower.list.end()) learned->level = std::max<uint8_t>(learned->level, 1);
    const auto holder = std::ranges::find(state.heros, kHolderOfTheGrade, &cs_hero::id);
    if (holder == state.heros.end() || holder->passively_skill_l.empty()) return;
    holder->passively_skill_l.front() = {kHeldGrade, 1};
    holder->stage = std::max(holder->stage, passiveSlotUnlockStage(passiveSlotAt(2)));
    holder->is_protect = 0;
}

/// The place that is the town itself, where the taps begin with no window open.
constexpr E_g_function kTown{};

/// Successive seeds begin at each of these places in turn, and the taps go on from there.
const std::vector<Place> kPlaces = {
    {E_g_function::back_pack, {"<text>Open", "UI_BackBoxObtp/Submit"}, holdAChoiceBox},
    {E_g_function::back_pack,
     {"<text>Jades", "Scroller/ItemCell#0", "MagicItemDetails/BtnCompound"},
     holdAJadeToCompound},
    {E_g_function::hangup, {"queue_1/checkButton", "remedyButton"}},
    {E_g_function::expedition, {"m_Grid/1", "<battle>", "<wait>UI_Expedition_BattleResult"}},
    {E_g_function::skill_tower,
     {"Skill_CEll-5-4", "skillTowerExportBtn", "targetPne", forceGuide::getName_HeroSelect_Hero(kHolderOfTheGrade),
      "m_skillCell(Clone)#1"},
     holdAnotherGradeOfATowerSkill},
    {E_g_function::pvp, {"m_Fight"}},
    {E_g_function::pvp, {"m_Fight", "<picks>", "<wait>BattleStopping_PVP"}},
    {E_g_function::story_battle,
     {"<battle>", "<wait>m_CotinueBtn", "<loot>", "m_CotinueBtn"},
     leaveAnAchievementToReach},
    {E_g_function::champion, {"<text>Reports"}},
    {E_g_function::champion, {"<text>Fight", "<battle>", "<wait>BattleStopping_Competition"}},
    {E_g_function::overlord, {"Preliminaries"}},
    {kTown, {"<talk>3", "UI_Talk", "UI_Talk"}},
    {E_g_function::card_pack, {forceGuide::getName_CardBag_TogglePiece(), "PieceList/ItemCell"}, holdAGeneralsPiece},
};

TEST_F(RandomTaps, FromAPlace) {
    // Every second round of the places wins, whether they are even or odd in number.
    attackersWin_ = seed_ / std::ssize(kPlaces) % 2 == 0;
    shortenBattles();
    leaveWhatLeadsFurther();
    server.player().state.competition_energy = {.audit_ts = 0, .audit_val = 5, .max_val = 5};
    const Place& place = kPlaces.at(static_cast<size_t>(seed_) % kPlaces.size());
    if (place.prepare) place.prepare(server.player().state);
    if (place.function == E_g_function::story_battle) awaitTheMerchant();
    logIn();
    fmt::print("Starting from {}\n", place.function == kTown ? "the town" : enumName(place.function));
    if (place.function == kTown) {
        settle();
    } else if (place.function == E_g_function::champion) {
        enterATournamentUnderWay();
    } else if (place.function == E_g_function::story_battle) {
        formationSteps::openStoryFormation(*this);
    } else {
        FuncUtil::OpenWindowByFunctionType(place.function);
        settle();
    }
    WindowCensus onTheWay;
    for (const std::string& target : place.taps) {
        followTheWay(target);
        onTheWay.look();
    }
    std::set<std::string> reached = play(250);
    reached.insert(onTheWay.seen().begin(), onTheWay.seen().end());
    report(reached);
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
