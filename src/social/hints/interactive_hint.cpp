/*
 * Keeps the red dots of the social button as a tree: mail and whispers hang under the friends'
 * node, and that under the top-level one. The constructors build it from the top down and
 * subscribe the mail and whisper nodes to their events. The mail node works on its own copy of the
 * mailbox, while the whisper node keeps one child per sender until that sender is marked read.
 */
#include "social/hints/interactive_hint.h"

#include <algorithm>

#include "player/rewards/rwd_util.h"
#include "social/contacts/social_state.h"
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
    // The events tell of later changes, so the mails already held are copied here first.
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
        // A read mail still counts while it has a bundle and its timer runs; an expired one does
        // not, read or not.
        return !mail->timer().isTimeout() && (!mail->isRead() || mail->isHave());
    });
}

WhisperHint::WhisperHint() {
    PlayerState::current().feature<SocialState>().OnWhisperReceive.subscribe(this, [this](const CastMsgPtr& msg) {
        const uint32_t sender = msg->record().sender.id;
        if (_curChatRole && _curChatRole->PlayerId() == sender) return;
        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_msg_bird");
        std::shared_ptr<SocialRoleHint> entry = RoleHints.GetValueOrDefault(sender);
        if (!entry) {
            entry = addChild<SocialRoleHint>(msg->Sender);
            RoleHints.Add(sender, entry);
            // Counts senders, not whispers: three from one and one from another leave entries of 3
            // and 1, and 2 here.
            HintNum = RoleHints.Count();
        }
        ++entry->HintNum;
        entry->SetDirty();
        SetDirty();
    });
}

std::shared_ptr<SocialRole> WhisperHint::GetFirstNoReadRole() const {
    return RoleHints.Count() == 0 ? nullptr : RoleHints.At(0).Value->Role;
}

void WhisperHint::MarkReaded(const SocialRole& role) {
    // The local pointer keeps the entry alive after the collection drops it, for the removal of
    // the child below.
    const std::shared_ptr<SocialRoleHint> entry = RoleHints.GetValueOrDefault(role.PlayerId());
    if (!entry) return;
    RoleHints.Remove(role.PlayerId());
    RemoveChildSystems({entry});
    HintNum = RoleHints.Count();
    SetDirty();
}

SocialHint::SocialHint() {
    SetFunction(E_g_function::friend_, true);
    MailSys = addChild<MailHint>();
    WhisperSys = addChild<WhisperHint>();
}

InteractiveHint::InteractiveHint() {
    SetFunction(E_g_function::social, true);
    SocialSystem = addChild<SocialHint>();
}

}  // namespace legions
