/*
 * Runs a duel test that the server pushes: the given battle is posted to a check server again and
 * again, with its random pool reordered after each post and, if asked, the legions moved to new
 * places. The push handler merely starts the routine, which then spans many frames. The outcome is
 * shown as a message, and a success also leaves a marker file.
 */
#include "battle_editor/player_pk_test.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <random>

#include "base/log.h"
#include "base/math/random.h"
#include "battle_editor/tool_settings.h"
#include "core/config/client_settings.h"
#include "core/http/http_transfer.h"
#include "core/session/svr_push_msg.h"
#include "player/state/player_state.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/battle_result.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions::PlayerPkTest {
namespace {

constexpr int lineCount = 5;
// Three rows of five lines.
constexpr int places = 15;

/// The seconds from 1970 to now on the local clock.
std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset moves the count to local time: at UTC+8 it is 28800 higher.
    return std::to_string(static_cast<std::int64_t>(now) + local.tm_gmtoff);
}

// Swaps each entry with one drawn from the start of the pool, so the order changes but the values
// stay the same.
void reshuffle(std::vector<std::uint8_t>& pool) {
    Random random(static_cast<std::uint32_t>(GetRandomSeed()));
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) std::swap(pool[i], pool[random.range(0, i)]);
}

// Needs at most 15 legions, since each takes a place off the free list and no two may share one.
// The routine refuses sides above mostLegions before coming here.
void reposition(std::vector<cs_battle_legion_info>& legions) {
    std::vector<int> free(places);
    for (int place = 0; place < places; ++place) free[place] = place;
    for (cs_battle_legion_info& legion : legions) {
        Random random(static_cast<std::uint32_t>(GetRandomSeed()));
        const auto taken = free.begin() + random.range(0, static_cast<int>(free.size()));
        legion.line = static_cast<std::int8_t>(*taken % lineCount);
        legion.line_row = static_cast<std::int8_t>(*taken / lineCount);
        free.erase(taken);
    }
}

void writeMarker(std::uint32_t playerId, const std::string& stamp) {
    const std::filesystem::path folder = ClientSettings::current().dataFolderInUse() / "gm_pk";
    create_directories(folder);
    // The file stays empty; its name alone carries the player and the stamp.
    std::ofstream(folder / (std::to_string(playerId) + "_" + stamp + ".txt"), std::ios::trunc);
}

bool isTooLarge(const cs_battle_field_info& setup) {
    return setup.off_player.legions.size() > mostLegions || setup.def_player.legions.size() > mostLegions;
}

void handle(PlayerState& player, const cs_gm_battle_pk_test& test) {
    if (BattleToolSettings::current().pk_check_host.empty()) {
        logInfo("pk_check_host is not set: the duel test of the server is ignored");
        return;
    }
    // Runs as a routine, so the push handler returns without waiting for the posts.
    startRoutine(engineOwner(), player_pk_test(player.playerId(), test));
}

// Nothing refers to this object by name: constructing it is what ties the handler to the push
// type.
const SvrPushMsg<cs_s_push_type::gm_player_pk_test> handle_gm_player_pk_test(&handle);

}  // namespace

std::int32_t GetRandomSeed() {
    std::random_device source;
    const std::uint32_t bytes = source();
    // Uses all 32 bits, so the seed can be negative; the casts back to unsigned keep the same
    // bits.
    return static_cast<std::int32_t>(bytes);
}

cs_battle_field_info& random_heros_index(cs_battle_field_info& setup) {
    reposition(setup.off_player.legions);
    reposition(setup.def_player.legions);
    return setup;
}

/// Across frames and at most `mostPosts` times: a push must not stall the game, however many posts it asks for.
Routine player_pk_test(std::uint32_t playerId, cs_gm_battle_pk_test test) {
    const BattleToolSettings& settings = BattleToolSettings::current();
    cs_battle_replay_info replay{.bf_info = std::move(test.bf_info)};
    if (isTooLarge(replay.bf_info)) {
        logError("a duel test with more than {} legions a side is refused", mostLegions);
        co_return UIDlgMgr::showMessage("GM_PK_Fail!!!!!", false);
    }
    // Taken once, so that the battle's name and the marker file carry the same stamp.
    const std::string stamp = localStamp();
    replay.bf_info.name = stamp;
    replay.bf_info.needColectEvents = true;
    const std::string url =
        fmt::format("http://{}:{}/battle_server/battle_check", settings.pk_check_host, settings.pk_check_port);
    const std::uint64_t posts = std::min(test.pk_num, mostPosts);
    std::uint64_t failed = 0;
    for (std::uint64_t post = 0; post < posts; ++post) {
        // Encoded for each post, because the replay changes after the one before.
        const Bytes body = codec::encode(replay);
        const HttpTransfer request({.url = url,
                                    .method = "POST",
                                    .headers = {{"Content-Type", "application/octet-stream"}},
                                    .body = std::string(codec::asChars(body))});
        co_await request;
        const HttpResponse& response = request.response();
        // Status 0 means that no HTTP answer came, so the test stops here, with neither a message
        // nor a marker.
        if (response.status == 0) {
            logError("the duel test ends: {}", response.error);
            co_return;
        }
        // Comes after the request, so the first post sends the battle as it was received, apart
        // from its name and the event flag.
        reshuffle(replay.bf_info.randoms);
        if (test.is_random) random_heros_index(replay.bf_info);
        if (response.status != 200) {
            logError("the duel test's post {} was answered {}", post + 1, response.status);
            ++failed;
        }
    }
    // One post answered with 200 is enough: 2 failures out of 3 still succeed. A test that asks
    // for 0 posts counts as failed.
    const bool succeeded = failed < posts;
    if (succeeded) writeMarker(playerId, stamp);
    UIDlgMgr::showMessage(succeeded ? "GM_PK_Succeed~~~~~~" : "GM_PK_Fail!!!!!", false);
}

}  // namespace legions::PlayerPkTest
