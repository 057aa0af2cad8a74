// Each kind of aim of the season's weeks is moved by the act that its text names, by the amount it names, from the
// requests that a client sends; and the claim passes on the server's own count.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "base/text/enum_names.h"
#include "localserver/features/battle/line_ups.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Aim = E_g_amass_aim_type;
using Request = cs_request_type;
using Need = std::array<uint32_t, 3>;
/// What an aim asks, which may be of the player's own heroes.
using NeedOf = std::function<Need(const Player&)>;

NeedOf any() {
    return [](const Player&) { return Need{}; };
}
NeedOf fixed(Need need) {
    return [need](const Player&) { return need; };
}

/// One kind of aim: the act that moves it, and how far.
struct AimCase {
    Aim type;
    const char* what;
    /// What an aim of the case asks of the act by its need values, and how many times.
    NeedOf need = any();
    uint32_t times = 1;
    std::function<void(Player&)> ready = [](Player&) {};
    std::function<void(BareClient&, Player&)> act = {};
    /// How far the act moves the aim.
    uint32_t moved = 1;
    /// Or, for an act of chance, how far by what it did to the player.
    std::function<uint32_t(const cs_player_state& before, const cs_player_state& after)> counted = {};
    /// What an aim of the same kind asks that the act does not meet: it stays where it was.
    NeedOf unmet = {};
    /// Why no request of the game does the act here.
    const char* notHere = nullptr;
};

void PrintTo(const AimCase& test, std::ostream* out) {
    *out << enumName(test.type) << ": " << test.what;
}

void rich(Player& player) {
    player.state.diamond = 100'000;
    player.state.diamond_real = 100'000;
    player.state.money = 10'000'000;
}

/// Ten draws from the royal pool, the first of them the guaranteed gold hero.
void drawTen(BareClient& client, Player& player) {
    player.state.draw_guarante_value = 10;
    client.ask<Request::draw_card>({.type = 2, .is_more = true});
}

/// The heroes that the player has gained of a rarity.
auto heroesGained(E_g_hero_rarity rarity) {
    return [rarity](const cs_player_state& before, const cs_player_state& after) {
        const auto of = [rarity](const cs_player_state& state) {
            return std::ranges::count_if(state.heros, [rarity](const cs_hero& hero) {
                return g_hero_k.at(hero.id).init_rarity == idOf(rarity);
            });
        };
        return static_cast<uint32_t>(of(after) - of(before));
    };
}

/// The first battle of the second chapter, won with the offensive line-up.
constexpr cs_story_battle_index kStoryBattle{.stage_id = 2, .index = 1};

void winStoryBattle(BareClient& client, Player& player) {
    client.ask<Request::story_battle_start>({.index = kStoryBattle, .battleArray = offensiveLineUp(player)});
    client.ask<Request::story_battle_result>({.type = cs_battle_result_type::off_win, .star = 3});
}

/// A hero of the offensive line-up, as the table has him.
const g_hero& heroInTheLineUp(const Player& player) {
    const cs_ba lineUp = offensiveLineUp(player);
    const uint64_t guid = *std::ranges::find_if(lineUp.heros, std::identity());
    return g_hero_k.at(std::ranges::find(player.state.heros, guid, &cs_hero::guid)->id);
}

/// A story aim of the case's battle that asks this of the line-up.
NeedOf storyNeed(uint32_t condition) {
    return fixed({kStoryBattle.stage_id, kStoryBattle.index, condition});
}
/// The same, asking this of a hero of the line-up, or what no hero of it has.
NeedOf storyNeed(std::function<uint32_t(const g_hero&)> of, bool met) {
    return [of, met](const Player& player) {
        const uint32_t value = of(heroInTheLineUp(player));
        if (met) return Need{kStoryBattle.stage_id, kStoryBattle.index, value};
        const cs_ba lineUp = offensiveLineUp(player);
        uint32_t other = 1;
        for (const uint64_t guid : lineUp.heros) {
            if (guid == 0) continue;
            const uint32_t held = of(g_hero_k.at(std::ranges::find(player.state.heros, guid, &cs_hero::guid)->id));
            if (held >= other) other = held + 1;
        }
        return Need{kStoryBattle.stage_id, kStoryBattle.index, other};
    };
}

AimCase storyWinWith(Aim type, const char* what, std::function<uint32_t(const g_hero&)> of) {
    return {
        .type = type, .what = what, .need = storyNeed(of, true), .act = winStoryBattle, .unmet = storyNeed(of, false)};
}

const AimCase kCases[] = {
    {.type = Aim::draw, .what = "ten draws", .times = 10, .ready = rich, .act = drawTen, .moved = 10},
    {.type = Aim::draw_golden,
     .what = "ten draws, one gold hero guaranteed",
     .ready = rich,
     .act = drawTen,
     .counted = heroesGained(E_g_hero_rarity::gold)},
    {.type = Aim::draw_purple,
     .what = "ten draws",
     .ready = rich,
     .act = drawTen,
     .counted = heroesGained(E_g_hero_rarity::purple)},
    {.type = Aim::story_battle, .what = "a battle of the story won", .act = winStoryBattle},
    {.type = Aim::story_win_several,
     .what = "a battle of the story won with the line-up's heroes, five at most",
     .need = storyNeed(5),
     .act = winStoryBattle,
     .unmet = storyNeed(1)},
    storyWinWith(Aim::story_win_appoint, "a battle of the story won with a hero",
                 [](const g_hero& hero) { return hero.id; }),
    storyWinWith(Aim::story_win_faction, "a battle of the story won with a faction's hero",
                 [](const g_hero& hero) { return hero.faction; }),
    storyWinWith(Aim::story_win_prof, "a battle of the story won with a kind of soldiers",
                 [](const g_hero& hero) { return hero.prof; }),
    storyWinWith(Aim::story_win_category, "a battle of the story won with a category's hero",
                 [](const g_hero& hero) { return hero.category; }),
};

class SeasonGoals : public testing::TestWithParam<AimCase> {
protected:
    static constexpr uint32_t kAim = 9'000'001;
    static constexpr uint32_t kUnmetAim = 9'000'002;

    /// An aim of the first week of the running season.
    void putAim(uint32_t id, const AimCase& test, const Need& need) {
        g_amass_aim_k.put({.id = id,
                           .season_id = season(),
                           .week = 1,
                           .type = static_cast<uint8_t>(test.type),
                           .need_value0 = need[0],
                           .need_value1 = need[1],
                           .need_value2 = need[2],
                           .need_times = test.times,
                           .rewards_id = 223211});
    }

    uint16_t season() const {
        const auto now = TestServer::startTime();
        return g_amass_season_k
            .findIf([now](const g_amass_season& row) { return row.start_ts <= now && now < row.end_ts; })
            ->id;
    }

    uint32_t valueOf(uint32_t id) const {
        const auto& aims = player.state.amass.aims;
        const auto found = std::ranges::find(aims, id, &cs_amass_aim::id);
        return found == aims.end() ? 0 : found->value;
    }

    TestServer server;
    Player& player = server.player();
    BareClient client{server};
};

TEST_P(SeasonGoals, TheActMovesTheAimByWhatItsTextCountsAndTheClaimPasses) {
    const AimCase& test = GetParam();
    if (test.notHere) GTEST_SKIP() << test.notHere;
    test.ready(player);
    putAim(kAim, test, test.need(player));
    if (test.unmet) putAim(kUnmetAim, test, test.unmet(player));
    client.logIn();
    const cs_player_state before = player.state;
    test.act(client, player);
    const uint32_t moved = test.counted ? test.counted(before, player.state) : test.moved;
    EXPECT_GT(moved, 0u) << "the act does what the aim counts";
    EXPECT_EQ(valueOf(kAim), moved);
    if (test.unmet) EXPECT_EQ(valueOf(kUnmetAim), 0u) << "an aim that the act does not meet";
    if (moved < test.times) return;
    EXPECT_EQ(client.ask(Request::amass_get_aim_rewards, codec::encode(cs_amass_get_rewards_aim{season(), kAim})),
              cs_error::ok);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SeasonGoals, testing::ValuesIn(kCases),
                         [](const auto& info) { return enumName(info.param.type); });

}  // namespace
}  // namespace legions::localserver
