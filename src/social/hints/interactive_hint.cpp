#include "social/hints/interactive_hint.h"

#include <algorithm>

#include "player/rewards/rwd_util.h"
#include "social/mail/mails.h"
#include "ui/hints/hint_mgr.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder interactivePlace{70};
const TopLevelHint<InteractiveHint> interactiveHint(interactivePlace);

}  // namespace

MailHint::MailHint() {
    SetFunction(E_g_function::mail, true);
    Mails& box = PlayerState::current().feature<Mails>();
    for (const Mails::Box* kind : {&box.mails(), &box.globalMails()})
        for (const auto& [id, mail] : *kind) _mails.push_back(mail);
    box.eventNewMail.subscribe(this, [this](const std::shared_ptr<Mail>& mail) {
        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_msg_bird");
        _mails.push_back(mail);
    });
    box.eventDeleteMails.subscribe(this, [this](const std::shared_ptr<Mail>& mail) { std::erase(_mails, mail); });
}

std::optional<bool> MailHint::Check() {
    return std::ranges::any_of(_mails, [](const std::shared_ptr<Mail>& mail) {
        return !mail->timer().isTimeout() && (!mail->isRead() || mail->isHave());
    });
}

SocialHint::SocialHint() {
    SetFunction(E_g_function::friend_, true);
    MailSys = addChild<MailHint>();
}

InteractiveHint::InteractiveHint() {
    SetFunction(E_g_function::social, true);
    SocialSystem = addChild<SocialHint>();
}

}  // namespace legions
