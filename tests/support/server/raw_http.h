#pragma once

#include <map>
#include <string>

namespace legions {

/// An HTTP request written out by hand, as a peer that means harm may write one.
std::string httpRequest(const std::string& method, const std::string& target,
                        const std::map<std::string, std::string>& headers = {}, const std::string& body = "");

/// Sends `request` on a connection of its own to a port on loopback, and gives all that came back until the server
/// closed the connection; what came by then, should the test's time to give up come first.
std::string exchangeHttp(int port, const std::string& request);

/// The status of a whole reply; 0 for none.
int statusOf(const std::string& reply);
/// What follows the headers.
std::string bodyOf(const std::string& reply);

}  // namespace legions
