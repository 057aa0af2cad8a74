/*
 * Founds just enough tournaments of template 2 to seat every bot, then moves the clock past
 * registration.
 */
#include "support/server/busy_bots.h"

#include <string>

#include "base/failure.h"
#include "tables/rows.h"

namespace legions {

std::vector<std::unique_ptr<BareClient>> takeUpEveryBot(TestServer& server) {
    constexpr uint16_t kLarger = 2;
    const g_competition& larger = g_competition_k.at(kLarger);
    // Each tournament seats its maker and `people_number - 1` bots. With 100 bots and 64 places,
    // 100 / 63 + 1 gives 2 makers; an even division yields one more than needed.
    const size_t makers = server.world().bots().size() / (larger.people_number - 1) + 1;
    std::vector<std::unique_ptr<BareClient>> clients;
    for (size_t each = 0; each < makers; ++each) {
        const std::string account = "maker" + std::to_string(each);
        localserver::Player& maker = server.playerWithRole(account);
        maker.state.player_info.level = 50;
        maker.state.diamond = 1000;
        BareClient& client = *clients.emplace_back(std::make_unique<BareClient>(server, account));
        client.logIn();
        if (client.ask(cs_request_type::competition_create, codec::encode(cs_uint32{kLarger})) != cs_error::ok)
            fail("{} could not make a tournament", account);
    }
    // The extra second carries the clock beyond the end of registration, not just up to it.
    server.world().advance(larger.register_dur + 1);
    return clients;
}

}  // namespace legions
