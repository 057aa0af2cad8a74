/*
 * Checks that the battle server computes the same battle the same way each time. A routine builds
 * a setup per cycle, posts its bytes repeatedly, counts the outcomes and compares each reply with
 * the cycle's first one. The counters, the reference result and the flag that it is set are
 * members shared by the steps, so the routine resets them between cycles in one place. After each
 * decoded reply the totals are logged, shown if there is a status text, and stored in the database
 * on request.
 */
#include <unistd.h>

#include "base/log.h"
#include "base/text/format_text.h"
#include "battle_editor/battle_ed.h"
#include "battle_editor/result_db.h"
#include "battle_editor/tool_settings.h"
#include "core/game_mgr.h"
#include "core/http/http_transfer.h"
#include "engine/graphics/graphics_device.h"
#include "engine/services/device.h"
#include "protocol/codec/streams.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// clang-format off
constexpr const char* inconsistency = "remainHP_off_lastTime_:{0}, remainHP_off_thisSimulation:{1}; remainHP_def_lastTime_:{2}, remainHP_def_thisSimulation:{3}, LastStar:{4}, CurrentStar:{5}, LastFrame:{6}, CurrentFrame:{7}";
// clang-format on

/// One line of the device description: a label and its value. Anything but a pair is left out.
void GetMessage(std::string& text, std::initializer_list<std::string> pair) {
    if (pair.size() != 2) return;
    text += *pair.begin() + ":" + *(pair.begin() + 1) + "\n";
}

// The last byte of the zeroed buffer is held back, so a name that was cut short still ends in a
// zero. On failure the name is empty.
std::string hostName() {
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

}  // namespace

/// The scene may name the host; else the settings do.
std::string BattleED::checkServerUrl() const {
    // Read again for each post. The port comes from the settings even when the scene names the
    // host.
    const BattleToolSettings& settings = BattleToolSettings::current();
    const std::string& host = battleCheckServerAddr.empty() ? settings.battle_check_host : battleCheckServerAddr;
    return fmt::format("http://{}:{}/battle_server/battle_check", host, settings.battle_check_port);
}

void BattleED::startVerifying() {
    // The handle marks the run as begun: a second loop would advance the same counters.
    if (verifying_) return;
    verifying_ = start(waitReault());
}

Routine BattleED::waitReault() {
    // buildSetup reads the tables, so they have to be loaded first.
    co_await GameMgr::loadTables();
    // A description that is already filled in is kept.
    if (deviceInfo.empty()) setDeviceInfo();
    for (; cycle_ <= cycle; ++cycle_) {
        // Built anew for each cycle, so random options give each cycle a different battle.
        std::optional<cs_battle_field_info> setup = buildSetup();
        // Without a setup the whole run ends, not just this cycle.
        if (!setup) co_return;
        setup->data_collection_type = idOf(E_g_battle_data_collect_type::juezhan);
        // Encoded once, before the posts: replies can be compared only if the server gets
        // identical bytes each time.
        const Bytes posted = codec::encode(cs_battle_replay_info{.bf_info = std::move(*setup)});
        for (; m_ServerVerifyCount_ <= m_ServerVerifyCount; ++m_ServerVerifyCount_) {
            const HttpTransfer request({.url = checkServerUrl(),
                                        .method = "POST",
                                        .headers = {{"Content-Type", "application/octet-stream"}},
                                        .body = std::string(codec::asChars(posted))});
            co_await request;
            // A failed request gives up the rest of this cycle; the next cycle goes on with a new
            // setup.
            if (!countReply(request.response())) break;
            const std::string logInfo = logVerifyCommonInfo();
            if (verifyStatus) verifyStatus->setText(logInfo);
            if (ServerVerifyWriteDB) writeDB(posted, logInfo, m_ServerVerifyCount_);
            // Lets a frame pass between posts, so the status text can be drawn.
            co_await nextFrame();
        }
        // Reached after a break as well. The next cycle is another battle, so its first reply must
        // become the new reference, and its posts count from 1 again.
        remainInfoFirstAssignment_ = false;
        m_ServerVerifyCount_ = 1;
    }
}

/// A reply that does not decode is a failed request: counted as an outcome, it could even become the reference.
bool BattleED::countReply(const HttpResponse& response) {
    cs_battle_result result;
    if (!response.ok()) {
        ++result_wwwError;
        logError("HTTP Error:{}", response.error);
        logError("HTTP Error:{}", response.body);
        return false;
    }
    if (!codec::decode(codec::asBytes(response.body), result)) {
        ++result_wwwError;
        logError("deserialize failed!!!");
        logError("{}", response.body.size());
        return false;
    }
    // An unknown type is logged and left out of the totals, but the reply still counts as received
    // and is still compared.
    switch (result.type) {
        case cs_battle_result_type::draw: ++result_draw; break;
        case cs_battle_result_type::off_win: ++result_off_win; break;
        case cs_battle_result_type::def_win: ++result_def_win; break;
        case cs_battle_result_type::defeated: ++result_defeated; break;
        default: logError("BattleResultType error, type is:{}", static_cast<int>(result.type));
    }
    if (checkRemainInfo) checkRemain(result);
    return true;
}

// Adds up in fixed point, so that equal results compare exactly, without float rounding. An empty
// list gives zero.
FP::Number BattleED::getResidueHP(const std::vector<cs_battle_legion_remainInfo>& legions) {
    FP::Number sum = FP::Number::fromRaw(0);
    for (const cs_battle_legion_remainInfo& legion : legions) sum = sum + FP::Number::fromRaw(legion.fp_currentHeroHP);
    return sum;
}

// The first reply of a cycle is kept as the reference, and each later one is compared with it, not
// with the one just before.
void BattleED::checkRemain(const cs_battle_result& result) {
    if (!remainInfoFirstAssignment_) {
        battleResult_ = result;
        remainInfoFirstAssignment_ = true;
        return;
    }
    const cs_battle_result& first = battleResult_;
    const FP::Number firstOff = getResidueHP(first.remainInfo_off), thisOff = getResidueHP(result.remainInfo_off);
    const FP::Number firstDef = getResidueHP(first.remainInfo_def), thisDef = getResidueHP(result.remainInfo_def);
    // Health is compared as a sum per side, so 300 and 200 match 250 and 250; the frame count and
    // the stars must agree too.
    if (firstOff == thisOff && firstDef == thisDef && first.frame_count == result.frame_count &&
        first.star == result.star)
        return;
    logError("Not Consistent!!!");
    logError("{}", formatText(inconsistency, firstOff.raw(), thisOff.raw(), firstDef.raw(), thisDef.raw(),
                              int{first.star}, int{result.star}, int{first.frame_count}, int{result.frame_count}));
}

std::string BattleED::logVerifyCommonInfo() const {
    // Failed requests are not outcomes and leave the rate alone: 3 attacker wins and 1 defender
    // win give 0.75, however many requests failed. With no outcome the rate is 0 instead of a
    // division by zero.
    const int outcomes = result_off_win + result_def_win + result_draw + result_defeated;
    const float offWinRate = outcomes == 0 ? 0.0f : static_cast<float>(result_off_win) / static_cast<float>(outcomes);
    const std::string line =
        formatText("第{0}圈，第{1}场---", cycle_, m_ServerVerifyCount_) +
        formatText("off_win:{0}, def_win:{1}, draw:{2}, defeated:{3}, wwwError:{4}; offWinRate:{5}", result_off_win,
                   result_def_win, result_draw, result_defeated, result_wwwError, offWinRate);
    logWarning("{}", line);
    return line;
}

void BattleED::writeDB(const Bytes& posted, const std::string& logInfo, int number) {
    start(doWriteDB_(posted, logInfo, number));
}

/// Blocking, as the verification waits for it anyway; a failure is logged and the loop goes on.
Routine BattleED::doWriteDB_(Bytes posted, std::string logInfo, int number) {
    const BattleToolSettings& settings = BattleToolSettings::current();
    // Without database settings the result is only logged, and verification carries on.
    if (!ResultDb::isConfigured(settings)) {
        logWarning("battle_db_user is not set: verification {} is not stored", number);
        co_return;
    }
    try {
        const std::uint64_t id = ResultDb::insertReplayInfo(settings, deviceInfo, logInfo, posted);
        logWarning("{}写入数据库完成!ID:{}", number, id);
    } catch (const std::exception& failure) {
        logError("{}", failure.what());
    }
}

// Gathers the text in a local string and assigns it at the end, so deviceInfo is not left half
// written. Values that are not queried are given as fixed text.
void BattleED::setDeviceInfo() {
    const Device& device = Device::current();
    const GraphicsDevice graphics = GraphicsDevice::current();
    std::string text = "设备与系统信息:\n";
    GetMessage(text, {"设备模型", device.model});
    GetMessage(text, {"设备名称", hostName()});
    GetMessage(text, {"设备类型（PC电脑，掌上型）", "Desktop"});
    GetMessage(text, {"系统内存大小MB", std::to_string(device.memoryMegabytes)});
    GetMessage(text, {"操作系统", device.operatingSystem});
    GetMessage(text, {"设备唯一标识符", Device::uniqueId()});
    // OpenGL ES tells no ids of the graphics device, its vendor or its memory.
    GetMessage(text, {"显卡ID", "0"});
    GetMessage(text, {"显卡名称", graphics.name});
    GetMessage(text, {"显卡类型", "OpenGLES3"});
    GetMessage(text, {"显卡供应商", graphics.vendor});
    GetMessage(text, {"显卡供应唯一ID", "0"});
    GetMessage(text, {"显卡版本号", graphics.version});
    GetMessage(text, {"显存大小MB", "-1"});
    GetMessage(text, {"显卡是否支持多线程渲染", "False"});
    GetMessage(text, {"支持的渲染目标数量", std::to_string(graphics.maxRenderTargets)});
    deviceInfo = std::move(text);
}

}  // namespace legions
