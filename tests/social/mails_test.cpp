/*
 * Tests the client's mail model without its window: the personal and global boxes, what each mail
 * allows, and how requests and pushes change them. Operations answer through a callback with a
 * Verdict, which the fixture turns into a return value. Refusals that the client can decide by
 * itself are checked against the server's request count. Pushes go out from the server's player,
 * so the client must be logged in first, and the test lets things settle before it looks.
 */
#include "social/mail/mails.h"

#include "base/events/owner.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

// Being an Owner as well, the fixture can subscribe to the mail events under its own name.
class MailJourney : public Journey, public Owner {
protected:
    static Mails& mails() { return player().feature<Mails>(); }

    // Looks through the personal box and then the global one, and gives null when no mail has the
    // title. The shared pointer keeps the mail alive even after its box has dropped it.
    static std::shared_ptr<Mail> titled(const std::string& key) {
        for (const Mails::Box* box : {&mails().mails(), &mails().globalMails()}) {
            for (const auto& [id, mail] : *box) {
                if (mail->title() == key) return mail;
            }
        }
        return nullptr;
    }

    /// Waits for an operation's answer, and returns its verdict.
    template <class Operation>
    Verdict verdictOf(Operation operation) {
        // Empty until the callback has run, which is what the wait looks for; a plain Verdict
        // could not show that no answer has come yet.
        std::optional<Verdict> answer;
        operation([&](const Verdict& verdict, auto&&...) { answer = verdict; });
        waitUntil([&] { return answer.has_value(); }, "the answer");
        return *answer;
    }

    static std::string refusalOf(const Verdict& verdict) {
        return verdict.refused() ? refusalKey(verdict.refusal()) : "done";
    }
};

TEST_F(MailJourney, TheSeededMailboxHoldsAPersonalAGlobalAndAnExpiredMail) {
    logIn();
    ASSERT_EQ(mails().mails().size(), 2u);
    ASSERT_EQ(mails().globalMails().size(), 1u);
    const auto welcome = titled("sysMail_title_welcome");
    const auto notice = titled("sysMail_title_maintenance");
    const auto expired = titled("sysMail_title_expired");
    ASSERT_TRUE(welcome && notice && expired);
    EXPECT_TRUE(notice->isGloblal());
    EXPECT_TRUE(expired->timer().isTimeout());
    EXPECT_FALSE(welcome->timer().isTimeout());
    // The expired mail counts as unread too, hence three. It holds no attachments, so only the
    // welcome and the notice are still to be received.
    EXPECT_EQ(mails().countUnreadMail(), 3u);
    EXPECT_EQ(mails().NotReceive(), 2u);
    EXPECT_EQ(welcome->canDelete(), Mail::E_CanDelete::HasAccessories);
    EXPECT_EQ(expired->canGetAccessory(), Mail::E_CanGetAccessory::NotHaveAccessory);
}

TEST_F(MailJourney, ReadingMarksTheMailOnceAndOnlyGlobalUnreadMailsLeaveNoPersonalMark) {
    logIn();
    // Walks a copy of the box, so that a change made to the real one while a mail is marked cannot
    // disturb the loop.
    for (const auto& [id, mail] : Mails::Box(mails().mails()))
        EXPECT_TRUE(verdictOf([&](auto done) { mail->setRead(done); }).done());
    // The unread global notice does not count here, though countUnreadMail still reports it as
    // one.
    EXPECT_FALSE(mails().isHaveMail());
    EXPECT_EQ(mails().countUnreadMail(), 1u);

    const auto welcome = titled("sysMail_title_welcome");
    EXPECT_TRUE(welcome->isRead());
    const int sent = server.requestCount(Request::read_mail);
    EXPECT_EQ(refusalOf(verdictOf([&](auto done) { welcome->setRead(done); })), "ui_failTips_mail_AlreadyRead");
    // The client knows that the mail is read and refuses without sending a second request.
    EXPECT_EQ(server.requestCount(Request::read_mail), sent);

    const auto notice = titled("sysMail_title_maintenance");
    EXPECT_TRUE(verdictOf([&](auto done) { notice->readGlobalMail(done); }).done());
    EXPECT_TRUE(notice->isRead());
    EXPECT_EQ(mails().countUnreadMail(), 0u);
}

TEST_F(MailJourney, ACollectedMailGivesItsGoodsOnceAndCanThenBeDeleted) {
    logIn();
    const auto welcome = titled("sysMail_title_welcome");
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    // Deleting would lose the uncollected goods, so it is refused until they are taken.
    EXPECT_EQ(refusalOf(verdictOf([&](auto done) { welcome->deleteMail(done); })), "ui_failTips_mail_HasAccessories");
    cs_rewards given;
    const Verdict verdict = verdictOf([&](auto done) {
        // This operation hands over the rewards beside the verdict. The inner callback keeps them
        // and passes the verdict on; it holds its own copy of `done`, as it may run after the
        // lambda around it has returned.
        welcome->getAllAccessory([&, done](const Verdict& answer, const cs_rewards& rewards) {
            given = rewards;
            done(answer);
        });
    });
    EXPECT_TRUE(verdict.done());
    EXPECT_FALSE(given.resources.empty());
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 100);
    EXPECT_TRUE(welcome->isGet_accessorys());
    EXPECT_EQ(welcome->canDelete(), Mail::E_CanDelete::OK);

    std::shared_ptr<Mail> removed;
    // Subscribed before the deletion, or the event would be missed.
    mails().eventDeleteMails.subscribe(this, [&](const std::shared_ptr<Mail>& mail) { removed = mail; });
    EXPECT_TRUE(verdictOf([&](auto done) { welcome->deleteMail(done); }).done());
    // The event carries the very object that the test still holds, not a copy.
    EXPECT_EQ(removed, welcome);
    EXPECT_FALSE(titled("sysMail_title_welcome"));
}

TEST_F(MailJourney, CollectingAllTakesEveryBundleAndThenRefusesWithoutAsking) {
    logIn();
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    EXPECT_TRUE(verdictOf([](auto done) { mails().getAllMail(done); }).done());
    // A floor and not an exact sum, so money that comes in from elsewhere does not break the test.
    EXPECT_GE(player().getResourceValue(E_g_res_type::money), money + 5000);
    EXPECT_EQ(mails().canGetAllAccessory(), Mails::E_CanGetAllAccessory::NotHaveAccessory);
    EXPECT_EQ(mails().NotReceive(), 0u);

    EXPECT_EQ(refusalOf(verdictOf([](auto done) { mails().getAllMail(done); })), "ui_failTips_mail_NotHaveAccessory");
    // One request for the two calls together: the second was refused in the client.
    EXPECT_EQ(server.requestCount(Request::get_all_mail), 1);
}

TEST_F(MailJourney, AMailArrivesAFewSecondsAfterLogin) {
    logIn();
    std::shared_ptr<Mail> arrived;
    // The mail comes some seconds after the login, which leaves time to subscribe.
    mails().eventNewMail.subscribe(this, [&](const std::shared_ptr<Mail>& mail) { arrived = mail; });
    wait(6);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->title(), "sysMail_title_news");
    EXPECT_EQ(mails().mails().size(), 3u);
}

TEST_F(MailJourney, ARepeatedNewMailUpdatesTheMailThatOneDeleteThenRemoves) {
    logIn();
    const auto welcome = titled("sysMail_title_welcome");
    // The record keeps its guid under a new title, so the push concerns a mail that the client
    // already has.
    cs_mail record = server.player().state.mails.mails.front();
    record.title = "Renamed";
    int added = 0;
    mails().eventNewMail.subscribe(this, [&](const std::shared_ptr<Mail>&) { ++added; });
    server.player().push<Push::new_mail>(record);
    settle();
    EXPECT_EQ(added, 0);
    // The mail is updated in place: the pointer taken before the push sees the new title.
    EXPECT_EQ(welcome->title(), "Renamed");
    server.player().push<Push::delete_mail>({record.guid});
    settle();
    // Had the repeated push stored the mail twice, one deletion would leave an entry behind.
    EXPECT_FALSE(mails().mails().contains(record.guid));
}

TEST_F(MailJourney, PushesForUnknownIdsAndBundlesOfExperienceAloneChangeNothing) {
    // A bundle that holds experience alone is not counted as goods waiting to be received.
    cs_mail experience{
        .guid = 77, .title = "x", .accessory = {.player_exp = 50}, .end_timer = server.player().timer(86400)};
    server.player().state.mails.mails = {experience};
    logIn();
    EXPECT_EQ(mails().NotReceive(), 0u);
    int events = 0;
    mails().eventDeleteMails.subscribe(this, [&](const std::shared_ptr<Mail>&) { ++events; });
    server.player().push<Push::delete_mail>({78});
    // The id 77 exists, but as a personal mail, and a global deletion must not reach into that
    // box.
    server.player().push<Push::global_mail_delete>({77});
    cs_mail stranger{.guid = 79, .title = "y"};
    // An update for a mail that the client does not have is dropped; it must not add one.
    server.player().push<Push::update_mail>(stranger);
    settle();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(mails().mails().size(), 1u);
}

}  // namespace
}  // namespace legions
