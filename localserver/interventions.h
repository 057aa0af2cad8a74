#pragma once

#include <deque>
#include <optional>

#include "localserver/feature.h"

namespace legions::localserver {

/// How a test makes the server misbehave, and what the server has seen.
struct Interventions {
    /// What happens to one request in place of a prompt answer.
    struct Mishap {
        std::optional<cs_error> refusal{};
        double delaySeconds = 0;
        bool dropped = false;
    };

    std::map<cs_request_type, std::deque<Mishap>> mishaps;
    /// Decides for every request that has no mishap queued.
    std::function<Mishap(cs_request_type)> chance;
    /// These take the place of the features' own handlers.
    std::map<cs_request_type, MessageHandler> requests;
    std::map<std::string, HttpHandler> routes;
    /// Every login is answered with this, and no snapshot.
    std::optional<cs_login_result> loginRefusal;
    bool ignoresPings = false;

    bool recording = false;
    std::vector<cs_login_info> seenLogins;
    std::vector<std::pair<cs_request_type, Bytes>> seenRequests;
    std::vector<std::pair<cs_c_push_type, Bytes>> seenPushes;
    std::vector<HttpCall> seenHttpCalls;
};

}  // namespace legions::localserver
