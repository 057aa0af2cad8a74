#include "localserver/features/modes/pvp_battle.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/skills/legions_skill_cell.h"
#include "battle/interface/tools/battle_kind.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/sky_eye_task.h"
#include "localserver/features/modes/pvp_ban_pick.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/features/social/chat.h"
#include "modes/pvp/pvp_state_new.h"
#include "modes/pvp/rts_pvp_win_box_state.h"
#include "simulation/field/battle_network.h"
#include "simulation/field/battle_player.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/legion/battle_legion.h"
#include "support/engine/text_check.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/pvp_journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"
#include "town/room/room.h"
#include "town/world_map/world_map.h"

namespace legions {
namespace {

/// The finish's box over the duel's panel only closes: then the panel stands whole, and its own button leads out, to
/// the world map.
void leaveByThePanelAfter(Journey& journey, const std::string& finish) {
    journey.waitForText(finish);
    EXPECT_FALSE(journey.canTap("m_CotinueBtn")) << "the box is over the panel";
    journey.tapText("OK");
    journey.settle();
    EXPECT_FALSE(journey.showsText(finish));
    EXPECT_EQ(WorldMap::inst(), nullptr) << "the box's OK has not left the panel";
    ASSERT_TRUE(journey.canTap("m_CotinueBtn")) << "the panel's way out";
    EXPECT_TRUE(journey.isShown("m_ResultText"));
    journey.tap("m_CotinueBtn");
    journey.waitUntil([] { return WorldMap::inst() != nullptr; }, "the world map");
    journey.settle();
}

/// A duel from the fight button to its result, by taps. The player queues first and so attacks.
class PvpBattleJourney : public DuelJourney {
protected:
    void waitForMyTurn() {
        waitUntil([] { return screen().banPick()->isMyTurn(); }, "the player's turn");
        // The turn's tip plays over the boxes for a moment.
        wait(2);
    }

    void waitForMyPick() { duelSteps::waitForMyPick(*this); }

    void pickInto(int place) { duelSteps::pickInto(*this, place, pvp().isOff()); }

    /// Ends the ban turn with no ban, which the question lets be, and waits for the pick that follows.
    void leaveTheBanUnused() {
        waitForMyTurn();
        endTurn();
        tapText("Yes");
        settle();
        waitForMyPick();
    }

    /// The player's turns against the bot's plan: one pick, two, a ban turn left unused, and one more pick.
    void playBanAndPick() {
        waitForMyTurn();
        pickInto(0);
        endTurn();
        waitForMyTurn();
        pickInto(1);
        pickInto(2);
        endTurn();
        leaveTheBanUnused();
        pickInto(3);
        endTurn();
    }

    /// Taps the skill of the first of the player's legions whose skill is ready.
    void castByTap(BattleField& field) {
        BattleLegion* ready = nullptr;
        waitUntil(
            [&] {
                for (BattleLegion* legion : field.getLocalPlayer(true).legions()) {
                    const auto bar = BattleHUD::barOf(*legion);
                    if (bar && bar->legionSkillCell()->canSelect()) ready = legion;
                }
                return ready != nullptr;
            },
            "a skill that is ready");
        tap(BattleHUD::barOf(*ready)->legionSkillCell()->m_HeroIcon->node());
        waitUntil([&] { return !field.netWork()->localInputs().empty(); }, "the rival's consent to the cast");
    }
};

/// However long it lasts.
void awaitTheReplay(Journey& journey, const BattleField& replay) {
    const int usual = std::exchange(journey.patience, 30 * 300);
    journey.waitUntil([&] { return replay.isDecided(); }, "the end of the replay");
    journey.patience = usual;
    journey.waitFor("m_RichObj");
}

TEST_F(PvpBattleJourney, AGiveUpFromTheFormationsWayOutOrTheBattlesMenuAsksFirstAndLosesTheDuel) {
    openTheDuels();
    fightUntilTheFormation();
    pressBack();
    waitForText("Give up?");
    tapText("No");
    settle();
    EXPECT_TRUE(pvp().isPlaying()) << "no is no";
    pressBack();
    waitForText("Give up?");
    tapText("Yes");
    waitForText("You gave up. Score 0.");
    tapText("OK");
    waitFor("UI_RealTimeFight");
    settle();
    EXPECT_FALSE(pvp().isPlaying());

    tap("m_Fight");
    waitFor("m_Versus");
    waitUntil([] { return Battle_Embattle::inst() && Battle_Embattle::inst()->banPick(); }, "the duel's formation");
    playBanAndPick();
    enterTheBattle(*this);
    tap("firstBattleBack");
    waitForText("Give up?");
    tapText("Yes");
    waitForText("You gave up. Score 0.");
    tapText("OK");
    waitUntil([] { return WorldMap::inst() != nullptr; }, "the world map");
    settle();
    EXPECT_FALSE(pvp().isPlaying());
    EXPECT_EQ(localserver::pvpBotBattles(server.world()), 0u) << "the bot's battle has gone";
}

/// A rival who attacks from a bare client: it queues first, picks one hero in its first turn and lets its other
/// turns run out, while the player picks by taps.
class PvpRivalJourney : public PvpBattleJourney {
protected:
    PvpRivalJourney() : rival(server, "veteran2") {}

    void reachTheBattle() {
        rival.logIn();
        ASSERT_EQ(rival.ask(cs_request_type::pvp_match), cs_error::ok);
        openTheDuels();
        fightUntilTheFormation();
        ASSERT_FALSE(pvp().isOff());
        rival.push<cs_c_push_type::pvp_bp_ready>();
        settle();
        const auto turns = rival.heard<cs_s_push_type::pvp_bp_pick>();
        ASSERT_FALSE(turns.empty());
        const cs_ba_hero hero{.index = {0}, .hero = rival.snapshot().heros.at(0).guid};
        const cs_pvp_bp_selectedHeros picked{.heros = {hero}};
        ASSERT_EQ(rival.ask(cs_request_type::pvp_bp_select, codec::encode(picked)), cs_error::ok);
        const cs_pvp_bp_skip done{turns.back().roomStateMachine};
        ASSERT_EQ(rival.ask(cs_request_type::pvp_bp_skip, codec::encode(done)), cs_error::ok);
        const int usual = std::exchange(patience, 30 * 100);
        waitForMyTurn();
        pickInto(0);
        pickInto(1);
        endTurn();
        leaveTheBanUnused();
        pickInto(2);
        endTurn();
        enterTheBattle(*this);
        patience = usual;
    }

    void expectTheWorldMapAfter(std::string_view box) {
        waitForText(box);
        tapText("OK");
        waitUntil([] { return WorldMap::inst() != nullptr; }, "the world map");
        settle();
        EXPECT_FALSE(pvp().isPlaying());
    }

    BareClient rival;
};

TEST_F(PvpRivalJourney, ARivalWhoGivesUpInBattleLosesAndThePlayerIsToldSoAndLeaves) {
    reachTheBattle();
    const uint32_t score = server.player().state.pvp.score;
    ASSERT_TRUE(localserver::pvpBattleOn(server.player()));
    rival.ask<cs_request_type::pvp_give_up>();
    expectTheWorldMapAfter("Your rival gave up. Your score rises by 20.");
    EXPECT_EQ(server.player().state.pvp.score, score + 20);
    EXPECT_TRUE(server.player().state.pvp_report.back().is_rival_give_up);
}

TEST_F(PvpRivalJourney, ARivalWhoLeavesTheBattleLosesIt) {
    reachTheBattle();
    const uint32_t score = server.player().state.pvp.score;
    rival.close();
    expectTheWorldMapAfter("Victory! Your score rises by 20.");
    EXPECT_EQ(server.player().state.pvp.score, score + 20);
}

TEST_F(PvpRivalJourney, AResultThatComesBeforeThePlayersOwnBattleHasEndedStillLeadsOut) {
    reachTheBattle();
    // The rival's ping holds the player's battle a few frames on; then the rival says it has finished.
    rival.push<cs_c_push_type::pvp_ping>({.currentFrameId = 0});
    rival.push<cs_c_push_type::pvp_battle_finished>();
    wait(31);
    waitFor("m_RankText");
    EXPECT_FALSE(BattleMgr::inst()->bf().isDecided()) << "the server has settled it alone";
    const cs_report& report = server.player().state.pvp_report.back();
    leaveByThePanelAfter(*this, report.is_win ? "Victory! Your score rises by 20." : "Defeat. Score 0.");
    EXPECT_FALSE(pvp().isPlaying());
}

std::vector<uint32_t> framesOf(const std::vector<cs_battle_input_log>& logs) {
    std::vector<uint32_t> frames;
    for (const cs_battle_input_log& log : logs) frames.push_back(log.frame);
    return frames;
}

// "Your second pick" lay across the rival's first two heroes, the power of the line-up that a duel does not show flew
// over them and over the hero picker: the turn is told below the boxes, and the picks fly no power.
TEST_F(PvpBattleJourney, TheTurnsAreToldBelowTheHeroesAndThePicksFlyNoPower) {
    openTheDuels();
    fightUntilTheFormation();
    waitForMyPick();
    pickInto(0);
    EXPECT_FALSE(isShown("UITips_FlyPower"));
    endTurn();
    waitUntil([] { return !screen().banPick()->isMyTurn(); }, "the rival's turn");
    waitUntil([this] { return showsText("Your rival's"); }, "the rival's turn told");
    wait(0.3f);
    const Rect banner = *inkOf(find("m_PvpTips")->get<Label>());
    int heroes = 0;
    for (Node* card : find("m_HeroIconGrid")->children()) {
        if (!card->activeInTree()) continue;
        ++heroes;
        EXPECT_FALSE(extentOf(*card).overlaps(banner)) << card->name();
    }
    EXPECT_GE(heroes, 1);
}

TEST_F(PvpBattleJourney, AgainstTheBotACastLandsOnBothSidesInTheSameFrameAndTheResultCountsTheScore) {
    openTheDuels();
    const uint32_t scoreBefore = server.player().state.pvp.score;
    const uint32_t winsBefore = player().feature<RtsPvpWinBoxState>().Win_time();
    std::map<uint64_t, uint16_t> duelsBefore;
    for (const cs_hero& hero : server.player().state.heros) duelsBefore[hero.guid] = hero.eye_data.rtsPvp_value;
    fightUntilTheFormation();
    playBanAndPick();

    BattleField& field = enterTheBattle(*this);
    const std::string attacker = field.info().off_player.name;
    EXPECT_EQ(battleTypeOf(field), E_g_battle_type::pvp);
    EXPECT_EQ(field.getOffPlayer(true).legions().size(), 3u) << "the player's four picks but the one the bot banned";
    castByTap(field);
    fightToTheEnd(*this, field);
    const cs_battle_replay_info fought = field.recordReplay();
    waitFor("m_RankText");

    // Both sides performed every command at the same frame: the server's replay of them ends as the player's did.
    const std::vector<cs_report>& reports = server.player().state.pvp_report;
    ASSERT_FALSE(reports.empty());
    const cs_battle_replay_info* kept = localserver::keptReplay(server.world(), reports.back().replay_id);
    ASSERT_NE(kept, nullptr) << "the duel's replay is kept";
    EXPECT_EQ(framesOf(kept->off_input_logs.logs), framesOf(fought.off_input_logs.logs));
    EXPECT_EQ(framesOf(kept->def_input_logs.logs), framesOf(fought.def_input_logs.logs));
    EXPECT_FALSE(kept->def_input_logs.logs.empty()) << "the bot cast too";
    const ReplayOutcome outcome = runReplay(fought);
    EXPECT_EQ(runReplay(*kept).digest, outcome.digest) << "the same battle, frame by frame";

    const bool won = outcome.result.type == cs_battle_result_type::off_win;
    EXPECT_EQ(textOf("m_ResultText"), won ? "Victory" : "Defeat");
    const uint32_t scoreAfter = server.player().state.pvp.score;
    const uint32_t change = won ? 20 : std::min(scoreBefore, 20u);
    EXPECT_EQ(scoreAfter, won ? scoreBefore + change : scoreBefore - change);
    EXPECT_EQ(textOf("m_ScoreDeltaText"), std::to_string(change));
    EXPECT_EQ(player().feature<RtsPvpWinBoxState>().Win_time(), winsBefore + (won ? 1 : 0)) << "the win bar";
    // Each of his own heroes who fought counts the duel towards his sky eye, and the client hears of it.
    size_t counted = 0;
    for (const auto& [guid, duels] : duelsBefore) {
        const uint16_t now = player().feature<HeroRoster>().find(guid)->getSkyEyeTask()->CurrentRtsPvpValue();
        if (now == duels + 1)
            ++counted;
        else
            EXPECT_EQ(now, duels) << guid;
    }
    EXPECT_EQ(counted, field.getOffPlayer(true).legions().size()) << "the heroes who fought";
    EXPECT_FALSE(pvp().isPlaying());

    leaveByThePanelAfter(*this,
                         won ? "Victory! Your score rises by 20." : "Defeat. Score -" + std::to_string(change) + ".");
    EXPECT_EQ(localserver::pvpBotBattles(server.world()), 0u) << "the bot's battle has gone";

    // The duels' window is back, its win bar risen by a won duel; its records play the duel again.
    waitFor("UI_RealTimeFight");
    settle();
    const float bar = find("m_WinFill")->get<Image>().fillAmount();
    EXPECT_EQ(bar > 0, won) << bar;
    tap("m_Records");
    waitFor("UI_RealTimeWars");
    settle();
    tap("m_Share");
    waitForText("The battle is shared on the world channel.");
    tap("m_Replay");
    waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isReplay(); }, "the duel played again");
    BattleField& replay = BattleMgr::inst()->bf();
    EXPECT_EQ(battleTypeOf(replay), E_g_battle_type::pvp);
    EXPECT_EQ(replay.info().off_player.name, attacker);
    awaitTheReplay(*this, replay);
}

/// Duels against the bot whose end is sure: the losing side brings no legion into its battle. The player queues
/// before the bot comes, and so attacks.
class PvpScoreJourney : public DuelJourney {
protected:
    PvpScoreJourney() {
        localserver::setPvpBotWait(server.world(), 1);
        localserver::setPvpTurnSeconds(server.world(), 8, 1);
        localserver::shapePvpBattles(server.world(), [this](cs_battle_field_info& record) {
            (playerWins_ ? record.def_player : record.off_player).legions.clear();
        });
    }

    /// From the duels' window through ban and pick to the duel's panel, once it has counted the score.
    void duel(bool win) {
        playerWins_ = win;
        fightUntilTheFormation();
        ASSERT_TRUE(pvp().isOff());
        duelSteps::pickUntilTheBattle(*this, true);
        waitFor("m_RankText");
    }

    std::string ownTitle() const {
        Node* node = find("m_LeftTitleImage");
        const Ref<Image> image = node && node->activeInTree() ? node->find<Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }

    bool playerWins_ = true;
};

/// The duels' rank levels from the lowest score up.
std::vector<const g_pvp_level*> levelsByScore() {
    std::vector<const g_pvp_level*> levels;
    for (const g_pvp_level& row : g_pvp_level_k) levels.push_back(&row);
    std::ranges::sort(levels, {}, &g_pvp_level::need_score);
    return levels;
}

TEST_F(PvpScoreJourney, TheDuelsPanelAndItsFinishShowTheScoreAndRankLevelThatTheDuelLeftAndWhatItChanged) {
    // Just below the second level's score, so that a win climbs into it and the loss that follows falls back; then a
    // loss with less than the stake left, which costs only what there is.
    const std::vector<const g_pvp_level*> levels = levelsByScore();
    ASSERT_GE(levels.size(), 2u);
    const g_pvp_level& lower = *levels[0];
    const g_pvp_level& upper = *levels[1];
    const auto stake = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::pvp_calcScore_K));
    ASSERT_GT(upper.need_score, lower.need_score);
    ASSERT_GE(stake, 2u);
    ASSERT_EQ(lower.need_score, 0u) << "the bottom of the score is the lowest level";
    if (levels.size() > 2) ASSERT_GE(levels[2]->need_score, upper.need_score + stake) << "a win stays in the upper";
    const uint32_t below = upper.need_score - 1;
    const uint32_t little = stake / 2;
    ASSERT_GE(below, stake) << "a loss from there costs the whole stake";

    struct Case {
        const char* name;
        bool win;
        uint32_t from;
        uint32_t score;
        uint32_t change;
        const g_pvp_level& level;
        std::string finish;
    };
    const Case cases[] = {
        {"won", true, below, below + stake, stake, upper,
         "Victory! Your score rises by " + std::to_string(stake) + "."},
        {"lost", false, below + stake, below, stake, lower, "Defeat. Score -" + std::to_string(stake) + "."},
        {"lost near zero", false, little, 0, little, lower, "Defeat. Score -" + std::to_string(little) + "."},
    };
    openTheDuels();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        server.player().state.pvp.score = expected.from;
        duel(expected.win);
        const cs_pvp& standing = server.player().state.pvp;
        ASSERT_EQ(standing.score, expected.score);
        EXPECT_EQ(textOf("m_ResultText"), expected.win ? "Victory" : "Defeat");
        EXPECT_EQ(textOf("m_ScoreText"), std::to_string(expected.score)) << "the score after the duel";
        EXPECT_EQ(textOf("m_ScoreDeltaText"), std::to_string(expected.change)) << "what the duel changed";
        EXPECT_EQ(textOf("m_PeerageText"), Localization::findLocText(expected.level.level_name));
        EXPECT_EQ(ownTitle(), g_title_k.at(expected.level.reward_title_id, expected.level.reward_title_index).icon);
        EXPECT_EQ(textOf("m_RankText"), "Rank " + std::to_string(standing.rank));
        EXPECT_EQ(pvp().score(), expected.score);
        EXPECT_EQ(standing.score, server.player().state.pvp_report.back().new_score);

        // The duel's finish tells the same change in its box, over the panel; the panel leads out.
        leaveByThePanelAfter(*this, expected.finish);
        EXPECT_FALSE(pvp().isPlaying());
        waitFor("UI_RealTimeFight");
        settle();
        expectAsNewlyOpened(*this, "UI_RealTimeFight");
    }
}

}  // namespace
}  // namespace legions
