// The limits of the social handlers hold on the server, whatever a client asks: comments, invitations, chat, contacts
// and mail.

#include <gmock/gmock.h>

#include <memory>

#include "localserver/features/social/chat.h"
#include "localserver/limit_rows.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// A player logged in on a bare client, veteran or newcomer, with the others he needs.
struct SocialEdge {
    // The account's role is made while the player reference is bound, and the login runs in the
    // body, after all members are built. The account defaults to the veteran, so a fixture made
    // with no arguments is ready for use.
    explicit SocialEdge(const std::string& account = "veteran")
        : player(server.playerWithRole(account)), client(server, account) {
        client.logIn();
    }

    // Encodes the whole player state, so two results can be compared byte for byte to show that a
    // refused request changed nothing at all, not only the field in question.
    Bytes kept() const { return codec::encode(player.state); }

    /// Another player, logged in on a client of his own.
    BareClient& other(const std::string& account) {
        server.playerWithRole(account);
        // Held by pointer, so the reference handed back stays valid when a later call makes the
        // vector grow. A test may keep one client while it logs in more.
        others.push_back(std::make_unique<BareClient>(server, account));
        others.back()->logIn();
        return *others.back();
    }

    // The order of these members matters: they are built from top to bottom, and the player and
    // the client both need the server. They are torn down in reverse, so the clients are gone
    // before the server is.
    TestServer server;
    Player& player;
    BareClient client;
    std::vector<std::unique_ptr<BareClient>> others;
};

/// A newcomer in place of the veteran.
struct NewcomerEdge : SocialEdge {
    NewcomerEdge() : SocialEdge("newcomer") {}
};

uint32_t global(E_g_global_var var) {
    // The table keeps a signed integer and the limits are used as counts and lengths, so a
    // negative value would turn into a very large one here.
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

using Row = LimitRow<SocialEdge>;
using NewcomerRow = LimitRow<NewcomerEdge>;

// Comments.

/// The first hero of the player's, whose board he has not written on.
uint16_t ownHero(const SocialEdge& t) {
    // Throws if the player has no heroes, so the fixture's player must start with at least one.
    // Rows that write twice on one board rely on this giving the same hero both times.
    return t.player.state.heros.at(0).id;
}
/// A hero of the tables whom the player holds neither as a hero nor as a card.
uint16_t strangeHero(const SocialEdge& t) {
    for (const g_hero& row : g_hero_k) {
        // A hero's id and a card's template id are both matched against the table's id. Checking
        // the heroes alone could pick one that the player holds as a card.
        const bool held = std::ranges::count(t.player.state.heros, row.id, &cs_hero::id) != 0 ||
                          std::ranges::count(t.player.state.cards, row.id, &cs_card::template_id) != 0;
        if (!held) return row.id;
    }
    // Records the failure without leaving the function, so a value must still be returned after
    // it.
    ADD_FAILURE() << "the veteran holds every hero";
    return 0;
}
/// A comment so many characters longer than the most, or shorter when `beyond` is negative.
std::function<cs_error(SocialEdge&)> commentOn(std::function<uint16_t(const SocialEdge&)> hero, int beyond) {
    return [=](SocialEdge& t) {
        // The sum is made in unsigned 32-bit arithmetic, where a negative `beyond` wraps round to
        // the right length: a limit of 200 with -50 gives 150. The limit must be at least as large
        // as the amount taken off, or the length becomes enormous.
        const size_t length = global(E_g_global_var::hero_comment_content_limit) + beyond;
        return t.client.ask(Request::hero_comment_request,
                            codec::encode(cs_comment_hero{hero(t), std::string(length, 'a')}));
    };
}
/// The first comment of the veteran's first hero's board, read by him once.
uint64_t firstComment(SocialEdge& t) {
    // Asks for page 1, as pages count from one. The row with page 0 shows that a lower number is
    // refused. An empty list of top comments would throw at the lookup below.
    const auto board = t.client.ask<Request::hero_comment_list>({ownHero(t), 1});
    return board.top_comments.at(0).guid;
}
/// The player's own comment on his first hero, liked by so many others fewer than the most likes.
std::function<void(SocialEdge&)> ownCommentLikedBy(uint32_t short_) {
    return [=](SocialEdge& t) {
        // With 1 the likers stop one short of the limit, so the player's own like is the last that
        // fits; with 0 they fill it and his like is refused. Each liker needs an account of his
        // own, because a second like from the same player is refused whatever the count.
        const uint32_t others = global(E_g_global_var::hero_comment_consent_limit) - short_;
        const auto written = t.client.ask<Request::hero_comment_request>({ownHero(t), "Mine."});
        for (uint32_t one = 0; one < others; ++one)
            t.other("liker" + std::to_string(one))
                .ask(Request::hero_comment_consent, codec::encode(cs_ulong{written.comment_guid}));
        t.player.state.hero_comment.consents.clear();
    };
}
std::function<cs_error(SocialEdge&)> likeOwnComment() {
    return [](SocialEdge& t) {
        // The guid is read when the request is made, not when the row is built, so the comment
        // must have been written by then. That is why this is paired with `ownCommentLikedBy`;
        // without a comment the lookup throws.
        return t.client.ask(Request::hero_comment_consent,
                            codec::encode(cs_ulong{t.player.state.hero_comment.comments.at(0).comment_guid}));
    };
}

// A row gives a name, what is done beforehand, the request under test and the answer expected.
// Most limits appear as a pair, one request just inside and one just outside, so a check that is
// off by one fails one of the two.
TEST(TableLimits, HeroCommentsHoldOnTheServer) {
    const auto none = [](SocialEdge&) {};
    const Row rows[] = {
        {"a comment of the most characters", none, commentOn(ownHero, 0), cs_error::ok},
        {"a character more", none, commentOn(ownHero, 1), cs_error::hero_comment_content_too_long},
        {"a second comment on one hero",
         [](SocialEdge& t) {
             // Must be on the same hero as the row's own request, since the refusal is for a
             // second comment on one hero. The text differs, which shows that it is not the
             // repeated words that are refused.
             t.client.ask(Request::hero_comment_request, codec::encode(cs_comment_hero{ownHero(t), "One."}));
         },
         commentOn(ownHero, -50), cs_error::hero_comment_already_comment},
        {"a comment at the VIP level that comments",
         [](SocialEdge& t) {
             // A limit of 1 with a VIP level of 1 must pass: the level named by the limit is
             // itself allowed to comment.
             g_global_var_k.put({.id = idOf(E_g_global_var::hero_comment_vip_limit), .val_int = 1});
             t.player.state.player_info.vip = 1;
         },
         commentOn(ownHero, -50), cs_error::ok},
        {"a comment below it",
         [](SocialEdge& t) {
             // The sample lets every level comment; a limit of one shows the check.
             g_global_var_k.put({.id = idOf(E_g_global_var::hero_comment_vip_limit), .val_int = 1});
             // One below the limit of 1 set above, so this is the nearest level that must be
             // refused.
             t.player.state.player_info.vip = 0;
         },
         commentOn(ownHero, -50), cs_error::hero_comment_vip_not_enough},
        {"a comment on a hero that the player does not have", none, commentOn(strangeHero, -50),
         cs_error::hero_comment_not_have_hero},
        {"a like of a comment", none,
         [](SocialEdge& t) {
             return t.client.ask(Request::hero_comment_consent, codec::encode(cs_ulong{firstComment(t)}));
         },
         cs_error::ok},
        {"a second like of one comment",
         [](SocialEdge& t) { t.client.ask(Request::hero_comment_consent, codec::encode(cs_ulong{firstComment(t)})); },
         [](SocialEdge& t) {
             // The board is read again here, so the row also needs the comment that was just liked
             // to stay at the head of the list. If another took its place, this would be a first
             // like and would be accepted.
             return t.client.ask(Request::hero_comment_consent, codec::encode(cs_ulong{firstComment(t)}));
         },
         cs_error::hero_comment_already_consent},
        {"the last like that a comment takes", ownCommentLikedBy(1), likeOwnComment(), cs_error::ok},
        {"a like past them", ownCommentLikedBy(0), likeOwnComment(), cs_error::hero_comment_consent_limit},
        {"a like of a comment that is not", none, askingOf<SocialEdge>(Request::hero_comment_consent, cs_ulong{12345}),
         cs_error::COMMON_TIPS_invalid_request},
        {"a page of the board before the first", none,
         [](SocialEdge& t) {
             return t.client.ask(Request::hero_comment_list, codec::encode(cs_uint16_double{ownHero(t), 0}));
         },
         cs_error::COMMON_TIPS_invalid_request},
    };
    expectEachRow<SocialEdge>(rows);
}

// Invitations.

uint8_t codeLevel() {
    // One level divides two rights: below it a player may still enter a code, and from it on he
    // may collect the invited player's reward. The rows therefore use `atLevel(1)` and
    // `atLevel(0)` with opposite results for the two requests.
    return static_cast<uint8_t>(global(E_g_global_var::friendrequest_inputcode));
}
std::function<void(NewcomerEdge&)> atLevel(int belowTheCodes) {
    return
        [=](NewcomerEdge& t) { t.player.state.player_info.level = static_cast<uint8_t>(codeLevel() - belowTheCodes); };
}
cs_invite_code codeOf(SocialEdge& t, const std::string& account) {
    // The account needs only a role to have a code, so the inviter never logs in for these rows.
    return t.server.playerWithRole(account).state.invite_code;
}
std::function<cs_error(NewcomerEdge&)> enterCodeOf(const std::string& account) {
    // The code is looked up on the row's own server when the request is made. Passing "newcomer"
    // gives the player's own code, which is how the row for entering one's own code is made.
    return [=](NewcomerEdge& t) { return t.client.ask(Request::invite_invited, codec::encode(codeOf(t, account))); };
}
/// So many others, at this level, have entered the newcomer's code.
std::function<void(NewcomerEdge&)> invited(int count, uint8_t level) {
    return [=](NewcomerEdge& t) {
        // Separate guest accounts are needed because a player can enter only one code. A count of
        // 0 leaves the newcomer with nobody invited.
        for (int one = 0; one < count; ++one) {
            const std::string account = "guest" + std::to_string(one);
            // Set before the guest enters the code, while the level can still decide whether he
            // may. It must lie below `codeLevel()`, or the entry checked below is refused; the
            // rows here go up to level 20.
            t.server.player(account).state.player_info.level = level;
            EXPECT_EQ(t.other(account).ask(Request::invite_invited, codec::encode(t.player.state.invite_code)),
                      cs_error::ok);
        }
    };
}
/// As `then`, with the tier collected so many times first.
std::function<void(NewcomerEdge&)> collected(std::function<void(NewcomerEdge&)> then, cs_invite tier, int times) {
    // The invitations come first, since there is nothing to collect without them. The early
    // collections are checked as they go, so a refusal in the row's own request can only come from
    // the one after them.
    return [=](NewcomerEdge& t) {
        then(t);
        for (int one = 0; one < times; ++one)
            EXPECT_EQ(t.client.ask(Request::invite_get_rewards, codec::encode(tier)), cs_error::ok);
    };
}

TEST(TableLimits, InvitationsHoldOnTheServer) {
    const auto collectOwn = askingOf<NewcomerEdge>(Request::invite_get_rewards_1);
    /// The sample's tiers: one invited, and so many at level 20, five times.
    const cs_invite firstCount{uint8_t(E_g_invite_rewards_type::count), 1};
    // This tier is held back by two things, its five times and the guests at the level, and a
    // guest serves for one collection only. Five guests and four collections leave one of each, so
    // the fifth passes. Six guests and five collections leave a guest but no times, so the sixth
    // guest is what shows that the times alone refuse it.
    const cs_invite atTwenty{uint8_t(E_g_invite_rewards_type::level), 1};
    const auto collect = [](cs_invite tier) { return askingOf<NewcomerEdge>(Request::invite_get_rewards, tier); };
    const NewcomerRow rows[] = {
        {"another's code a level below the codes' level", atLevel(1), enterCodeOf("inviter"), cs_error::ok},
        {"a code at the codes' level", atLevel(0), enterCodeOf("inviter"), cs_error::invite_level_too_high},
        {"a second code",
         [](NewcomerEdge& t) {
             // The level has to be under the codes' level first, or both codes would be refused
             // for the level. The second code belongs to a different inviter, which shows that the
             // limit is on the player entering codes and not on one code.
             atLevel(1)(t);
             EXPECT_EQ(enterCodeOf("inviter")(t), cs_error::ok);
         },
         enterCodeOf("another"), cs_error::invite_invited},
        {"the player's own code", atLevel(1), enterCodeOf("newcomer"), cs_error::invite_not},
        {"a code that nobody has", atLevel(1),
         askingOf<NewcomerEdge>(Request::invite_invited, cs_invite_code{"LGNOBODY"}), cs_error::invite_code_error},
        {"the invited player's reward at the codes' level", atLevel(0), collectOwn, cs_error::ok},
        {"it a level below", atLevel(1), collectOwn, cs_error::invite_level_insufficient},
        {"it again",
         [=](NewcomerEdge& t) {
             atLevel(0)(t);
             EXPECT_EQ(collectOwn(t), cs_error::ok);
         },
         collectOwn, cs_error::invite_already_get},
        {"the tier of the first invited", invited(1, 1), collect(firstCount), cs_error::ok},
        {"it with none invited", invited(0, 1), collect(firstCount), cs_error::COMMON_TIPS_invalid_request},
        {"it past its times", collected(invited(1, 1), firstCount, 1), collect(firstCount),
         cs_error::COMMON_TIPS_invalid_request},
        {"the tier of one invited at its level", invited(1, 20), collect(atTwenty), cs_error::ok},
        {"it a level short", invited(1, 19), collect(atTwenty), cs_error::COMMON_TIPS_invalid_request},
        {"it again for the same invited", collected(invited(1, 20), atTwenty, 1), collect(atTwenty),
         cs_error::COMMON_TIPS_invalid_request},
        {"its last time", collected(invited(5, 20), atTwenty, 4), collect(atTwenty), cs_error::ok},
        {"it past its times with more invited", collected(invited(6, 20), atTwenty, 5), collect(atTwenty),
         cs_error::COMMON_TIPS_invalid_request},
        {"a tier that is not", invited(1, 1), collect({uint8_t(E_g_invite_rewards_type::count), 9}),
         cs_error::COMMON_TIPS_invalid_request},
    };
    expectEachRow<NewcomerEdge>(rows);
}

// Chat, contacts and mail.

/// A message of the chat so many bytes longer than the most that the limit lets a client type.
cs_chat_msg chatOf(int beyond, cs_groupchat_channel channel = cs_groupchat_channel::world, uint32_t to = 0) {
    // The row "nothing said" takes off 4 * 60 = 240 bytes to reach an empty text, so it depends on
    // the most being exactly 240. A different limit needs that row changed too.
    const size_t most = chatLineMostBytes();
    // One field carries either the channel or the receiver's id. A `to` of 0 means that no
    // receiver was given, so the channel is used; when there is a receiver, the channel passed is
    // ignored.
    return {.msg_type = cs_chat_msg_type::text,
            .content = std::string(most + beyond, 'a'),
            .param = to != 0 ? to : static_cast<uint32_t>(channel)};
}
std::function<cs_error(SocialEdge&)> say(int beyond, cs_groupchat_channel channel = cs_groupchat_channel::world) {
    return [=](SocialEdge& t) { return t.client.ask(Request::send_groupchat, codec::encode(chatOf(beyond, channel))); };
}
/// A whisper to the player of this account, or to the player himself.
std::function<cs_error(SocialEdge&)> whisperTo(const std::string& account, int beyond = -200) {
    return [=](SocialEdge& t) {
        // An empty account stands for the player himself. The default of -200 leaves a text well
        // inside the limit, so a refusal is about the receiver and not the length.
        const uint32_t to = account.empty() ? t.player.id() : t.server.playerWithRole(account).id();
        return t.client.ask(Request::send_whisper_msg, codec::encode(chatOf(beyond, {}, to)));
    };
}
/// A whisper that shares the player's first hero, its record's bytes cut to so many, as a link of the kind given.
std::function<cs_error(SocialEdge&)> shareFirstHero(size_t bytes, uint8_t kind = uint8_t(cs_chat_link_type::hero)) {
    return [=](SocialEdge& t) {
        cs_chat_msg msg = chatOf(-200, {}, t.server.playerWithRole("friend").id());
        msg.link_obj = codec::encode(cs_ulong{t.player.state.heros.at(0).guid});
        // The cut is made before the kind is put in front, so it shortens only the record and the
        // kind byte stays whole. A guid takes 8 bytes: 8 leaves it complete and is accepted, while
        // 7 drops its last byte and is refused.
        msg.link_obj.resize(bytes);
        msg.link_obj.insert(msg.link_obj.begin(), kind);
        return t.client.ask(Request::send_whisper_msg, codec::encode(msg));
    };
}
std::function<cs_error(SocialEdge&)> barrage(int beyond) {
    return [=](SocialEdge& t) {
        // As with the chat, the row for an empty barrage takes off a fixed 4 * 40 = 160 bytes, so
        // it holds only while this limit is 160.
        const size_t most = barrageMostBytes();
        return t.client.ask(Request::send_world_msg, codec::encode(cs_send_world_msg{std::string(most + beyond, 'a')}));
    };
}
std::function<void(SocialEdge&)> levelAbove(int levels) {
    // The 10 is the level at which the world's channel opens, written out here and not read from
    // the tables. 0 gives level 10, which may speak, and -1 gives level 9, which may not.
    return [=](SocialEdge& t) { t.player.state.player_info.level = static_cast<uint8_t>(10 + levels); };
}
std::function<cs_error(SocialEdge&)> relate(Request type, const std::string& account, cs_relation relation) {
    return [=](SocialEdge& t) {
        const uint32_t id = account.empty() ? t.player.id() : t.server.playerWithRole(account).id();
        return t.client.ask(type, codec::encode(cs_change_relation_param{id, relation}));
    };
}
cs_mail& welcomeMail(SocialEdge& t) {
    auto& mails = t.player.state.mails.mails;
    // The welcome mail must be in the list, as the result is used without a test for its absence.
    // The reference is into the player's live state, so changes made through it are what the
    // server sees.
    return *std::ranges::find(mails, std::string("sysMail_title_welcome"), &cs_mail::title);
}
/// The welcome mail, with its goods, ends so many seconds from now.
std::function<void(SocialEdge&)> welcomeEndsIn(int seconds) {
    return [=](SocialEdge& t) {
        cs_mail& mail = welcomeMail(t);
        // A timer keeps its start and its length, so the end is moved by setting the length. With
        // a start of 1000 and a time now of 1500, 1 second gives 501 and an end at 1501. An end
        // equal to now already counts as over, as the row with 0 seconds shows.
        mail.end_timer.dur = static_cast<uint32_t>(t.player.now() + seconds - mail.end_timer.ts);
    };
}
std::function<cs_error(SocialEdge&)> onWelcome(Request type) {
    return [=](SocialEdge& t) { return t.client.ask(type, codec::encode(cs_ulong{welcomeMail(t).guid})); };
}
/// The goods of every mail, expired or collected, but the welcome mail's.
void onlyWelcomeHolds(SocialEdge& t) {
    // Mails without goods are passed over. The rest are emptied by real requests, and a mail with
    // a global guid needs its own request type and that guid in place of the mail's.
    for (cs_mail& mail : t.player.state.mails.mails)
        if (mail.title != "sysMail_title_welcome" && !(mail.accessory == cs_rewards{}))
            EXPECT_EQ(
                t.client.ask(
                    mail.global_mail_guid != 0 ? Request::get_global_accessories : Request::get_all_mail_accessory,
                    codec::encode(cs_ulong{mail.global_mail_guid != 0 ? mail.global_mail_guid : mail.guid})),
                cs_error::ok);
}

TEST(TableLimits, ChatContactsAndMailHoldOnTheServer) {
    const auto none = [](SocialEdge&) {};
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const Row rows[] = {
        {"the world's channel at the group chat's level and the most bytes", levelAbove(0), say(0), cs_error::ok,
         false},
        {"a byte more", levelAbove(0), say(1), refused},
        {"nothing said", levelAbove(0), say(-static_cast<int>(4 * 60)), refused},
        {"the world's channel a level below", levelAbove(-1), say(-200), cs_error::function_not_open},
        {"the world's channel muted", [](SocialEdge& t) { t.player.state.is_mute = true; }, say(-200),
         cs_error::function_not_open},
        {"the alliance's channel outside an alliance", none, say(-200, cs_groupchat_channel::union_),
         cs_error::alliance_not_in},
        {"the hegemony's channel without a side", none, say(-200, cs_groupchat_channel::hegemony),
         cs_error::function_not_open},
        {"the system's channel", none, say(-200, cs_groupchat_channel::system), cs_error::function_not_open},
        {"a whisper of the most bytes", none, whisperTo("friend", 0), cs_error::ok, false},
        {"a whisper of a byte more", none, whisperTo("friend", 1), refused},
        {"a whisper that shares a hero", none, shareFirstHero(8), cs_error::ok, false},
        {"a whisper that shares a hero in bytes cut short", none, shareFirstHero(7), refused},
        {"a whisper that shares a thing of no kind", none, shareFirstHero(8, 99), refused},
        {"a whisper to himself", none, whisperTo(""), cs_error::player_id_invalid},
        {"a whisper to nobody", none,
         [](SocialEdge& t) {
             return t.client.ask(Request::send_whisper_msg, codec::encode(chatOf(-200, {}, 987654321)));
         },
         cs_error::player_id_invalid},
        {"a whisper to one who has blocked him",
         [](SocialEdge& t) {
             // The block is made by the friend on his own client, so it is his list that stops the
             // whisper. The whisper then looks up the same account name to reach him.
             t.other("friend").ask(Request::add_relation,
                                   codec::encode(cs_change_relation_param{t.player.id(), cs_relation::shielded}));
         },
         whisperTo("friend"), cs_error::target_player_shieldedyou},
        {"a barrage of the most bytes", none, barrage(0), cs_error::ok},
        {"a barrage of a byte more", none, barrage(1), refused},
        {"an empty barrage", none, barrage(-static_cast<int>(4 * 40)), refused},
        {"a shared replay that is not", none,
         askingOf<SocialEdge>(Request::lookup_replay, cs_battle_replay_guid{.guid = 12345}), refused},
        {"a follow", none, relate(Request::add_relation, "friend", cs_relation::followed), cs_error::ok},
        {"a friendship asked for", none, relate(Request::add_relation, "friend", cs_relation::friend_), refused},
        {"a follow of himself", none, relate(Request::add_relation, "", cs_relation::followed),
         cs_error::player_id_invalid},
        {"a follow of nobody", none,
         askingOf<SocialEdge>(Request::add_relation, cs_change_relation_param{999999, cs_relation::followed}),
         cs_error::player_id_invalid},
        {"the card of nobody", none, askingOf<SocialEdge>(Request::player_show, cs_uint32{999999}), refused},
        {"the alliance of nobody", none, askingOf<SocialEdge>(Request::get_player_info, cs_uint32{999999}), refused},
        {"the line-up of nobody", none, askingOf<SocialEdge>(Request::query_battleArray, cs_uint32{999999}), refused},
        {"an end of a follow that is not", none, relate(Request::del_relation, "friend", cs_relation::followed),
         refused},
        {"the goods of a mail a second before it ends", welcomeEndsIn(1), onWelcome(Request::get_all_mail_accessory),
         cs_error::ok},
        {"the goods of a mail that has ended", welcomeEndsIn(0), onWelcome(Request::get_all_mail_accessory),
         cs_error::mail_timeout},
        {"the goods of a mail again",
         [](SocialEdge& t) { EXPECT_EQ(onWelcome(Request::get_all_mail_accessory)(t), cs_error::ok); },
         onWelcome(Request::get_all_mail_accessory), refused},
        {"the goods of a mail that is not", none,
         askingOf<SocialEdge>(Request::get_all_mail_accessory, cs_ulong{12345}), refused},
        {"all the goods of the last mail that holds some", onlyWelcomeHolds,
         askingOf<SocialEdge>(Request::get_all_mail), cs_error::ok},
        {"all the goods where none are left",
         [](SocialEdge& t) {
             // Both steps are needed: the first leaves goods in the welcome mail alone, and the
             // second takes those too, so that the request for all goods finds nothing.
             onlyWelcomeHolds(t);
             EXPECT_EQ(onWelcome(Request::get_all_mail_accessory)(t), cs_error::ok);
         },
         askingOf<SocialEdge>(Request::get_all_mail), refused},
        {"all the goods where only an ended mail holds some",
         [](SocialEdge& t) {
             // The ended mail still has its goods, yet they do not count as something to collect.
             // Asked for by itself, such a mail answers `mail_timeout`; the request for all gives
             // the general refusal.
             onlyWelcomeHolds(t);
             welcomeEndsIn(0)(t);
         },
         askingOf<SocialEdge>(Request::get_all_mail), refused},
        {"a mail deleted once its goods are taken",
         [](SocialEdge& t) { EXPECT_EQ(onWelcome(Request::get_all_mail_accessory)(t), cs_error::ok); },
         onWelcome(Request::delete_mail), cs_error::ok},
        {"a mail deleted with its goods in it", none, onWelcome(Request::delete_mail), refused},
    };
    expectEachRow<SocialEdge>(rows);
}

/// What one player holds toward another, as the server keeps it.
std::vector<cs_relation> heldToward(const Player& player, uint32_t otherId) {
    const auto& contacts = player.state.relations;
    const auto found =
        std::ranges::find(contacts, otherId, [](const cs_related_player& one) { return one.player_info.id; });
    // A player who is not among the contacts gives an empty list, the same as a contact with no
    // relations left. The cases below that expect nothing on the other side accept either.
    return found == contacts.end() ? std::vector<cs_relation>{} : found->relations;
}

cs_error relateTo(BareClient& client, uint32_t otherId, cs_relation relation) {
    return client.ask(Request::add_relation, codec::encode(cs_change_relation_param{otherId, relation}));
}

// A follow and a block of one player exclude each other: the one asked for last stands, and the answer lists what
// stands. A block ends a friendship with the follow that it stood on, on both sides.
TEST(Relations, AFollowAndABlockOfOnePlayerDoNotStandTogether) {
    using enum cs_relation;
    // `followedBack` has the stranger follow the player before anything is asked. `asked` is sent
    // in order, and `mine` and `theirs` are what each side must hold at the end.
    struct Case {
        const char* name;
        bool followedBack;
        std::vector<cs_relation> asked;
        std::vector<cs_relation> mine;
        std::vector<cs_relation> theirs;
    };
    // In the longest case the stranger's follow stands throughout. The player's follow makes them
    // friends, and his block removes his follow and the friendship on both sides. His second
    // follow lifts the block and meets the stranger's follow again, so the friendship returns to
    // both.
    const Case cases[] = {
        {"a block of one he follows", false, {followed, shielded}, {shielded}, {}},
        {"a follow of one he has blocked", false, {shielded, followed}, {followed}, {}},
        {"a block of a friend", true, {followed, shielded}, {shielded}, {followed}},
        {"a friend's follow after his block",
         true,
         {followed, shielded, followed},
         {followed, friend_},
         {followed, friend_}},
        {"a block asked twice", false, {shielded, shielded}, {shielded}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SocialEdge t;
        BareClient& other = t.other("stranger");
        const Player& stranger = t.server.player("stranger");
        if (test.followedBack) ASSERT_EQ(relateTo(other, t.player.id(), followed), cs_error::ok);
        // Overwritten by each request, so only the answer to the last one is compared.
        cs_related_player answer;
        for (const cs_relation relation : test.asked)
            answer = t.client.ask<Request::add_relation>({stranger.id(), relation});
        // A friendship is told after the answer, by a push.
        std::vector<cs_relation> answered = test.mine;
        std::erase(answered, friend_);
        EXPECT_THAT(answer.relations, testing::UnorderedElementsAreArray(answered)) << "the answer";
        t.server.world().advance(1);
        EXPECT_THAT(heldToward(t.player, stranger.id()), testing::UnorderedElementsAreArray(test.mine));
        EXPECT_THAT(heldToward(stranger, t.player.id()), testing::UnorderedElementsAreArray(test.theirs));
    }
}

// The roster and the blacklist each hold the tables' most: the next is refused in words of their own, and nothing
// changes, so that a player on the other list stays there.
TEST(Relations, AFullListRefusesTheNextAndLeavesTheOtherAsItWas) {
    for (const cs_relation relation : {cs_relation::followed, cs_relation::shielded}) {
        SCOPED_TRACE(enumName(relation));
        const cs_relation other = relation == cs_relation::followed ? cs_relation::shielded : cs_relation::followed;
        // A new player for each list, so that the contacts who filled the first do not count in
        // the second.
        SocialEdge t;
        const size_t most = global(relation == cs_relation::followed ? E_g_global_var::social_roster_maxnum
                                                                     : E_g_global_var::social_blacklist_maxnum);
        // Counts from the player's live state each time it is called, so the loop below also takes
        // in contacts that he held from the start and adds only as many as are missing.
        const auto holding = [&] {
            return std::ranges::count_if(t.player.state.relations, [&](const cs_related_player& contact) {
                return std::ranges::count(contact.relations, relation) != 0;
            });
        };
        for (int each = 0; static_cast<size_t>(holding()) < most; ++each)
            ASSERT_EQ(relateTo(t.client, t.server.playerWithRole("filler" + std::to_string(each)).id(), relation),
                      cs_error::ok);
        const uint32_t stranger = t.server.playerWithRole("stranger").id();
        // Done after the first list is full and before the snapshot. The stranger must stand on
        // the opposite list, because a request that went through would move him off it.
        ASSERT_EQ(relateTo(t.client, stranger, other), cs_error::ok);
        const Bytes before = t.kept();
        EXPECT_EQ(relateTo(t.client, stranger, relation), cs_error::not_times);
        EXPECT_EQ(t.kept(), before);
        // A follow and a block replace each other, so a handler that cleared the old relation
        // before checking for room would leave the stranger with nothing. He must still hold
        // exactly the one he had.
        EXPECT_THAT(heldToward(t.player, stranger), testing::ElementsAre(other));
    }
}

}  // namespace
}  // namespace legions::localserver
