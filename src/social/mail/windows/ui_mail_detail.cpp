/*
 * Shows one mail: OnShow takes it, listens for its updates and lets InitMail fill the texts, the
 * buttons and the attachment cells. Showing an unread mail also sends the read request. The
 * buttons send requests and leave the view as it is; the mail's update event runs OnShow again,
 * which redraws the view from the changed mail.
 */
#include "social/mail/windows/ui_mail_detail.h"

#include "core/text/string_util.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "social/mail/mails.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

void showCollected(const cs_rewards& rewards) {
    RwdUtil::LootRwds(rewards, true, false);
}

}  // namespace

void UI_MailDetail::describe(Fields& f) {
    f.field("bodyPanel", bodyPanel_);
    f.field("delBtn", delBtn_);
    f.field("getBtn", getBtn_);
    f.field("itemGrid", itemGrid_);
    f.field("itemCell", itemCell_);
    f.field("sender", sender_);
    f.field("sendTime", sendTime_);
    f.field("title", title_);
    f.field("content", content_);
    f.method("OnDel", &UI_MailDetail::OnDel);
    f.method("OnGet", &UI_MailDetail::OnGet);
}

void UI_MailDetail::OnShow(std::shared_ptr<Mail> mail) {
    // The same mail comes in again on each update, so its subscription is kept and then replaced
    // rather than doubled. Without this step a mail shown earlier would go on redrawing the
    // detail.
    if (mail_ && mail_ != mail) mail_->eventUpdateMail.unsubscribe(this);
    mail_ = std::move(mail);
    if (!mail_) return InitNull();
    title_->setTranslate(mail_->isLoc());
    content_->setTranslate(mail_->isLoc());
    bodyPanel_->setActive(true);
    mail_->eventUpdateMail.replace(this, [this](const Mail&) { OnShow(mail_); });
    InitMail(*mail_);
}

void UI_MailDetail::InitNull() {
    bodyPanel_->setActive(false);
}

void UI_MailDetail::InitMail(const Mail& mail) {
    // Once the pushed read mark is in, the redraw it causes finds the mail read and sends no
    // second request.
    if (!mail.isRead()) {
        if (mail.isGloblal()) {
            mail.readGlobalMail(whileWaiting());
        } else {
            mail.setRead(whileWaiting());
        }
    }
    title_->setText(mail.title());
    showSender(mail.addressor());
    // Both buttons hang on isHave(), so exactly one shows: collect while attachments remain,
    // delete once none do.
    getBtn_->setActive(mail.canGetRwd());
    delBtn_->setActive(mail.canDelete() == Mail::E_CanDelete::OK);
    showContent(mail);
    showAttachments(mail);
}

/// A sender that is no key, such as a player, is named as he stands.
void UI_MailDetail::showSender(const std::string& addressor) {
    if (!Localization::containsKey(addressor)) return sender_->setPlainText(addressor);
    sender_->setText(StringUtil::ToLocal(addressor));
}

/// A localised content is a format text whose arguments may be keys themselves, or plain values such as a player's
/// name, which are shown as they stand.
void UI_MailDetail::showContent(const Mail& mail) {
    if (!mail.isLoc()) return content_->setText(mail.content());
    std::vector<FormatArg> arguments;
    for (const cs_mail_value& value : mail.values())
        arguments.emplace_back(value.is_loc ? Localization::findLocText(value.value)
                                            : RichTextUtil::Inert(value.value));
    content_->formatWith(mail.content(), std::move(arguments));
}

void UI_MailDetail::showAttachments(const Mail& mail) {
    // This runs on every update of the mail, so cells left from the last run would pile up beside
    // the new ones.
    clearCells(*itemGrid_, itemCell_->node());
    const std::vector<ListingRwd> entries = RwdUtil::ToListingRwd(mail.accessorys(), true, true);
    for (const ListingRwd& entry : entries) InstItem().InitByReward(entry);
    itemGrid_->setActive(!entries.empty());
}

UIItem& UI_MailDetail::InstItem() {
    return addCell(*itemGrid_, *itemCell_);
}

void UI_MailDetail::OnDel() {
    if (!mail_) return;
    const AskedOver asked(node());  // the mail, which may run out or be taken meanwhile
    // The callback holds its own pointer to the mail, so a late yes deletes the mail that was
    // asked about, even if the detail has moved to another.
    UIDlgMgr::messageBoxYN(
        [mail = mail_](bool yes) {
            if (!yes) return;
            // Nothing is left to do on success, as the removal itself arrives as a push.
            if (mail->isGloblal()) return mail->deleteGlobalMail(whileWaiting(onSuccess([] {})));
            mail->deleteMail(whileWaiting(onSuccess([] {})));
        },
        "ui_mail_OnDelete");
}

void UI_MailDetail::OnGet() {
    if (!mail_) return;
    if (mail_->isGloblal()) return mail_->getGlobalMailAccessories(whileWaiting(onSuccess(&showCollected)));
    mail_->getAllAccessory(whileWaiting(onSuccess(&showCollected)));
}

// The age of a mail grows while it is on show, so its text is rebuilt here and not in InitMail.
void UI_MailDetail::lateUpdate() {
    if (mail_) sendTime_->setText(mail_->timestamp().passedStr());
}

LEGIONS_COMPONENT(UI_MailDetail);

}  // namespace legions
