// The heroes' comment boards. Each player may write one comment on a hero that he has, and like any comment once;
// the server's own players have written a few already.
#include <algorithm>
#include <array>
#include <map>

#include "base/containers/sort.h"
#include "base/text/unicode.h"
#include "localserver/feature.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/identity.h"
#include "localserver/world/bots.h"
#include "localserver/world/world.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

constexpr std::size_t kHot = 3;
constexpr int kBotComments = 5;

constexpr std::array kBotWords = {"Holds the line like a wall.", "Worth every coin I spent.",
                                  "Pair with a healer and watch.", "Too slow for my taste.",
                                  "The best opener in the game!"};

struct Boards {
    std::map<uint16_t, std::vector<cs_hero_comment>> byHero;
};

/// A board that nobody has read yet gets the words of a few of the server's players.
std::vector<cs_hero_comment>& boardOf(World& world, uint16_t heroId) {
    auto [board, fresh] = world.data<Boards>().byHero.try_emplace(heroId);
    if (!fresh) return board->second;
    const auto bots = world.bots();
    for (int index = 0; index < kBotComments && index < std::ssize(bots); ++index) {
        Player& bot = *bots[index];
        Random& random = botOf(bot).random;
        board->second.push_back({.guid = bot.newGuid(),
                                 .player_id = bot.id(),
                                 .player_name = bot.state.player_info.name,
                                 .hero_template_id = heroId,
                                 .consent_count = static_cast<uint32_t>(random.range(0, 40)),
                                 .content = kBotWords[random.range(0, static_cast<int>(kBotWords.size()))]});
    }
    return board->second;
}

/// A comment as it is shown: under the name that its writer bears now, as his contacts and his lines show him.
cs_hero_comment shownAsNow(const World& world, cs_hero_comment comment) {
    comment.player_name = shownAsNow(world, cs_player_id{.id = comment.player_id, .name = comment.player_name}).name;
    return comment;
}

/// A page holds as many of the latest as the window shows before it asks for the next: a shorter one would leave the
/// window short of its count, and it would never ask.
std::size_t pageSize() {
    return std::max<std::size_t>(globalCount(E_g_global_var::hero_comment_show_count), 1);
}

/// The most liked first, on the first page; then the latest, a page at a time.
cs_hero_comment_list list(Player& player, const cs_uint16_double& which) {
    require(which.value2 >= 1);
    std::vector<cs_hero_comment> board = boardOf(player.world(), which.value1);
    cs_hero_comment_list answer;
    std::vector<cs_hero_comment> byLikes = board;
    stableSort(byLikes,
               [](const cs_hero_comment& a, const cs_hero_comment& b) { return a.consent_count > b.consent_count; });
    byLikes.resize(std::min(kHot, byLikes.size()));
    if (which.value2 == 1)
        for (const cs_hero_comment& one : byLikes) answer.top_comments.push_back(shownAsNow(player.world(), one));
    std::erase_if(board, [&](const cs_hero_comment& one) {
        return std::ranges::find(byLikes, one.guid, &cs_hero_comment::guid) != byLikes.end();
    });
    std::ranges::reverse(board);
    const std::size_t size = pageSize();
    const std::size_t from = (which.value2 - 1) * size;
    for (std::size_t index = from; index < board.size() && index < from + size; ++index)
        answer.comments.push_back(shownAsNow(player.world(), board[index]));
    return answer;
}

bool ownsHero(Player& player, uint16_t heroId) {
    return std::ranges::any_of(player.state.heros, [&](const cs_hero& hero) { return hero.id == heroId; }) ||
           std::ranges::any_of(player.state.cards, [&](const cs_card& card) { return card.template_id == heroId; });
}

cs_player_comment comment(Player& player, const cs_comment_hero& words) {
    auto& own = player.state.hero_comment.comments;
    require(std::ranges::none_of(own, [&](const cs_player_comment& one) { return one.hero_id == words.hero_id; }),
            cs_error::hero_comment_already_comment);
    require(utf16Length(words.content) <= static_cast<int>(globalCount(E_g_global_var::hero_comment_content_limit)),
            cs_error::hero_comment_content_too_long);
    requireShowsSomething(words.content);
    require(player.state.player_info.vip >= globalCount(E_g_global_var::hero_comment_vip_limit),
            cs_error::hero_comment_vip_not_enough);
    require(ownsHero(player, words.hero_id), cs_error::hero_comment_not_have_hero);
    const cs_player_comment written{words.hero_id, player.newGuid()};
    boardOf(player.world(), words.hero_id)
        .push_back({.guid = written.comment_guid,
                    .player_id = player.id(),
                    .player_name = player.state.player_info.name,
                    .hero_template_id = words.hero_id,
                    .content = words.content});
    own.push_back(written);
    return written;
}

cs_hero_comment consent(Player& player, const cs_ulong& guid) {
    auto& liked = player.state.hero_comment.consents;
    require(std::ranges::none_of(liked, [&](const cs_player_consent& one) { return one.comment_guid == guid.ul; }),
            cs_error::hero_comment_already_consent);
    for (auto& [hero, board] : player.world().data<Boards>().byHero) {
        const auto found = std::ranges::find(board, guid.ul, &cs_hero_comment::guid);
        if (found == board.end()) continue;
        require(found->consent_count < globalCount(E_g_global_var::hero_comment_consent_limit),
                cs_error::hero_comment_consent_limit);
        ++found->consent_count;
        liked.push_back({guid.ul});
        return shownAsNow(player.world(), *found);
    }
    refuse(cs_error::COMMON_TIPS_invalid_request);
}

const Feature comments("hero comments", [](Feature& feature) {
    feature.serve<Request::hero_comment_list>(list);
    feature.serve<Request::hero_comment_request>(comment);
    feature.serve<Request::hero_comment_consent>(consent);
});

}  // namespace
}  // namespace legions::localserver
