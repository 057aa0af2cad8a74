#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "localserver/world/feature_data.h"
#include "localserver/world/player.h"
#include "localserver/world/world.h"
#include "protocol/messages/alliance.h"
#include "tables/enums.h"

namespace legions::localserver {

/// A player's place in an alliance: what the alliance keeps of him beyond his card.
struct AllianceMembership {
    uint32_t playerId = 0;
    /// 1 president, 2 vice-president, 3 member.
    uint8_t rank = 3;
    uint32_t contribution = 0;
    uint32_t active = 0;
    uint32_t todayActive = 0;
    uint8_t taskType = 0;
    uint32_t taskValue = 0;
    /// When he was last seen; 0 while he is online.
    uint32_t offlineTs = 0;
};

/// The most join requests that an alliance keeps; a new one to a full list lets the oldest go.
inline constexpr size_t kMostJoinRequests = 50;

/// One alliance of the world, of bots and players alike. What the alliance's other features keep of it (its
/// buildings, wishes, red packets, ...) is `alliance.data<T>()`.
struct ServerAlliance : FeatureData {
    cs_alliance_info info;
    std::vector<AllianceMembership> members;
    std::vector<cs_alliance_req> requests;
    /// Oldest first.
    std::vector<cs_alliance_log> logs;

    std::vector<uint32_t> memberIds() const;
    /// Null for one who is no member.
    AllianceMembership* membership(uint32_t playerId);
    const AllianceMembership* president() const;
};

/// Every alliance of the world, in the order they were founded.
struct Alliances {
    std::vector<std::unique_ptr<ServerAlliance>> list;
    uint32_t lastGuid = 7000;

    /// What a request keeps of them, so that a refusal puts each back at its own address: those that it founded go,
    /// those that it dissolved come back. What the alliances' features keep of each is kept apart.
    struct Kept {
        std::vector<std::pair<const ServerAlliance*, ServerAlliance>> list;
        uint32_t lastGuid = 0;
    };
    Kept kept() const;
    void putBack(Kept kept);
};

Alliances& alliancesOf(World& world);
/// Founds an alliance without members, with a guid of its own; its level 1 unless `info` says otherwise.
ServerAlliance& foundAlliance(World& world, cs_alliance_info info);
/// Null for none.
ServerAlliance* findAlliance(World& world, uint32_t guid);
/// Null for a player in no alliance.
ServerAlliance* allianceOf(const Player& player);
/// The name that the alliance of that id bears now, for a record that keeps one beside the id: a rename reaches
/// every list that shows it. One dissolved since keeps the name that the record had.
cs_alliance_id namedAsNow(World& world, cs_alliance_id id);

/// The text's width as the client counts it: a UTF-16 unit of ASCII 1, any other 2.
int countedWidth(const std::string& text);
/// Refuses a declaration that shows nothing, unless it is empty: an alliance may declare nothing, but not in blanks.
void requireShownDeclaration(const std::string& declaration);
/// Refuses a name for a new alliance or a renamed one: empty or showing nothing, wider than
/// `alliance_create_name_limit`, holding a character that draws as nothing or turns the text, leaning on its neighbour,
/// or reading as one that another bears. Returns the name in the form to keep (`canonicalName`), which is what the
/// limit counts.
[[nodiscard]] std::string requireFreeAllianceName(World& world, const std::string& name);

/// A member's record as the client shows it: his card as it is now, his post and figures.
cs_alliance_mb memberRecord(World& world, const AllianceMembership& membership);
/// What `alliance_init` sends.
cs_alliance allianceRecord(World& world, ServerAlliance& alliance);

/// What another feature of the alliance adds to `alliance_init` (its buildings, tasks, ...), as a static object in
/// its own file.
class AllianceRecordPart {
public:
    using Fill = void (*)(World&, ServerAlliance&, cs_alliance&);
    explicit AllianceRecordPart(Fill fill);
};

/// Tells the members of the alliance's information as it is now, its funds' standing with it.
void pushAllianceInfo(World& world, ServerAlliance& alliance);

/// Sends the push to every member who is online.
template <cs_s_push_type Type>
void pushToMembers(World& world, const ServerAlliance& alliance, const PushBody<Type>& record) {
    for (const AllianceMembership& member : alliance.members) {
        if (Player* player = world.findPlayerById(member.playerId); player && player->online())
            player->push<Type>(record);
    }
}

/// Whether a player, not a bot, presides over the alliance: its bots stand by him, and bots look to join it first.
bool ledByAPlayer(World& world, const ServerAlliance& alliance);

/// Makes the player the president of an alliance of twenty bots (as many as a siege's bid needs, if that is more),
/// with up to three requests waiting and thirty lines of log: what a veteran's journey or game needs to reach every
/// window of an alliance, at whatever hour he first logs in. Bots in no alliance come first, then the latest comers of
/// the fullest alliances of bots. Nothing for one in an alliance.
void presideOverAlliance(Player& veteran);

/// What another feature keeps of a member in his alliance's name (a boss team, a war's gathering or field), which he
/// lets go of when he leaves it, by leaving, expulsion, a bot's wandering or the alliance's end: a static object in
/// that feature's own file. Each runs while he is still a member, so that the members hear of it.
class AllianceParting {
public:
    using Let = void (*)(World&, ServerAlliance&, uint32_t playerId);
    explicit AllianceParting(Let let);
};

/// Takes the player out of the alliance and of all that he holds in it (see `AllianceParting`), and tells everybody: he
/// gets `alliance_destroy` and the wait before he may join again. The alliance goes with its last member.
void partFromAlliance(World& world, ServerAlliance& alliance, uint32_t playerId);

/// Tells the members of the member's record as it is now.
void pushMemberUpdate(World& world, const ServerAlliance& alliance, uint32_t playerId);

/// Adds a line to the log and tells the members; `strings` fill str1, str2, ...
void addAllianceLog(World& world, ServerAlliance& alliance, E_g_alliance_log_type type,
                    std::vector<std::string> strings);

}  // namespace legions::localserver
