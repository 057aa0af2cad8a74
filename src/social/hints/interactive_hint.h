#pragma once

#include <memory>
#include <vector>

#include "base/containers/collection_lak.h"
#include "ui/hints/hint_system.h"

namespace legions {

class Mail;
class SocialRole;

/// Lit while a mail still to be seen or collected has not expired. It keeps its own list, which follows the mailbox.
class MailHint final : public HintSystem {
public:
    MailHint();

protected:
    std::optional<bool> Check() override;

private:
    std::vector<std::shared_ptr<Mail>> _mails;
};

/// The unread whispers of one sender; its count is theirs.
class SocialRoleHint final : public HintSystem {
public:
    explicit SocialRoleHint(std::shared_ptr<SocialRole> role) : Role(std::move(role)) {}

    std::shared_ptr<SocialRole> Role;

protected:
    std::optional<bool> Check() override { return HintNum > 0; }
};

/// The senders of unread whispers, earliest first, but for the talk that is open; its count is the senders'.
class WhisperHint final : public HintSystem {
public:
    WhisperHint();

    /// Null when every whisper has been read.
    std::shared_ptr<SocialRole> GetFirstNoReadRole() const;
    void MarkReaded(const SocialRole& role);
    void SetCurChat(std::shared_ptr<SocialRole> role) { _curChatRole = std::move(role); }
    void ClearCurChat() { _curChatRole.reset(); }

    CollectionLAK<uint32_t, std::shared_ptr<SocialRoleHint>> RoleHints;

protected:
    std::optional<bool> Check() override { return HintNum > 0; }

private:
    std::shared_ptr<SocialRole> _curChatRole;
};

/// The friends' button: the mail, then the whispers.
class SocialHint final : public HintSystem {
public:
    SocialHint();

    std::shared_ptr<MailHint> MailSys;
    std::shared_ptr<WhisperHint> WhisperSys;
};

/// The top-level node of the social button.
class InteractiveHint final : public HintSystem {
public:
    InteractiveHint();

    std::shared_ptr<SocialHint> SocialSystem;
};

}  // namespace legions
