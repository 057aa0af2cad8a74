/*
 * Keeps one `Debugger` component on a node that survives scene changes; its `update` advances the
 * frame count that `write` appends to the log lines.
 */
#include "core/debug_mgr.h"

#include "base/log.h"
#include "engine/object/component.h"

namespace legions::DebugMgr {
namespace {

class Debugger final : public Component {
public:
    uint32_t frameCounter() const { return frameCounter_; }

private:
    void onCreate() override { node().keepAcrossScenes(); }
    void update() override { ++frameCounter_; }

    uint32_t frameCounter_ = 0;
};

Ref<Debugger> inst_;

void write(LogLevel level, std::string_view message, std::string_view logTag) {
    // Errors pass in any build once the component exists, the other levels in debug builds only. A
    // line reads "GameMgr: created. | Frame number:12".
    if (!inst_ || (level != LogLevel::Error && !isDebugBuild())) return;
    writeLog(level, fmt::format("{}: {} | Frame number:{}", logTag, message, inst_->frameCounter()));
}

}  // namespace

void initialize() {
    // A second call leaves the running count alone.
    if (!inst_) inst_ = Node::create("Debugger").add<Debugger>();
}

bool isWorking() {
    return static_cast<bool>(inst_);
}

uint32_t getFrameCounter() {
    return inst_ ? inst_->frameCounter() : 0;
}

void Log(std::string_view message, std::string_view logTag) {
    write(LogLevel::Info, message, logTag);
}

void LogWarning(std::string_view message, std::string_view logTag) {
    write(LogLevel::Warning, message, logTag);
}

void LogError(std::string_view message, std::string_view logTag) {
    write(LogLevel::Error, message, logTag);
}

}  // namespace legions::DebugMgr
