#pragma once

#include "ui/hints/hint_system.h"

namespace legions {

/// The player's window shows this while a tier of invitation rewards can be collected, and until the invitations'
/// window has been seen once.
class PlayerFriendInvites final : public HintSystem {
public:
    PlayerFriendInvites();

    /// Whether the window has been seen since the inviter's page opened.
    static std::string key();

protected:
    std::optional<bool> Check() override;
};

}  // namespace legions
