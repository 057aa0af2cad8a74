#pragma once

#include <string>

#include "core/time/server_time_stamp.h"
#include "protocol/messages/alliance.h"
#include "tables/rows.h"

namespace legions {

/// One line of the alliance's log: a sentence of its type's text filled with the server's strings, some of them
/// looked up in the tables.
class AllianceLog final {
public:
    explicit AllianceLog(const cs_alliance_log& record) : state_(record) {}

    uint8_t type() const { return state_.type; }
    const cs_alliance_log& cs() const { return state_; }
    ServerTimeStamp time() const { return ServerTimeStamp(state_.ts); }
    /// Null for a type without a row.
    const g_alliance_log_type* gLog() const;
    /// The sentence; a row that the server names and the tables lack leaves its argument as the server sent it.
    std::string content() const;

private:
    cs_alliance_log state_;
};

}  // namespace legions
