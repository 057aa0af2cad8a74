#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text/format_text.h"
#include "engine/object/ref.h"
#include "heroes/heroes_fwd.h"
#include "player/state/outcome.h"
#include "protocol/messages/values.h"
#include "ui/dialogs/dlg_type_with_ignore.h"

namespace legions {

class UI_HeroPassivelySkillAnimation;

/// One roll at a passive skill, as the windows that replace, raise and pass on skills make it once their check has
/// passed: the offer to pay diamonds in real ones, the questions, the request under the waiting screen, the animation
/// of the outcome over the window, and after a success the popup of the hero before and after.
struct SkillAttempt {
    /// A question that the player may answer no; with an ignore type, one that the player may switch off.
    struct Question {
        std::string key;
        std::vector<FormatArg> args{};
        DlgTypeWithIgnore ignore = DlgTypeWithIgnore::None;
    };

    /// The check found the diamonds short: they may be paid in real ones, after this question.
    struct RealDiamondOffer {
        uint32_t price = 0;
        DlgTypeWithIgnore question{};
    };

    /// The hero that gains, and the one shown beside it; this may be none.
    HeroPtr hero, other;
    /// The position that the popup shows, counted from 1 across the pages.
    uint8_t slot = 0;
    /// The popup tells of a replacement rather than a level gained.
    bool isOrReplace = false;
    std::optional<RealDiamondOffer> offer;
    std::vector<Question> questions;
    /// Sends the request; the answer tells whether the roll succeeded.
    std::function<void(VerdictWith<cs_bool>)> request;
    /// Plays the outcome; when it is gone the popup opens at once.
    Ref<UI_HeroPassivelySkillAnimation> animation;
    /// A failure paid in diamonds gathers guarantee points, which the animation tells.
    bool paidInDiamonds = false;
    /// The animation closes the window on top at the end of a success.
    bool closeOnSuccess = true;
    /// After the answer, as the animation begins; may be empty.
    std::function<void()> succeeded, failed;

    void run() const;
};

}  // namespace legions
