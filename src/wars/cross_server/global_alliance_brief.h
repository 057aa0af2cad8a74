#pragma once

#include <cstdint>
#include <string>

#include "protocol/messages/alliance_cross_server.h"

namespace legions {

/// What every server knows of an alliance in the cross-server battle.
class GlobalAllianceBrief final {
public:
    explicit GlobalAllianceBrief(cs_global_alliance_brief record) : record_(std::move(record)) {}

    uint64_t GlobalGuId() const { return record_.guid; }
    /// The global id as well; the alliance's id on its own server is `local_guid`.
    uint64_t GuId() const { return record_.guid; }
    uint32_t ServerId() const { return record_.server_id; }
    const std::string& Name() const { return record_.name; }
    uint64_t Power() const { return record_.power; }
    uint8_t Level() const { return record_.level; }
    uint8_t Win() const { return record_.win; }
    uint32_t Score() const { return record_.score; }

private:
    cs_global_alliance_brief record_;
};

/// One row of the ranking of the alliances that registered.
struct GlobalAllianceBattleRank {
    explicit GlobalAllianceBattleRank(const cs_gab_rank& record) : Rank(record.rank), Brief(record.brief) {}

    uint32_t Rank;
    GlobalAllianceBrief Brief;
};

}  // namespace legions
