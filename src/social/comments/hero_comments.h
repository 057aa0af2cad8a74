#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "heroes/collections/card_book.h"
#include "heroes/collections/hero_roster.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/hero.h"
#include "protocol/messages/login.h"
#include "tables/rows.h"

namespace legions {

/// One comment on a hero's board, as the server shows it.
class HeroComment final {
public:
    explicit HeroComment(cs_hero_comment comment) : _comment(std::move(comment)) {}

    uint64_t Guid() const { return _comment.guid; }
    uint32_t ConsentCount() const { return _comment.consent_count; }
    const std::string& Content() const { return _comment.content; }
    const std::string& PlayerName() const { return _comment.player_name; }
    uint32_t PlayerId() const { return _comment.player_id; }

private:
    cs_hero_comment _comment;
};

using HeroCommentPtr = std::shared_ptr<HeroComment>;

/// One page of a hero's board: the hot comments, which come with the first page only, and the rest.
struct HeroCommentPage {
    std::vector<HeroCommentPtr> top;
    std::vector<HeroCommentPtr> rest;
};

/// The player's own comments and likes, kept to check the limits before asking, and the official comments of the
/// design data. The boards themselves are the server's.
class HeroCommentMgr final : public std::enable_shared_from_this<HeroCommentMgr> {
public:
    static constexpr StatePlace place = after<CardBook, HeroRoster, MineInfo>();

    HeroCommentMgr(PlayerState& player, const cs_player_state& snapshot);

    int ContentLnegthLimit() const;
    uint32_t ConsentLimit() const;
    /// Empty for a hero without them.
    const std::vector<g_hero_comment>& OfficialComments(uint16_t heroId) const;

    void RequestCommnetList(uint16_t heroId, uint16_t page, VerdictWith<HeroCommentPage> answered) const;
    cs_error CanCommentHero(uint16_t heroId, const std::string& content) const;
    /// Checks first; the comment is null unless done.
    void RequestCommentHero(uint16_t heroId, const std::string& content, VerdictWith<HeroCommentPtr> answered);
    cs_error CanConsentComment(const HeroComment& comment) const;
    /// Checks first; the comment as liked is null unless done.
    void RequestConsentComment(const HeroComment& comment, VerdictWith<HeroCommentPtr> answered);

private:
    PlayerState& _ps;
    std::map<uint16_t, cs_player_comment> _playerComments;
    std::vector<uint64_t> _playerConsents;
    std::map<uint16_t, std::vector<g_hero_comment>> _officialComments;
};

}  // namespace legions
