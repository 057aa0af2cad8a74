/*
 * Reads an entry server's reply, turning failed requests and unparsable bodies alike into a
 * warning and an empty result, so callers need no error handling of their own.
 */
#include "login/title/entry_reply.h"

#include "base/log.h"
#include "engine/platform/browser.h"
#include "platform/sdk/for_sdk.h"

namespace legions {

JsonMembers membersOf(const HttpTransfer& transfer) {
    try {
        if (transfer.response().ok()) return parseJsonMembers(transfer.response().body);
        logWarning("WWW Error: {}", transfer.response().error);
    } catch (const std::exception& failure) {
        logWarning("{}", failure.what());
    }
    return {};
}

void leaveForNewClient(const std::string& address) {
    openInBrowser(address);
    ForSDK::reportAndQuit();
}

}  // namespace legions
