// Whispers and the group channels. A whisper to a player who is away waits for his next login; the world channel
// keeps its last messages for whoever logs in; the hegemony's channel is for those who fight its war, and keeps the
// season's last messages for them likewise. The server's
// own players chat too: they answer a whisper a little later, and the town's strollers now and then say something on
// the world channel.
#include "localserver/features/social/chat.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/social/waiting_whispers.h"
#include "localserver/world/bots.h"
#include "localserver/world/client_buffer.h"
#include "localserver/world/latest.h"
#include "localserver/world/serial_book.h"
#include "localserver/world/world.h"
#include "protocol/codec/streams.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

constexpr uint8_t kGroupChatLevel = 10;
constexpr std::size_t kKeptMessages = 50;
constexpr double kBotAnswerSeconds = 2;
constexpr double kBotChatterSeconds = 1800;
/// How long before the server's start the strollers' last words on the world channel were said, one after another.
constexpr uint32_t kEarlierChatterSeconds = 420;

constexpr std::array kAnswers = {"Well met, commander.", "The roads are quiet today.", "I am drilling my archers.",
                                 "Good hunting on the border!", "Come by the market later."};
constexpr std::array kChatter = {"Who is up for the tower tonight?", "Spears beat horse, every time.",
                                 "The mystic trader is in town!", "Looking for a strong alliance."};

struct WorldChannel {
    std::deque<cs_chat_cast_msg> last;
};

/// What was said on the hegemony's channel in its season, which a new season forgets.
struct HegemonyChannel {
    uint8_t season = 0;
    std::deque<cs_chat_cast_msg> last;
};

void keep(std::deque<cs_chat_cast_msg>& last, const cs_chat_cast_msg& msg) {
    last.push_back(msg);
    if (last.size() > kKeptMessages) last.pop_front();
}

/// The channel's messages of the season on, none of an earlier one.
std::deque<cs_chat_cast_msg>& hegemonyMessages(World& world) {
    HegemonyChannel& channel = world.data<HegemonyChannel>();
    if (const uint8_t season = warOf(world).season; channel.season != season) {
        channel.season = season;
        channel.last.clear();
    }
    return channel.last;
}

bool shields(Player& player, uint32_t otherId) {
    for (const cs_related_player& contact : player.state.relations) {
        if (contact.player_info.id == otherId)
            return std::ranges::find(contact.relations, cs_relation::shielded) != contact.relations.end();
    }
    return false;
}

template <class Record>
Record decodeLink(std::span<const uint8_t> bytes) {
    Record record;
    require(codec::decode(bytes, record));
    return record;
}

/// The client names the thing it shares; its readers get the thing itself, as the sender has it now.
Bytes readersLink(Player& sender, const Bytes& link) {
    if (link.empty()) return {};
    const auto type = static_cast<cs_chat_link_type>(link[0]);
    const std::span<const uint8_t> body(link.begin() + 1, link.end());
    Bytes record;
    switch (type) {
        case cs_chat_link_type::hero:
            record = codec::encode(fullInfoOf(sender, heroOf(sender, decodeLink<cs_ulong>(body).ul)));
            break;
        case cs_chat_link_type::equip: record = codec::encode(equipOf(sender, decodeLink<cs_ulong>(body).ul)); break;
        case cs_chat_link_type::treasure:
            record = codec::encode(treasureOf(sender, decodeLink<cs_ulong>(body).ul));
            break;
        case cs_chat_link_type::item: record = codec::encode(decodeLink<cs_uint16>(body)); break;
        default: refuse(cs_error::COMMON_TIPS_invalid_request);
    }
    record.insert(record.begin(), link[0]);
    return record;
}

cs_chat_cast_msg castOf(Player& sender, cs_chat_msg msg) {
    msg.link_obj = readersLink(sender, msg.link_obj);
    return {.msg = std::move(msg), .sender = sender.state.player_info, .timestamp = sender.now()};
}

void answerLater(Player& bot, uint32_t playerId) {
    bot.after(kBotAnswerSeconds, [playerId](Player& self) {
        Random& random = botOf(self).random;
        Player* player = self.world().findPlayerById(playerId);
        if (player && !player->isBot())
            whisper(self, *player, kAnswers[random.range(0, static_cast<int>(kAnswers.size()))]);
    });
}

/// What waits is what the client would keep, so many lines of each of so many of the latest talks, and what his login
/// can carry in one message, whose list counts the most lines that may wait; and, for all players together, what a
/// server of free accounts can hold.
WhisperBounds whisperBounds() {
    const size_t perTalk = std::max<size_t>(globalCount(E_g_global_var::social_whisper_MaxCacheCount_perRole), 1);
    const size_t talks = std::max<size_t>(globalCount(E_g_global_var::social_recent_maxCacheCount), 1);
    return {.perTalk = perTalk,
            .talks = talks,
            .bytes = pushListRoom(Push::whisper_msgs_init, perTalk * talks),
            .allBytes = kAllWaitingWhisperBytes};
}

void deliver(Player& to, const cs_chat_cast_msg& msg) {
    if (to.online()) return to.push<Push::whisper_msg>(msg);
    if (to.isBot()) return answerLater(to, msg.sender.id);
    to.world().data<WaitingWhispers>().add(to.id(), msg, whisperBounds());
}

/// A chat text within what the client lets a player type, and one that shows its readers something: the client sends
/// none that does not.
void requireFits(const cs_chat_msg& msg) {
    require(msg.content.size() <= chatLineMostBytes(), cs_error::COMMON_TIPS_invalid_request);
    requireShowsSomething(msg.content);
}

cs_chat_cast_msg sendWhisper(Player& player, const cs_chat_msg& msg) {
    requireFits(msg);
    Player* target = player.world().findPlayerById(msg.param);
    require(target != nullptr && target != &player, cs_error::player_id_invalid);
    require(!shields(*target, player.id()), cs_error::target_player_shieldedyou);
    const cs_chat_cast_msg cast = castOf(player, msg);
    deliver(*target, cast);
    return cast;
}

void broadcast(World& world, const cs_chat_cast_msg& msg) {
    keep(world.data<WorldChannel>().last, msg);
    for (Player* other : world.players())
        if (other->online()) other->push<Push::groupchat_msg>(msg);
}

/// Whoever has taken a side in the open season hears it, on any side; nobody else may speak there.
void castOnHegemony(Player& player, const cs_chat_cast_msg& msg) {
    require(seasonIsOpen(player.world()) && factionOf(player) != 0, cs_error::function_not_open);
    keep(hegemonyMessages(player.world()), msg);
    for (Player* other : player.world().players())
        if (other->online() && factionOf(*other) != 0) other->push<Push::groupchat_msg>(msg);
}

/// The battles kept to be watched again, by guid. A battle is kept once, when it is fought, and never copied after:
/// its shares carry its guid. The guids are the world's running count, so the store, however large, costs a request
/// nothing: a refusal drops what the request kept.
struct KeptReplays {
    using Kept = SerialBook<cs_battle_replay_info>::Kept;

    Kept kept() const { return byGuid.kept(); }
    void putBack(Kept kept) { byGuid.putBack(std::move(kept)); }

    SerialBook<cs_battle_replay_info> byGuid;
};

cs_battle_replay_info lookUpReplay(Player& player, const cs_battle_replay_guid& guid) {
    const cs_battle_replay_info* kept = keptReplay(player.world(), guid.guid);
    require(kept != nullptr, cs_error::COMMON_TIPS_invalid_request);
    return *kept;
}

/// Who may speak on the group channels: from their level, and not while muted.
void requireMaySpeak(const Player& player) {
    require(player.state.player_info.level >= kGroupChatLevel, cs_error::function_not_open);
    require(!player.state.is_mute, cs_error::function_not_open);
}

void sendGroupChat(Player& player, const cs_chat_msg& msg) {
    requireFits(msg);
    requireMaySpeak(player);
    const auto channel = static_cast<cs_groupchat_channel>(msg.param & 0xffff);
    if (channel == cs_groupchat_channel::union_) {
        // The alliance's channel keeps nothing for later: the members online hear it.
        const ServerAlliance* alliance = allianceOf(player);
        require(alliance != nullptr, cs_error::alliance_not_in);
        return pushToMembers<Push::groupchat_msg>(player.world(), *alliance, castOf(player, msg));
    }
    if (channel == cs_groupchat_channel::hegemony) return castOnHegemony(player, castOf(player, msg));
    require(channel == cs_groupchat_channel::world, cs_error::function_not_open);
    broadcast(player.world(), castOf(player, msg));
}

/// The battle that a message links to; 0 for none.
uint64_t linkedReplay(const cs_chat_cast_msg& said) {
    const Bytes& link = said.msg.link_obj;
    if (link.empty() || link[0] != static_cast<uint8_t>(cs_chat_link_type::battle_replay)) return 0;
    cs_msg_battleReplay notice;
    return codec::decode(std::span(link).subspan(1), notice) ? notice.guid.guid : 0;
}

/// A battle that the player fought, on either side, or that the world channel holds, which its readers may share on.
bool maySpread(Player& player, const cs_battle_replay_info& replay, uint64_t guid) {
    const uint32_t id = player.id();
    if (replay.bf_info.off_player.player_id == id || replay.bf_info.def_player.player_id == id) return true;
    const auto& said = player.world().data<WorldChannel>().last;
    return std::ranges::any_of(said, [guid](const cs_chat_cast_msg& msg) { return linkedReplay(msg) == guid; });
}

/// A share is a line of the world channel that reads the same whatever battle it carries, and the channel takes the
/// same line again only after a few seconds.
struct Share;

void shareKept(Player& player, const cs_battle_replay_guid& asked) {
    requireMaySpeak(player);
    requirePaced<Share>(player);
    const cs_battle_replay_info* kept = keptReplay(player.world(), asked.guid);
    require(kept != nullptr && maySpread(player, *kept, asked.guid), cs_error::battleReplay_share_notFound);
    shareReplay(player, asked.guid);
}

/// A barrage item pays, or else the resource of the design data; diamonds may be paid diamonds.
std::vector<Goods> worldMsgPrice(Player& player) {
    const uint32_t item = globalCount(E_g_global_var::send_barrage_need_item_id);
    if (item != 0 && itemsHeld(player, item) > 0) return {Goods::item(item, 1)};
    const auto type = static_cast<E_g_res_type>(globalCount(E_g_global_var::send_world_msg_need_res_tyep));
    const uint32_t amount = globalCount(E_g_global_var::send_world_msg_need_res_value);
    if (type == E_g_res_type::diamond) return {diamonds(player, amount)};
    return {Goods::resource(type, amount)};
}

/// Everybody online sees the text fly, the sender too.
void sendWorldMsg(Player& player, const cs_send_world_msg& msg) {
    require(msg.content.size() <= barrageMostBytes());
    requireShowsSomething(msg.content);
    spend(player, worldMsgPrice(player));
    const cs_world_msg barrage{.type = cs_worldMsg_type::player, .content = msg.content};
    for (Player* other : player.world().players())
        if (other->online()) other->push<Push::new_world_msg>(barrage);
}

/// What the channel heard before the server started: a line of each stroller, the first stroller's the oldest. They
/// draw nothing for it, so that when they speak next stays as it was.
void sayEarlier(Player& stroller) {
    const int rank = botOf(stroller).rank;
    const uint32_t ago = (kStrollers - rank) * kEarlierChatterSeconds;
    const uint32_t channel = static_cast<uint32_t>(cs_groupchat_channel::world);
    cs_chat_cast_msg said = castOf(
        stroller, {.msg_type = cs_chat_msg_type::text, .content = kChatter[rank % kChatter.size()], .param = channel});
    said.timestamp = said.timestamp > ago ? said.timestamp - ago : 0;
    keep(stroller.world().data<WorldChannel>().last, said);
}

/// A friend of a long-time player has written to him while he was away.
void writeToVeteran(Player& player) {
    Player* friend_ = botByRank(player.world(), kStrollers);
    if (!friend_) return;
    whisper(*friend_, player, "Are you coming to the tower tonight?");
    whisper(*friend_, player, "Bring your best spears.");
}

void greet(Player& player) {
    if (auto& waiting = player.world().data<WaitingWhispers>(); waiting.size(player.id()) > 0)
        player.push<Push::whisper_msgs_init>({waiting.takeAll(player.id())});
    const auto& last = player.world().data<WorldChannel>().last;
    if (!last.empty()) player.push<Push::groupchat_msgs_init>({{last.begin(), last.end()}});
    if (!seasonIsOpen(player.world()) || factionOf(player) == 0) return;
    const auto& hegemony = hegemonyMessages(player.world());
    if (!hegemony.empty()) player.push<Push::hegemony_msgs_init>({{hegemony.begin(), hegemony.end()}});
}

constexpr double kReplaySweepSeconds = 3600;

/// Forgets the oldest kept battles beyond the most, outside any request: a refusal puts back only what lies above.
void forgetOldestReplays(World& world) {
    auto& byGuid = world.data<KeptReplays>().byGuid;
    while (byGuid.entries().size() > kKeptReplays) byGuid.take(byGuid.entries().begin()->first);
}

const Feature chat("chat", [](Feature& feature) {
    feature.atStart([](World& world) {
        world.every(kReplaySweepSeconds, kReplaySweepSeconds, [&world] { forgetOldestReplays(world); });
    });
    feature.serve<Request::send_whisper_msg>(sendWhisper);
    feature.serve<Request::send_groupchat>(sendGroupChat);
    feature.serve<Request::send_world_msg>(sendWorldMsg);
    feature.serve<Request::lookup_replay>(lookUpReplay);
    feature.serve<Request::battleReplay_share>(shareKept);
    feature.afterLogin(greet);
    feature.seedVeteran(writeToVeteran);
    // The strollers of the town chat, so that the channel is alive but a long wait does not flood it.
    feature.seedBot([](Player& bot) {
        if (botOf(bot).rank >= kStrollers) return;
        sayEarlier(bot);
        actEvery(bot, kBotChatterSeconds, [](Player& self) {
            Random& random = botOf(self).random;
            sayOnWorld(self, kChatter[random.range(0, static_cast<int>(kChatter.size()))]);
        });
    });
});

}  // namespace

size_t chatLineMostBytes() {
    return 4 * size_t{globalCount(E_g_global_var::chat_char_limit)};
}

size_t barrageMostBytes() {
    return 4 * size_t{globalCount(E_g_global_var::send_barrage_char_limit)};
}

uint64_t keepLocalReplay(Player& player, cs_battle_replay_info replay) {
    const uint64_t guid = player.newGuid();
    player.world().data<KeptReplays>().byGuid.add(guid, std::move(replay));
    return guid;
}

size_t keptReplayCount(World& world) {
    return world.data<KeptReplays>().byGuid.entries().size();
}

const cs_battle_replay_info* keptReplay(World& world, uint64_t guid) {
    const auto& replays = world.data<KeptReplays>().byGuid.entries();
    const auto found = replays.find(guid);
    return found == replays.end() ? nullptr : &found->second;
}

void shareReplay(Player& sharer, uint64_t guid) {
    const cs_msg_battleReplay notice{.guid = {cs_battle_replay_guid_type::world, guid},
                                     .playerName_off = sharer.state.player_info.name};
    Bytes link = codec::encode(notice);
    link.insert(link.begin(), static_cast<uint8_t>(cs_chat_link_type::battle_replay));
    const cs_chat_msg msg{.msg_type = cs_chat_msg_type::text,
                          .param = static_cast<uint32_t>(cs_groupchat_channel::world),
                          .link_obj = std::move(link)};
    broadcast(sharer.world(), {.msg = msg, .sender = sharer.state.player_info, .timestamp = sharer.now()});
}

void sayOnWorld(Player& speaker, const std::string& text) {
    const uint32_t channel = static_cast<uint32_t>(cs_groupchat_channel::world);
    broadcast(speaker.world(),
              castOf(speaker, {.msg_type = cs_chat_msg_type::text, .content = text, .param = channel}));
}

void sayOnHegemony(Player& speaker, const std::string& text) {
    const uint32_t channel = static_cast<uint32_t>(cs_groupchat_channel::hegemony);
    castOnHegemony(speaker, castOf(speaker, {.msg_type = cs_chat_msg_type::text, .content = text, .param = channel}));
}

void whisper(Player& from, Player& to, const std::string& text) {
    deliver(to, castOf(from, {.msg_type = cs_chat_msg_type::text, .content = text, .param = to.id()}));
}

void forgetWhatWasSaid(Player& player) {
    player.world().data<WaitingWhispers>().takeAll(player.id());
    player.world().data<WorldChannel>().last.clear();
}

}  // namespace legions::localserver
