#pragma once

#include <memory>
#include <vector>

#include "ui/hints/hint_system.h"

namespace legions {

class Mail;

/// Lit while a mail still to be seen or collected has not expired. It keeps its own list, which follows the mailbox.
class MailHint final : public HintSystem {
public:
    MailHint();

protected:
    std::optional<bool> Check() override;

private:
    std::vector<std::shared_ptr<Mail>> _mails;
};

/// The friends' button: the mail, and the whispers when there are contacts.
class SocialHint final : public HintSystem {
public:
    SocialHint();

    std::shared_ptr<MailHint> MailSys;
};

/// The top-level node of the social button.
class InteractiveHint final : public HintSystem {
public:
    InteractiveHint();

    std::shared_ptr<SocialHint> SocialSystem;
};

}  // namespace legions
