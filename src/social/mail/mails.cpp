/*
 * Keeps the player's mailbox in two boxes, personal and global, each keyed by its own kind of id.
 * The snapshot fills them, and the server's pushes then add, update and remove mails, which raises
 * events for listeners such as the mail hint. Requests to read, collect or delete are checked
 * locally and sent, but they do not touch the boxes themselves. What they bring about shows here
 * when a push arrives.
 */
#include "social/mail/mails.h"

#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

const PlayerFeature<Mails> mails;
const FeaturePush<Push::new_mail> handle_new_mail(&Mails::newMail);
const FeaturePush<Push::update_mail> handle_mail_update(&Mails::updateMail);
const FeaturePush<Push::delete_mail> handle_mails_update(&Mails::deleteMails);
const FeaturePush<Push::new_global_mail> handle_mail_global_mail_new(&Mails::newGlobalMail);
const FeaturePush<Push::global_mail_update> handle_mail_global_mail_update(&Mails::updateGlobalMail);
const FeaturePush<Push::global_mail_delete> handle_global_mail_delete(&Mails::deleteGlobalMail);

/// The bundle reaches the caller only with success.
auto withBundle(VerdictWith<cs_rewards> answered) {
    return [answered = std::move(answered)](const Verdict& verdict, const cs_rewards& rewards) {
        // A failed answer still reaches the caller, but with a blank bundle, so nothing can be
        // shown as given by mistake.
        if (answered) answered(verdict, verdict.done() ? rewards : cs_rewards());
    };
}

/// Counts toward the mails still to collect: what a player can hold, not experience or a title alone.
bool holdsGoods(const cs_rewards& rewards) {
    // Stricter than Mail::isHave, which asks only whether the bundle is empty. A bundle with none
    // of these four lists filled is left out of NotReceive, even where isHave holds for it.
    const bool listed =
        !rewards.items.empty() || !rewards.resources.empty() || !rewards.heros.empty() || !rewards.equipments.empty();
    return listed && !RwdUtil::IsEmpty(rewards);
}

}  // namespace

Mail::Mail(const cs_mail& record, PlayerState& player)
    : ps_(player), m_(record), ts_(record.ts), timer_(record.end_timer), accessorys_(record.accessory) {
    // Runs after m_ is filled, as it rewrites the record's text keys in place.
    SpecialPRE();
}

/// The welcome mail of the preview edition has texts of its own.
void Mail::SpecialPRE() {
    if (!UITools::IsPre) return;
    if (m_.content == "sysMail_content_welcome") m_.content = "sysMail_content_welcome_pre";
    if (m_.title == "sysMail_title_welcome") m_.title = "sysMail_title_welcome_pre";
}

bool Mail::isHave() const {
    return !RwdUtil::IsEmpty(accessorys_);
}

Mail::E_CanGetAccessory Mail::canGetAccessory() const {
    return isHave() ? E_CanGetAccessory::OK : E_CanGetAccessory::NotHaveAccessory;
}

// Being const, this cannot mark the mail as read; the new state comes with an update of the
// record. If canRead does not give OK, its result becomes the refusal, in the words for mail.
void Mail::setRead(Answer answered) const {
    requestIf<Request::read_mail>(Verdict::of(canRead(), E_CanRead::OK, mailWords), {m_.guid}, std::move(answered),
                                  mailWords);
}

void Mail::readGlobalMail(Answer answered) const {
    // A global mail is named to the server by its global id, the one that also keys its box. The
    // personal requests use guid.
    requestIf<Request::read_global_mail>(Verdict::of(canRead(), E_CanRead::OK, mailWords), {m_.global_mail_guid},
                                         std::move(answered), mailWords);
}

void Mail::getAllAccessory(VerdictWith<cs_rewards> answered) const {
    requestIf<Request::get_all_mail_accessory>(Verdict::of(canGetAccessory(), E_CanGetAccessory::OK, mailWords),
                                               {m_.guid}, withBundle(std::move(answered)), mailWords);
}

void Mail::getGlobalMailAccessories(VerdictWith<cs_rewards> answered) const {
    requestIf<Request::get_global_accessories>(Verdict::of(canGetAccessory(), E_CanGetAccessory::OK, mailWords),
                                               {m_.global_mail_guid}, withBundle(std::move(answered)), mailWords);
}

void Mail::deleteMail(Answer answered) const {
    requestIf<Request::delete_mail>(Verdict::of(canDelete(), E_CanDelete::OK, mailWords), {m_.guid},
                                    std::move(answered), mailWords);
}

void Mail::deleteGlobalMail(Answer answered) const {
    requestIf<Request::delete_global_mail>(Verdict::of(canDelete(), E_CanDelete::OK, mailWords), {m_.global_mail_guid},
                                           std::move(answered), mailWords);
}

void Mail::update(const cs_mail& record) {
    m_ = record;
    accessorys_ = record.accessory;
    // The fresh record brings the ordinary text keys back, so the swap for the preview edition has
    // to be made again, and before listeners are told.
    SpecialPRE();
    eventUpdateMail.raise(*this);
}

Mails::Mails(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_mail& record : snapshot.mails.mails) {
        // A global id other than 0 marks a global mail. A record with guid 7 and global id 0 goes
        // to mails_ under 7, and one with global id 9 goes to globalMails_ under 9, whatever its
        // guid. If an id repeats in the snapshot, the last record wins. No event is raised here,
        // so listeners read the boxes for the mails they start with.
        Box& box = record.global_mail_guid != 0 ? globalMails_ : mails_;
        const uint64_t id = record.global_mail_guid != 0 ? record.global_mail_guid : record.guid;
        box.insert_or_assign(id, std::make_shared<Mail>(record, ps_));
    }
}

bool Mails::isHaveMail() const {
    return std::ranges::any_of(mails_, [](const auto& entry) { return !entry.second->isRead(); });
}

uint32_t Mails::countUnreadMail() const {
    const auto unread = [](const Box& box) {
        return std::ranges::count_if(box, [](const auto& entry) { return !entry.second->isRead(); });
    };
    return static_cast<uint32_t>(unread(mails_) + unread(globalMails_));
}

// Counts mails, not rewards: a mail with three items adds 1.
uint32_t Mails::NotReceive() const {
    const auto waiting = [](const Box& box) {
        return std::ranges::count_if(box, [](const auto& entry) { return holdsGoods(entry.second->accessorys()); });
    };
    return static_cast<uint32_t>(waiting(mails_) + waiting(globalMails_));
}

Mails::E_CanGetAllAccessory Mails::canGetAllAccessory() const {
    const auto holds = [](const Box& box) {
        return std::ranges::any_of(box, [](const auto& entry) { return entry.second->isHave(); });
    };
    // One mail with a bundle in either box is enough, since the request names no mail.
    return holds(mails_) || holds(globalMails_) ? E_CanGetAllAccessory::OK : E_CanGetAllAccessory::NotHaveAccessory;
}

void Mails::getAllMail(VerdictWith<cs_rewards> answered) const {
    requestIf<Request::get_all_mail>(Verdict::of(canGetAllAccessory(), E_CanGetAllAccessory::OK, mailWords), {},
                                     withBundle(std::move(answered)), mailWords);
}

/// A repeated id is taken as an update, so that one mail keeps one row and one delete removes it.
void Mails::add(Box& box, uint64_t id, const cs_mail& record) {
    // This way raises the mail's own update event and not eventNewMail, so the hint neither plays
    // its sound again nor lists the mail twice.
    if (const auto held = box.find(id); held != box.end()) return held->second->update(record);
    const auto mail = std::make_shared<Mail>(record, ps_);
    box.insert({id, mail});
    // The mail is in its box before the event, so a listener that reads the box finds it there.
    eventNewMail.raise(mail);
}

void Mails::remove(Box& box, uint64_t id) {
    const auto held = box.find(id);
    if (held == box.end()) return;
    // This copy keeps the mail alive after the erase, which also ends the iterator. Listeners get
    // the same pointer they were given on arrival and can find their entry by it. An id that is
    // not held raises nothing.
    const std::shared_ptr<Mail> mail = held->second;
    box.erase(held);
    eventDeleteMails.raise(mail);
}

void Mails::newMail(const cs_mail& record) {
    add(mails_, record.guid, record);
}

void Mails::updateMail(const cs_mail& record) {
    // An update for an id that is not held is dropped, not taken as a new mail.
    if (const auto held = mails_.find(record.guid); held != mails_.end()) held->second->update(record);
}

void Mails::deleteMails(const cs_ulong& id) {
    remove(mails_, id.ul);
}

void Mails::newGlobalMail(const cs_mail& record) {
    add(globalMails_, record.global_mail_guid, record);
}

void Mails::updateGlobalMail(const cs_mail& record) {
    // Looked up by the global id in its own box, so a personal mail with the same number is left
    // alone.
    if (const auto held = globalMails_.find(record.global_mail_guid); held != globalMails_.end())
        held->second->update(record);
}

void Mails::deleteGlobalMail(const cs_ulong& id) {
    // The pushed number is a global id here and a guid in deleteMails, so each must go to its own
    // box.
    remove(globalMails_, id.ul);
}

}  // namespace legions
