// The battle tools' check service and verification loop. The targets: the service answers a nine-against-nine free
// setup in 300 ms or less, and 100 verifications with the database on take 60 s or less.

#include <benchmark/benchmark.h>

#include <future>

#include "base/math/random.h"
#include "base/system/files.h"
#include "battle_editor/battle_ed.h"
#include "battle_editor/tool_settings.h"
#include "core/config/client_settings.h"
#include "core/http/http.h"
#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "protocol/codec/streams.h"
#include "simulation/headless/headless_battle.h"
#include "support/base/folders.h"
#include "support/db/battle_db.h"
#include "support/server/test_server.h"

namespace legions {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;

/// An editor with nine heroes a side, and the local server's check service.
struct EditorRig {
    // The members are built before this body runs, so the folder's path and the server's port can
    // be read here. The fixed seed gives each run the same random sequence.
    EditorRig() {
        loadBattleResources(packedContentFolder() / "resources");
        ClientSettings::current().dataFolder = data.path();
        Random::shared() = Random(3);
        BattleToolSettings::current().battle_check_host = "127.0.0.1";
        BattleToolSettings::current().battle_check_port = server.ports().battleCheck;
        editor = Template::parse(R"(<Node with="BattleED"/>)")->instantiate(nullptr).find<BattleED>();
        for (const int id : {15001, 15002, 15003, 14001, 14002, 14003, 14004, 13052, 13061})
            editor->mine.push_back({.id = id, .level = 30});
        for (const int id : {15004, 15005, 14005, 14006, 14007, 13062, 12055, 12056, 12057})
            editor->enemy.push_back({.id = id, .level = 30});
    }
    // This body runs before the members are destroyed, so the engine is reset while the server and
    // the folder still exist. Both settings objects are shared by the whole program; without the
    // reset, the next benchmark would start with this rig's port and folder.
    ~EditorRig() {
        Engine::reset();
        BattleToolSettings::current() = {};
        ClientSettings::current() = {};
    }

    TemporaryFolder data;
    TestServer server;
    Ref<BattleED> editor;
};

void CheckServiceAnswersANineAgainstNineSetup(benchmark::State& state) {
    EditorRig rig;
    // The setup is built and encoded once, so the loop times the request and the service's answer
    // alone.
    const Bytes body = codec::encode(cs_battle_replay_info{.bf_info = rig.editor->getBFInfo().value()});
    const std::string url =
        fmt::format("http://127.0.0.1:{}/battle_server/battle_check", rig.server.ports().battleCheck);
    for (auto _ : state) {
        // The request blocks its thread, while the server advances only when stepped. It therefore
        // runs on a second thread and this one keeps stepping the server; waiting for the reply
        // without stepping would hang. The wait between steps is at most about 100 microseconds,
        // which is small beside the target.
        auto reply = std::async(std::launch::async, [&] {
            HttpProgress progress;
            return performHttp({.url = url,
                                .method = "POST",
                                .headers = {{"Content-Type", "application/octet-stream"}},
                                .body = std::string(codec::asChars(body))},
                               progress);
        });
        while (reply.wait_for(std::chrono::microseconds(100)) != std::future_status::ready) rig.server.step();
        if (reply.get().status != 200) state.SkipWithError("the service refused the setup");
    }
    state.SetLabel("target 300 ms or less");
}
BENCHMARK(CheckServiceAnswersANineAgainstNineSetup)->Iterations(10)->Unit(benchmark::kMillisecond);

void AHundredVerificationsWithTheDatabase(benchmark::State& state) {
    // Declared before the rig, the database is destroyed after it, so it outlasts the editor that
    // writes to it.
    const BattleDbServer db;
    EditorRig rig;
    // The rig has already set the check service's host and port in this same object, so the rig
    // must come first. Its destructor clears the database fields as well.
    BattleToolSettings& tools = BattleToolSettings::current();
    tools.battle_db_port = std::stoi(db.settings().at("battle_db_port"));
    tools.battle_db_user = db.settings().at("battle_db_user");
    tools.battle_db_password = db.settings().at("battle_db_password");
    rig.editor->ServerVerifyWriteDB = true;
    rig.editor->checkRemainInfo = true;
    rig.editor->m_ServerVerifyCount = 100;
    for (auto _ : state) {
        // Each iteration starts again from cycle 1. The server and the engine share this thread,
        // so the loop must step both: one to answer the checks, the other to move the editor on.
        rig.editor->cycle_ = 1;
        rig.editor->startVerifying();
        while (rig.editor->isVerifying()) {
            rig.server.step();
            Engine::frame(kFrameSeconds);
        }
    }
    // Read after the loop, so the query adds nothing to the time.
    state.counters["stored"] = std::stod(db.query("SELECT COUNT(*) FROM test.replay_info WHERE id > 1"));
    state.SetLabel("target 60 s or less");
}
BENCHMARK(AHundredVerificationsWithTheDatabase)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace legions
