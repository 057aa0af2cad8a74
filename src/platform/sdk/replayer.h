#pragma once

#include "base/events/hook.h"
#include "engine/object/component.h"

namespace legions {

/// The entry point for recording play as a film. The recorder itself belongs to a platform, and this build has none:
/// what is here is the guard against stopping too soon.
class Replayer final : public Component {
public:
    /// Made on first use; it lives for the whole run.
    static Replayer& Inst();

    /// The shortest recording, in seconds.
    static constexpr float mixTime = 3;

    void RecordOrStop() const;
    /// To be started with a recording.
    Routine WaitForMixTime();

    /// For a platform's recorder to fill. Stopping without a preview is `PlatformHooks::stopRecording`.
    LEGIONS_MEMBER_PLATFORM_HOOK(DoRecordOrStop, void());

private:
    bool isWaitingForMixTime_ = false;
};

}  // namespace legions
