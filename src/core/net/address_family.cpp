/*
 * Chooses between IPv4 and IPv6 for a server by resolving a probe host and taking the family of
 * the address found.
 */
#include "core/net/address_family.h"

#include "base/log.h"
#include "core/config/client_settings.h"

namespace legions {
namespace {

constexpr int kLookups = 4;

}  // namespace

std::string addressProbeHost() {
    if (isDebugBuild()) return {};
    const ClientSettings& settings = ClientSettings::current();
    // A literal address has the same family on any network, so it cannot reveal what this one
    // offers.
    const bool tellsNothing = settings.entryHost == "localhost" || isAddressLiteral(settings.entryHost);
    return tellsNothing ? settings.addressProbeHost : settings.entryHost;
}

AddressFamily checkIpV6(const std::string& probeHost, const std::string& serverAddress) {
    if (isAddressLiteral(serverAddress)) return resolveHost(serverAddress).family;
    // Only a failed look-up leads to another; the first success returns. An empty probe host skips
    // the loop and gives IPv4 at once.
    for (int lookup = 0; lookup < kLookups && !probeHost.empty(); ++lookup) {
        logInfo("check ipv6 server_addr:{}", probeHost);
        try {
            const HostAddress first = resolveHost(probeHost);
            logInfo("address family {0}, ip {1}", first.family == AddressFamily::IPv6 ? "IPv6" : "IPv4", first.text);
            return first.family;
        } catch (const std::exception& failure) {
            logWarning("{}", failure.what());
        }
    }
    return AddressFamily::IPv4;
}

}  // namespace legions
