// The battle check service of the battle tools: it fights a posted replay to its end and answers with the result.

#include "localserver/features/battle_editor/battle_check.h"

#include "base/log.h"
#include "base/system/files.h"
#include "localserver/feature.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/battle_result.h"
#include "script/files/lua_file.h"
#include "simulation/field/battle_field.h"
#include "simulation/headless/headless_battle.h"

namespace legions::localserver {

// Runs battles on the server's own scripts, either from a setup record or from a replay posted
// over HTTP. Both fightOut and checkBattle fight inside withServerScripts, because the script
// loader's path hook is shared by the whole process. The hook is read before the resource
// directory is changed and put back afterwards, so calls must not skip that wrapper.
void withServerScripts(const std::function<void()>& fight) {
    const LuaFile::PathHook clients = LuaFile::CurrentPathHook();
    LuaFile::SetResourceDirectory((packedContentFolder() / "resources").string());
    // The destructor puts the hook back even when fight throws, so a failed battle does not leave
    // the loader on the server's folder.
    const struct Restore {
        LuaFile::PathHook hook;
        ~Restore() { LuaFile::SetPathHook(hook); }
    } restore{clients};
    fight();
}

FoughtBattle fightOut(const cs_battle_field_info& record) {
    FoughtBattle fought;
    withServerScripts([&] {
        BattleField field;
        field.Initialize(record);
        fought.result = runToEnd(field, [&] { castWhenReady(field); });
        fought.replay = field.recordReplay();
    });
    return fought;
}

namespace {

HttpReply checkBattle(World&, const HttpCall& call) {
    cs_battle_replay_info replay;
    // The method is tested first, so the body of anything but a POST is never decoded.
    if (call.method != "POST" || !codec::decode(codec::asBytes(call.body), replay)) {
        logWarning("local server: a battle check of {} bytes that is no replay", call.body.size());
        return {.body = "not a battle replay", .status = 400, .contentType = "text/plain"};
    }
    Bytes result;
    withServerScripts([&] { result = codec::encode(runReplay(replay).result); });
    return {.body = std::string(codec::asChars(result)), .contentType = "application/octet-stream"};
}

const Feature battleCheck("battle_check", [](Feature& feature) {
    feature.route(HttpHost::BattleCheck, "/battle_server/battle_check", checkBattle);
});

}  // namespace
}  // namespace legions::localserver
