/*
 * Keeps a single recorder component on its own node and turns recording requests away while a
 * timed flag is set.
 */
#include "platform/sdk/replayer.h"

#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {

Replayer& Replayer::Inst() {
    static Ref<Replayer> instance;
    if (!instance) {
        instance = &Node::create("Replayer").add<Replayer>();
        instance->node().keepAcrossScenes();
    }
    return *instance;
}

void Replayer::RecordOrStop() const {
    if (isWaitingForMixTime_) return UIDlgMgr::showMessage("ui_failTips_replay_mixtimeis");
    DoRecordOrStop();
}

Routine Replayer::WaitForMixTime() {
    // `RecordOrStop` shows a message instead of acting until this is cleared.
    isWaitingForMixTime_ = true;
    co_await seconds(mixTime);
    isWaitingForMixTime_ = false;
}

}  // namespace legions
