#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace legions::localserver {

/// The token that the entry server last gave to each account that asked of late; the game server admits no other.
/// Anyone may ask for any name, so only the latest `kKept` accounts keep theirs: one that asked longer ago asks again.
class Sessions {
public:
    static constexpr std::size_t kKept = 4096;

    /// Gives the account a new token in place of any that it had.
    const std::string& give(const std::string& account, std::string token);
    bool admits(const std::string& account, const std::string& token) const;
    bool knows(const std::string& account) const { return tokens_.contains(account); }
    std::size_t size() const { return tokens_.size(); }

private:
    std::map<std::string, std::string> tokens_;
    /// The accounts, the one that asked longest ago first.
    std::deque<std::string> asked_;
};

}  // namespace legions::localserver
