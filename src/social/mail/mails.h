#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_time_stamp.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/social.h"

namespace legions {

/// The words of the mailbox's refusals: `ui_failTips_mail_` and the check's code.
inline constexpr RefusalWords mailWords{"ui_failTips_mail_"};

/// One mail of the mailbox: personal, or sent to the whole server when it has a global id. Nothing that it sends
/// changes it; the read mark, the emptied attachments and the removal come back as pushes.
class Mail final {
public:
    LEGIONS_MEMBER_ENUM(E_CanRead, int, OK, AlreadyRead);
    LEGIONS_MEMBER_ENUM(E_CanGetAccessory, int, OK, NotHaveAccessory, AlreadyGet);
    LEGIONS_MEMBER_ENUM(E_CanDelete, int, OK, HasAccessories);

    Mail(const cs_mail& record, PlayerState& player);

    const std::string& title() const { return m_.title; }
    const std::string& content() const { return m_.content; }
    void setTitle(std::string title) { m_.title = std::move(title); }
    void setContent(std::string content) { m_.content = std::move(content); }
    const std::string& addressor() const { return m_.addressor; }
    bool isLoc() const { return m_.is_loc; }
    const std::vector<cs_mail_value>& values() const { return m_.values; }
    uint8_t type() const { return m_.type; }
    bool isRead() const { return m_.read; }
    uint64_t mailId() const { return m_.guid; }
    uint64_t globalMailGuid() const { return m_.global_mail_guid; }
    bool isGloblal() const { return m_.global_mail_guid != 0; }

    const ServerTimeStamp& timestamp() const { return ts_; }
    /// Built once, from the first record: an update does not move the expiry.
    const ServerTimer& timer() const { return timer_; }
    const cs_rewards& accessorys() const { return accessorys_; }

    bool isHave() const;
    bool isGet_accessorys() const { return !isHave(); }
    bool canGetRwd() const { return isHave(); }

    E_CanRead canRead() const { return m_.read ? E_CanRead::AlreadyRead : E_CanRead::OK; }
    E_CanGetAccessory canGetAccessory() const;
    E_CanDelete canDelete() const { return isHave() ? E_CanDelete::HasAccessories : E_CanDelete::OK; }

    // Each runs its check, and answers at once with its refusal when it refuses; the bundle is blank unless done.
    void setRead(Answer answered) const;
    void readGlobalMail(Answer answered) const;
    void getAllAccessory(VerdictWith<cs_rewards> answered) const;
    void getGlobalMailAccessories(VerdictWith<cs_rewards> answered) const;
    void deleteMail(Answer answered) const;
    void deleteGlobalMail(Answer answered) const;

    void update(const cs_mail& record);
    Event<const Mail&> eventUpdateMail;

private:
    void SpecialPRE();

    PlayerState& ps_;
    cs_mail m_;
    ServerTimeStamp ts_;
    ServerTimer timer_;
    cs_rewards accessorys_;
};

/// The player's mailbox, from the snapshot and six pushes.
class Mails final {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetAllAccessory, int, OK, NotHaveAccessory);
    static constexpr StatePlace place = readsNoState;

    Mails(PlayerState& player, const cs_player_state& snapshot);

    using Box = OrderedMap<uint64_t, std::shared_ptr<Mail>>;
    const Box& mails() const { return mails_; }
    const Box& globalMails() const { return globalMails_; }

    /// A personal mail is unread; global ones are not looked at.
    bool isHaveMail() const;
    uint32_t countUnreadMail() const;
    /// Mails whose attachments hold items, resources, heroes or equipment still to collect.
    uint32_t NotReceive() const;
    E_CanGetAllAccessory canGetAllAccessory() const;
    void getAllMail(VerdictWith<cs_rewards> answered) const;

    void newMail(const cs_mail& record);
    void updateMail(const cs_mail& record);
    void deleteMails(const cs_ulong& id);
    void newGlobalMail(const cs_mail& record);
    void updateGlobalMail(const cs_mail& record);
    void deleteGlobalMail(const cs_ulong& id);

    Event<const std::shared_ptr<Mail>&> eventNewMail;
    Event<const std::shared_ptr<Mail>&> eventDeleteMails;

private:
    void add(Box& box, uint64_t id, const cs_mail& record);
    void remove(Box& box, uint64_t id);

    PlayerState& ps_;
    Box mails_;
    Box globalMails_;
};

}  // namespace legions
