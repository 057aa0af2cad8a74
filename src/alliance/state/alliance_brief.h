#pragma once

#include <string>
#include <vector>

#include "protocol/messages/alliance.h"

namespace legions {

/// One alliance as the list of alliances shows it, read as its record holds it.
class AllianceBrief {
public:
    explicit AllianceBrief(cs_alliance_brief record) : b_(std::move(record)) {}

    uint32_t guid() const { return b_.guid; }
    const std::string& name() const { return b_.name; }
    uint8_t level() const { return b_.level; }
    int32_t memberNum() const { return b_.member_num; }
    int32_t memberMax() const { return b_.member_max; }
    cs_to_join joinState() const { return b_.join_state; }
    uint32_t need_player_level() const { return b_.need_player_level; }
    uint32_t power() const { return b_.power; }
    uint32_t active() const { return b_.active; }
    const std::string& declaration() const { return b_.declaration; }
    /// The members that the server chose to show: the leaders.
    const std::vector<cs_alliance_mb>& members() const { return b_.members; }

private:
    cs_alliance_brief b_;
};

/// A page of the list of alliances, in the server's order.
struct AllianceList {
    explicit AllianceList(const cs_alliance_list& record) {
        for (const cs_alliance_brief& brief : record.alliances) briefs.emplace_back(brief);
    }

    std::vector<AllianceBrief> briefs;
};

/// The alliance that a player belongs to, as another player's record names it; none has the id 0.
class AllianceID {
public:
    explicit AllianceID(cs_alliance_id record) : id_(std::move(record)) {}

    uint32_t id() const { return id_.id; }
    const std::string& name() const { return id_.name; }
    bool isValid() const { return id_.id != 0; }

private:
    cs_alliance_id id_;
};

}  // namespace legions
