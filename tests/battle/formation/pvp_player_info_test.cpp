/*
 * Fills a three-row rank table on top of a logged-in journey and checks the score and the title
 * that the player panel derives from it, including for a level with no row.
 */
#include "battle/formation/panels/battle_embattle_pvp_player_info.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// Three rank levels, the last of which has no level above it.
class PvpPlayerInfo : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        logIn();
        g_pvp_level_k.put({.level = 1, .need_score = 100, .level_name = "Recruit"});
        // This name is a text key, so title(2) must come back as its translation and not as
        // stored.
        g_pvp_level_k.put({.level = 2, .need_score = 300, .level_name = "ui_embattle_pvp_giveUp"});
        g_pvp_level_k.put({.level = 3, .need_score = 600, .level_name = "Captain"});
    }
};

TEST_F(PvpPlayerInfo, ALevelNeedsTheScoreOfTheNextAndTheTopLevelItsOwn) {
    using Info = Battle_Embattle_PVP_PlayerInfo;
    // Level 1 takes 300 from row 2. Level 3 finds no row 4 and falls back to its own 600.
    const std::pair<uint8_t, uint32_t> cases[] = {{1, 300}, {2, 600}, {3, 600}};
    for (const auto& [level, need] : cases) EXPECT_EQ(Info::needExp(level), need) << "level " << int(level);
    EXPECT_EQ(Info::title(2), "Give Up") << "the level's name, translated";

    const ExpectedError missing("g_pvp_level not find lv:9");
    EXPECT_EQ(Info::needExp(9), 0u) << "without either row there is nothing to reach";
    EXPECT_EQ(Info::title(9), "");
}

}  // namespace
}  // namespace legions
