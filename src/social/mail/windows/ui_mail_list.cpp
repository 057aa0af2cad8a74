/*
 * Lists the personal and the global mails in one column and hands the selected one to the detail.
 * At the start it sorts what the mailbox holds and adds the rows oldest first; afterwards the
 * mailbox's events add and remove rows. Selection goes through OnShow, whether it comes from a
 * click, a new first mail or a deletion. Each row listens to its own mail and redraws itself.
 */
#include "base/containers/ordered_map.h"
#include "base/containers/sort.h"
#include "engine/object/node.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "social/mail/mails.h"
#include "social/mail/windows/ui_mail_detail.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

class UI_MailList;

/// One row of the mail list: its title, how long ago it came, whether it is read and holds attachments.
class UI_MailList_Item final : public Component {
public:
    void describe(Fields& f) override {
        f.field("SelectedBackground", selectedBackground_);
        f.field("ReadedBackground", readedBackground_);
        f.field("UnreadBackground", unreadBackground_);
        f.field("title", title_);
        f.field("sendTime", sendTime_);
        f.field("read", read_);
        f.field("package", package_);
        f.method("OnClick", &UI_MailList_Item::OnClick);
    }

    // The mail must not be null. SetSelected comes last because it reads mail_ to pick a
    // background.
    void Init(std::shared_ptr<Mail> mail, std::function<void()> onClick) {
        mail_ = std::move(mail);
        onClick_ = std::move(onClick);
        title_->setTranslate(mail_->isLoc());
        UpdateMail();
        mail_->eventUpdateMail.replace(this, [this](const Mail&) { UpdateMail(); });
        SetSelected(false);
    }

    /// The backgrounds change only here: an update of a row that is not selected leaves them.
    void SetSelected(bool selected) {
        selectedBackground_->setActive(selected);
        readedBackground_->setActive(!selected && mail_->isRead());
        unreadBackground_->setActive(!selected && !mail_->isRead());
    }

private:
    void UpdateMail() {
        title_->setText(mail_->title());
        read_->setActive(!mail_->isRead());
        package_->setActive(mail_->isHave());
    }

    void OnClick() {
        if (onClick_) onClick_();
    }

    // A row that has had no Init yet has no mail and shows an empty age.
    void lateUpdate() override { sendTime_->setText(mail_ ? mail_->timestamp().passedStr() : std::string()); }

    Ref<Node> selectedBackground_;
    Ref<Node> readedBackground_;
    Ref<Node> unreadBackground_;
    Ref<UIText> title_;
    Ref<UIText> sendTime_;
    Ref<Node> read_;
    Ref<Node> package_;
    std::shared_ptr<Mail> mail_;
    std::function<void()> onClick_;
};
LEGIONS_COMPONENT(UI_MailList_Item);

/// The mails, newest on top, beside the detail of the selected one. It follows the mailbox while it exists.
class UI_MailList final : public Component {
public:
    void describe(Fields& f) override {
        f.field("detail", detail_);
        f.field("mailItem", mailItem_);
        f.field("nullPanel", nullPanel_);
        f.field("mailList", mailList_);
        f.method("OnButtonGetAll", &UI_MailList::OnButtonGetAll);
    }

private:
    static Mails& box() { return PlayerState::current().feature<Mails>(); }

    // Rows are added while inited_ is still false, so the oldest mail, added first, is not
    // selected on the way. Selecting it would open it in the detail and send its read request.
    void onStart() override {
        box().eventNewMail.subscribe(this, [this](const std::shared_ptr<Mail>& mail) { AddMail(mail); });
        box().eventDeleteMails.subscribe(this, [this](const std::shared_ptr<Mail>& mail) { DelMail(mail); });
        std::vector<std::shared_ptr<Mail>> all;
        for (const Mails::Box* kind : {&box().mails(), &box().globalMails()})
            for (const auto& [id, mail] : *kind) all.push_back(mail);
        // Oldest first, because AddMail puts each row on top. Start times 10, 30, 20 are added as
        // 10, 20, 30 and read 30, 20, 10 from the top. At equal times the personal mail, collected
        // first, ends up below the global one.
        stableSort(all,
                   [](const auto& a, const auto& b) { return a->timestamp().startTs() < b->timestamp().startTs(); });
        for (const auto& mail : all) {
            if (!mail->timer().isTimeout()) AddMail(mail);
        }
        ShowTop();
        inited_ = true;
    }

    void AddMail(const std::shared_ptr<Mail>& mail) {
        Node& row = addCell(*mailList_, *mailItem_);
        row.moveToFirst();
        row.get<UI_MailList_Item>().Init(mail, [this, mail] { OnShow(mail); });
        rows_.insert({mail.get(), &row});
        mailsList_.push_back(mail);
        // A mail that arrives later changes the selection only if the list was empty before it.
        if (mailsList_.size() == 1 && inited_) ShowTop();
    }

    void DelMail(const std::shared_ptr<Mail>& mail) {
        // A mail that had timed out at the start has no row, so nothing is removed for it. The top
        // mail is selected in either case.
        if (const auto row = rows_.find(mail.get()); row != rows_.end()) {
            if (row->second) row->second->destroy();
            rows_.erase(row);
            std::erase(mailsList_, mail);
        }
        ShowTop();
    }

    // The last mail added has the topmost row, so the back of mailsList_ is the top. An empty list
    // passes null, which empties the detail.
    void ShowTop() { OnShow(mailsList_.empty() ? nullptr : mailsList_.back()); }

    void OnShow(const std::shared_ptr<Mail>& mail) {
        // Deselecting comes first: when the selected row is clicked again, both calls hit the same
        // row and it must end up selected. After a deletion currentMail_ has no row any more, and
        // selectRow skips it.
        if (currentMail_) selectRow(currentMail_.get(), false);
        if (mail) selectRow(mail.get(), true);
        currentMail_ = mail;
        detail_->node().setActive(true);
        detail_->OnShow(mail);
    }

    void selectRow(const Mail* mail, bool selected) {
        const auto row = rows_.find(mail);
        if (row != rows_.end() && row->second) row->second->get<UI_MailList_Item>().SetSelected(selected);
    }

    void OnButtonGetAll() {
        box().getAllMail(whileWaiting(onSuccess([](const cs_rewards& rewards) {
            // Success with an empty bundle opens no loot display.
            if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards, true, false);
        })));
    }

    void update() override {
        if (nullPanel_->activeSelf() != mailsList_.empty()) nullPanel_->setActive(mailsList_.empty());
    }

    Ref<UI_MailDetail> detail_;
    Ref<Node> mailItem_;
    Ref<Node> nullPanel_;
    Ref<Node> mailList_;
    bool inited_ = false;
    std::vector<std::shared_ptr<Mail>> mailsList_;
    // The keys are raw pointers; mailsList_ holds the same mails as shared pointers and loses them
    // in the same step, so a key does not outlive its mail.
    OrderedMap<const Mail*, Ref<Node>> rows_;
    std::shared_ptr<Mail> currentMail_;
};
LEGIONS_COMPONENT(UI_MailList);

}  // namespace
}  // namespace legions
