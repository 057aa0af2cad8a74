#pragma once

#include <cstdint>

namespace legions {

/// Who asks for silence; a higher value is the stronger reason.
enum class MuteType : int32_t {
    None,
    GameSystem,   ///< The game, for a while, as during a film.
    Application,  ///< The player's settings.
};

/// Decides between the reasons that act on one group of sounds.
class MuteHolder {
public:
    explicit MuteHolder(MuteType reason = MuteType::None) : reason_(reason), muted_(reason != MuteType::None) {}

    bool muted() const { return muted_; }

    /// A weaker reason cannot mute over a stronger one, and only the reason that muted can unmute.
    /// False when the request is refused.
    bool request(MuteType reason, bool mute) {
        if (mute ? reason < reason_ : reason != reason_) return false;
        reason_ = mute ? reason : MuteType::None;
        muted_ = mute;
        return true;
    }

private:
    MuteType reason_;
    bool muted_;
};

}  // namespace legions
