// The sample story and studies must be winnable by the armies that a player has by then.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "base/math/random.h"
#include "base/system/files.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

class SampleStory : public testing::Test {
protected:
    SampleStory() { loadBattleResources(packedContentFolder() / "resources"); }

    static bool isWon(const cs_battle_field_info& record) {
        return runReplay(playAndRecord(record)).result.type == cs_battle_result_type::off_win;
    }

    /// So many common heroes of one level, the first of them in the middle of the front.
    bool beats(uint16_t battleId, size_t heroes, int level) {
        constexpr std::pair<int, int> recruits[] = {{2, 13052}, {3, 12055}, {1, 13045}, {12, 13062}, {8, 13048},
                                                    {0, 13061}, {4, 13002}, {7, 14002}, {11, 14001}};
        std::vector<BattleEDHero> lineUp(formationPlaces);
        for (const auto& [place, id] : std::span(recruits).first(heroes)) {
            lineUp[place] = {.id = id, .level = static_cast<uint8_t>(level)};
        }
        return isWon(makeBattleRecord(E_g_battle_type::story_battle, battleId, makeArmy(lineUp), random));
    }

    Random random{3};
};

TEST_F(SampleStory, EveryBattleCanBeWon) {
    for (const g_story_battle& row : g_story_battle_k) {
        const bool isNormal = row.type == E_g_story_battle_type::normal;
        const size_t heroes = !isNormal ? 9 : row.stage_id == 1 ? std::min<size_t>(row.index, 3) : 2 + row.stage_id;
        const int quality = g_battle_legions_k.rowsOf(row.battle_id).front()->quality_id;
        const int level = row.stage_id == 1 && isNormal ? 1 : quality + 2;
        EXPECT_TRUE(beats(row.battle_id, heroes, level)) << "battle " << row.battle_id;
    }
}

TEST_F(SampleStory, LaterBattlesNeedAStrongerArmy) {
    EXPECT_FALSE(beats(10038, 3, 1));
    EXPECT_FALSE(beats(12032, 5, 10));
}

/// The words of a name, without the possessive: "Warlord's Guard" is "Warlord" and "Guard".
std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    std::istringstream stream(name);
    for (std::string word; stream >> word;) {
        if (word.ends_with("'s")) word.resize(word.size() - 2);
        words.push_back(word);
    }
    return words;
}

/// The bands that the foes' heroes belong to: a word that begins the names of several of them, as "Bandit" does.
std::set<std::string> bandsOfTheFoes() {
    std::set<uint32_t> heroes;
    for (const g_battle_legions& legion : g_battle_legions_k) heroes.insert(legion.hero_id);
    std::map<std::string, int> firstWords;
    for (const uint32_t hero : heroes) {
        const std::vector<std::string> words = wordsOf(Localization::findLocText(g_hero_k.at(hero).name1));
        if (!words.empty() && words.front() != "The") ++firstWords[words.front()];
    }
    std::set<std::string> bands;
    for (const auto& [word, count] : firstWords)
        if (count > 1) bands.insert(word);
    return bands;
}

/// The band that a name names, one or many of it ("River Pirates"), or none.
std::optional<std::string> bandNamedBy(const std::string& name, const std::set<std::string>& bands) {
    for (const std::string& word : wordsOf(name)) {
        for (const std::string& band : bands)
            if (word == band || word == band + "s") return band;
    }
    return std::nullopt;
}

// A battle is fought against the foe that its card names: the river's pirates are not the bandits of the vale, nor
// are the tower's guards or a convoy's. A foe named for a band fields that band alone among the bands; outside the
// story, whose chapters tell whose men its other foes are, a foe named for none fields none of them.
TEST_F(SampleStory, EveryFoeFieldsLegionsOfItsOwnKind) {
    const std::set<std::string> bands = bandsOfTheFoes();
    ASSERT_TRUE(bands.contains("Bandit") && bands.contains("Pirate")) << "the story's bands are found by their names";
    int namedForABand = 0;
    for (const g_battle& battle : g_battle_k) {
        const std::string foe = Localization::findLocText(battle.boss_name);
        if (foe.empty()) continue;
        const std::optional<std::string> band = bandNamedBy(foe, bands);
        namedForABand += band ? 1 : 0;
        for (const g_battle_legions* legion : g_battle_legions_k.rowsOf(battle.hero_legions_id)) {
            const std::string name = Localization::findLocText(g_hero_k.at(legion->hero_id).name1);
            const std::optional<std::string> fielded = bandNamedBy(name, bands);
            if (!fielded || fielded == band || (!band && battle.type == E_g_battle_type::story_battle)) continue;
            ADD_FAILURE() << "battle " << battle.id << " (" << foe << ") fields the " << name;
        }
    }
    EXPECT_GE(namedForABand, 10) << "the bands have battles named for them";
}

// A battle task whose chapter waits for a higher level names that level, so that its button tells the player to grow
// rather than leading to a chapter that the world map does not list.
TEST_F(SampleStory, TheGuideLineWaitsForTheLevelOfItsBattles) {
    for (const g_guide& task : g_guide_k) {
        if (task.type != E_g_guide_type::battle) continue;
        // Every player has the first level.
        EXPECT_GE(std::max<int>(task.need_player_level, 1), g_story_stage_k.at(task.value0).need_player_level)
            << "task " << int{task.stage} << "." << task.index;
    }
}

// A player who does no more than the tasks of the guide line reaches the level of each of them when it comes: the
// experience of the first wins of the battles before it is enough.
TEST_F(SampleStory, TheGuideLineBringsTheLevelOfEachOfItsTasks) {
    const auto sureExp = [](uint32_t dropsId) {
        uint32_t exp = 0;
        for (const g_rewards_separateRandom* drop : g_rewards_separateRandom_k.rowsOf(dropsId)) {
            if (drop->reward_type == E_g_reward_type::player_exp && drop->reward_prob >= 1) exp += drop->reward_num;
        }
        return exp;
    };
    int level = 1;
    uint32_t exp = 0;
    for (const g_guide& task : g_guide_k) {
        EXPECT_GE(level, task.need_player_level) << "task " << int{task.stage} << "." << task.index;
        if (task.type != E_g_guide_type::battle) continue;
        exp += sureExp(g_story_battle_k.at(task.value0, task.value1).separateRandom_id);
        while (g_player_level_k.contains(level + 1) && exp >= g_player_level_k.at(level).need_exp) {
            exp -= g_player_level_k.at(level).need_exp;
            ++level;
        }
    }
    EXPECT_GE(g_guide_k.size(), g_story_stage_k.size() * 6) << "the line leads through every chapter";
    for (const g_guide& task : g_guide_k)
        EXPECT_TRUE(g_guide_stage_k.contains(task.stage)) << "stage " << int{task.stage};
}

TEST_F(SampleStory, EveryStudyIsWonByItsLesson) {
    const std::pair<int, int> taughtMoves[] = {{2, 7}, {12, 3}, {7, 1}, {3, 11}, {1, 8}, {7, 13}};
    for (const g_battle_study& row : g_battle_study_k) {
        const auto [from, to] = taughtMoves[row.id - 1];
        cs_battle_player_info army = makeNpcArmy(row.local_hero_legions_id);
        const auto moved = std::ranges::find(army.legions, from, [](const auto& l) { return l.line + 5 * l.line_row; });
        ASSERT_NE(moved, army.legions.end()) << "study " << row.id;
        moved->line = static_cast<int8_t>(to % 5);
        moved->line_row = static_cast<int8_t>(to / 5);
        EXPECT_TRUE(isWon(
            makeBattleRecord(E_g_battle_type::study, row.map, army, makeNpcArmy(row.remote_hero_legions_id), random)))
            << "study " << row.id;
    }
}

}  // namespace
}  // namespace legions
