#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "support/server/bare_client.h"

namespace legions::sweep {

/// How the requests of one round were answered, by request.
struct RoundAnswers {
    /// The answer of each request that a feature serves: of the first try that succeeded, or else of the last.
    std::map<cs_request_type, cs_error> answers;
    /// The requests that got no answer while the server had nothing more to do.
    std::vector<cs_request_type> unanswered;
    /// Of each request, the try that succeeded, or else the last: a refused try changes nothing, so a round of these
    /// alone leaves the server in the state that the whole round would.
    std::map<std::string, int> chosenTries;

    /// Answered with success, or with a refusal of the feature's own rather than as a request that makes no sense.
    int reached() const;
    int succeeded() const;
};

/// A bare client logs the veteran in, takes his snapshot, and asks every request that a feature serves until one try
/// succeeds: with an empty parameter; with one whose numbers are those of the snapshot's fields of the same name (a
/// hero's guid, a shop's id, an item's id), else of the sample rows (`sampleNumbers`), else 1, and whose texts are a
/// gift code; and with the sample rows' numbers before the snapshot's. Given the tries that a round on the content as
/// it is chose, it asks each request only by its try. Then the world's clock moves on a week, so that every schedule
/// runs, and the veteran logs in again.
RoundAnswers askEveryRequest(TestServer& server, const nlohmann::ordered_json& samples,
                             const std::map<std::string, int>& chosenTries);

}  // namespace legions::sweep
