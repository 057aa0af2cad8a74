/*
 * Bounds the stored login tokens by queueing accounts in the order they asked and evicting from
 * the front.
 */
#include "localserver/world/sessions.h"

#include <algorithm>

namespace legions::localserver {

const std::string& Sessions::give(const std::string& account, std::string token) {
    // A known account moves to the back, so it is queued once and a renewed token is not evicted
    // early.
    if (tokens_.contains(account)) std::erase(asked_, account);
    asked_.push_back(account);
    while (asked_.size() > kKept) {
        tokens_.erase(asked_.front());
        asked_.pop_front();
    }
    return tokens_[account] = std::move(token);
}

bool Sessions::admits(const std::string& account, const std::string& token) const {
    const auto found = tokens_.find(account);
    return found != tokens_.end() && found->second == token;
}

}  // namespace legions::localserver
