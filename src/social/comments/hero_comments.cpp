/*
 * Keeps what the player has written and liked on the heroes' boards, and passes his requests to
 * the server. The constructor takes his comments and likes from the login snapshot and groups the
 * official comments by hero. The two Can methods judge from that state without asking the server,
 * and the matching Request methods run them first. A successful answer is recorded in the same
 * state, so the next check already counts it. Board pages are handed to the caller and not kept.
 */
#include "social/comments/hero_comments.h"

#include <algorithm>

#include "base/text/unicode.h"
#include "heroes/collections/card_book.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "player/identity/player_info.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Request = cs_request_type;

const PlayerFeature<HeroCommentMgr> comments;

std::vector<HeroCommentPtr> wrapped(const std::vector<cs_hero_comment>& records) {
    std::vector<HeroCommentPtr> all;
    for (const cs_hero_comment& record : records) all.push_back(std::make_shared<HeroComment>(record));
    return all;
}

}  // namespace

HeroCommentMgr::HeroCommentMgr(PlayerState& player, const cs_player_state& snapshot) : _ps(player) {
    // Keyed by hero, as the player has one comment for each; likes are kept as bare comment ids.
    for (const cs_player_comment& own : snapshot.hero_comment.comments) _playerComments[own.hero_id] = own;
    for (const cs_player_consent& liked : snapshot.hero_comment.consents) _playerConsents.push_back(liked.comment_guid);
    for (const g_hero_comment& row : g_hero_comment_k) _officialComments[row.hero_id].push_back(row);
}

int HeroCommentMgr::ContentLnegthLimit() const {
    return TableUtil::GetGlobalVarInt(E_g_global_var::hero_comment_content_limit);
}

uint32_t HeroCommentMgr::ConsentLimit() const {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_comment_consent_limit));
}

const std::vector<g_hero_comment>& HeroCommentMgr::OfficialComments(uint16_t heroId) const {
    // A reference is returned, so the empty result has to outlive the call. The map is filled in
    // the constructor only, which keeps the other references valid as long as the manager.
    static const std::vector<g_hero_comment> none;
    const auto found = _officialComments.find(heroId);
    return found == _officialComments.end() ? none : found->second;
}

void HeroCommentMgr::RequestCommnetList(uint16_t heroId, uint16_t page, VerdictWith<HeroCommentPage> answered) const {
    // The callback does not touch the manager, so it needs no weak pointer to it. A refusal is
    // passed on with an empty page.
    request<Request::hero_comment_list>(
        {heroId, page}, [answered = std::move(answered)](const Verdict& verdict, const cs_hero_comment_list& list) {
            if (!answered) return;
            if (verdict.refused()) return answered(verdict, {});
            answered(verdict, {wrapped(list.top_comments), wrapped(list.comments)});
        });
}

cs_error HeroCommentMgr::CanCommentHero(uint16_t heroId, const std::string& content) const {
    if (_playerComments.contains(heroId)) return cs_error::hero_comment_already_comment;
    // The limit counts UTF-16 units and is inclusive: with a limit of 100, a text of 100 units
    // passes and 101 is refused. A character outside the basic plane, such as most emoji, counts
    // as two.
    if (utf16Length(content) > ContentLnegthLimit()) return cs_error::hero_comment_content_too_long;
    if (_ps.playerInfo().vip() < TableUtil::GetGlobalVarInt(E_g_global_var::hero_comment_vip_limit))
        return cs_error::hero_comment_vip_not_enough;
    // Owning the hero in either form is enough: in the roster or as a card in the book.
    const auto& heroes = _ps.feature<HeroRoster>().heroStates();
    for (int index = 0; index < heroes.Count(); ++index)
        if (heroes.At(index).Value->hero_id() == heroId) return cs_error::ok;
    if (_ps.feature<CardBook>().cardStates().contains(heroId)) return cs_error::ok;
    return cs_error::hero_comment_not_have_hero;
}

/// The comment is built here from what was sent, the server answering only its id.
void HeroCommentMgr::RequestCommentHero(uint16_t heroId, const std::string& content,
                                        VerdictWith<HeroCommentPtr> answered) {
    requestIf<Request::hero_comment_request>(
        Verdict::of(CanCommentHero(heroId, content)), {heroId, content},
        [self = weak_from_this(), heroId, content, answered = std::move(answered)](const Verdict& verdict,
                                                                                   const cs_player_comment& own) {
            // The answer may come after the manager is gone. The comment cannot be built then, as
            // it needs the player's id and name, so the caller gets null.
            const auto mgr = self.lock();
            if (!mgr || verdict.refused()) return answered ? answered(verdict, nullptr) : void();
            // From here on CanCommentHero refuses a second comment on this hero.
            mgr->_playerComments[heroId] = own;
            const cs_player_id& me = mgr->_ps.playerInfo().raw();
            auto comment = std::make_shared<HeroComment>(cs_hero_comment{.guid = own.comment_guid,
                                                                         .player_id = me.id,
                                                                         .player_name = me.name,
                                                                         .hero_template_id = heroId,
                                                                         .content = content});
            if (answered) answered(verdict, std::move(comment));
        });
}

cs_error HeroCommentMgr::CanConsentComment(const HeroComment& comment) const {
    if (std::ranges::find(_playerConsents, comment.Guid()) != _playerConsents.end())
        return cs_error::hero_comment_already_consent;
    // A comment that has reached the limit takes no more likes: with a limit of 500, a count of
    // 499 passes and 500 is refused.
    return comment.ConsentCount() < ConsentLimit() ? cs_error::ok : cs_error::hero_comment_consent_limit;
}

void HeroCommentMgr::RequestConsentComment(const HeroComment& comment, VerdictWith<HeroCommentPtr> answered) {
    // Copied out because the caller's comment may be gone when the answer comes.
    const uint64_t commentId = comment.Guid();
    requestIf<Request::hero_comment_consent>(
        Verdict::of(CanConsentComment(comment)), {commentId},
        [self = weak_from_this(), commentId, answered = std::move(answered)](const Verdict& verdict,
                                                                             const cs_hero_comment& liked) {
            const auto mgr = self.lock();
            // Without the manager only the record of the like is skipped; the caller still gets
            // the updated comment, which comes whole from the server.
            if (mgr && verdict.done()) mgr->_playerConsents.push_back(commentId);
            if (answered) answered(verdict, verdict.done() ? std::make_shared<HeroComment>(liked) : nullptr);
        });
}

}  // namespace legions
