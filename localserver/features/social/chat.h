#pragma once

#include <optional>
#include <string>

#include "localserver/feature.h"
#include "localserver/world/player.h"
#include "protocol/messages/battle_result.h"

namespace legions::localserver {

/// How long the world channel waits before it takes the same line again from the same player. What else a player may
/// not send again and again keeps the same pace.
inline constexpr uint32_t kSameLineSeconds = 3;

/// When the player last did an act of the kind that `Act` names, of those that keep the world channel's pace.
template <class Act>
struct LastPaced {
    std::optional<uint32_t> at;
};

/// Refuses with `request_too_frequently` an act of the kind `Act` within `kSameLineSeconds` of the last one, and
/// notes this one; a refusal of the request forgets it.
template <class Act>
void requirePaced(Player& player) {
    std::optional<uint32_t>& at = player.data<LastPaced<Act>>().at;
    require(!at || player.now() - *at >= kSameLineSeconds, cs_error::request_too_frequently);
    at = player.now();
}

/// The most bytes of a chat line's words that the server takes: the client's input counts what is seen, an emoji or a
/// shared thing as a few characters of `chat_char_limit`, so the bytes may run to four for each.
size_t chatLineMostBytes();

/// The most bytes of a barrage's words, four for each character of `send_barrage_char_limit`, as a chat line's.
size_t barrageMostBytes();

/// The player says this on the world channel, as if his client had sent it: everybody online hears it.
void sayOnWorld(Player& speaker, const std::string& text);

/// The player, of a side in the open season, says this on the hegemony's channel: every side's members online hear it,
/// and it is kept for their next login.
void sayOnHegemony(Player& speaker, const std::string& text);

/// The player shares a kept battle on the world channel, where anyone may watch it again: the notice carries its guid.
void shareReplay(Player& sharer, uint64_t guid);

/// The most battles kept to be watched again, the latest: the bots fight on the clock, and each battle is kept.
inline constexpr size_t kKeptReplays = 2000;

/// Keeps a battle of the player's that anyone may watch again, without telling anybody; its guid. Once an hour the
/// store forgets the oldest beyond `kKeptReplays`.
uint64_t keepLocalReplay(Player& player, cs_battle_replay_info replay);

/// A battle kept to be watched again; null for none.
const cs_battle_replay_info* keptReplay(World& world, uint64_t guid);
/// How many battles are kept.
size_t keptReplayCount(World& world);

/// What waits of whispers for every away player together, in bytes as they are sent: beyond it, the oldest lines of
/// whoever has the most waiting go first. A few players' whole logins' worth, whereas every account, free to make,
/// may be whispered to.
inline constexpr size_t kAllWaitingWhisperBytes = 8 << 20;

/// The player whispers this to another: he hears it now, or at his next login.
void whisper(Player& from, Player& to, const std::string& text);

/// Forgets the whispers that wait for the player and what the world channel said before, as for a server where
/// nobody has spoken yet.
void forgetWhatWasSaid(Player& player);

}  // namespace legions::localserver
